// The display-free main window used by the play tests.
#include "tests/unit/main_form_fixture.h"

#include <atomic>
#include <unistd.h>

#include "base/app_paths.h"
#include "game/level_file.h"

namespace qs::testing {

void FakeServices::ShowModal(shell::TDialog& dialog) {
  modal_captions.push_back(dialog.Caption);
  // Message dialogs also have their text recorded, so tests can check the words shown as well as
  // the caption.
  if (auto* mess = dynamic_cast<shell::TFormMess*>(&dialog)) messages.push_back(mess->labMessF.Caption);
  // The test's answer acts on the dialog while it is shown; closing afterwards ends the dialog
  // even when the answer left it open.
  if (answer) answer(dialog);
  dialog.Close();
}

std::string FakeServices::LoadPanel(shell::TForm&, const std::string& data_path) {
  auto it = panel_errors.find(data_path);
  // A picture named in panel_errors fails with the given text before the disk is looked at.
  if (it != panel_errors.end()) return it->second;
  // A picture that is there loads; decoding it is the real desktop's.
  const std::string path = DataPath(app_dir, data_path);
  std::error_code ec;
  // The error_code form keeps a missing folder from throwing; an empty string means the picture
  // loaded.
  return std::filesystem::is_regular_file(path, ec) ? std::string() : "File not found\n" + path;
}

std::optional<std::string> FakeServices::ChooseFile(shell::FileDialogKind kind, const std::string& initial_dir) {
  chooser_shown.emplace_back(kind, initial_dir);
  // Each showing consumes the oldest queued answer; with none left the chooser reports a cancel.
  if (chooser_answers.empty()) return std::nullopt;
  std::optional<std::string> answer_now = chooser_answers.front();
  chooser_answers.erase(chooser_answers.begin());
  return answer_now;
}

namespace {

std::filesystem::path FreshDataDir() {
  // The counter, with the process id, gives every call its own folder even when fixtures in one
  // process run one after another.
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("qs_form_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  // Leftovers of an earlier run are removed before the MDL folder and its placeholder files are
  // made.
  std::filesystem::create_directories(dir / "MDL");
  // Start-up checks that its pictures and models are there; their contents are the renderer's.
  for (const char* name : {"panel1.jpg", "bench.md2", "wood.jpg", "lantern.md2", "lampglow.jpg", "font.bmp", "logo.jpg", "panel2.jpg", "panel4.jpg", "panel5.jpg"}) {
    std::ofstream(dir / "MDL" / name) << "x";
  }
  return dir;
}

}  // namespace

void MainFormTest::StartWith(const std::vector<std::vector<std::string>>& levels) {
  data_dir = FreshDataDir();
  // Written in binary so the line ends reach the file exactly as LevelTextFromRows built them.
  std::ofstream(data_dir / "origin.dat", std::ios::binary) << LevelTextFromRows(levels);
  StartInFolder(data_dir.string());
}

void MainFormTest::StartWithLevelFile(const std::filesystem::path& level_file) {
  data_dir = FreshDataDir();
  // copy_file without options fails if the target exists; the folder has just been made fresh, so
  // it cannot.
  std::filesystem::copy_file(level_file, data_dir / "origin.dat");
  StartInFolder(data_dir.string());
}

void MainFormTest::StartInFolder(const std::string& dir) {
  services.app_dir = dir;
  // The settings come from the data folder's own settings file, so no test touches settings
  // outside it.
  settings = std::make_unique<shell::IniSettingsStore>(DataPath(dir, shell::kSettingsFile));
  session = std::make_unique<shell::GameSession>(services, *settings, dir);
  session->Start();
  form = &session->Form();
  // The random seed and options are fixed after Start but before Activate, so every run plays the
  // same way at normal speed.
  form->SeedRandom(7);
  form->FormOpt->bcbCalcMoves.SetChecked(true);
  form->FormOpt->bcbEnableSounds.SetChecked(true);
  form->FormOpt->cbSpeed.SetItemIndex(1);  // Normal: WalkStep 0.1
  session->Activate();
}

MainFormTest::~MainFormTest() {
  // The session is shut down while the form pointer is still valid, then released before its
  // folder is removed.
  if (session) session->Shutdown();
  form = nullptr;
  session.reset();
  if (!data_dir.empty()) std::filesystem::remove_all(data_dir);
}

int MainFormTest::PressAndSettle(int key, int limit) {
  form->FormKeyDown(key);
  int frames = 0;
  // Frames run only while the worker walks or a box slides, and at most limit of them; the return
  // value equals limit when something was still moving.
  while ((state().Walking || state().BoxMoving) && frames < limit) {
    form->Tick();
    ++frames;
  }
  return frames;
}

}  // namespace qs::testing
