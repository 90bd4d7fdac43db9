// Opening a collection of levels: the file read with its faults said plainly (a
// folder, an empty, binary or huge file, a file with no level that fits), the levels
// read, and those the solver shows to have no solution left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/level_collection.h"

namespace qs::assist {

// Collections of tens of thousands of levels are a few megabytes and some hundred
// thousand lines; a text of more lines is refused before it is read line by line.
inline constexpr uint64_t kMaxCollectionBytes = 16ull << 20;
inline constexpr size_t kMaxCollectionLines = 1'000'000;

// The solver's check of a collection as it opens: at most a second on one level, and
// a third of a second in all, so that even a large collection opens in under a second.
struct SolvabilityBudget {
  double per_level_seconds = 1.0;  // CPU seconds the solver may spend on one level
  double total_seconds = 0.3;      // and on the whole collection; later levels go unchecked
};

// Hears how far an open has come, from 0 to 1.
using OpenProgress = std::function<void(double done)>;

struct CollectionOpen {
  LevelCollection collection;
  // Why nothing can be played, for the player; empty when the collection opened.
  std::string message;
  bool ok() const { return message.empty(); }
};

// Reads the collection text of `text`. `name` is the title when the text gives none.
// The message says what was wrong when no level can be played.
CollectionOpen ReadCollection(const std::string& text, const std::string& name, const SolvabilityBudget& budget,
                              const OpenProgress& progress = {});

// Reads the file at `path`; the collection keeps the path.
CollectionOpen OpenCollectionFile(const std::string& path, const SolvabilityBudget& budget,
                                  const OpenProgress& progress = {});

// Moves the levels the solver proves to have no solution, each within the budget,
// to the skipped list. Levels still unchecked when the total budget is spent stay.
void SkipUnsolvable(LevelCollection& collection, const SolvabilityBudget& budget, const OpenProgress& progress = {});

}  // namespace qs::assist
