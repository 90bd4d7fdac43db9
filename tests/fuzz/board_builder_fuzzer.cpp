// Fuzzes the board builder and the rules on top of it with decoded boards: the first
// 100 bytes are a level line (so any cell code a file can carry), the rest are keys
// pressed on the built board (arrows and Enter for undo).
#include <cstdint>
#include <string>

#include "game/level_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static qs::fuzz::BoardPlayer player;
  if (size < static_cast<size_t>(qs::kCellCount)) return 0;
  std::string line(reinterpret_cast<const char*>(data), qs::kCellCount);
  // Bytes 13 and 26 would end the line early; the reader's own fuzzer covers that.
  for (char& c : line) {
    if (c == 13 || c == 26) c = 0;
  }
  qs::BoardMatrix matrix;
  const qs::FileResult read = qs::DecodeLevelText(line, 1, matrix);
  qs::fuzz::Expect(read.ok(), "a 100-byte line was refused");
  if (!player.Build(matrix)) return 0;
  for (size_t i = qs::kCellCount; i < size && i < qs::kCellCount + 400; ++i) player.Press(data[i]);
  return 0;
}
