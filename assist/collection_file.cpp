// Collection files: reading, refusing what is not a collection, the solvability check.
#include "assist/collection_file.h"

#include <algorithm>
#include <filesystem>

#include "base/file_io.h"
#include "solver/collection_text.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace qs::assist {
namespace {

// Text files hold no NUL byte and few control characters besides line ends and tabs.
bool LooksBinary(const std::string& bytes) {
  // Only the first 64 KiB is looked at. A single NUL byte marks the text as binary.
  const size_t sample = std::min<size_t>(bytes.size(), 64 * 1024);
  size_t control = 0;
  for (size_t i = 0; i < sample; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0) return true;
    // Control bytes other than line ends, tab, form feed and byte 26 count against the text.
    if (byte < 32 && byte != '\n' && byte != '\r' && byte != '\t' && byte != '\f' && byte != 26) ++control;
  }
  // The text is binary when more than one byte in 20 is such a control byte. For a full 65536-byte
  // sample, 3300 control bytes gives 66000 > 65536, so it is binary.
  return control * 20 > sample;
}

std::string Plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Reading the boards is the first part of an open, the solver's check the rest.
constexpr double kReadShare = 0.6;

}  // namespace

// The seconds spent are the solver's own cpu_seconds, added up. Each level may use
// per_level_seconds or what is left of the total, whichever is smaller. Once no more than a
// millisecond remains, the rest are kept unchecked.
void SkipUnsolvable(LevelCollection& collection, const SolvabilityBudget& budget, const OpenProgress& progress) {
  double spent = 0;
  std::vector<CollectionLevel> kept;
  kept.reserve(collection.levels.size());
  // The count is at least 1, so an empty collection does not divide by zero.
  const double count = static_cast<double>(std::max<size_t>(collection.levels.size(), 1));
  size_t checked = 0;
  for (CollectionLevel& level : collection.levels) {
    const double left = budget.total_seconds - spent;
    if (progress) {
      // The check ends when every level is checked or the time is spent, whichever comes first.
      const double share = budget.total_seconds > 0 ? spent / budget.total_seconds : 1.0;
      progress(std::min(1.0, std::max(static_cast<double>(checked) / count, share)));
    }
    ++checked;
    if (left > 0.001) {
      solver::SolveLimits limits;
      limits.fewest_moves = false;
      limits.max_seconds = std::min(budget.per_level_seconds, left);
      limits.max_memory_bytes = 256ull << 20;
      const solver::Solution solution = solver::Solve(level.board, limits);
      spent += solution.cpu_seconds;
      // Only a proven kNoSolution drops a level. A level the solver gave up on stays.
      if (solution.outcome == solver::Outcome::kNoSolution) {
        collection.skipped.push_back({level.line, level.title, "has no solution"});
        continue;
      }
    }
    kept.push_back(std::move(level));
  }
  collection.levels = std::move(kept);
  // New entries go after any skipped during reading, so the list is sorted by line again. The
  // stable sort keeps the order of entries that share a line.
  std::stable_sort(collection.skipped.begin(), collection.skipped.end(),
                   [](const SkippedLevel& a, const SkippedLevel& b) { return a.line < b.line; });
}

// The cheap refusals run first, in order: an empty text, then binary bytes, then too many lines.
// Only after them are the levels read.
CollectionOpen ReadCollection(const std::string& text, const std::string& name, const SolvabilityBudget& budget,
                              const OpenProgress& progress) {
  CollectionOpen open;
  if (text.empty()) {
    open.message = "The file is empty.";
    return open;
  }
  if (LooksBinary(text)) {
    open.message = "This is not a text file of levels (it holds binary data).";
    return open;
  }
  // Lines are counted as line feeds plus one, so a final line end adds one line.
  if (const size_t lines = std::count(text.begin(), text.end(), '\n') + 1; lines > kMaxCollectionLines) {
    open.message = "The text has " + std::to_string(lines) + " lines; collections of up to " +
                   std::to_string(kMaxCollectionLines) + " lines are read.";
    return open;
  }
  OpenProgress reading, checking;
  if (progress) {
    // Reading is scaled to 0..0.6 and the check to 0.6..1, so a check half done reports 0.8. Both
    // lambdas hold `progress` by reference and are used only during this call.
    reading = [&progress](double done) { progress(kReadShare * done); };
    checking = [&progress](double done) { progress(kReadShare + (1.0 - kReadShare) * done); };
  }
  open.collection = solver::ReadCollectionText(text, reading);
  if (open.collection.title.empty()) open.collection.title = name;
  SkipUnsolvable(open.collection, budget, checking);
  if (progress) progress(1.0);
  const size_t skipped = open.collection.skipped.size();
  // A message is set only when no level is left. If some levels are kept and others skipped, the
  // open still succeeds.
  if (open.collection.levels.empty() && skipped == 0) {
    open.message = "No level was found. Levels are expected as XSB rows: # wall, @ worker, $ box, . place, "
                   "* box on a place, + worker on a place.";
  } else if (open.collection.levels.empty()) {
    open.message = "No level of it fits the game (10 x 10 at most, at most 10 boxes, one worker, walls around "
                   "it, a solution); " + Plural(skipped, "level was", "levels were") + " skipped:\n" +
                   SkippedText(open.collection);
  }
  return open;
}

CollectionOpen OpenCollectionFile(const std::string& path, const SolvabilityBudget& budget,
                                  const OpenProgress& progress) {
  std::string bytes;
  // The read is capped at kMaxCollectionBytes, and ReadWholeFile's own description of a failure
  // becomes the message.
  if (FileResult read = ReadWholeFile(path, bytes, kMaxCollectionBytes); !read) {
    CollectionOpen open;
    open.message = read.Describe();
    return open;
  }
  // The file name without folder or extension, "Easy" for "levels/Easy.txt", is the title when the
  // text gives none.
  CollectionOpen open = ReadCollection(bytes, std::filesystem::path(path).stem().string(), budget, progress);
  // The path is kept even when the open failed, and it heads the message.
  open.collection.path = path;
  if (!open.ok()) open.message = path + "\n" + open.message;
  return open;
}

}  // namespace qs::assist
