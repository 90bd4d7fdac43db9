// A collection of levels read from a file or the clipboard: its title, the levels that
// fit the game with their titles and authors, and those left out with the reason.
#pragma once

#include <string>
#include <vector>

#include "game/cell_codes.h"
#include "game/level_list.h"

namespace qs {

struct CollectionLevel {
  BoardMatrix board;  // level codes, worker marked 2 or 6
  std::string title;  // empty when the file gives none
  std::string author;
  int line = 0;  // 1-based line of the text where the board starts
};

struct SkippedLevel {
  int line = 0;  // 1-based line of the text where the level (or the fault) is
  std::string title;
  std::string reason;  // "has 12 boxes, at most 10 allowed"
};

struct LevelCollection {
  std::string title;   // the file's own title, else the file's name
  std::string author;  // the file's own author, when it names one
  std::string path;    // the file it came from; empty for pasted text
  std::vector<CollectionLevel> levels;
  std::vector<SkippedLevel> skipped;
};

// The levels of a collection as the list navigation and a level grid read.
class CollectionLevels : public LevelList {
 public:
  explicit CollectionLevels(LevelCollection collection) : collection_(std::move(collection)) {}
  const LevelCollection& Collection() const { return collection_; }
  int Count() const override { return static_cast<int>(collection_.levels.size()); }
  FileResult Board(int n, BoardMatrix& board) const override;
  std::string Title(int n) const override;
  std::string Author(int n) const override;
  std::string Name() const override { return collection_.title; }

 private:
  const CollectionLevel* Level(int n) const;
  LevelCollection collection_;
};

// "Line 41 "Crossing": has 12 boxes, at most 10 allowed" lines, one per skipped
// level, for the player.
std::string SkippedText(const LevelCollection& collection);

}  // namespace qs
