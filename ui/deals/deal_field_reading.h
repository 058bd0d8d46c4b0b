#pragma once

#include <cstdint>
#include <optional>

#include <QString>

class QWidget;

// Reading the deal window's fields with the pages' rules (platform/field_text.h),
// quietly: a field that cannot be read is named with its message for the
// window to show, and nothing else changes.

// The field that could not be read and why; no field when all were read.
struct ReadProblem {
    QWidget* field = nullptr;
    QString message; // "Amount to borrow: Please enter a number."

    explicit operator bool() const { return field != nullptr; }
};

// A number as a page reads it; nullopt when the text holds none.
std::optional<double> ReadNumberText(const QString& text);
// An integer as a page reads it ("%d"); nullopt when there is none or it
// does not fit in 32 bits.
std::optional<std::int32_t> ReadIntegerText(const QString& text);

// The problem of a field, named by what a screen reader calls it.
ReadProblem FieldProblem(QWidget* field, const QString& message);
