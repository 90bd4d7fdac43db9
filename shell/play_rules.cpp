// The rules' part of the player's actions.
#include "shell/play_rules.h"

#include "game/motion.h"
#include "game/moves.h"
#include "game/undo.h"
#include "scene/room.h"

namespace qs::shell {

// Runs for every press, before the road offers the action to anyone.
void PlayRules::Pressed() {
  if (state_.IntroShown) scene::DismissLogo(state_, scene_);
}

// ArrowOf gives 0 for an action that is not a step, so only steps take the first branch.
bool PlayRules::Act(PlayAction action) {
  if (const int arrow = ArrowOf(action)) {
    Step(arrow);
    return true;
  }
  if (action == PlayAction::UndoPush) {
    UndoPush();
    return true;
  }
  return false;
}

// Steps are dropped, not queued, while the player walks, a box moves or the board is unbuilt.
void PlayRules::Step(int arrow) {
  if (state_.GameMode != gmPlay || state_.Walking || state_.BoxMoving || !state_.BoardBuilt) return;
  StepWorker(state_, scene_.Board(), host_, arrow);
}

void PlayRules::UndoPush() {
  if (state_.GameMode != gmPlay) return;
  // The current step is finished first, so the undo starts from a settled board.
  FinishStepNow(state_, scene_.Board());
  RestoreUndo(state_, scene_.Board());
}

}  // namespace qs::shell
