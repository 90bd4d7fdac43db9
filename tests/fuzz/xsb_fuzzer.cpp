// Fuzzes the XSB reader of the level tool; every level read must survive being
// written as XSB and read again unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "solver/xsb.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<qs::solver::XsbLevel> levels;
  const qs::solver::XsbError error = qs::solver::ParseXsb(text, levels);
  if (!error.ok()) {
    qs::fuzz::Expect(error.line >= 0, "an error on a negative line");
    return 0;
  }
  for (const qs::solver::XsbLevel& level : levels) {
    qs::fuzz::Expect(level.first_line >= 1, "a level without its line");
    // A board of floor only (a row of '-') writes as nothing, which holds no level.
    bool floor_only = true;
    for (int k = 1; k <= qs::kCellCount; ++k) floor_only = floor_only && level.board.Cell(k) == qs::ccFloor;
    if (floor_only) continue;
    std::vector<qs::solver::XsbLevel> again;
    const qs::solver::XsbError reread = qs::solver::ParseXsb(qs::solver::FormatXsb(level.board), again);
    if (!reread.ok()) qs::fuzz::Broken("written XSB does not read back");
    qs::fuzz::Expect(again.size() == 1 && again[0].board == level.board, "written XSB reads back differently");
  }
  return 0;
}
