// Saving and reading user maps.
#include "editor/user_maps.h"

#include <filesystem>

namespace qs::editor {

std::string MapFileNameFor(const std::string& chosen) {
  // "x.qst" and "a.qst.bak" are kept as they are; "level" becomes "level.qst"; "A.QST" becomes
  // "A.QST.qst", because the search is case-sensitive.
  if (chosen.find(".qst") != std::string::npos) return chosen;
  return chosen + ".qst";
}

std::string EncodeUserMap(const BoardMatrix& board, int worker_row, int worker_col) {
  // With no line end, the map is just the encoded board line.
  return EncodeLevelLine(WithWorkerMarked(board, worker_row, worker_col), LineEnd::None);
}

FileResult SaveUserMap(const std::string& path, const BoardMatrix& board, int worker_row, int worker_col) {
  return WriteFileAtomically(path, EncodeUserMap(board, worker_row, worker_col));
}

FileResult ReadBoardFile(const std::string& path, BoardMatrix& board, bool need_worker) {
  std::error_code ec;
  // When the check itself fails, is_directory returns false and the read below reports the
  // problem.
  if (std::filesystem::is_directory(path, ec)) return FileResult::Error("This is a folder, not a map file.", path);
  // Only the first line is a board; a file far larger than any level set is refused
  // before it is read.
  std::string bytes;
  if (FileResult loaded = ReadWholeFile(path, bytes, kMaxBoardFileBytes); !loaded) return loaded;
  BoardMatrix read;
  if (FileResult decoded = DecodeLevelText(bytes, 1, read); !decoded) {
    decoded.path = path;
    return decoded;
  }
  int workers = 0, boxes = 0;
  for (int k = 1; k <= kCellCount; ++k) {
    const int32_t code = read.Cell(k);
    // Only the seven codes 0..6 pass; a cell holding 7 or -1 is refused and named by its number k.
    if (code < ccFloor || code > ccWorkerOnPlace) {
      return FileResult::Error("This is not a Quarrystep map: cell " + std::to_string(k) + " holds no known code.",
                               path);
    }
    workers += (code == ccWorker || code == ccWorkerOnPlace) ? 1 : 0;
    boxes += IsBoxCell(code) ? 1 : 0;
  }
  if (need_worker && workers == 0) return FileResult::Error("This map has no worker.", path);
  if (boxes > kMaxBoxes) {
    return FileResult::Error("This map has " + std::to_string(boxes) + " boxes; a board holds at most " +
                                 std::to_string(kMaxBoxes) + ".",
                             path);
  }
  // The board is assigned only after every check has passed, so a failure leaves the caller's
  // board whole.
  board = read;
  return {};
}

}  // namespace qs::editor
