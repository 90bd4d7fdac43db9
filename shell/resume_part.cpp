// Writing where the player is, and playing on from there at the next start.
#include "shell/resume_part.h"

#include <algorithm>

#include "base/app_paths.h"
#include "game/level_file.h"
#include "game/motion.h"
#include "game/optimal_pushes.h"
#include "shell/main_form.h"
#include "shell/play_extras_part.h"
#include "shell/steps_at_once.h"

namespace qs::shell {

namespace {

constexpr const char* kLevelSet = "\\origin.dat";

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

void ResumePart::Replay(const std::vector<int>& keys) { PlayStepsAtOnce(form_, extras_.Extras(), keys); }

}  // namespace qs::shell
