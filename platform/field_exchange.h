#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <QString>

#include "platform/field_text.h"
#include "platform/message_box.h"

class QWidget;

// The messages for a field whose text is no number, or no integer.
QString EnterNumberMessage();  // "Please enter a number."
QString EnterIntegerMessage(); // "Please enter an integer."

// Moves values between a window's fields and its members, in one direction,
// field by field in the order the window asks for them. Reading stops at the
// first field that cannot be read: a message box tells the user what to
// enter (a screen reader also hears the field's name with it), the field gets
// the focus with its whole text selected, and every
// later exchange of the same pass is skipped. Members read before the failing
// field keep their new values; the failing one keeps its old value.
//
// A window that reads its fields while the user types reports quietly
// instead: no message box and no change of focus; the failing field and its
// message are kept for the window to show.
class FieldExchange {
public:
    enum Direction { ToFields, FromFields };
    enum class Report { MessageBox, Quiet };

    FieldExchange(QWidget* window, Direction direction, Report report = Report::MessageBox);

    bool Reading() const { return m_direction == FromFields; }
    bool Failed() const { return m_bFailed; }
    // The control id and the message of the field that could not be read.
    int FailedField() const { return m_failedId; }
    const QString& FailureMessage() const { return m_failureMessage; }

    // The message for integer digits that do not fit in 32 bits, given
    // whether the number was typed with a minus sign.
    using OutOfRangeMessage = const char* (*)(bool bNegative);

    // Edit fields.
    void Number(int id, double& value);
    void SignedInteger(int id, std::int32_t& value, OutOfRangeMessage outOfRangeMessage);
    void UnsignedInteger(int id, std::uint32_t& value, OutOfRangeMessage outOfRangeMessage);
    // A check box: 1 ticked, 0 clear.
    void CheckBox(int id, std::int32_t& value);

    // Reports a field whose text was read but whose value cannot be used, in
    // the same way as a field that cannot be read.
    void Fail(int id, const QString& message, MessageIcon icon = MessageIcon::Exclamation);

    // The name of field id as its label gives it ("Interest rate, %"), or its
    // accessible name.
    QString FieldName(int id) const;

    // Whether the text of field id starts with a minus sign: the sign the
    // user typed, even where an unsigned field turns it into a large number.
    bool TypedNegative(int id) const;

private:
    QWidget* Field(int id) const;
    // Reads an integer field with reader; on failure reports it and returns nothing.
    std::optional<std::int64_t> ReadInteger(int id, IntegerFieldValue (*reader)(std::string_view),
                                            const QString& noNumberMessage,
                                            OutOfRangeMessage outOfRangeMessage);

    QWidget* m_pWindow;
    Direction m_direction;
    Report m_report;
    bool m_bFailed = false;
    int m_failedId = 0;
    QString m_failureMessage;
};
