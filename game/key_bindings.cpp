// Parsing the "Keys" section.
#include "game/key_bindings.h"

#include <cctype>

#include "game/moves.h"

namespace qs {

namespace {

// Named keys are used both ways: ParseKeyChord compares a name against the upper-cased name, and
// KeyChordName writes the name as spelled here.
struct NamedKey {
  const char* name;
  int key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Backspace", vkBack}, {"Tab", vkTab},     {"Escape", vkEscape}, {"Space", vkSpace},
    {"Enter", vkReturn},   {"Left", vkLeft},   {"Up", vkUp},         {"Right", vkRight},
    {"Down", vkDown},      {"Home", vkHome},
};

std::string Upper(std::string_view text) {
  std::string out;
  for (char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Drops leading and trailing whitespace only; inner spaces stay, so "Ctrl + Z" is not a chord.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Enter and every key DirectionForKey maps to a direction keep their fixed meaning;
// ReadKeyBindings refuses to bind them.
bool KeepsItsMeaning(int key) { return key == vkReturn || DirectionForKey(key) != nullptr; }

}  // namespace

// Table order is the order in which ReadKeyBindings claims chords, so an earlier action keeps a
// chord that a later one also lists. It is also the order of the help's key lines. Each default is
// a comma-separated chord list.
const std::vector<KeyBinding>& KeyBindingTable() {
  static const std::vector<KeyBinding> table = {
      {KeyAction::Up, "Up", "W"},
      {KeyAction::Left, "Left", "A"},
      {KeyAction::Down, "Down", "S"},
      {KeyAction::Right, "Right", "D"},
      {KeyAction::UndoMove, "UndoMove", "Backspace, Ctrl+Z"},
      {KeyAction::RedoMove, "RedoMove", "Ctrl+Y, Shift+Backspace"},
      {KeyAction::Restart, "Restart", "R"},
      {KeyAction::Help, "Help", "F1"},
      {KeyAction::OpenCollection, "OpenCollection", "O"},
      {KeyAction::ShippedLevels, "ShippedLevels", "Shift+O"},
      {KeyAction::CopyBoard, "CopyBoard", "Ctrl+C"},
      {KeyAction::CopyMoves, "CopyMoves", "Ctrl+Shift+C"},
      {KeyAction::Paste, "Paste", "Ctrl+V"},
      {KeyAction::ViewHome, "ViewHome", "Home"},
      {KeyAction::TopView, "TopView", "T"},
      {KeyAction::MoreOptions, "MoreOptions", "F2"},
      {KeyAction::Levels, "Levels", "L"},
      {KeyAction::Watch, "Watch", "P"},
      {KeyAction::WatchPushes, "WatchPushes", "Ctrl+P"},
      {KeyAction::GiveUp, "GiveUp", "Shift+P"},
      {KeyAction::ReplayPause, "ReplayPause", "Space"},
      {KeyAction::ReplayStop, "ReplayStop", "Escape"},
  };
  return table;
}

std::optional<KeyChord> ParseKeyChord(std::string_view text) {
  KeyChord chord;
  std::string rest = Upper(Trim(text));
  // The loop repeats until no prefix is stripped, so the prefixes may come in either order:
  // "shift+ctrl+z" sets both flags and leaves "Z".
  for (bool again = true; again;) {
    again = false;
    for (auto [prefix, flag] : {std::pair<const char*, bool*>{"CTRL+", &chord.ctrl}, {"SHIFT+", &chord.shift}}) {
      const std::string p(prefix);
      // Requiring more text after the prefix keeps a bare "CTRL+" from being stripped to nothing.
      // Such text then matches nothing below and gives nullopt.
      if (rest.size() > p.size() && rest.compare(0, p.size(), p) == 0) {
        *flag = true;
        rest.erase(0, p.size());
        again = true;
      }
    }
  }
  // A single letter or digit is its own key code, upper case: "w" gives 'W'.
  if (rest.size() == 1 && (std::isupper(static_cast<unsigned char>(rest[0])) ||
                           std::isdigit(static_cast<unsigned char>(rest[0])))) {
    chord.key = rest[0];
    return chord;
  }
  // Function keys take digits only, in 1..12. Stopping as soon as n passes 12 also keeps a long
  // digit run from overflowing. "F0" and "F1x" give nullopt; "F12" gives vkF1 + 11.
  if (rest.size() >= 2 && rest[0] == 'F') {
    int n = 0;
    for (size_t i = 1; i < rest.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return std::nullopt;
      n = n * 10 + (rest[i] - '0');
      if (n > 12) return std::nullopt;
    }
    if (n < 1) return std::nullopt;
    chord.key = vkF1 + n - 1;
    return chord;
  }
  for (const NamedKey& k : kNamedKeys) {
    if (rest == Upper(k.name)) {
      chord.key = k.key;
      return chord;
    }
  }
  return std::nullopt;
}

// Writes Ctrl+ before Shift+, the order ParseKeyChord accepts: {'Z', ctrl, shift} gives
// "Ctrl+Shift+Z". A key that is neither a function key nor named is written as its character,
// which fits the letters and digits that ParseKeyChord produces.
std::string KeyChordName(const KeyChord& chord) {
  std::string name = chord.ctrl ? "Ctrl+" : "";
  if (chord.shift) name += "Shift+";
  if (chord.key >= vkF1 && chord.key <= vkF12) return name + "F" + std::to_string(chord.key - vkF1 + 1);
  for (const NamedKey& k : kNamedKeys) {
    if (k.key == chord.key) return name + k.name;
  }
  return name + static_cast<char>(chord.key);
}

int ArrowOf(PlayAction action) {
  switch (action) {
    case PlayAction::Up: return vkUp;
    case PlayAction::Down: return vkDown;
    case PlayAction::Left: return vkLeft;
    case PlayAction::Right: return vkRight;
    default: return 0;
  }
}

// StepActionOf is the inverse of ArrowOf; any other key gives None.
PlayAction StepActionOf(int arrow) {
  switch (arrow) {
    case vkUp: return PlayAction::Up;
    case vkDown: return PlayAction::Down;
    case vkLeft: return PlayAction::Left;
    case vkRight: return PlayAction::Right;
    default: return PlayAction::None;
  }
}

// The section's chords are checked first, so a chord the player binds to H wins over the hint.
// Arrows and Enter can never be bound, so they reach the switch with any modifier held.
PlayAction KeyBindings::ActionFor(const KeyPress& press) const {
  const int key = press.virtual_key;
  if (key == 0) return PlayAction::None;
  if (const PlayAction bound = ActionFor(KeyChord{key, press.shift.ctrl, press.shift.shift});
      bound != PlayAction::None) {
    return bound;
  }
  switch (key) {
    case vkUp: return PlayAction::Up;
    case vkDown: return PlayAction::Down;
    case vkLeft: return PlayAction::Left;
    case vkRight: return PlayAction::Right;
    case vkReturn: return PlayAction::UndoPush;
    case kHintKey: return press.shift.AnyModifier() ? PlayAction::None : PlayAction::Hint;
    default: return PlayAction::None;
  }
}

// First match wins; ReadKeyBindings never stores the same chord twice.
KeyAction KeyBindings::ActionFor(const KeyChord& chord) const {
  for (const auto& [c, action] : chords) {
    if (c == chord) return action;
  }
  return KeyAction::None;
}

// Names come in the order the chords were read.
std::vector<std::string> KeyBindings::NamesOf(KeyAction action) const {
  std::vector<std::string> names;
  for (const auto& [c, a] : chords) {
    if (a == action) names.push_back(KeyChordName(c));
  }
  return names;
}

KeyBindings ReadKeyBindings(const std::function<std::optional<std::string>(const char*)>& value_of,
                            std::vector<std::string>* problems) {
  KeyBindings bindings;
  auto problem = [problems](std::string text) {
    if (problems) problems->push_back(std::move(text));
  };
  for (const KeyBinding& b : KeyBindingTable()) {
    const std::optional<std::string> written = value_of(b.ini_key);
    // A key that is present but empty gives an empty list, which unbinds the action. Only a
    // missing key falls back to the default.
    const std::string list = written.value_or(b.default_value);
    size_t start = 0;
    // Using `<=` lets the part after the last comma be read. Each pass moves `start` past the
    // comma, so "Ctrl+Y, Shift+Backspace" gives two items and an empty list gives one empty item,
    // then stops.
    while (start <= list.size()) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      const std::string_view item = Trim(std::string_view(list).substr(start, comma - start));
      start = comma + 1;
      // Empty items from ",," or a trailing comma are skipped without a problem.
      if (item.empty()) continue;
      const std::optional<KeyChord> chord = ParseKeyChord(item);
      if (!chord) {
        problem(std::string(b.ini_key) + ": unknown key \"" + std::string(item) + "\"");
      } else if (KeepsItsMeaning(chord->key)) {
        problem(std::string(b.ini_key) + ": \"" + std::string(item) + "\" keeps its own meaning");
      } else if (bindings.ActionFor(*chord) != KeyAction::None) {
        // A default the player gave to another action stays theirs, unsaid.
        if (!written) continue;
        problem(std::string(b.ini_key) + ": \"" + std::string(item) + "\" is taken already");
      } else {
        bindings.chords.emplace_back(*chord, b.action);
      }
    }
  }
  // A missing value reads as "0". Any other nonblank value, such as "1" or "yes", turns queueing
  // on.
  const std::string queue = std::string(Trim(value_of("QueueSteps").value_or("0")));
  bindings.queue_steps = !queue.empty() && queue != "0";
  return bindings;
}

}  // namespace qs
