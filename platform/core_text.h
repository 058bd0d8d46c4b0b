#pragma once

#include <string_view>

#include <QString>

#include "platform/field_text.h"

// The calculation core's texts (UTF-8) as the windows show them.
inline QString CoreText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A figure as a field shows it ("%.*g", 15 significant digits).
inline QString NumberFieldText(double value) {
    return QString::fromStdString(WriteNumberField(value));
}

// A figure a calculation found, as the shortest text that reads back as the
// same double (what a field or a setting keeps so nothing is lost).
inline QString ExactNumberText(double value) {
    return QString::fromStdString(WriteExactNumberField(value));
}
