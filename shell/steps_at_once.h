// Steps carried out at once, without their motion or sound: a position played again
// from the level's start (where the player left off, or was before watching a solution).
#pragma once

#include <vector>

#include "game/play_extras.h"

namespace qs::shell {

class TForm1;

// Each arrow key of `keys` in turn, recorded as the player's steps; stops at the first
// that makes no step.
void PlayStepsAtOnce(TForm1& form, PlayExtras& extras, const std::vector<int>& keys);

}  // namespace qs::shell
