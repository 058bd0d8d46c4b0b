#include "plan/interest_names.h"

namespace {

struct BasisName {
    std::string_view name;
    InterestBasis basis;
};
constexpr BasisName kBases[] = {{"monthly", InterestBasis::PerPeriod},
                                {"daily", InterestBasis::Daily},
                                {"daily-actual", InterestBasis::DailyActual},
                                {"annual-rest", InterestBasis::AnnualRest}};

struct RoundingText {
    std::string_view name;
    Rounding rounding;
};
constexpr RoundingText kRoundings[] = {
    {"nearest", Rounding::Nearest}, {"down", Rounding::Down}, {"up", Rounding::Up}};

} // namespace

std::string_view InterestBasisName(InterestBasis basis) {
    for (const BasisName& one : kBases) {
        if (one.basis == basis) {
            return one.name;
        }
    }
    return kBases[0].name;
}

std::optional<InterestBasis> InterestBasisNamed(std::string_view name) {
    for (const BasisName& one : kBases) {
        if (one.name == name) {
            return one.basis;
        }
    }
    return std::nullopt;
}

std::string_view RoundingName(Rounding rounding) {
    for (const RoundingText& one : kRoundings) {
        if (one.rounding == rounding) {
            return one.name;
        }
    }
    return kRoundings[0].name;
}

std::optional<Rounding> RoundingNamed(std::string_view name) {
    for (const RoundingText& one : kRoundings) {
        if (one.name == name) {
            return one.rounding;
        }
    }
    return std::nullopt;
}
