#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "calc/rounding.h"

// An amount of money as a whole number of pennies (cents: the hundredth of
// any currency), made from pounds or a percentage only under a named
// rounding rule (calc/rounding.h), so that no code rounds money its own way.
//
// The pennies are held in a double, as the plan engine's whole-penny
// arithmetic holds them: every whole number up to 2^53 pennies (about
// 90 trillion pounds) is exact, and sums and differences of such amounts
// are exact. Beyond 2^53 pennies an amount is the nearest double, which is
// whole too; an amount made from an infinite or NaN figure stays infinite or
// NaN, for the caller's own check of finite figures to catch, as the engine's
// figures do. ExactPennies() says whether the pennies are an exact count.
//
//   Money::FromPounds(12.345, Rounding::Nearest)         1235 pennies
//   Money::FromPounds(-12.345, Rounding::Nearest)        -1235 pennies
//   Money::FromPounds(12.341, Rounding::Up)              1235 pennies
//   Money::PercentOf(1000.50, 3.0, Rounding::Nearest)    3002 pennies (30.015 pounds)
//   (a + b).Pounds(), FormatMoney(a, "£") (calc/money_text.h)
class Money {
public:
    constexpr Money() = default; // nothing: 0 pennies

    // A count of pennies; exact up to 2^53 in size.
    static constexpr Money FromPennies(std::int64_t pennies) {
        return Money(static_cast<double>(pennies));
    }
    // An amount in pounds: pounds x 100 (one floating product, as a double
    // gives it), rounded to whole pennies by the rule. The product of an
    // amount as typed may lie a hair beside its pennies (0.07 x 100 is
    // 7.000000000000001), which Up or Down then takes to the next penny:
    // take typed amounts Nearest.
    static Money FromPounds(double pounds, Rounding rounding) {
        return Money(RoundedWhole(pounds * 100.0, rounding));
    }
    // A number of pennies worked out in floating point (interest on a large
    // balance, say), rounded to whole pennies by the rule.
    static Money FromPennyFigure(long double pennies, Rounding rounding) {
        return Money(static_cast<double>(RoundedWhole(pennies, rounding)));
    }
    // percent % of an amount in pounds: pounds x percent (one floating
    // product, which is the amount in pennies), rounded by the rule. Where
    // the exact product is a half penny the double may lie either side of
    // it (36.3 % of 189,185.00 is 6867415.5 pennies, the double a hair
    // below), so a half is settled exactly only when the double holds it.
    static Money PercentOf(double pounds, double percent, Rounding rounding) {
        return Money(RoundedWhole(pounds * percent, rounding));
    }
    // Pennies the whole-penny arithmetic worked out, taken as they are: a
    // whole number, or beyond 2^52 in size, or not finite.
    static constexpr Money FromWholePennies(double pennies) { return Money(pennies); }

    // The whole number of pennies (or an infinity, or NaN).
    constexpr double Pennies() const { return m_pennies; }
    // The amount in pounds: the double nearest to pennies / 100.
    constexpr double Pounds() const { return m_pennies / 100.0; }
    // The pennies as an integer when they are an exact count: finite and at
    // most 2^53 in size.
    std::optional<std::int64_t> ExactPennies() const;

    friend constexpr Money operator+(Money a, Money b) { return Money(a.m_pennies + b.m_pennies); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.m_pennies - b.m_pennies); }
    constexpr Money operator-() const { return Money(-m_pennies); }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }
    // Unordered when either is NaN, as the doubles are.
    friend constexpr bool operator==(Money a, Money b) { return a.m_pennies == b.m_pennies; }
    friend constexpr std::partial_ordering operator<=>(Money a, Money b) {
        return a.m_pennies <=> b.m_pennies;
    }

private:
    constexpr explicit Money(double pennies) : m_pennies(pennies) {}

    double m_pennies = 0.0;
};
