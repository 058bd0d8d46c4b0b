#include "calc/pay_periodicity.h"

#include <cstdint>
#include <limits>

namespace {

struct PeriodicityEntry {
    const char* name;
    std::int32_t periodsPerYear;
};

// Table order is the enumeration order and the order of the loan page's list.
constexpr PeriodicityEntry kPeriodicities[kPayPeriodicityCount] = {
    {"Weekly", 52},   {"Bi-weekly", 26},    {"Monthly", 12}, {"Bi-monthly", 6},
    {"Quarterly", 4}, {"Semi-annually", 2}, {"Annual", 1},
};

bool InRange(PayPeriodicity periodicity) {
    const auto value = static_cast<std::int32_t>(periodicity);
    return value >= 0 && value < kPayPeriodicityCount;
}

} // namespace

std::int32_t PeriodsPerYear(PayPeriodicity periodicity) {
    return InRange(periodicity) ? kPeriodicities[periodicity].periodsPerYear : 0;
}

PayPeriodicity PeriodicityFromName(const std::string& name) {
    for (int i = 0; i < kPayPeriodicityCount; ++i) {
        if (name == kPeriodicities[i].name) {
            return static_cast<PayPeriodicity>(i);
        }
    }
    return Monthly;
}

bool IsPeriodicityName(std::string_view name) {
    for (const PeriodicityEntry& entry : kPeriodicities) {
        if (name == entry.name) {
            return true;
        }
    }
    return false;
}

std::string PeriodicityName(PayPeriodicity periodicity) {
    return InRange(periodicity) ? kPeriodicities[periodicity].name : "";
}

std::int32_t PeriodCount(std::int32_t years, std::int32_t periodsPerYear) {
    // Unsigned multiplication wraps by definition; the conversion back to a
    // signed value is modular since C++20.
    const std::uint32_t product =
        static_cast<std::uint32_t>(years) * static_cast<std::uint32_t>(periodsPerYear);
    return static_cast<std::int32_t>(product);
}

bool PeriodCountFits(std::int32_t years, std::int32_t periodsPerYear) {
    const std::int64_t product = std::int64_t{years} * periodsPerYear; // exact in 64 bits
    return product >= std::numeric_limits<std::int32_t>::min() &&
           product <= std::numeric_limits<std::int32_t>::max();
}
