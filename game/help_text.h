// The F1 help as lines of keys and what they do, made from the key binding table the
// game plays with, so that a key the player rebinds is listed as it now is, followed by
// the mouse's actions.
#pragma once

#include <string>
#include <vector>

#include "game/key_bindings.h"

namespace qs {

struct HelpLine {
  std::string keys;  // "Backspace, Ctrl+Z", "Left click a box"
  std::string text;  // what it does
  PlayAction action = PlayAction::None;  // the action of a key line; None for the mouse
};

// What an action does, in a few words for the help.
std::string ActionHelp(PlayAction action);

// Every key line (the steps, Enter, each action of the table that has a key, H), then
// the mouse lines. An action without a key is left out.
std::vector<HelpLine> HelpLines(const KeyBindings& bindings);

}  // namespace qs
