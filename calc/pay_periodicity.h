#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How often a payment falls due. Values outside 0-6 may reach the functions
// below through plain integers; they have 0 periods a year and no name.
enum PayPeriodicity : std::int32_t {
    Weekly = 0,
    BiWeekly = 1,
    Monthly = 2,
    BiMonthly = 3,
    Quarterly = 4,
    SemiAnnually = 5,
    Annual = 6,
};

inline constexpr int kPayPeriodicityCount = 7;

// Periods in one year: 52, 26, 12, 6, 4, 2, 1; 0 for any other value.
std::int32_t PeriodsPerYear(PayPeriodicity periodicity);

// Exact, case-sensitive match against the display names; anything else is Monthly.
PayPeriodicity PeriodicityFromName(const std::string& name);

// Whether name is exactly one of the display names.
bool IsPeriodicityName(std::string_view name);

// The display name ("Bi-weekly", ...), or the empty text for a value outside 0-6.
std::string PeriodicityName(PayPeriodicity periodicity);

// Years times periods a year as a 32-bit signed product. A product outside the
// 32-bit range wraps as two's complement would, without signed overflow.
std::int32_t PeriodCount(std::int32_t years, std::int32_t periodsPerYear);

// True when years times periods a year fits in 32 bits without wrapping.
bool PeriodCountFits(std::int32_t years, std::int32_t periodsPerYear);
