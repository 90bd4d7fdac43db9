// Where the player left off: the level of the set and the steps made on it, kept in a
// small text file beside the progress file so that the next start can play on from
// the same position. The board's fingerprint is kept too: steps are only replayed on
// the board they were made on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"

namespace qs {

inline constexpr const char* kResumeMagic = "quarrystep-resume 1";
// Steps kept at most; a longer record is not read.
inline constexpr size_t kMaxResumeSteps = 100000;

struct ResumePoint {
  int level = 1;
  uint64_t board_fingerprint = 0;
  std::vector<int> keys;  // the arrow keys (vkUp...) of the steps, in order
  std::string collection;  // the collection file played, empty for the shipped levels
  bool operator==(const ResumePoint&) const = default;
};

// "quarrystep-resume 1", "level N", "board <16 hex digits>", "steps UDLR...", and
// "collection <path>" while a collection file was played (a reader that knows no
// collections reads the first four lines alone). A path with a line end is not kept.
std::string EncodeResume(const ResumePoint& point);
// Nothing for text that is not such a record.
std::optional<ResumePoint> ParseResume(std::string_view text);

// The file beside the progress file of the set `level_set_file` ("origin.dat"):
// "<stem>.resume" inside `user_data_folder`.
std::string ResumeFilePath(const std::string& user_data_folder, const std::string& level_set_file);

// Nothing when the file is missing or is not a record.
std::optional<ResumePoint> ReadResume(const std::string& path);
FileResult WriteResume(const std::string& path, const ResumePoint& point);

}  // namespace qs
