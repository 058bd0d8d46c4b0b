#include "ui/deals/deal_field_reading.h"

#include <string>

#include <QWidget>

#include "platform/field_text.h"

namespace {

std::string Latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

std::optional<double> ReadNumberText(const QString& text) {
    return ReadNumberField(Latin1(text));
}

std::optional<std::int32_t> ReadIntegerText(const QString& text) {
    const IntegerFieldValue read = ReadSignedField(Latin1(text));
    if (read.status != IntegerFieldValue::Ok) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(read.value);
}

ReadProblem FieldProblem(QWidget* field, const QString& message) {
    return {field, field->accessibleName() + QStringLiteral(": ") + message};
}
