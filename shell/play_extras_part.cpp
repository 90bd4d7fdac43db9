// The extras of play as a play component of the main window.
#include "shell/play_extras_part.h"

#include <ctime>

#include "base/app_paths.h"
#include "game/level_file.h"
#include "game/optimal_pushes.h"
#include "game/progress_store.h"
#include "scene/board_pick.h"
#include "scene/play_extras_scene.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"

namespace qs::shell {

namespace {

// Formats the local time with strftime; localtime_r fills a local tm, not shared static storage.
// The two formats used below give 10 and 15 characters, well inside the 32-byte buffer.
std::string FormatNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// The best score as one phrase, shared by the solved label's hint and the go-to dialog's line;
// best_moves 97 and best_pushes 31 give "97 moves, 31 pushes".
std::string BestText(const LevelRecord& r) {
  return std::to_string(r.best_moves) + " moves, " + std::to_string(r.best_pushes) + " pushes";
}

}  // namespace

// Members are built in declaration order, so settings_ is read before extras_ exists. The same key
// bindings then go both to the extras and to the window's Play().
PlayExtrasPart::PlayExtrasPart(TForm1& form, const std::string& progress_folder)
    : form_(form),
      settings_(ReadPlaySettings(DataPath(form.State().AppDir, kSettingsFile))),
      extras_(form.State(), *this) {
  extras_.SetBindings(settings_.keys);
  form.Play().SetBindings(settings_.keys);
  const std::string app_dir = form.State().AppDir;
  std::string pushes_problem;
  // A pushes file that cannot be read still gives a result; its problem only lands in
  // pushes_problem and is shown with the others below.
  extras_.SetOptimalPushes(ReadOptimalPushes(DataPath(app_dir, kOptimalPushesFile), &pushes_problem));
  // Files that are there but cannot be read, and entries of the "Keys" section that
  // were left out, are said once, in one box; play goes on with the defaults.
  std::string keys_problem;
  // A heading that names the section and the settings file, then one line for each entry that was
  // left out.
  if (!settings_.problems.empty()) {
    keys_problem = "These entries of the \"" + std::string(kKeysSection) + "\" section of " +
                   DataPath(app_dir, kSettingsFile) + " are left out:";
    for (const std::string& problem : settings_.problems) keys_problem += "\n" + problem;
  }
  std::string said;
  // Joins the problems that are not empty, with a blank line between them. Only a read problem and
  // a pushes problem give "read\n\npushes"; with all three empty no box appears.
  for (const std::string& problem : {settings_.read_problem, keys_problem, pushes_problem}) {
    if (!problem.empty()) said += (said.empty() ? "" : "\n\n") + problem;
  }
  if (!said.empty()) Notify(said);
  // A level's board: from the collection in play, else from the shipped set.
  extras_.SetLevelBoardReader([app_dir, &form](int level) -> std::optional<BoardMatrix> {
    BoardMatrix board;
    if (const LevelList* list = form.Levels()) {
      if (!list->Board(level, board)) return std::nullopt;
      return board;
    }
    if (!LoadMatrix(DataPath(app_dir, "\\origin.dat"), level, board)) return std::nullopt;
    return board;
  });
  // With an empty folder no progress file is opened, so nothing is kept between runs.
  if (!progress_folder.empty()) extras_.OpenProgress(ProgressFilePath(progress_folder, "origin.dat"));

  // The hook captures this; the destructor clears it.
  form.VictorySuffix = [this] { return extras_.VictorySuffix(); };
  // Kept for the object's life: Frame dereferences it every frame.
  pushes_text_ = scene::AddPushesText(form.Scene());

  // Fixed layout; hidden until ShowSolvedMarks finds a record for the level in play.
  labSolved.Name = "labSolved";
  labSolved.Left = 472;
  labSolved.Top = 332;
  labSolved.Width = 63;
  labSolved.Height = 14;
  labSolved.Alignment = controls::TLabelAlignment::taCenter;
  labSolved.Transparent = true;
  labSolved.Font.Height = -11;
  labSolved.Font.Color = controls::TColor{120, 230, 120};
  labSolved.Caption = "solved";
  labSolved.Visible = false;
  form.Host.Add(labSolved);

  // Without a go-to dialog there is no go-to line and no field hook.
  if (form.FormGoto) {
    TFormGoto& go = *form.FormGoto;
    labGotoSolved.Name = "labGotoSolved";
    labGotoSolved.Left = 40;
    labGotoSolved.Top = 96;
    labGotoSolved.Width = 226;
    labGotoSolved.Height = 16;
    labGotoSolved.Transparent = true;
    labGotoSolved.Font.Height = -11;
    labGotoSolved.Font.Color = controls::TColor{235, 222, 190};  // light, on the frame under the plaque
    labGotoSolved.ShowHint = false;
    go.Host.Add(labGotoSolved);
    // Every edit of the dialog's level field refreshes the line about the typed level.
    go.OnFieldChange = [this] { ShowSolvedMarks(); };
  }
  // The labels match the level already shown before the first frame runs.
  ShowSolvedMarks();
}

// Unhooks both callbacks that capture this, so neither the form nor the dialog calls into a
// destroyed object.
PlayExtrasPart::~PlayExtrasPart() {
  form_.VictorySuffix = nullptr;
  if (form_.FormGoto) form_.FormGoto->OnFieldChange = nullptr;
}

// Jumps only when the setting asks, the first unsolved level is past 1 and level 1 is still shown,
// so a player already elsewhere stays put. With levels 1–4 solved, first is 5 and level 5 loads.
void PlayExtrasPart::StartUp() {
  if (!settings_.start_at_first_unsolved) return;
  const int first = extras_.FirstUnsolvedLevel();
  if (first > 1 && form_.State().CurrentLevel == 1) form_.LoadLevelFromGoto(first);
}

// Only a plain left click in play mode walks; a modifier or another button does nothing here.
// PickBoard maps the pixel through the fixed viewer size to a cell, and a miss gives no hit.
void PlayExtrasPart::ViewerMouseDown(controls::MouseButton button, const controls::ShiftState& shift, int x, int y) {
  if (button != controls::MouseButton::Left || shift.shift || shift.ctrl || shift.alt) return;
  if (form_.State().GameMode != gmPlay) return;
  if (const auto hit = scene::PickBoard(form_.Scene(), TForm1::kViewerWidth, TForm1::kViewerHeight, x, y)) {
    extras_.ClickCell(hit->row, hit->col);
  }
}

// The extras advance by tick count, then the push counter and solved marks refresh. OnFrame (the
// pad) comes last and reads a fresh tick count.
void PlayExtrasPart::Frame() {
  extras_.AfterFrame(form_.Services().TickCount());
  scene::UpdatePushesText(form_.Scene(), *pushes_text_, extras_.PushesText());
  ShowSolvedMarks();
  if (OnFrame) OnFrame(form_.Services().TickCount());
}

void PlayExtrasPart::ShowSolvedMarks() {
  const GameState& state = form_.State();
  const LevelRecord* record = extras_.RecordOfLevel(state.CurrentLevel);
  // Only on a level of the set: a loaded map is not the level whose number stands there.
  const bool shown = record != nullptr && state.GameMode == gmPlay && state.PlaySource == psLevelSet &&
                     !form_.Editor.LoadedMapInPlay;
  labSolved.Visible = shown;
  // The hint follows the record whether or not the label shows; it is empty without one.
  const std::string hint = record ? "Solved on " + record->date + "; best " + BestText(*record) : "";
  labSolved.Hint = hint;

  if (!form_.FormGoto) return;
  // This line follows the number typed in the field, not the level in play. Text that does not
  // parse, or a number above kLevelCount, leaves the line empty.
  const std::optional<int> typed = ParseIniInteger(form_.FormGoto->feMapNo.Text.Get());
  std::string line;
  if (typed && *typed <= kLevelCount) {
    // 0 is taken as level 1, so a typed "0" reports level 1.
    const int level = *typed == 0 ? 1 : *typed;
    const LevelRecord* r = extras_.RecordOfLevel(level);
    line = "Level " + std::to_string(level) + (r ? ": solved, best " + BestText(*r) : ": not solved yet");
  }
  labGotoSolved.Caption = line;
}

// Pressed comes first so a showing logo is dismissed. The return key undoes the last push, and
// every other key goes to Step, which moves only for arrows.
void PlayExtrasPart::RulesKeyDown(int virtual_key) {
  PlayRules& rules = form_.Rules();
  rules.Pressed();
  if (virtual_key == vkReturn) rules.UndoPush();
  else rules.Step(virtual_key);
}

// Restart goes through the same handlers as a left click on the level number: the press, then the
// click.
void PlayExtrasPart::RestartLevel() {
  form_.labLevelMouseDown(controls::MouseButton::Left);
  form_.labLevelClick();
}

void PlayExtrasPart::ShowMessage(const std::string& text) { form_.ShowPMessage(text); }

// When OnHelp is set it takes the lines; otherwise the host's default handling applies.
void PlayExtrasPart::ShowHelp(const std::vector<HelpLine>& lines) {
  if (OnHelp) OnHelp(lines);
  else PlayExtrasHost::ShowHelp(lines);
}

bool PlayExtrasPart::LoadedMapInPlay() { return form_.Editor.LoadedMapInPlay; }

void PlayExtrasPart::Notify(const std::string& text) { form_.Services().ShowMessageBox("Quarrystep", text); }

// Puts the level in the go-to field, then acts as a right press on the level number. Without the
// dialog the offer is dropped.
void PlayExtrasPart::OfferLevel(int level) {
  if (!form_.FormGoto) return;
  form_.FormGoto->SetFieldText(std::to_string(level));
  form_.labLevelMouseDown(controls::MouseButton::Right);
}

BoardView& PlayExtrasPart::Board() { return form_.Board(); }

void PlayExtrasPart::CelebrationFrame(double seconds) { scene::HaloCelebration(form_.Scene(), seconds); }

void PlayExtrasPart::CelebrationOver() { scene::EndHaloCelebration(form_.Scene()); }

std::string PlayExtrasPart::Today() { return FormatNow("%Y-%m-%d"); }

// No separators but the dash, so stamps sort as text in time order.
std::string PlayExtrasPart::TimeStamp() { return FormatNow("%Y%m%d-%H%M%S"); }

}  // namespace qs::shell
