// The key numbers the controls act on, by the names the controls use.
#pragma once

#include "base/input.h"

namespace qs::controls::key {

inline constexpr int kTab = vkTab;
inline constexpr int kReturn = vkReturn;
inline constexpr int kEscape = vkEscape;
inline constexpr int kSpace = vkSpace;
inline constexpr int kPrior = vkPrior;
inline constexpr int kNext = vkNext;
inline constexpr int kEnd = vkEnd;
inline constexpr int kHome = vkHome;
inline constexpr int kLeft = vkLeft;
inline constexpr int kUp = vkUp;
inline constexpr int kRight = vkRight;
inline constexpr int kDown = vkDown;
inline constexpr int kF4 = vkF4;

}  // namespace qs::controls::key
