#include "ui/planner/planner_field_reading.h"

#include <string>

#include <QLineEdit>

#include "platform/field_exchange.h"
#include "platform/field_text.h"

namespace {

PlannerFieldProblem Problem(const QLineEdit* field, const QString& message) {
    return {const_cast<QLineEdit*>(field),
            field->accessibleName() + QStringLiteral(": ") + message};
}

} // namespace

std::string PlannerFieldText(const QString& text) {
    return text.toLatin1().toStdString();
}

std::optional<double> ReadOptionalNumber(const QLineEdit* field, PlannerFieldProblem& problem) {
    if (problem.field != nullptr || field->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    const std::optional<double> value = ReadNumberField(PlannerFieldText(field->text()));
    if (!value) {
        problem = Problem(field, EnterNumberMessage());
    }
    return value;
}

std::optional<std::int32_t> ReadOptionalInteger(const QLineEdit* field,
                                                PlannerFieldProblem& problem) {
    if (problem.field != nullptr || field->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    const IntegerFieldValue value = ReadSignedField(PlannerFieldText(field->text()));
    if (value.status != IntegerFieldValue::Ok) {
        problem = Problem(field, EnterIntegerMessage());
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value.value);
}
