// What both searches' budget checks go by: the most pushes one position can have, and
// how often the clock is read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qs::solver {

inline constexpr size_t kMostChildren = 4 * 64;   // pushes one position can have, at most
inline constexpr uint64_t kTimeCheckMask = 1023;  // the clock is read every 1024 expansions

}  // namespace qs::solver
