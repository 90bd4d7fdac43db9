// Filling the level grid and playing what it chose.
#include "shell/level_grid_part.h"

#include "base/app_paths.h"
#include "game/level_list.h"
#include "game/optimal_pushes.h"
#include "shell/main_form.h"
#include "shell/play_extras_part.h"

namespace qs::shell {

LevelGridPart::LevelGridPart(TForm1& form, PlayExtrasPart& extras) : form_(form), extras_(extras), dialog_(form) {
  const std::string app_dir = form.State().AppDir;
  // The collection in play, else the shipped set.
  LevelSource = [this, app_dir] {
    // With a collection, each board keeps its title, or its number when the title is empty.
    // Reading stops at the first board that cannot be read.
    const LevelList* collection = form_.Levels();
    // Without a collection, kLevelCount boards are read from origin.dat in the data folder.
    if (collection == nullptr) return ReadLevelList(DataPath(app_dir, "\\origin.dat"), kLevelCount);
    std::vector<TitledBoard> levels;
    for (int n = 1; n <= collection->Count(); ++n) {
      TitledBoard level{collection->Title(n), {}};
      if (level.title.empty()) level.title = std::to_string(n);
      if (!collection->Board(n, level.board)) break;
      levels.push_back(std::move(level));
    }
    return levels;
  };
  // Grid indices start at 0 and level numbers at 1: index 4 loads level 5.
  PlayIndex = [this](int index) { form_.LoadLevelFromGoto(index + 1); };
  // The dialog is registered and created once, here, rather than on each opening.
  form.Services().WindowCreated(dialog_);
  dialog_.FormCreate();

  if (form.FormGoto) {
    TFormGoto& go = *form.FormGoto;
    labGotoLevels.Name = "labGotoLevels";
    labGotoLevels.Left = 40;
    labGotoLevels.Top = 33;
    labGotoLevels.Width = 226;
    labGotoLevels.Height = 14;
    labGotoLevels.Alignment = controls::TLabelAlignment::taCenter;
    labGotoLevels.Transparent = true;
    labGotoLevels.Font.Height = -11;
    labGotoLevels.Font.Color = controls::TColor{235, 222, 190};
    labGotoLevels.Caption = "Every level at a glance: L";
    labGotoLevels.Hint = "Show the level grid";
    // The click only flags the request and closes the go-to dialog; the grid opens at the next
    // AfterFrame, once that dialog is gone.
    labGotoLevels.OnClick = [this] {
      open_after_goto_ = true;
      form_.FormGoto->Close();
    };
    go.Host.Add(labGotoLevels);
    // L in the go-to dialog does the same; the field takes digits only.
    go.Host.OnKeyDown = [this, &go](const controls::KeyPress& key) {
      if (key.virtual_key == 'L' && !key.shift.AnyModifier()) {
        labGotoLevels.OnClick();
        return true;
      }
      return go.FormKeyDown(key);
    };
  }
}

LevelGridPart::~LevelGridPart() {
  if (form_.FormGoto) {
    TFormGoto& go = *form_.FormGoto;
    // The destructor restores a handler that does not capture this part, since the one set above
    // does.
    go.Host.OnKeyDown = [&go](const controls::KeyPress& key) { return go.FormKeyDown(key); };
  }
}

bool LevelGridPart::Act(PlayAction action) {
  if (action != PlayAction::Levels) return false;
  Open();
  return true;
}

void LevelGridPart::AfterFrame(double) {
  if (!open_after_goto_) return;
  open_after_goto_ = false;
  Open();
}

std::optional<LevelRecord> LevelGridPart::RecordOf(int, const TitledBoard& level) const {
  // A record is found by the board alone; the level number plays no part.
  if (const LevelRecord* r = extras_.Extras().PlayerProgress().FindBoard(level.board)) return *r;
  return std::nullopt;
}

void LevelGridPart::Open() {
  const std::vector<TitledBoard> list = LevelSource ? LevelSource() : std::vector<TitledBoard>{};
  std::vector<GridLevel> levels;
  levels.reserve(list.size());
  const OptimalPushes& optimal = extras_.Extras().Optimal();
  for (size_t i = 0; i < list.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    GridLevel l{list[i], false, 0, 0, optimal.For(number, list[i].board)};
    if (const std::optional<LevelRecord> r = RecordOf(number, list[i])) {
      l.solved = true;
      l.best_moves = r->best_moves;
      l.best_pushes = r->best_pushes;
      // A solution counts as kept only when WatchIndex is set and the record has either a moves or
      // a pushes string.
      l.solution_kept = WatchIndex && (!r->moves_lurd.empty() || !r->pushes_lurd.empty());
    }
    levels.push_back(std::move(l));
  }
  // CurrentLevel is 1-based, so the level being played becomes the chosen index.
  dialog_.SetLevels(std::move(levels), form_.State().CurrentLevel - 1);
  form_.ShowDialog(dialog_);
  // The choice is read once ShowDialog has returned; a dialog closed without a choice plays
  // nothing.
  const std::optional<int> chosen = dialog_.Chosen();
  if (!chosen) return;
  // Only a P choice with WatchIndex set watches; every other choice goes to PlayIndex, when that
  // is set.
  if (dialog_.WatchChosen() && WatchIndex) {
    WatchIndex(*chosen);
  } else if (PlayIndex) {
    PlayIndex(*chosen);
  }
}

}  // namespace qs::shell
