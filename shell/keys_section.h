// The sections of qst.ini that belong to the extras of play, kept apart from the
// "Options": "Keys" (extra keys, and whether an arrow pressed during a step
// plays next) and "Progress" (start at the first unsolved level). Only read: the game
// never writes them, so the file stays as the player wrote it.
#pragma once

#include <string>
#include <vector>

#include "game/key_bindings.h"

namespace qs::shell {

inline constexpr const char* kProgressSection = "Progress";

struct PlaySettings {
  KeyBindings keys;
  // "StartAtFirstUnsolved" of "Progress": start-up opens the first unsolved level
  // instead of level 1. Off by default: the game starts at level 1.
  bool start_at_first_unsolved = false;
  std::vector<std::string> problems;  // keys of the "Keys" section that were left out
  // Why the file could not be read, naming it (a folder by that name, say); empty when
  // it was read or is missing. The defaults hold then.
  std::string read_problem;
};

// Reads the file at `path`; a missing file or section gives the defaults.
PlaySettings ReadPlaySettings(const std::string& path);
// The same from the file's bytes.
PlaySettings ParsePlaySettings(const std::string& bytes);

}  // namespace qs::shell
