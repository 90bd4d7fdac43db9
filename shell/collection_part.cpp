// Opening collections, going back to the shipped levels, copying and pasting.
#include "shell/collection_part.h"

#include <filesystem>

#include "assist/board_text.h"
#include "assist/collection_file.h"
#include "base/app_paths.h"
#include "game/level_file.h"
#include "game/lurd.h"
#include "game/progress_store.h"
#include "shell/main_form.h"
#include "shell/play_extras_part.h"

namespace qs::shell {
namespace {

// Said by Paste when the pasted text reads neither as LURD nor as a collection with any level,
// played or skipped.
constexpr char kExpectedText[] =
    "The clipboard holds neither a level nor a solution.\n"
    "Expected a level as XSB rows of at most 10 x 10 (# wall, @ worker, $ box, . place, * box on a place, "
    "+ worker on a place), or a solution as LURD (l u r d for steps, L U R D for pushes).";

// Turns an arrow key queued by PasteLurd back into the action that Play().Offer takes; any other
// key gives None.
PlayAction ActionOfArrow(int key) {
  switch (key) {
    case vkUp: return PlayAction::Up;
    case vkDown: return PlayAction::Down;
    case vkLeft: return PlayAction::Left;
    case vkRight: return PlayAction::Right;
    default: return PlayAction::None;
  }
}

// FNV-1a, as hex: the same path always gives the same name.
std::string PathHash(const std::string& text) {
  // The 64-bit FNV offset basis: each byte is XORed in, then the hash is multiplied by the 64-bit
  // FNV prime, wrapping modulo 2^64.
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  static const char* digits = "0123456789abcdef";
  std::string hex;
  // Sixteen hex digits, most significant first: i = 0 takes bits 60 to 63 and i = 15 takes bits 0
  // to 3. The name is always 16 characters long, with leading zeros kept.
  for (int i = 0; i < 16; ++i) hex += digits[(hash >> (60 - 4 * i)) & 15];
  return hex;
}

}  // namespace

// The hash keys on the absolute, lexically normal path, so "x/../levels.txt" and "levels.txt" from
// the same working folder share one file. When absolute() fails, the path is hashed as given. The
// stem keeps the name readable: "/home/u/levels.txt" gives "levels-" plus 16 hex digits plus
// ".dat", handed to ProgressFilePath under "collections".
std::string CollectionProgressPath(const std::string& progress_folder, const std::string& collection_path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(collection_path, ec);
  const std::string key = ec ? collection_path : absolute.lexically_normal().string();
  const std::string name = std::filesystem::path(collection_path).stem().string() + "-" + PathHash(key);
  return ProgressFilePath((std::filesystem::path(progress_folder) / "collections").string(), name + ".dat");
}

CollectionPart::CollectionPart(TForm1& form, PlayExtrasPart& extras, std::string progress_folder)
    : form_(form), extras_(extras), progress_folder_(std::move(progress_folder)) {
  labCaption.Name = "labCaption";
  labCaption.Left = 14;
  labCaption.Top = 12;
  labCaption.Width = 266;
  labCaption.Height = 17;
  labCaption.Alignment = controls::TLabelAlignment::taLeftJustify;  // a long one keeps its start
  labCaption.EllipsisEnd = true;
  labCaption.BackColor = controls::TColor{36, 27, 20};  // the plate's own dark brown
  labCaption.Font.Height = -11;
  labCaption.Font.Color = controls::TColor{235, 222, 190};
  labCaption.ShowHint = false;
  // Hidden until AfterFrame finds a collection in play.
  labCaption.Visible = false;
  form.Host.Add(labCaption);
}

// The form holds the raw pointer that PlayCollection gave it; it is cleared here, before levels_
// frees the collection as the members are destroyed.
CollectionPart::~CollectionPart() { form_.SetLevels(nullptr); }

// Returns false for any action other than these five.
bool CollectionPart::Act(PlayAction action) {
  switch (action) {
    case PlayAction::OpenCollection: ChooseCollection(); return true;
    case PlayAction::ShippedLevels: PlayShippedLevels(); return true;
    case PlayAction::CopyBoard: CopyBoard(); return true;
    case PlayAction::CopyMoves: CopyMoves(); return true;
    case PlayAction::Paste: Paste(); return true;
    default: return false;
  }
}

void CollectionPart::Pressed() {
  // offering_ is set only while AfterFrame offers a replayed key; that press must not clear the
  // replay it belongs to.
  if (offering_) return;
  // A key of the player's own stops a replay.
  replay_.clear();
  replay_problem_.clear();
}

void CollectionPart::Say(const std::string& text) { form_.ShowPMessage(text); }

void CollectionPart::ChooseCollection() {
  // Only in play; O does nothing in the editor.
  if (form_.State().GameMode != gmPlay) return;
  const std::string folder = DataPath(form_.State().AppDir, "\\Save");
  // A cancelled chooser gives no path, and nothing changes.
  if (std::optional<std::string> chosen = form_.Services().ChooseFile(FileDialogKind::Open, folder)) {
    OpenCollection(*chosen);
  }
}

bool CollectionPart::OpenCollection(const std::string& path) {
  // A large file that takes longer than a moment shows a bar of how far it has come.
  WindowServices& services = form_.Services();
  const uint32_t start = services.TickCount();
  uint32_t shown_at = 0;
  bool shown = false;
  const std::string what = "Opening " + std::filesystem::path(path).filename().string() + "\u2026";
  auto progress = [&](double done) {
    const uint32_t now = services.TickCount();
    // The unsigned subtraction stays right across a wrap of the tick count. With 500 and 50 ms, a
    // call at 300 ms shows nothing, one at 520 ms shows the bar, one at 540 ms is skipped and one
    // at 575 ms redraws it.
    if (now - start < kProgressAfterMs || (shown && now - shown_at < kProgressEveryMs)) return;
    shown = true;
    shown_at = now;
    services.ShowProgress(what, done);
  };
  assist::CollectionOpen open = assist::OpenCollectionFile(path, assist::SolvabilityBudget{}, progress);
  // Only a bar that was shown is ended, with an empty text and -1.
  if (shown) services.ShowProgress("", -1);
  // On failure the levels in play stay as they were.
  if (!open.ok()) {
    form_.Services().ShowLongText("Quarrystep", "The collection could not be opened.\n" + open.message);
    return false;
  }
  PlayCollection(std::move(open.collection));
  return true;
}

void CollectionPart::UseProgressOf(const std::string& collection_path) {
  // Without a progress folder no progress file is opened.
  if (progress_folder_.empty()) return;
  if (collection_path.empty()) {
    extras_.Extras().OpenProgress("");  // a pasted level keeps no progress
    return;
  }
  extras_.Extras().OpenProgress(CollectionProgressPath(progress_folder_, collection_path));
}

void CollectionPart::PlayCollection(LevelCollection collection) {
  // The shipped level is remembered only when leaving the shipped levels, not when one collection
  // replaces another. A CurrentLevel below 1 gives level 1.
  if (!levels_) shipped_level_ = std::max(1, form_.State().CurrentLevel);
  replay_.clear();
  // The skipped text, the count and the title are read before the collection is moved into
  // CollectionLevels.
  const std::string skipped = SkippedText(collection);
  const size_t skipped_count = collection.skipped.size();
  const std::string title = collection.title;
  auto levels = std::make_unique<CollectionLevels>(std::move(collection));
  // The form points at the new levels before levels_ takes them. Any old collection is freed only
  // by the assignment below, once the form no longer points at it.
  form_.SetLevels(levels.get());
  levels_ = std::move(levels);
  UseProgressOf(levels_->Collection().path);
  extras_.Extras().SetCollectionLevels(levels_->Count());
  form_.LoadLevelFromGoto(1);
  if (skipped_count > 0) {
    const int count = levels_->Count();
    // For example, 12 levels to play and 1 skipped give "<title>: 12 levels to play; 1 level left
    // out:" followed by the skipped list.
    pending_list_ = title + ": " + std::to_string(count) + (count == 1 ? " level" : " levels") + " to play; " +
                    std::to_string(skipped_count) + (skipped_count == 1 ? " level" : " levels") + " left out:\n" +
                    skipped;
    // Shown once the window has drawn the collection's first level behind it.
    pending_frames_ = 3;
  }
}

void CollectionPart::PlayShippedLevels() {
  // Does nothing while the shipped levels are already in play, or outside play.
  if (!levels_ || form_.State().GameMode != gmPlay) return;
  replay_.clear();
  // The form's pointer is cleared before levels_ frees the collection it points at.
  form_.SetLevels(nullptr);
  levels_.reset();
  extras_.Extras().SetCollectionLevels(0);
  if (!progress_folder_.empty()) extras_.Extras().OpenProgress(ProgressFilePath(progress_folder_, "origin.dat"));
  form_.Caption = "Quarrystep";
  if (form_.OnCaption) form_.OnCaption(form_.Caption);
  // The level remembered by PlayCollection, 1 when none was.
  form_.LoadLevelFromGoto(shipped_level_);
}

// Gives the current level's starting board, from the collection in play or from the shipped
// origin.dat. It is false for a board that isn't from a level set, a level below 1, or a board
// that can't be read.
bool CollectionPart::LevelStart(BoardMatrix& board) const {
  const GameState& state = form_.State();
  if (state.PlaySource != psLevelSet || state.CurrentLevel < 1) return false;
  if (levels_) return levels_->Board(state.CurrentLevel, board).ok();
  return LoadMatrix(DataPath(state.AppDir, "\\origin.dat"), state.CurrentLevel, board).ok();
}

void CollectionPart::CopyBoard() {
  const GameState& state = form_.State();
  // In play, a board must be built first; in other modes the matrix is copied as it stands.
  if (!state.BoardBuilt && state.GameMode == gmPlay) return;
  const BoardMatrix board = state.WorkerRow > 0 ? WithWorkerMarked(state.Matrix, state.WorkerRow, state.WorkerCol)
                                                : state.Matrix;
  std::string title, author;
  // Only a level-set level in play gets a title: the collection's own title and author, or
  // "Quarrystep 7" for shipped level 7.
  if (state.GameMode == gmPlay && state.PlaySource == psLevelSet && state.CurrentLevel >= 1) {
    title = levels_ ? levels_->Title(state.CurrentLevel) : "Quarrystep " + std::to_string(state.CurrentLevel);
    if (levels_) author = levels_->Author(state.CurrentLevel);
  }
  if (!form_.Services().SetClipboardText(assist::BoardAsXsb(board, title, author))) {
    Say("The board could not be put on the clipboard.");
  }
}

void CollectionPart::CopyMoves() {
  if (form_.State().GameMode != gmPlay) return;
  MoveHistory& history = extras_.Extras().History();
  // The history's LURD counts only when the history matches the board in play.
  const std::string lurd = history.Matches(form_.State()) ? history.Lurd() : std::string();
  if (lurd.empty()) {
    Say("No moves to copy yet.");
    return;
  }
  if (!form_.Services().SetClipboardText(lurd + "\n")) Say("The moves could not be put on the clipboard.");
}

void CollectionPart::Paste() {
  const std::optional<std::string> text = form_.Services().ClipboardText();
  // Empty text, or text of only spaces, tabs and line ends, counts as none.
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
    Say("The clipboard holds no text.");
    return;
  }
  // Text over the collection size limit is refused before any reading.
  if (text->size() > assist::kMaxCollectionBytes) {
    Say("The clipboard's text is too long for a level or a solution.");
    return;
  }
  // In the editor only a board is read; LURD is not tried.
  if (form_.State().GameMode == gmEditor) {
    const assist::EditorPaste paste = assist::EditorBoardFromXsb(*text);
    if (!paste.ok()) {
      Say(paste.message);
      return;
    }
    form_.EditBoard(paste.board);
    return;
  }
  // Text that reads as LURD is taken as moves before it is tried as levels.
  if (const std::optional<std::string> lurd = ReadLurd(*text)) {
    PasteLurd(*lurd);
    return;
  }
  assist::CollectionOpen open = assist::ReadCollection(*text, "Pasted level", assist::SolvabilityBudget{});
  if (open.collection.levels.empty() && open.collection.skipped.empty()) {
    Say(kExpectedText);
    return;
  }
  if (!open.ok()) {
    form_.Services().ShowLongText("Quarrystep", "The pasted text holds no level the game can play.\n" + open.message);
    return;
  }
  PlayCollection(std::move(open.collection));
}

void CollectionPart::PasteLurd(const std::string& lurd) {
  BoardMatrix start;
  // LevelStart gives the board the moves are checked against; without it there is nothing to
  // replay onto.
  if (form_.State().GameMode != gmPlay || !LevelStart(start)) {
    Say("Moves can be pasted only onto a level in play.");
    return;
  }
  // Only the first check.playable letters are queued; check.problem is said by AfterFrame once
  // they have been played.
  const LurdCheck check = CheckLurd(start, lurd);
  form_.labLevelClick();  // from the level's start
  replay_.clear();
  // Each letter becomes an arrow key; AfterFrame offers one at a time.
  for (size_t i = 0; i < check.playable; ++i) replay_.push_back(ArrowForLurd(lurd[i]));
  replay_problem_ = check.problem;
}

void CollectionPart::AfterFrame(double) {
  const GameState& state = form_.State();
  // With pending_frames_ at 3, the list appears on the third frame after PlayCollection (3 to 2, 2
  // to 1, 1 to 0).
  if (!pending_list_.empty() && --pending_frames_ <= 0) {
    // The list is moved out and cleared before it is shown, so it is shown only once.
    const std::string list = std::move(pending_list_);
    pending_list_.clear();
    form_.Services().ShowLongText("Quarrystep", list);
  }
  const bool shown = levels_ != nullptr && state.GameMode == gmPlay;
  // The label follows the state every frame but is written only when it differs.
  if (labCaption.Visible.Get() != shown) labCaption.Visible = shown;
  if (shown && labCaption.Caption.Get() != form_.Caption) labCaption.Caption = form_.Caption;
  if (replay_.empty() && replay_problem_.empty()) return;
  // A won level, a change of mode or an unbuilt board ends the replay, and its problem is dropped
  // unsaid.
  if (state.VictoryPending || state.GameMode != gmPlay || !state.BoardBuilt) {
    replay_.clear();
    replay_problem_.clear();
    return;
  }
  // Each key waits until the worker and the box stop, so it is played from a settled board.
  if (state.Walking || state.BoxMoving) return;
  if (replay_.empty()) {
    // Everything that could be played has been: the move that can't be made is said.
    const std::string problem = std::move(replay_problem_);
    replay_problem_.clear();
    Say(problem);
    return;
  }
  const int key = replay_.front();
  replay_.pop_front();
  // Lets Pressed tell this press from one of the player's own.
  offering_ = true;
  form_.Play().Offer(ActionOfArrow(key));
  offering_ = false;
}

}  // namespace qs::shell
