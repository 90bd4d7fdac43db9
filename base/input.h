// Key numbers, mouse buttons, held keys and key presses as every part of the game sees
// them, apart from any window library. Keys are the classic virtual-key numbers:
// letters and digits are the codes of their capitals.
#pragma once

namespace qs {

enum VirtualKey : int {
  vkBack = 8,
  vkTab = 9,
  vkReturn = 13,
  vkShift = 16,
  vkControl = 17,
  vkMenu = 18,
  vkEscape = 27,
  vkSpace = 32,
  vkPrior = 33,
  vkNext = 34,
  vkEnd = 35,
  vkHome = 36,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkInsert = 45,
  vkDelete = 46,
  vkNumpad0 = 96,  // to vkNumpad0 + 9
  vkDecimal = 110,
  vkF1 = 112,
  vkF4 = 115,
  vkF12 = 123,
};

enum class MouseButton { Left, Right, Middle };

// Held mouse buttons and modifier keys at the time of an event.
struct ShiftState {
  bool left = false;
  bool right = false;
  bool middle = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool double_click = false;  // the press is the second of a double click

  // Exactly the right button: no other button and no modifier key.
  bool OnlyRightButton() const { return right && !left && !middle && !shift && !ctrl && !alt; }
  // Any of Shift, Ctrl and Alt held.
  bool AnyModifier() const { return shift || ctrl || alt; }
  bool operator==(const ShiftState&) const = default;
};

// The keys that controls and dialogs act on; the rest are Other.
enum class Key { Other, Left, Right, Up, Down, Home, End, Delete, Backspace, Enter, Escape, Tab, Space, A };

struct KeyPress {
  Key key = Key::Other;
  int virtual_key = 0;  // the virtual-key number, 0 for a key the game has no number for
  ShiftState shift;
  bool repeat = false;  // produced by holding the key down
};

}  // namespace qs
