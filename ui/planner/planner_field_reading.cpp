#include "ui/planner/planner_field_reading.h"

#include <algorithm>
#include <limits>
#include <string>

#include <QCoreApplication>
#include <QLineEdit>

#include "plan/payment_dates.h"
#include "platform/core_text.h"
#include "platform/field_exchange.h"
#include "platform/field_text.h"

namespace {

PlannerFieldProblem Problem(const QLineEdit* field, const QString& message) {
    return {const_cast<QLineEdit*>(field),
            field->accessibleName() + QStringLiteral(": ") + message};
}

// A period number has at most a sign before its digits: any later '-' means a date.
bool MeantAsDate(const QString& trimmed) {
    return trimmed.indexOf(QLatin1Char('-'), 1) > 0;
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

QString EnterDateMessage() {
    return QCoreApplication::translate("PlannerFieldReading", "Please enter a date as YYYY-MM-DD.");
}

std::optional<CalendarDate> ReadOptionalDate(const QLineEdit* field, PlannerFieldProblem& problem) {
    const QString text = field->text().trimmed();
    if (problem.field != nullptr || text.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<DateText> date = ParseDateText(text.toStdString());
    if (!date || date->wholeMonth) {
        problem = Problem(field, EnterDateMessage());
        return std::nullopt;
    }
    return date->date;
}

PeriodDating DatingOf(const LoanTerms& terms, const std::optional<CalendarDate>& start) {
    const std::int64_t periods = std::int64_t{terms.years} * PeriodsPerYear(terms.periodicity);
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    return {start, terms.periodicity,
            static_cast<std::int32_t>(std::clamp<std::int64_t>(periods, 0, kMost))};
}

std::variant<std::int32_t, QString> ReadPeriodText(const QString& text,
                                                   const PeriodDating& dating) {
    const QString trimmed = text.trimmed();
    if (!MeantAsDate(trimmed)) {
        const IntegerFieldValue period = ReadSignedField(PlannerFieldText(text));
        if (period.status != IntegerFieldValue::Ok) {
            return EnterIntegerMessage();
        }
        return static_cast<std::int32_t>(period.value);
    }
    const std::optional<DateText> date = ParseDateText(trimmed.toStdString());
    if (!date) {
        return dating.start ? QCoreApplication::translate(
                                  "PlannerFieldReading",
                                  "Please enter a period, or a date as YYYY-MM-DD or YYYY-MM.")
                            : EnterIntegerMessage();
    }
    if (!dating.start) {
        return QCoreApplication::translate("PlannerFieldReading",
                                           "a date needs a start date, the day the money is lent");
    }
    auto period = PeriodOfDate(*dating.start, dating.periodicity, dating.periods, *date);
    if (const auto* problem = std::get_if<std::string>(&period)) {
        return CoreText(*problem);
    }
    return std::get<std::int32_t>(period);
}

std::optional<std::int32_t> ReadOptionalPeriod(const QLineEdit* field, const PeriodDating& dating,
                                               PlannerFieldProblem& problem) {
    if (problem.field != nullptr || field->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    auto period = ReadPeriodText(field->text(), dating);
    if (const auto* message = std::get_if<QString>(&period)) {
        problem = Problem(field, *message);
        return std::nullopt;
    }
    return std::get<std::int32_t>(period);
}

QString PeriodNote(std::int32_t period, const PeriodDating& dating) {
    if (!dating.start || period < 1 || period > dating.periods) {
        return QString();
    }
    return CoreText(ShortDate(PaymentDate(*dating.start, dating.periodicity, period)));
}

QString PeriodNote(const QString& text, const PeriodDating& dating) {
    if (!dating.start) {
        return QString();
    }
    const auto period = ReadPeriodText(text, dating);
    const auto* number = std::get_if<std::int32_t>(&period);
    if (number == nullptr) {
        return QString();
    }
    const QString date = PeriodNote(*number, dating);
    if (date.isEmpty() || !MeantAsDate(text.trimmed())) {
        return date;
    }
    return QCoreApplication::translate("PlannerFieldReading", "period %1, %2")
        .arg(*number)
        .arg(date);
}
