// The skipped levels as lines for the player.
#include "game/level_collection.h"

namespace qs {

// `n` counts from 1. Zero, negative or too-large numbers give nullptr, which the callers below
// turn into an error or empty text.
const CollectionLevel* CollectionLevels::Level(int n) const {
  if (n < 1 || n > Count()) return nullptr;
  return &collection_.levels[static_cast<size_t>(n) - 1];
}

// On failure `board` is left untouched.
FileResult CollectionLevels::Board(int n, BoardMatrix& board) const {
  const CollectionLevel* level = Level(n);
  if (!level) return FileResult::Error("The collection has no level " + std::to_string(n), collection_.path);
  board = level->board;
  return {};
}

std::string CollectionLevels::Title(int n) const {
  const CollectionLevel* level = Level(n);
  return level ? level->title : std::string();
}

std::string CollectionLevels::Author(int n) const {
  const CollectionLevel* level = Level(n);
  return level ? level->author : std::string();
}

// Gives one line per skipped level in file order, with the title quoted only when there is one. It
// is empty when nothing was skipped.
std::string SkippedText(const LevelCollection& collection) {
  std::string text;
  for (const SkippedLevel& level : collection.skipped) {
    text += "Line " + std::to_string(level.line);
    if (!level.title.empty()) text += " \"" + level.title + "\"";
    text += ": " + level.reason + "\n";
  }
  return text;
}

}  // namespace qs
