#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the pages' edit fields turn text into values and back: the rules the
// user sees, the same for every field of a kind. Numbers always use the point
// as decimal separator, whatever the user's locale.

// At most this many characters of a field are read.
inline constexpr std::size_t kNumberFieldReadLimit = 399;
inline constexpr std::size_t kIntegerFieldReadLimit = 63;

// A number field reads like "%lf": leading white space is skipped, then the
// longest leading part that forms a decimal number (sign, digits, point,
// fraction, exponent) is taken and the rest ignored: "12abc" is 12, "1e3" is
// 1000. No number at all gives nullopt. Too large a number is infinite.
// One exception: a text that is, as a whole, a number grouped in thousands
// with commas ("250,000", " -1,234.50 ") reads as that number without the
// commas, since nobody who types it means its first group. Other commas end
// the number as any other character does: "4,5" is 4, "250,00" is 250.
std::optional<double> ReadNumberField(std::string_view text);

// An integer field's reading.
struct IntegerFieldValue {
    enum Status {
        Ok,
        NoNumber,   // no digits where the integer should start
        OutOfRange, // digits that do not fit in 32 bits
    };
    Status status;
    std::int64_t value; // meaningful when Ok
};

// "%d": white space, an optional sign, decimal digits; the rest is ignored.
// "15.9" is 15. Values outside the 32-bit signed range are OutOfRange.
IntegerFieldValue ReadSignedField(std::string_view text);

// "%u": like "%d", but a leading minus wraps modulo 2^32: "-5" is 4294967291.
// Magnitudes of 2^32 and above are OutOfRange.
IntegerFieldValue ReadUnsignedField(std::string_view text);

// Whether text, as the integer conversions read it, starts with a minus sign
// (after white space): the sign the user typed.
bool StartsWithMinus(std::string_view text);

// "%.*g" with 15 significant digits: 250000.0 is "250000", 8.25 is "8.25".
std::string WriteNumberField(double value);
// The shortest text that reads back as the same double, written as "%g"
// writes it: 4.4987, 199999.87, 100000, 1.7976931348623157e+308. For a value
// fifteen digits might not give back: one a calculation found, or one handed
// from a window to another.
std::string WriteExactNumberField(double value);
// "%d" and "%u".
std::string WriteSignedField(std::int32_t value);
std::string WriteUnsignedField(std::uint32_t value);
