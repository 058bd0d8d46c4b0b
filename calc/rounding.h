#pragma once

#include <cmath>
#include <type_traits>

// The ways an amount between two whole pennies (or any two whole numbers) is
// settled. Every rounding of money goes through the two functions below, so
// that each rule is written once, for exact quotients and for floating
// values alike.
enum class Rounding {
    Nearest, // to the nearer whole number, a half away from zero: 2.5 -> 3, -2.5 -> -3
    Up,      // towards plus infinity: 2.1 -> 3, -2.9 -> -2
    Down,    // towards minus infinity: 2.9 -> 2, -2.1 -> -3
};

namespace rounding_rules {

// What a quotient cut towards zero needs added (-1, 0 or +1) under a rule,
// from what was cut off: the remainder, which has the sign of the dividend,
// and the divisor, which is positive. The one place the rules are written.
template <class Number>
constexpr int StepAfterCut(Number remainder, Number divisor, Rounding rounding) {
    switch (rounding) {
    case Rounding::Nearest: {
        const Number size = remainder < 0 ? -remainder : remainder;
        if (2 * size >= divisor) {
            return remainder < 0 ? -1 : 1;
        }
        return 0;
    }
    case Rounding::Up:
        return remainder > 0 ? 1 : 0;
    case Rounding::Down:
        return remainder < 0 ? -1 : 0;
    }
    return 0;
}

} // namespace rounding_rules

// numerator / denominator to a whole number under the rule, exactly. The
// denominator must be positive, and 2 x denominator must fit the type.
template <class Integer>
constexpr Integer RoundedQuotient(Integer numerator, Integer denominator, Rounding rounding) {
    const Integer quotient = numerator / denominator; // towards zero
    return quotient +
           rounding_rules::StepAfterCut<Integer>(numerator % denominator, denominator, rounding);
}

// A floating value to a whole number under the rule: what std::round,
// std::ceil and std::floor give, to the bit (the sign of a zero included).
// Infinities and NaN come back as they are.
template <class Float> Float RoundedWhole(Float value, Rounding rounding) {
    static_assert(std::is_floating_point_v<Float>);
    const Float whole = std::trunc(value);
    // Exact: a value and its whole part share their leading bits. An
    // infinity leaves NaN here, which steps nowhere.
    const Float cut = value - whole;
    const int step = rounding_rules::StepAfterCut<Float>(cut, Float(1), rounding);
    return step == 0 ? whole : whole + Float(step); // no step keeps -0.0 as it is
}
