#pragma once

#include <optional>
#include <string_view>

#include "calc/rounding.h"
#include "plan/plan_extras.h"

// The names a borrower gives the ways interest is charged and rounded, on the
// command line and in the descriptions of a plan: "monthly", "daily",
// "daily-actual", "annual-rest"; "nearest", "down", "up".
std::string_view InterestBasisName(InterestBasis basis);
std::optional<InterestBasis> InterestBasisNamed(std::string_view name);
std::string_view RoundingName(Rounding rounding);
std::optional<Rounding> RoundingNamed(std::string_view name);
