// Writing where the player is, and playing on from there at the next start.
#include "shell/resume_part.h"

#include <algorithm>
#include <filesystem>

#include "base/app_paths.h"
#include "game/level_file.h"
#include "game/motion.h"
#include "game/optimal_pushes.h"
#include "shell/collection_part.h"
#include "shell/main_form.h"
#include "shell/play_extras_part.h"
#include "shell/steps_at_once.h"

namespace qs::shell {

namespace {

constexpr const char* kLevelSet = "\\origin.dat";

}  // namespace

ResumePart::ResumePart(TForm1& form, PlayExtrasPart& extras, CollectionPart& collections,
                       const std::string& progress_folder)
    : form_(form), extras_(extras), collections_(collections) {
  if (!progress_folder.empty()) path_ = ResumeFilePath(progress_folder, "origin.dat");
}

bool ResumePart::LevelBoard(int level, BoardMatrix& board) const {
  if (const CollectionLevels* open = collections_.Collection()) return open->Board(level, board).ok();
  return LoadMatrix(DataPath(form_.State().AppDir, kLevelSet), level, board).ok();
}

ResumePoint ResumePart::Here() const {
  const GameState& state = form_.State();
  ResumePoint point;
  const CollectionLevels* open = collections_.Collection();
  // A pasted level has no file to open again: the next start plays the shipped levels.
  if (open != nullptr && open->Collection().path.empty()) return point;
  if (open != nullptr) point.collection = std::filesystem::absolute(open->Collection().path).string();
  point.level = std::clamp(static_cast<int>(state.CurrentLevel), 1, open != nullptr ? open->Count() : kLevelCount);
  BoardMatrix board;
  if (LevelBoard(point.level, board)) point.board_fingerprint = BoardFingerprint(board);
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
  int count = kLevelCount;
  if (!point->collection.empty()) {
    // A collection file that is gone or no longer plays leaves the shipped levels.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(point->collection, ec)) return;
    if (!collections_.OpenCollection(point->collection) || collections_.Collection() == nullptr) return;
    count = collections_.Collection()->Count();
  }
  const int level = std::clamp(point->level, 1, count);
  if (level != form_.State().CurrentLevel) form_.LoadLevelFromGoto(level);
  BoardMatrix board;
  if (!LevelBoard(level, board)) return;
  // Steps made on another board (the set has changed since) are not replayed.
  if (BoardFingerprint(board) != point->board_fingerprint) return;
  Replay(point->keys);
}

void ResumePart::Replay(const std::vector<int>& keys) { PlayStepsAtOnce(form_, extras_.Extras(), keys); }

}  // namespace qs::shell
