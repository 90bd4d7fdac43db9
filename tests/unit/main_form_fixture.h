// A main window without a display: a temporary data folder holding a level set made
// from the given boards, fake desktop services that answer dialogs in memory, and
// helpers that press keys and run frames as a player's machine would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/moves.h"
#include "shell/main_form.h"
#include "shell/session.h"
#include "shell/settings_file.h"
#include "tests/unit/board_fixtures.h"

namespace qs::testing {

class FakeServices : public shell::WindowServices {
 public:
  uint32_t now_ms = 5000;
  std::string app_dir;
  std::vector<std::string> created;  // caption of every window made, in order
  std::vector<std::string> shaped;   // caption of every window cut to its outline
  std::map<std::string, std::string> panel_errors;  // pictures that cannot be read, with the error
  std::vector<std::string> errors;
  std::vector<std::string> modal_captions;  // caption of every dialog shown modally
  std::vector<std::string> messages;        // text of every message dialog shown
  std::vector<audio::SoundEffect> effects;
  std::function<void(shell::TDialog&)> answer;  // what the player does in a dialog
  // The file chooser: each showing takes the next answer (nothing: cancelled) and
  // records the kind and starting folder it was shown with.
  std::vector<std::optional<std::string>> chooser_answers;
  std::vector<std::pair<shell::FileDialogKind, std::string>> chooser_shown;

  void WindowCreated(shell::TForm& form) override { created.push_back(form.Caption); }
  // A picture that is there loads; its contents are the desktop's.
  std::string LoadPanel(shell::TForm& form, const std::string& data_path) override;
  void RebuildWindowRgn(shell::TForm& form) override { shaped.push_back(form.Caption); }
  uint32_t tick_step = 0;  // milliseconds each look at the clock moves it on (a slow machine)
  uint32_t TickCount() override { return now_ms += tick_step; }
  // Every progress bar shown: the task's words and its share done (below 0: taken away).
  std::vector<std::pair<std::string, double>> progress;
  void ShowProgress(const std::string& what, double done) override { progress.emplace_back(what, done); }
  void ShowModal(shell::TDialog& dialog) override;
  void ShowErrorBox(const std::string& text) override { errors.push_back(text); }
  void PlayEffect(audio::SoundEffect effect) override { effects.push_back(effect); }
  // The game's audio output; none is a silent one.
  audio::AudioDevice* audio_output = nullptr;
  audio::AudioDevice* AudioOutput() override { return audio_output; }
  std::optional<std::string> ChooseFile(shell::FileDialogKind kind, const std::string& initial_dir) override;
  int close_requests = 0;  // the main window asked to be closed
  void CloseMainWindow() override { ++close_requests; }
  // The clipboard's text; nothing when it holds none.
  std::optional<std::string> clipboard;
  std::optional<std::string> ClipboardText() override { return clipboard; }
  bool SetClipboardText(const std::string& text) override {
    clipboard = text;
    return true;
  }
  // Long texts shown to be scrolled through.
  std::vector<std::string> long_texts;
  void ShowLongText(const std::string&, const std::string& text) override { long_texts.push_back(text); }
  // Where the progress file goes; none (the default) keeps no progress.
  std::string progress_folder;
  std::string ProgressFolder() override { return progress_folder; }
};

class MainFormTest : public ::testing::Test {
 public:
  // Levels as rows of text; level n of the set is levels[n - 1].
  void StartWith(const std::vector<std::vector<std::string>>& levels);
  // A copy of a real level set file.
  void StartWithLevelFile(const std::filesystem::path& level_file);
  void StartInFolder(const std::string& data_dir);
  ~MainFormTest() override;

  // Presses a key and runs frames until nothing moves (at most `limit` frames).
  int PressAndSettle(int key, int limit = 200);
  void Frames(int n) { for (int i = 0; i < n; ++i) form->Tick(); }

  GameState& state() { return form->State(); }
  scene::GameScene& scene() { return form->Scene(); }
  scene::BoardScene& board() { return form->Board(); }

  FakeServices services;
  std::unique_ptr<shell::IniSettingsStore> settings;  // qst.ini of the data folder
  std::unique_ptr<shell::GameSession> session;
  shell::TForm1* form = nullptr;
  std::filesystem::path data_dir;
};

}  // namespace qs::testing
