// Reading and writing qst.ini with SimpleIni.
#include "shell/settings_file.h"

#include <SimpleIni.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

namespace qs::shell {

namespace {

// The same four blank characters are the only ones ParseIniInteger trims from either end of a
// value.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Loads `path` into `ini`. A missing file loads as empty; any other failure is an error.
FileResult LoadInto(CSimpleIniA& ini, const std::string& path) {
  std::error_code ec;
  // With an error_code, exists gives false both for a missing file and for a check that fails, so
  // either case loads as empty settings and nothing throws.
  if (!std::filesystem::exists(path, ec)) return {};
  // Something other than a file by that name (a folder, say) cannot be read.
  if (!std::filesystem::is_regular_file(path, ec)) return FileResult::Error("This is not a file", path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileResult::Error(SystemErrorText(errno), path);
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return FileResult::Error(SystemErrorText(errno), path);
  }
  if (in.bad()) return FileResult::Error(SystemErrorText(errno), path);
  // LoadData signals failure with a negative code; the bytes are taken as they are, since the ini
  // object was set to non-Unicode before this call.
  if (ini.LoadData(bytes) < 0) return FileResult::Error("The settings file cannot be read", path);
  return {};
}

// Sets each key in order and writes the file in one step, every key as "Key=value"
// (no blanks around the "="), as INI files of this kind are written and read.
FileResult WriteKeys(const std::string& path, const std::vector<std::pair<const char*, long>>& keys) {
  CSimpleIniA ini;
  ini.SetUnicode(false);
  ini.SetSpaces(false);
  // The file is read first so that keys and sections not set here are saved back unchanged; a read
  // error stops the write, so a file that cannot be read is never replaced by one holding only
  // these keys.
  if (FileResult loaded = LoadInto(ini, path); !loaded) return loaded;
  for (const auto& [key, value] : keys) ini.SetLongValue(kSettingsSection, key, value);
  std::string bytes;
  if (ini.Save(bytes) < 0) return FileResult::Error("The settings cannot be written", path);
  return WriteFileAtomically(path, bytes);
}

std::optional<int> ReadInteger(const CSimpleIniA& ini, const char* key) {
  const char* value = ini.GetValue(kSettingsSection, key, nullptr);
  if (value == nullptr) return std::nullopt;
  // A value may be followed by a "; comment".
  std::string_view text(value);
  // Example: "3 ; fast" becomes "3 ", which is trimmed to 3; a value that is only "; note" leaves
  // empty text and so no number.
  return ParseIniInteger(text.substr(0, text.find(';')));
}

int ListIndex(std::optional<int> value, int fallback, int items) {
  // The range check comes after the fallback, so a fallback outside the list also gives -1.
  // Example: Speed=7 with 4 items gives -1, and Speed=2 gives 2.
  const int index = value.value_or(fallback);
  return (index >= 0 && index < items) ? index : -1;
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // from_chars takes a leading '-' by itself, so a second sign, as in "--5" or "-0x-5", is refused
  // here.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // A magnitude too large for long long fails with result_out_of_range. Trailing text, as in
  // "12ab" or "0x" alone (read in base 10), leaves end short of the text's end.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  const long long value = negative ? -magnitude : magnitude;
  // Example: "-2147483648" has magnitude 2147483648, negates to INT32_MIN and is accepted;
  // "2147483648" is refused.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

GameSettings ReadSettings(const std::string& path) {
  GameSettings settings;
  CSimpleIniA ini;
  ini.SetUnicode(false);
  // When the read fails, every field keeps its GameSettings default. With a file loaded, a missing
  // switch key reads as 0, so that switch is off.
  if (!LoadInto(ini, path)) return settings;
  const GameSettings defaults;
  settings.CalcMoves = ReadInteger(ini, "CalcMoves").value_or(0) != 0;
  settings.EnableSound = ReadInteger(ini, "EnableSound").value_or(0) != 0;
  settings.EnableMusic = ReadInteger(ini, "EnableMusic").value_or(0) != 0;
  settings.Performance = ListIndex(ReadInteger(ini, "Performance"), defaults.Performance, 2);
  settings.Speed = ListIndex(ReadInteger(ini, "Speed"), defaults.Speed, 4);
  settings.Skin = ListIndex(ReadInteger(ini, "Skin"), defaults.Skin, 4);
  // Song goes through as read, with no range check.
  settings.Song = ReadInteger(ini, "Song").value_or(defaults.Song);
  return settings;
}

FileResult WriteSong(const std::string& path, int song) { return WriteKeys(path, {{"Song", song}}); }

FileResult WriteOptions(const std::string& path, const GameSettings& s) {
  return WriteKeys(path, {{"CalcMoves", s.CalcMoves ? 1 : 0},
                          {"EnableSound", s.EnableSound ? 1 : 0},
                          {"EnableMusic", s.EnableMusic ? 1 : 0},
                          {"Performance", s.Performance},
                          {"Speed", s.Speed},
                          {"Skin", s.Skin}});
}

}  // namespace qs::shell
