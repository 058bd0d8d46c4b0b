#include "plan/interest_names.h"

#include <cstddef>

namespace {

template <typename T, std::size_t N>
std::string_view NameIn(const NamedChoice<T> (&choices)[N], T value) {
    for (const NamedChoice<T>& choice : choices) {
        if (choice.value == value) {
            return choice.name;
        }
    }
    return choices[0].name;
}

template <typename T, std::size_t N>
std::optional<T> ValueIn(const NamedChoice<T> (&choices)[N], std::string_view name) {
    for (const NamedChoice<T>& choice : choices) {
        if (choice.name == name) {
            return choice.value;
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view InterestBasisName(InterestBasis basis) {
    return NameIn(kInterestBasisNames, basis);
}

std::optional<InterestBasis> InterestBasisNamed(std::string_view name) {
    return ValueIn(kInterestBasisNames, name);
}

std::string_view RoundingName(Rounding rounding) {
    return NameIn(kRoundingNames, rounding);
}

std::optional<Rounding> RoundingNamed(std::string_view name) {
    return ValueIn(kRoundingNames, name);
}
