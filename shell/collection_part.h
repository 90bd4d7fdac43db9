// Level collections and the clipboard in the main window: O opens a collection file
// through the file chooser and plays it in place of the shipped levels (Shift+O goes
// back to them); Ctrl+C copies the board as XSB, Ctrl+Shift+C the moves as LURD; Ctrl+V
// plays a pasted level, replays pasted moves from the level's start, or in the editor
// loads a pasted board. Made by the session once the four windows exist.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "controls/control.h"
#include "game/level_collection.h"
#include "shell/play_component.h"

namespace qs::shell {

class TForm1;
class PlayExtrasPart;

class CollectionPart : public PlayComponent {
 public:
  // `progress_folder`: $XDG_DATA_HOME/quarrystep; empty keeps no progress.
  CollectionPart(TForm1& form, PlayExtrasPart& extras, std::string progress_folder);
  ~CollectionPart() override;

  // O: the file chooser, then the collection chosen.
  void ChooseCollection();
  // Opens the collection file at `path`; a file that can't be played is said in a
  // message and nothing changes. True when it opened.
  bool OpenCollection(const std::string& path);
  // Plays `collection` from its first level in place of the levels in play; its
  // skipped levels are listed once.
  void PlayCollection(LevelCollection collection);
  // Shift+O: back to the shipped levels, at the level played before the collection.
  void PlayShippedLevels();
  // The collection in play; none while the shipped levels are played.
  const CollectionLevels* Collection() const { return levels_.get(); }

  void CopyBoard();
  void CopyMoves();
  void Paste();
  // Moves of a pasted solution still to be played.
  size_t ReplayLeft() const { return replay_.size(); }

  // An open that has taken this long shows its progress, redrawn at most this often.
  static constexpr uint32_t kProgressAfterMs = 500;
  static constexpr uint32_t kProgressEveryMs = 50;

  // The caption line over the window's title plate: the collection, the level and its
  // author, shown while a collection is played.
  controls::TLabel labCaption;

 private:
  bool Act(PlayAction action) override;
  void Pressed() override;
  void AfterFrame(double new_time) override;

  void Say(const std::string& text);
  void UseProgressOf(const std::string& collection_path);
  bool LevelStart(BoardMatrix& board) const;
  void PasteLurd(const std::string& lurd);

  TForm1& form_;
  PlayExtrasPart& extras_;
  std::string progress_folder_;
  std::unique_ptr<CollectionLevels> levels_;
  int shipped_level_ = 1;         // the shipped level to go back to
  std::deque<int> replay_;        // arrow keys of a pasted solution still to play
  std::string replay_problem_;    // said when the replay has played what it could
  bool offering_ = false;         // the replay's own press is under way
  std::string pending_list_;      // the levels a collection left out, still to be listed
  int pending_frames_ = 0;        // frames until they are
};

// The progress file of a collection: "<folder>/collections/<name>-<hash of its path>.progress".
std::string CollectionProgressPath(const std::string& progress_folder, const std::string& collection_path);

}  // namespace qs::shell
