// Helpers shared by the fuzz harnesses: a scratch file for readers that take a path,
// a stop that libFuzzer reports as a crash when a property fails, and a board played
// with arrow keys and undo as the main window would, frame by frame.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/game_state.h"
#include "game/motion.h"
#include "game/moves.h"
#include "game/navigation.h"
#include "game/rules_host.h"
#include "game/undo.h"
#include "scene/board_scene.h"
#include "scene/game_scene.h"

namespace qs::fuzz {

// Ends the run with a report naming the broken property; libFuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}
inline void Expect(bool holds, const char* what) {
  if (!holds) Broken(what);
}

// A file of this process under /dev/shm (memory, so rewriting it costs little).
class ScratchFile {
 public:
  explicit ScratchFile(const char* name)
      : path_("/dev/shm/qs-fuzz-" + std::to_string(::getpid()) + "-" + name) {}
  ~ScratchFile() { std::remove(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& path() const { return path_; }
  void Write(std::string_view bytes) const {
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    if (!f) Broken("cannot write the scratch file");
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) Broken("short write");
    std::fclose(f);
  }

 private:
  std::string path_;
};

// The main window's side of the rules, reduced to what a board in play needs.
class QuietHost : public RulesHost {
 public:
  void SetCaption(const std::string&) override {}
  void Triggers(bool) override {}
  void DisableEditorButtons() override {}
  void SetLevelCaption(const std::string&) override {}
  void ReportError(const std::string& text) override { Expect(!text.empty(), "an error without a message"); }
  uint32_t TickCount() override { return 0; }
  int DrawVictorySound() override { return 1; }
  void Happened(const PlayEvent&) override {}
};

// A scene built once per process; every board is freed before the next is built.
class BoardPlayer {
 public:
  BoardPlayer() : scene_("/nonexistent-quarrystep-data") { state_.AppDir = "/nonexistent-quarrystep-data"; }

  GameState& state() { return state_; }
  BoardView& view() { return scene_.Board(); }

  // The steps of a level change: free, play mode, empty undo, build from `board`.
  bool Build(const BoardMatrix& board) {
    FreeMap(state_, view());
    state_.Walking = false;
    state_.BoxMoving = false;
    state_.VictoryPending = false;
    state_.GameMode = gmPlay;
    state_.UndoTop = 0;
    state_.BoxCount = 0;
    state_.MoveCount = 0;
    state_.Matrix = board;
    const FileResult built = LoadIdentities(state_, view());
    Expect(built.ok() || !built.message.empty(), "a refused board without a reason");
    Expect(built.ok() == state_.BoardBuilt, "the built flag disagrees with the result");
    if (built) CheckObjects();
    return built.ok();
  }

  // An arrow key (0..3) or Enter (4), carried out to its end by frames as in play.
  void Press(int what) {
    static constexpr int kKeys[] = {vkLeft, vkUp, vkRight, vkDown, vkReturn};
    const int key = kKeys[what % 5];
    if (key == vkReturn) {
      FinishStepNow(state_, view());
      RestoreUndo(state_, view());
    } else {
      StepWorker(state_, view(), host_, key);
    }
    int frames = 0;
    while (state_.Walking) {
      if (AdvanceMotion(state_, view(), kFastWalkStep)) CheckForWin(state_, view(), host_);
      Expect(++frames < 1000, "a step that never ends");
    }
    CheckObjects();
  }

 private:
  // What every rule relies on: counts inside the design limits, the worker and every
  // box on the board.
  void CheckObjects() const {
    Expect(state_.BoxCount >= 0 && state_.BoxCount <= kMaxBoxes, "box count out of range");
    Expect(state_.WallCount >= 0 && state_.WallCount <= kCellCount, "wall count out of range");
    Expect(state_.TileCount >= 0 && state_.TileCount <= kCellCount, "tile count out of range");
    Expect(state_.UndoTop >= 0, "negative undo top");
    for (int b = 1; b <= state_.BoxCount; ++b) {
      Expect(BoardMatrix::Inside(state_.Boxes[b].Row, state_.Boxes[b].Col), "a box off the board");
    }
  }

  static constexpr float kFastWalkStep = 0.3f;  // the Fast speed: fewer frames a step

  GameState state_;
  scene::GameScene scene_;
  QuietHost host_;
};

}  // namespace qs::fuzz
