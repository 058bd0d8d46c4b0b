#include "platform/field_exchange.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/control_id.h"
#include "platform/field_text.h"
#include "platform/label_name.h"

namespace {

const QString kEnterNumber = QStringLiteral("Please enter a number.");
const QString kEnterInteger = QStringLiteral("Please enter an integer.");
const QString kEnterPositiveInteger = QStringLiteral("Please enter a positive integer.");

// Field texts are read as 8-bit text; characters outside it end a number anyway.
std::string EightBit(const QWidget* field) {
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    return edit != nullptr ? edit->text().toLatin1().toStdString() : std::string();
}

void SetText(QWidget* field, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
}

} // namespace

QString EnterNumberMessage() {
    return kEnterNumber;
}

QString EnterIntegerMessage() {
    return kEnterInteger;
}

FieldExchange::FieldExchange(QWidget* window, Direction direction, Report report)
    : m_pWindow(window), m_direction(direction), m_report(report) {}

QWidget* FieldExchange::Field(int id) const {
    return FindControl(m_pWindow, id);
}

void FieldExchange::Number(int id, double& value) {
    if (Failed()) {
        return;
    }
    if (!Reading()) {
        SetText(Field(id), WriteNumberField(value));
        return;
    }
    const std::optional<double> read = ReadNumberField(EightBit(Field(id)));
    if (!read) {
        Fail(id, kEnterNumber);
        return;
    }
    value = *read;
}

void FieldExchange::SignedInteger(int id, std::int32_t& value,
                                  OutOfRangeMessage outOfRangeMessage) {
    if (Failed()) {
        return;
    }
    if (!Reading()) {
        SetText(Field(id), WriteSignedField(value));
        return;
    }
    if (const auto read = ReadInteger(id, ReadSignedField, kEnterInteger, outOfRangeMessage)) {
        value = static_cast<std::int32_t>(*read);
    }
}

void FieldExchange::UnsignedInteger(int id, std::uint32_t& value,
                                    OutOfRangeMessage outOfRangeMessage) {
    if (Failed()) {
        return;
    }
    if (!Reading()) {
        SetText(Field(id), WriteUnsignedField(value));
        return;
    }
    if (const auto read =
            ReadInteger(id, ReadUnsignedField, kEnterPositiveInteger, outOfRangeMessage)) {
        value = static_cast<std::uint32_t>(*read);
    }
}

std::optional<std::int64_t>
FieldExchange::ReadInteger(int id, IntegerFieldValue (*reader)(std::string_view),
                           const QString& noNumberMessage, OutOfRangeMessage outOfRangeMessage) {
    const IntegerFieldValue read = reader(EightBit(Field(id)));
    switch (read.status) {
    case IntegerFieldValue::Ok:
        return read.value;
    case IntegerFieldValue::NoNumber:
        Fail(id, noNumberMessage);
        break;
    case IntegerFieldValue::OutOfRange:
        Fail(id, QString::fromLatin1(outOfRangeMessage(TypedNegative(id))));
        break;
    }
    return std::nullopt;
}

void FieldExchange::CheckBox(int id, std::int32_t& value) {
    if (Failed()) {
        return;
    }
    auto* box = qobject_cast<QCheckBox*>(Field(id));
    if (box == nullptr) {
        return;
    }
    if (Reading()) {
        value = box->checkState() == Qt::Checked ? 1 : 0;
        return;
    }
    if (value < 0 || value > 2) {
        value = 0;
    }
    box->setTristate(value == 2);
    box->setCheckState(value == 0   ? Qt::Unchecked
                       : value == 1 ? Qt::Checked
                                    : Qt::PartiallyChecked);
}

bool FieldExchange::TypedNegative(int id) const {
    return StartsWithMinus(EightBit(Field(id)));
}

void FieldExchange::Fail(int id, const QString& message, MessageIcon icon) {
    m_bFailed = true;
    m_failedId = id;
    m_failureMessage = message;
    if (m_report == Report::Quiet) {
        return;
    }
    ShowFieldMessageBox(m_pWindow, FieldName(id), message, icon);
    QWidget* field = Field(id);
    if (field == nullptr) {
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
}

QString FieldExchange::FieldName(int id) const {
    QWidget* field = Field(id);
    if (field == nullptr) {
        return {};
    }
    for (const QLabel* label : m_pWindow->findChildren<QLabel*>()) {
        if (label->buddy() == field) {
            return NameFromLabel(label->text());
        }
    }
    return field->accessibleName();
}
