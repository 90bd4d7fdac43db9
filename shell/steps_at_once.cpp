// Playing steps at once.
#include "shell/steps_at_once.h"

#include "game/motion.h"
#include "shell/main_form.h"

namespace qs::shell {

void PlayStepsAtOnce(TForm1& form, PlayExtras& extras, const std::vector<int>& keys) {
  GameState& state = form.State();
  form.MuteEffects = true;
  for (int key : keys) {
    if (state.GameMode != gmPlay || !state.BoardBuilt) break;
    extras.Act(StepActionOf(key), key);
    if (!state.Walking) break;  // no step: the position ends here
    // The step's motion, carried out at once.
    for (int guard = 0; (state.Walking || state.BoxMoving) && guard < 1000; ++guard) {
      AdvanceMotion(state, form.Board());
    }
  }
  form.MuteEffects = false;
}

}  // namespace qs::shell
