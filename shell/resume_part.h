// Starting where the player left off: at shutdown the level played (of the shipped set
// or of the collection file open) and the steps made on it are written beside the
// progress file, and the next start opens that collection again, plays that level and
// replays the steps at once, silently, so the worker stands where it stood and the
// steps can be taken back. Only while the "ResumeLastSession" switch is on.
#pragma once

#include <string>

#include "game/cell_codes.h"
#include "game/resume_file.h"

namespace qs::shell {

class TForm1;
class PlayExtrasPart;
class CollectionPart;

class ResumePart {
 public:
  // `progress_folder` as the move history's part has it; empty keeps nothing.
  ResumePart(TForm1& form, PlayExtrasPart& extras, CollectionPart& collections, const std::string& progress_folder);

  // Start-up, after the other parts' start-up: the last session's level and position.
  void StartUp();
  // Shutdown, before the main window's own steps: where the player is now.
  void Save();
  // Where the player is now: the level, and its steps when the set's level is played.
  ResumePoint Here() const;
  const std::string& Path() const { return path_; }

 private:
  // The steps, replayed at once; stops at the first that makes no step.
  void Replay(const std::vector<int>& keys);
  // The start of level `level` of the levels in play.
  bool LevelBoard(int level, BoardMatrix& board) const;

  TForm1& form_;
  PlayExtrasPart& extras_;
  CollectionPart& collections_;
  std::string path_;
};

}  // namespace qs::shell
