// Writing and reading where the player left off.
#include "game/resume_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/input.h"

namespace qs {

namespace {

// Maps an arrow key to its step letter; any other key gives 0, which EncodeResume skips, so only
// arrow steps reach the file.
char LetterOf(int key) {
  switch (key) {
    case vkUp: return 'U';
    case vkDown: return 'D';
    case vkLeft: return 'L';
    case vkRight: return 'R';
    default: return 0;
  }
}

// Maps a step letter back to its arrow key; any other byte, lowercase letters included, gives 0,
// which makes ParseResume reject the whole record.
int KeyOf(char letter) {
  switch (letter) {
    case 'U': return vkUp;
    case 'D': return vkDown;
    case 'L': return vkLeft;
    case 'R': return vkRight;
    default: return 0;
  }
}

// The next line of `text` from `pos`, without its line end.
std::string_view NextLine(std::string_view text, size_t& pos) {
  // find gives npos when no line end follows, and min clamps that to the text's size, so a last
  // line without a line end is still taken whole.
  const size_t end = std::min(text.find('\n', pos), text.size());
  std::string_view line = text.substr(pos, end - pos);
  // At the end of the text pos stays at size(), so each later call returns an empty line; an
  // absent collection line therefore reads as empty and is ignored.
  pos = end < text.size() ? end + 1 : end;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// On a match the prefix is cut from `line`; on a mismatch `line` is left as it was, which
// ParseResume relies on when it compares against "steps".
bool TakePrefix(std::string_view& line, std::string_view prefix) {
  if (line.substr(0, prefix.size()) != prefix) return false;
  line.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::string EncodeResume(const ResumePoint& point) {
  char fingerprint[17];
  // 17 bytes hold 16 hex digits and the terminator; %016llx pads with zeros (0x1f becomes
  // "000000000000001f"), matching the exact 16-digit check in ParseResume.
  std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(point.board_fingerprint));
  std::string steps;
  for (int key : point.keys) {
    if (const char letter = LetterOf(key)) steps += letter;
  }
  std::string text = std::string(kResumeMagic) + "\nlevel " + std::to_string(point.level) + "\nboard " +
                     fingerprint + "\nsteps " + steps + "\n";
  // A path holding CR or LF would break into further lines, so it is not written and the point
  // reads back with an empty collection.
  if (!point.collection.empty() && point.collection.find_first_of("\r\n") == std::string::npos) {
    text += "collection " + point.collection + "\n";
  }
  return text;
}

std::optional<ResumePoint> ParseResume(std::string_view text) {
  size_t pos = 0;
  if (NextLine(text, pos) != kResumeMagic) return std::nullopt;
  ResumePoint point;
  std::string_view line = NextLine(text, pos);
  // Digits only and at most 6 of them, so stoi cannot overflow (999999 at most) and no sign gets
  // through; level 0 is refused just after.
  if (!TakePrefix(line, "level ") || line.empty() || line.size() > 6 ||
      line.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  point.level = std::stoi(std::string(line));
  if (point.level < 1) return std::nullopt;
  line = NextLine(text, pos);
  // Exactly 16 lowercase hex digits, so uppercase is refused and stoull in base 16 always fits in
  // 64 bits.
  if (!TakePrefix(line, "board ") || line.size() != 16 ||
      line.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    return std::nullopt;
  }
  point.board_fingerprint = std::stoull(std::string(line), nullptr, 16);
  line = NextLine(text, pos);
  if (!TakePrefix(line, "steps ") && line != "steps") return std::nullopt;
  // A bare "steps" fails TakePrefix and so still reads "steps"; clearing it makes both forms mean
  // an empty list.
  if (line == "steps") line = {};
  // The length is checked before any key is stored, so an over-long record is refused whole rather
  // than cut short.
  if (line.size() > kMaxResumeSteps) return std::nullopt;
  for (char c : line) {
    const int key = KeyOf(c);
    if (key == 0) return std::nullopt;
    point.keys.push_back(key);
  }
  line = NextLine(text, pos);
  // The collection line is optional; any other fifth line, and anything after it, is ignored.
  if (TakePrefix(line, "collection ")) point.collection = std::string(line);
  return point;
}

std::string ResumeFilePath(const std::string& user_data_folder, const std::string& level_set_file) {
  // stem() drops both folder and extension: "sets/origin.dat" gives "<folder>/origin.resume".
  return (std::filesystem::path(user_data_folder) / std::filesystem::path(level_set_file).stem()).string() +
         ".resume";
}

std::optional<ResumePoint> ReadResume(const std::string& path) {
  std::string bytes;
  // The byte limit allows the longest steps line plus 256 bytes for the other lines; a failed read
  // gives no point.
  if (!ReadWholeFile(path, bytes, kMaxResumeSteps + 256)) return std::nullopt;
  return ParseResume(bytes);
}

FileResult WriteResume(const std::string& path, const ResumePoint& point) {
  std::error_code ec;
  // Passing `ec` keeps create_directories from throwing; its outcome is not checked, so an
  // existing folder and a failure both go on to the write.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return WriteFileAtomically(path, EncodeResume(point));
}

}  // namespace qs
