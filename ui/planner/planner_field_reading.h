#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <QString>

#include "calc/loan_terms.h"
#include "plan/calendar_date.h"

class QLineEdit;
class QWidget;

// How the planner reads the fields of its own inputs (the what-if inputs and
// the goal): numbers with the pages' rules, an empty field as nothing, and
// the first field that cannot be read named by its accessible name, quietly,
// for the window to show.

// The field that could not be read and why; no field when all were read.
struct PlannerFieldProblem {
    QWidget* field = nullptr;
    QString message; // "Regular overpayment: Please enter a number."
};

// Latin-1 text of a field, as the pages' number rules read it.
std::string PlannerFieldText(const QString& text);

// A money or percentage field: nothing when it is empty, else the number the
// pages read. Reading stops at the first problem: once problem names a
// field, later fields are not read and give nothing.
std::optional<double> ReadOptionalNumber(const QLineEdit* field, PlannerFieldProblem& problem);

// A whole-number field (a count of years), likewise.
std::optional<std::int32_t> ReadOptionalInteger(const QLineEdit* field,
                                                PlannerFieldProblem& problem);

// A day, typed "YYYY-MM-DD", likewise.
std::optional<CalendarDate> ReadOptionalDate(const QLineEdit* field, PlannerFieldProblem& problem);
QString EnterDateMessage(); // "Please enter a date as YYYY-MM-DD."

// What a period typed as a date stands for: the payments of the loan lent on
// its start date. Without a start date periods are numbers only.
struct PeriodDating {
    std::optional<CalendarDate> start;
    PayPeriodicity periodicity = Monthly;
    std::int32_t periods = 0; // of the term
};
PeriodDating DatingOf(const LoanTerms& terms, const std::optional<CalendarDate>& start);

// A period as typed: a whole number as the pages read one, or with a start
// date a date, "2026-12-15" for the first payment on or after that day and
// "2026-12" for the one that falls in that month (plan/payment_dates.h). Text
// with a '-' after its first character is taken for a date. The period, or
// what is wrong, without the field's name: "2019-05 is before the first
// payment (15 April 2025)".
std::variant<std::int32_t, QString> ReadPeriodText(const QString& text, const PeriodDating& dating);

// A period field: nothing when it is empty, else as ReadPeriodText, the
// problem naming the field.
std::optional<std::int32_t> ReadOptionalPeriod(const QLineEdit* field, const PeriodDating& dating,
                                               PlannerFieldProblem& problem);

// What a period input shows beside it with a start date: the day of its
// payment, "15 Dec 2026", and the period a date stands for, "period 21,
// 15 Dec 2026". Empty without a start date, for a period outside the term
// and for text that does not read.
QString PeriodNote(const QString& text, const PeriodDating& dating);
QString PeriodNote(std::int32_t period, const PeriodDating& dating);
