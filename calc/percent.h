#pragma once

// The double nearest to 0.01: percentages are multiplied by it, never divided
// by 100, which rounds differently for some inputs.
inline constexpr double kPercent = 0.01;
