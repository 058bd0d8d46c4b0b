#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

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

// A whole-number field (a period, a count of years), likewise.
std::optional<std::int32_t> ReadOptionalInteger(const QLineEdit* field,
                                                PlannerFieldProblem& problem);
