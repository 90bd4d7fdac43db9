// The levels in play as a list that navigation, the go-to dialog and a level grid
// read: how many there are, each one's board, title and author, and the list's name.
#pragma once

#include <string>

#include "base/file_io.h"
#include "game/cell_codes.h"

namespace qs {

class LevelList {
 public:
  virtual ~LevelList() = default;
  // Levels are numbered 1..Count().
  virtual int Count() const = 0;
  // Level n's codes, worker marked 2 or 6; a failure names the reason.
  virtual FileResult Board(int n, BoardMatrix& board) const = 0;
  // Level n's title and author; empty when the list has none.
  virtual std::string Title(int n) const = 0;
  virtual std::string Author(int n) const = 0;
  // The list's name for the caption: the collection's title.
  virtual std::string Name() const = 0;
};

// The main window's caption for level n of `list`: "Collection · Level title (Author)",
// leaving out what the list doesn't give.
std::string LevelCaption(const LevelList& list, int n);

}  // namespace qs
