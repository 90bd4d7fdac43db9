// The player's settings as the options hold them in memory, with the values used when
// the settings file has no such key. An index of -1 means no item selected.
#pragma once

namespace qs::shell {

struct GameSettings {
  bool CalcMoves = false;
  bool EnableSound = false;
  bool EnableMusic = false;
  int Performance = 0;  // 0 Quality, 1 Speed
  int Speed = 0;        // 0 Slow, 1 Normal, 2 Fast, 3 Fastest
  int Skin = 1;         // 0 Classic, 1 Impression, 2 Artistic, 3 Mosaic
  int Song = 0;
};

}  // namespace qs::shell
