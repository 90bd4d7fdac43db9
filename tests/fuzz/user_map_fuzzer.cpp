// Fuzzes loading a user map: any file read as line 1 from disk, built as a play board
// and walked in each direction, then undone.
#include <cstdint>
#include <string_view>

#include "game/level_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qs::fuzz::ScratchFile map("map.qst");
  static qs::fuzz::BoardPlayer player;
  map.Write(std::string_view(reinterpret_cast<const char*>(data), size));

  qs::BoardMatrix matrix;
  const qs::FileResult read = qs::LoadMatrix(map.path(), 1, matrix);
  if (!read) {
    qs::fuzz::Expect(!read.message.empty() && read.path == map.path(), "a refused map without its file and reason");
    return 0;
  }
  if (!player.Build(matrix)) return 0;
  for (int key : {0, 1, 2, 3, 2, 0, 4, 4}) player.Press(key);
  return 0;
}
