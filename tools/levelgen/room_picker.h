// Picking a level set of 100 from the room search's candidate files: a first lesson;
// the last ten the longest boards of 7+ boxes (level 100 of 8+ boxes and 100+ pushes);
// between them, for each level the unused candidate nearest above a rising curve of
// pushes (the block targets with a margin), near a rising box count, with slack where
// the targets ask for it; no board twice, no box that never moves.
#pragma once

#include <string>
#include <vector>

#include "game/cell_codes.h"

namespace qs::levelgen {

struct Candidate {
  int boxes = 0, pushes = 0, moves = 0, slack = 0, changes = 0, untouched = 0, idle = 0;
  double score = 0;
  BoardMatrix board;
  std::string canonical;
};

// Reads the lines CandidateLine writes; false on a line that does not read so.
bool ParseCandidate(const std::string& line, Candidate& out);

// The set, level 1 first; empty, with `why` set, when some level has no candidate.
std::vector<Candidate> PickSet(const std::vector<Candidate>& pool, double margin, std::string& why);

}  // namespace qs::levelgen
