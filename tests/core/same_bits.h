#pragma once

#include <bit>
#include <cstdint>
#include <iomanip>

#include <gtest/gtest.h>

// Figures must match to the last bit: compares the bit patterns, so that -0.0
// differs from 0.0 and a NaN equals only the same NaN.
inline testing::AssertionResult SameBits(double actual, double expected) {
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << std::setprecision(17) << actual << " is not " << expected << " (" << std::hexfloat
           << actual << " vs " << expected << ")";
}
