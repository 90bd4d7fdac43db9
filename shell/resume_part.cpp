// Writing where the player is, and playing on from there at the next start.
#include "shell/resume_part.h"

#include <algorithm>

#include "base/app_paths.h"
#include "game/level_file.h"
#include "game/motion.h"
#include "game/optimal_pushes.h"
#include "shell/main_form.h"
#include "shell/play_extras_part.h"

namespace qs::shell {

namespace {

constexpr const char* kLevelSet = "\\origin.dat";

PlayAction ActionOfArrow(int key) {
  switch (key) {
    case vkUp: return PlayAction::Up;
    case vkDown: return PlayAction::Down;
    case vkLeft: return PlayAction::Left;
    case vkRight: return PlayAction::Right;
    default: return PlayAction::None;
  }
}

}  // namespace

ResumePart::ResumePart(TForm1& form, PlayExtrasPart& extras, const std::string& progress_folder)
    : form_(form), extras_(extras) {
  if (!progress_folder.empty()) path_ = ResumeFilePath(progress_folder, "origin.dat");
}

ResumePoint ResumePart::Here() const {
  const GameState& state = form_.State();
  ResumePoint point;
  point.level = std::clamp(static_cast<int>(state.CurrentLevel), 1, kLevelCount);
  BoardMatrix board;
  if (LoadMatrix(DataPath(state.AppDir, kLevelSet), point.level, board)) point.board_fingerprint = BoardFingerprint(board);
  const bool set_level = state.GameMode == gmPlay && state.PlaySource == psLevelSet && state.BoardBuilt;
  MoveHistory& history = extras_.Extras().History();
  if (set_level && !state.VictoryPending && history.Matches(state)) point.keys = history.DoneKeys();
  return point;
}

void ResumePart::Save() {
  if (!form_.Comfort.resume_last_session || path_.empty()) return;
  if (const FileResult written = WriteResume(path_, Here()); !written) {
    form_.Services().ShowErrorBox("Where you left off was not saved.\n" + written.Describe());
  }
}

void ResumePart::StartUp() {
  if (!form_.Comfort.resume_last_session || path_.empty() || !form_.State().BoardBuilt) return;
  const std::optional<ResumePoint> point = ReadResume(path_);
  if (!point) return;
  const int level = std::clamp(point->level, 1, kLevelCount);
  if (level != form_.State().CurrentLevel) form_.LoadLevelFromGoto(level);
  BoardMatrix board;
  if (!LoadMatrix(DataPath(form_.State().AppDir, kLevelSet), level, board)) return;
  // Steps made on another board (the set has changed since) are not replayed.
  if (BoardFingerprint(board) != point->board_fingerprint) return;
  Replay(point->keys);
}

void ResumePart::Replay(const std::vector<int>& keys) {
  GameState& state = form_.State();
  form_.MuteEffects = true;
  for (int key : keys) {
    if (state.GameMode != gmPlay || !state.BoardBuilt) break;
    extras_.Extras().Act(ActionOfArrow(key), key);
    if (!state.Walking) break;  // no step: the position ends here
    // The step's motion, carried out at once.
    for (int guard = 0; (state.Walking || state.BoxMoving) && guard < 1000; ++guard) {
      AdvanceMotion(state, form_.Board());
    }
  }
  form_.MuteEffects = false;
}

}  // namespace qs::shell
