// The level grid dialog's layout, its lines and the choice it returns.
#include "shell/level_grid_form.h"

#include "shell/main_form.h"

namespace qs::shell {

namespace {

// Every button sits on the same row, top 418, and its three pictures are named after its role.
void DialogButton(controls::TWispButton& b, const char* name, int left, const char* text, const char* role,
                  int x_offset) {
  b.Name = name;
  b.Left = left;
  b.Top = 418;
  b.Width = 71;
  b.Height = 24;
  b.Text = text;
  b.XOffset = x_offset;
  b.YOffset = 7;
  const std::string base = std::string("\\MDL\\ui\\") + role;
  b.MainPict = base + "_main.bmp";
  b.MOverPict = base + "_over.bmp";
  b.PressPict = base + "_press.bmp";
}

std::string LevelName(const std::string& title) {
  // A set's levels are titled by their numbers.
  const bool number = !title.empty() && title.find_first_not_of("0123456789") == std::string::npos;
  return number ? "Level " + title : title;
}

}  // namespace

TFormLevels::TFormLevels(TForm1& main) : main_(main) {
  Caption = "Levels";
  ClientWidth = kWidth;
  ClientHeight = kHeight;
  Grid.Name = "Grid";
  Grid.Left = 20;
  Grid.Top = 40;
  Grid.Width = 456;
  // The grid is exactly four slots tall.
  Grid.Height = 4 * controls::TLevelGrid::kSlotHeight;
  Grid.ShowHint = false;
  // Moving the choice refreshes the info line; picking a board plays it at once.
  Grid.OnChange = [this] { ShowInfo(); };
  Grid.OnPick = [this](int index) { Play(index); };
  labInfo.Name = "labInfo";
  labInfo.Left = 22;
  labInfo.Top = 394;
  labInfo.Width = 452;
  labInfo.Height = 16;
  labInfo.Alignment = controls::TLabelAlignment::taCenter;
  labInfo.Transparent = true;
  labInfo.Font.Height = -12;
  labInfo.Font.Color = controls::TColor{232, 222, 200};
  labInfo.ShowHint = false;
  DialogButton(fbPlay, "fbPlay", 157, "Play", "load", 22);
  DialogButton(fbCancel, "fbCancel", 268, "Cancel", "cancel", 16);
  fbPlay.Hint = "Play the chosen level";
  fbPlay.OnClick = [this] { fbPlayClick(); };
  fbCancel.OnClick = [this] { fbCancelClick(); };
  OutlineBottom = ClientHeight;
  Host.Add(Grid);  // the first tab stop: it has the keys as the dialog opens
  Host.Add(labInfo);
  Host.Add(fbPlay);
  Host.Add(fbCancel);
  Host.OnKeyDown = [this](const controls::KeyPress& key) { return FormKeyDown(key); };
}

void TFormLevels::FormCreate() { main_.PrepareDialog(*this, kBackground); }

void TFormLevels::FormActivate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  // Both are cleared on each opening, so a close by Cancel or Escape leaves Chosen empty.
  chosen_.reset();
  watch_ = false;
  ShowInfo();
}

void TFormLevels::SetLevels(std::vector<GridLevel> levels, int chosen) {
  levels_ = std::move(levels);
  std::vector<controls::TGridItem> items;
  items.reserve(levels_.size());
  for (const GridLevel& l : levels_) {
    controls::TGridItem item;
    item.Title = l.level.title;
    item.Note = NoteOf(l);
    item.Marked = l.solved;
    // board(r, c) is 1-based and Cells is flat row by row, so r = 2, c = 3 lands at kBoardSize +
    // 2.
    for (int r = 1; r <= kBoardSize; ++r) {
      for (int c = 1; c <= kBoardSize; ++c) {
        item.Cells[(r - 1) * kBoardSize + (c - 1)] = static_cast<uint8_t>(l.level.board(r, c));
      }
    }
    items.push_back(std::move(item));
  }
  Grid.SetItems(std::move(items));
  // The chosen index is set only after the items exist; the info line is then refreshed for the
  // new list.
  Grid.SetItemIndex(chosen);
  ShowInfo();
}

bool TFormLevels::FormKeyDown(const controls::KeyPress& key) {
  if (key.key == controls::Key::Escape) {
    fbCancelClick();
    return true;
  }
  if (key.key == controls::Key::Enter) {  // also when a button has the focus
    fbPlayClick();
    return true;
  }
  // P with no modifier works only on a valid chosen board whose solution is kept. watch_ is set
  // before Play closes the dialog.
  const int i = Grid.ItemIndex();
  if (key.virtual_key == 'P' && !key.shift.AnyModifier() && i >= 0 && i < static_cast<int>(levels_.size()) &&
      levels_[i].solution_kept) {
    watch_ = true;
    Play(i);
    return true;
  }
  return false;
}

void TFormLevels::fbPlayClick() {
  // With nothing chosen, Play does nothing and the dialog stays open.
  if (Grid.ItemIndex() >= 0) Play(Grid.ItemIndex());
}

void TFormLevels::Play(int index) {
  chosen_ = index;
  Close();
}

std::string TFormLevels::NoteOf(const GridLevel& level) {
  // An unsolved board gets no note; 23 moves and 8 pushes give "23 / 8".
  if (!level.solved) return "";
  return std::to_string(level.best_moves) + " / " + std::to_string(level.best_pushes);
}

std::string TFormLevels::InfoLine(const GridLevel& level) {
  std::string line = LevelName(level.level.title) + ": ";
  if (level.solved) {
    line += "solved in " + std::to_string(level.best_moves) + " moves, " + std::to_string(level.best_pushes) +
            " pushes";
  } else {
    line += "not solved yet";
  }
  // The fewest pushes is shown whenever the table knows it, solved or not, and the P hint only
  // when a solution is kept.
  if (level.fewest_pushes) line += ". Fewest pushes: " + std::to_string(*level.fewest_pushes);
  if (level.solution_kept) line += ". P: watch";
  return line;
}

void TFormLevels::ShowInfo() {
  const int i = Grid.ItemIndex();
  // When no board is validly chosen, the line is blank.
  labInfo.Caption = i >= 0 && i < static_cast<int>(levels_.size()) ? InfoLine(levels_[i]) : std::string();
}

}  // namespace qs::shell
