// The game's key handlers speak in the classic virtual-key numbers (37 left, 38 up,
// 39 right, 40 down, 13 enter, letters and digits as their capitals' codes); this
// turns SDL key codes into them.
#pragma once

#include <SDL.h>

namespace qs::platform {

namespace vk {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPrior = 33;
inline constexpr int kNext = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kNumpad0 = 96;  // to kNumpad0 + 9
inline constexpr int kDecimal = 110;
inline constexpr int kF1 = 112;
}  // namespace vk

// 0 for keys the game has no number for. With NumLock off the numpad's keys are the
// arrows, Home, End, Page Up, Page Down, Insert and Delete, as on a PC keyboard; with
// it on they are the numpad's digits and decimal point.
int VirtualKeyFromSdl(SDL_Keycode key, bool num_lock = false);

}  // namespace qs::platform
