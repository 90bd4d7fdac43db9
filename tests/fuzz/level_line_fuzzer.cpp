// Fuzzes the level line reader: any bytes as a level file, any line number.
#include <cstdint>
#include <cstring>
#include <string>

#include "game/level_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the line: -8..247, so numbers below 1 and past the end occur.
  const int line_number = static_cast<int>(data[0]) - 8;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  qs::BoardMatrix matrix;
  for (int k = 1; k <= qs::kCellCount; ++k) matrix.Cell(k) = -1000 - k;
  const qs::BoardMatrix before = matrix;
  const qs::FileResult read = qs::DecodeLevelText(text, line_number, matrix);
  if (!read) {
    qs::fuzz::Expect(!read.message.empty(), "a refused line without a reason");
    qs::fuzz::Expect(matrix == before, "a refused line changed the board");
    return 0;
  }
  // Every decoded cell comes from a byte that was read: c = byte - (40 + k).
  bool in_file[256] = {};
  for (char c : text) in_file[static_cast<unsigned char>(c)] = true;
  for (int k = 1; k <= qs::kCellCount; ++k) {
    const int byte = matrix.Cell(k) + qs::ScrambleBase + k;
    qs::fuzz::Expect(byte >= 0 && byte <= 255, "a cell not decoded from a byte");
    qs::fuzz::Expect(byte != 13 && byte != 26, "a line end decoded as a cell");
    qs::fuzz::Expect(in_file[byte], "a cell from a byte not in the file");
  }
  // A board of valid codes written back reads as the same board.
  bool valid = true;
  for (int k = 1; k <= qs::kCellCount; ++k) valid = valid && matrix.Cell(k) >= 0 && matrix.Cell(k) <= 6;
  if (valid) {
    qs::BoardMatrix again;
    qs::fuzz::Expect(qs::DecodeLevelText(qs::EncodeLevelLine(matrix, qs::LineEnd::None), 1, again).ok(),
                     "a written line does not read back");
    qs::fuzz::Expect(again == matrix, "a written line reads back differently");
  }
  return 0;
}
