// The set's pick along the pushes curve.
#include "tools/levelgen/room_picker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "solver/board_symmetry.h"
#include "solver/set_targets.h"

namespace qs::levelgen {
namespace {

constexpr int kLevels = 100;
constexpr int kLeastDifferentCells = 8;  // cells in which two picked boards differ, at least

// The pushes wanted at `level`: the block targets plus the margin at the blocks'
// middles, joined by straight lines.
double Curve(int level, double margin) {
  const auto& t = solver::kBlockMeanPushes;
  const double x = (level - 5.5) / solver::kBlockSize;  // 0 at block 1's middle
  const int low = std::clamp(static_cast<int>(std::floor(x)), 0, static_cast<int>(t.size()) - 2);
  const double f = x - low;
  return t[low] + (t[low + 1] - t[low]) * f + margin;
}

double WantedBoxes(int level) { return 1.0 + 8.0 * (level - 1) / (kLevels - 1); }

}  // namespace

bool ParseCandidate(const std::string& line, Candidate& out) {
  std::istringstream words(line);
  int open = 0, forced = 0;
  unsigned long long positions = 0;
  std::string digits;
  if (!(words >> out.boxes >> out.pushes >> out.moves >> out.slack >> out.changes >> out.untouched >> out.idle >>
        open >> forced >> positions >> out.score >> digits) ||
      digits.size() != static_cast<size_t>(kCellCount)) {
    return false;
  }
  for (int k = 1; k <= kCellCount; ++k) {
    const int code = digits[k - 1] - '0';
    if (code < 0 || code > 6) return false;
    out.board.Cell(k) = code;
  }
  out.canonical = solver::CanonicalKey(out.board);
  return true;
}

std::vector<Candidate> PickSet(const std::vector<Candidate>& pool, double margin, std::string& why) {
  // One of each board, the best scored; none with a box that never moves.
  std::map<std::string, const Candidate*> unique;
  for (const Candidate& c : pool) {
    if (c.idle > 0) continue;
    auto [it, added] = unique.emplace(c.canonical, &c);
    if (!added && c.score > it->second->score) it->second = &c;
  }
  std::vector<const Candidate*> free;
  for (const auto& [key, c] : unique) free.push_back(c);
  // The search changes a room a little at a time, so its candidates come in families
  // of near-copies: a board within a few cells of one taken already is not taken.
  std::vector<const Candidate*> taken;
  const auto near_copy = [&](const Candidate& c) {
    for (const Candidate* t : taken) {
      int differ = 0;
      for (int k = 1; k <= kCellCount; ++k) differ += c.board.Cell(k) != t->board.Cell(k) ? 1 : 0;
      if (differ < kLeastDifferentCells) return true;
    }
    return false;
  };
  const auto take = [&](auto better, auto allowed) -> const Candidate* {
    auto best = free.end();
    for (auto it = free.begin(); it != free.end(); ++it) {
      if (allowed(**it) && (best == free.end() || better(**it, **best)) && !near_copy(**it)) best = it;
    }
    if (best == free.end()) return nullptr;
    const Candidate* c = *best;
    free.erase(best);
    taken.push_back(c);
    return c;
  };

  std::vector<Candidate> set(kLevels);
  const Candidate* first = take([](const Candidate& a, const Candidate& b) { return a.slack > b.slack; },
                                [](const Candidate& c) {
                                  return c.boxes == 1 && c.pushes >= 3 && c.pushes <= 6 && c.untouched == 0;
                                });
  if (!first) {
    why = "no one-box candidate of 3-6 pushes with all its floor used for level 1";
    return {};
  }
  set[0] = *first;
  // The last block: the longest boards there are (8+ boxes and 100+ pushes for level
  // 100, 7+ boxes for the rest, slack 25+), in rising order.
  const auto longer = [](const Candidate& a, const Candidate& b) {
    return a.pushes != b.pushes ? a.pushes > b.pushes : a.slack > b.slack;
  };
  const Candidate* last =
      take(longer, [](const Candidate& c) { return c.boxes >= 8 && c.pushes >= 100 && c.slack >= 25; });
  if (!last) {
    why = "no candidate of 8+ boxes, 100+ pushes and slack 25+ for level 100";
    return {};
  }
  set[kLevels - 1] = *last;
  const int last_block = kLevels - solver::kBlockSize + 1;
  std::vector<Candidate> block;
  for (int level = last_block; level < kLevels; ++level) {
    const Candidate* c = take(longer, [&](const Candidate& c) { return c.boxes >= 7 && c.slack >= 25; });
    if (!c) {
      why = "no candidate for level " + std::to_string(level) + " (7+ boxes, slack 25+)";
      return {};
    }
    block.push_back(*c);
  }
  std::sort(block.begin(), block.end(), [](const Candidate& a, const Candidate& b) { return a.pushes < b.pushes; });
  std::copy(block.begin(), block.end(), set.begin() + (last_block - 1));
  for (int level = 2; level < last_block; ++level) {
    const double wanted = Curve(level, margin);
    const double boxes = WantedBoxes(level);
    const auto cost = [&](const Candidate& c) {
      return (c.pushes - wanted) + 2.0 * std::abs(c.boxes - boxes) - 0.2 * c.slack;
    };
    const Candidate* c = take([&](const Candidate& a, const Candidate& b) { return cost(a) < cost(b); },
                              [&](const Candidate& c) {
                                return c.pushes >= wanted && (level < 11 || c.slack >= 2) &&
                                       (level < 81 || c.boxes >= 7) && (level < 91 || c.slack >= 25);
                              });
    if (!c) {
      why = "no candidate for level " + std::to_string(level) + " (" + std::to_string(static_cast<int>(std::ceil(wanted))) +
            "+ pushes" + (level >= 81 ? ", 7+ boxes" : "") + (level >= 91 ? ", slack 25+" : "") + ")";
      return {};
    }
    set[level - 1] = *c;
  }
  return set;
}

}  // namespace qs::levelgen
