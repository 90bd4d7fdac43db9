// Mouse buttons, held keys and key presses as the game's controls and handlers see
// them, apart from any window library.
#pragma once

#include <string>

namespace qs::controls {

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
  bool operator==(const ShiftState&) const = default;
};

// The keys that controls and dialogs act on; the rest are Other.
enum class Key { Other, Left, Right, Up, Down, Home, End, Delete, Backspace, Enter, Escape, Tab, Space, A };

struct KeyPress {
  Key key = Key::Other;
  int virtual_key = 0;  // the classic virtual-key number, for the game's key handler
  ShiftState shift;
};

}  // namespace qs::controls
