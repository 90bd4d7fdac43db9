// The help's lines from the key binding table.
#include "game/help_text.h"

namespace qs {

namespace {

// Puts `between` only between names, never before the first, and an empty list gives "": {"W",
// "A"} with " " gives "W A".
std::string Joined(const std::vector<std::string>& names, const char* between) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : between) + n;
  return text;
}

// True only for the four walking actions, the only ones ArrowOf maps to a nonzero key code.
bool IsStep(PlayAction action) { return ArrowOf(action) != 0; }

}  // namespace

// Fixed help words for the actions the game knows. Any other action falls back to its INI key name
// from the binding table, and to "" when the table has no row for it either.
std::string ActionHelp(PlayAction action) {
  switch (action) {
    case PlayAction::Up:
    case PlayAction::Down:
    case PlayAction::Left:
    case PlayAction::Right: return "walk; walking into a box pushes it";
    case PlayAction::UndoPush: return "take back the last push";
    case PlayAction::UndoMove: return "take back a step";
    case PlayAction::RedoMove: return "make a step taken back again";
    case PlayAction::Restart: return "start the level again";
    case PlayAction::Hint: return "a hint: the next push toward a solution";
    case PlayAction::Help: return "this help";
    case PlayAction::ViewHome: return "turn the view back to its start";
    case PlayAction::TopView: return "look straight down on the board, or back";
    case PlayAction::MoreOptions: return "more options (click this line)";
    case PlayAction::OpenCollection: return "open a level collection";
    case PlayAction::ShippedLevels: return "back to the game's own levels";
    case PlayAction::CopyBoard: return "copy the board as text";
    case PlayAction::CopyMoves: return "copy the moves so far (LURD)";
    case PlayAction::Paste: return "paste a level, or moves to play";
    case PlayAction::Levels: return "the level grid";
    case PlayAction::Watch: return "watch your best solution";
    case PlayAction::WatchPushes: return "the same, of fewest pushes";
    case PlayAction::GiveUp: return "give up: watch the solver solve it";
    case PlayAction::ReplayPause: return "pause or go on; Left, Right step";
    case PlayAction::ReplayStop: return "stop watching, back where you were";
    default: break;
  }
  for (const KeyBinding& b : KeyBindingTable()) {
    if (b.action == action) return b.ini_key;
  }
  return {};
}

// The lines come in a fixed order: the walking line, Enter, each table action in table order, H,
// then the mouse.
std::vector<HelpLine> HelpLines(const KeyBindings& bindings) {
  std::vector<HelpLine> lines;
  // The four step actions share one line, "Arrows" followed by every chord bound to them in Up,
  // Left, Down, Right order. With the defaults this gives "Arrows, W A S D". The line carries Up's
  // action and text.
  std::string walk = "Arrows";
  std::vector<std::string> letters;
  for (PlayAction a : {PlayAction::Up, PlayAction::Left, PlayAction::Down, PlayAction::Right}) {
    for (const std::string& name : bindings.NamesOf(a)) letters.push_back(name);
  }
  if (!letters.empty()) walk += ", " + Joined(letters, " ");
  lines.push_back({walk, ActionHelp(PlayAction::Up), PlayAction::Up});
  // Enter and H are not bound through the section (ActionFor(KeyPress) handles them itself), so
  // their lines are written out rather than taken from `bindings`.
  lines.push_back({"Enter", ActionHelp(PlayAction::UndoPush), PlayAction::UndoPush});
  for (const KeyBinding& b : KeyBindingTable()) {
    // Steps already appear on the walking line.
    if (IsStep(b.action)) continue;
    const std::vector<std::string> names = bindings.NamesOf(b.action);
    // An action the player unbound by giving it an empty value gets no line.
    if (names.empty()) continue;
    lines.push_back({Joined(names, ", "), ActionHelp(b.action), b.action});
  }
  lines.push_back({"H", ActionHelp(PlayAction::Hint), PlayAction::Hint});
  const std::vector<std::pair<const char*, const char*>> mouse = {
      {"Click a tile", "walk there"},
      {"Click a box by the worker", "push it"},
      {"Right drag in the view", "turn the camera"},
      {"Click the level number", "start the level again"},
      {"Right click it", "go to a level"},
      {"Click in the editor", "put the chosen piece there"},
      {"Drag the title", "move the window; right click: minimise"},
  };
  // Mouse lines have no action, so they carry None.
  for (const auto& [where, what] : mouse) lines.push_back({where, what, PlayAction::None});
  return lines;
}

}  // namespace qs
