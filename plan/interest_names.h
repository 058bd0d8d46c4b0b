#pragma once

#include <optional>
#include <string_view>

#include "calc/rounding.h"
#include "plan/plan_extras.h"

// The names a borrower gives the ways interest is charged and rounded, on the
// command line, in scenario files and in the descriptions of a plan. The first
// of each list is the default.
template <typename T> struct NamedChoice {
    std::string_view name;
    T value;
};

inline constexpr NamedChoice<InterestBasis> kInterestBasisNames[] = {
    {"monthly", InterestBasis::PerPeriod},
    {"daily", InterestBasis::Daily},
    {"daily-actual", InterestBasis::DailyActual},
    {"annual-rest", InterestBasis::AnnualRest}};
inline constexpr NamedChoice<Rounding> kRoundingNames[] = {
    {"nearest", Rounding::Nearest}, {"down", Rounding::Down}, {"up", Rounding::Up}};

std::string_view InterestBasisName(InterestBasis basis);
std::optional<InterestBasis> InterestBasisNamed(std::string_view name);
std::string_view RoundingName(Rounding rounding);
std::optional<Rounding> RoundingNamed(std::string_view name);
