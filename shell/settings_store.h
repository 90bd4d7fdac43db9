// Where the player's settings are kept between runs: read as the options are created
// and shown, the six options written by the options' Close button, "Song" by Exit; the
// more options read and written apart from them.
#pragma once

#include "game/level_file.h"
#include "shell/game_settings.h"
#include "shell/more_settings.h"

namespace qs::shell {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Never fails: what cannot be read gives the defaults.
  virtual GameSettings Read() = 0;
  virtual FileResult WriteSong(int song) = 0;
  virtual FileResult WriteOptions(const GameSettings& settings) = 0;
  virtual MoreSettings ReadMore() = 0;
  virtual FileResult WriteMore(const MoreSettings& settings) = 0;
};

}  // namespace qs::shell
