// Win detection and moving through the level set: previous, next, restart and go to.
#pragma once

#include <cstdint>
#include <string>

#include "audio/sound_effects.h"
#include "game/game_state.h"
#include "scene/game_scene.h"

namespace qs {

// What the rules need from the main window around them.
class NavigationHost {
 public:
  virtual ~NavigationHost() = default;
  // Shows (true) or hides (false) the editor's tool column.
  virtual void Triggers(bool show) = 0;
  // Disables fbPlayEdit, fbContinue and fbSaveMap, in that order.
  virtual void DisableEditorButtons() = 0;
  virtual void SetLevelCaption(const std::string& caption) = 0;
  // A load failed: the text goes to the error box.
  virtual void ReportError(const std::string& text) = 0;
  virtual audio::EffectPlayer& Effects() = 0;
  // The millisecond tick count.
  virtual uint32_t TickCount() = 0;
  // A whole number drawn uniformly from 1 to 3.
  virtual int DrawVictorySound() = 0;
};

// After a push has ended: when no empty place is left the worker jumps, a victory
// sound is asked for, undo is emptied and the victory is timed.
void CheckForWin(GameState& state, scene::GameScene& scene, NavigationHost& host);

// The first steps of every level-set navigation: counter to 0, play layout, level set.
void CommonNavigationSteps(GameState& state, NavigationHost& host);

// Frees the board and builds level CurrentLevel of the level set. A read or build
// failure is reported and leaves no board in use.
void LoadCurrentLevel(GameState& state, scene::GameScene& scene, NavigationHost& host);

void PreviousLevel(GameState& state, scene::GameScene& scene, NavigationHost& host);
void NextLevel(GameState& state, scene::GameScene& scene, NavigationHost& host);
void RestartLevel(GameState& state, scene::GameScene& scene, NavigationHost& host);
// Go to level n (0..999): 0 means 1; above 100 nothing is loaded.
void GoToLevel(GameState& state, scene::GameScene& scene, NavigationHost& host, int n);

}  // namespace qs
