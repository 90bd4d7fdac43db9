// The key binding table: which key press (modifiers included) asks for which
// PlayAction. The arrows walk and Enter takes back a push, whatever modifier is held;
// H asks for a hint only alone. The "Keys" section of qst.ini edits the rest:
// alternatives to the arrows (WASD by default, vi keys if the player likes), the keys
// of the move undo and redo, restart, help, the view's keys, the more options, the
// level grid and watching a solution (its pause and stop), and whether an arrow pressed during a step is kept for the next step. The
// arrows and Enter can't be taken by any of them; a default key the player gave to
// another action is left to it without a word.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "game/play_action.h"

namespace qs {

inline constexpr const char* kKeysSection = "Keys";

// The hint key: H, alone.
inline constexpr int kHintKey = 'H';

struct KeyChord {
  int key = 0;
  bool ctrl = false;
  bool shift = false;
  bool operator==(const KeyChord&) const = default;
};

// The actions the "Keys" section binds.
using KeyAction = PlayAction;

struct KeyBinding {
  KeyAction action;
  const char* ini_key;        // the key's name in the "Keys" section
  const char* default_value;  // what the section holds when the key is missing
};

// Every bindable action with its INI key and default, in the order they are written.
const std::vector<KeyBinding>& KeyBindingTable();

// "W", "Ctrl+Z", "Shift+Backspace", "F1", "Space": a key name with optional "Ctrl+"
// and "Shift+" in front, any case. Empty for a name this game doesn't know.
std::optional<KeyChord> ParseKeyChord(std::string_view text);
// The chord as the help text and the settings file write it.
std::string KeyChordName(const KeyChord& chord);

struct KeyBindings {
  std::vector<std::pair<KeyChord, KeyAction>> chords;
  // An arrow pressed while a step is still moving plays as the next step ("QueueSteps"
  // = 1). Off by default: such presses are dropped, as they always were.
  bool queue_steps = false;

  // The action the section binds to exactly this chord (Alt is not part of a chord).
  KeyAction ActionFor(const KeyChord& chord) const;
  // The whole table: the section's chords first, then the arrows and Enter (with any
  // modifier) and H (alone). None for any other press.
  PlayAction ActionFor(const KeyPress& press) const;
  // The chords of an action, as names ("W", "Ctrl+Z").
  std::vector<std::string> NamesOf(KeyAction action) const;
};

// Reads the section through `value_of` (the text of a key of the "Keys" section, or
// nothing when it is missing). Each value is a comma-separated list of chords; an
// empty value unbinds the action. A chord that can't be read, or that names a key
// with a fixed meaning (an arrow, Enter), is left out and described in `problems`.
KeyBindings ReadKeyBindings(const std::function<std::optional<std::string>(const char*)>& value_of,
                            std::vector<std::string>* problems = nullptr);

}  // namespace qs
