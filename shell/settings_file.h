// The settings file qst.ini: section "Options" with the keys CalcMoves, EnableSound,
// EnableMusic, Performance, Speed, Skin and Song. Reading never fails (a missing file
// or key gives the default); writing replaces the file in one step and keeps every
// other key and section that was in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/level_file.h"
#include "shell/game_settings.h"
#include "shell/settings_store.h"

namespace qs::shell {

inline constexpr const char* kSettingsFile = "\\qst.ini";
inline constexpr const char* kSettingsSection = "Options";

// A value as the reader takes it: a whole decimal number, or hexadecimal after "0x"
// or "0X", with an optional sign and blanks around it. Anything else is no number.
std::optional<int> ParseIniInteger(std::string_view text);

// The settings in the file at `path`. Switches are on for any number but 0; a list
// position outside its list becomes -1 (no item selected).
GameSettings ReadSettings(const std::string& path);

// Writes "Song" as `song`, leaving the rest of the file as it was.
FileResult WriteSong(const std::string& path, int song);

// Writes the six option keys in their order (the options dialog's Close button).
FileResult WriteOptions(const std::string& path, const GameSettings& settings);

// The settings file qst.ini of a data folder as the game's settings store.
class IniSettingsStore : public SettingsStore {
 public:
  explicit IniSettingsStore(std::string path) : path_(std::move(path)) {}
  GameSettings Read() override { return ReadSettings(path_); }
  FileResult WriteSong(int song) override {
    return refused_.empty() ? shell::WriteSong(path_, song) : FileResult::Error(refused_, path_);
  }
  FileResult WriteOptions(const GameSettings& settings) override {
    return refused_.empty() ? shell::WriteOptions(path_, settings) : FileResult::Error(refused_, path_);
  }
  MoreSettings ReadMore() override { return ReadMoreSettings(path_); }
  FileResult WriteMore(const MoreSettings& settings) override {
    return refused_.empty() ? WriteMoreSettings(path_, settings) : FileResult::Error(refused_, path_);
  }
  const std::string& Path() const { return path_; }
  // From now on the file is only read; each write is refused with `reason` (the
  // player's folders could not be made, so the file is the shipped one).
  void RefuseWrites(std::string reason) { refused_ = std::move(reason); }

 private:
  std::string path_;
  std::string refused_;
};

}  // namespace qs::shell
