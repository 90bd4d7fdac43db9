// What the game's windows need from the desktop: their real windows, background
// pictures and outlines, modal dialogs, the error box, the clock, redraws,
// minimising and closing. The real program implements it over SDL; tests implement
// it in memory and answer the dialogs themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "audio/audio_device.h"
#include "audio/sound_effects.h"
#include "shell/file_dialog.h"

namespace qs::shell {

class TForm;
class TDialog;

class WindowServices {
 public:
  virtual ~WindowServices() = default;
  // A window of the game has been made, before its FormCreate runs.
  virtual void WindowCreated(TForm& /*form*/) {}
  // Loads the window's background picture (a data path) at its client size. Returns
  // the error box's text when the picture cannot be read, or "" when it was loaded.
  virtual std::string LoadPanel(TForm& form, const std::string& data_path) = 0;
  // Cuts the window to its outline united with every control's rectangle.
  virtual void RebuildWindowRgn(TForm& /*form*/) {}
  // Milliseconds since some fixed start; wraps at 2^32.
  virtual uint32_t TickCount() = 0;
  // Shows the dialog modally and returns when it has closed. While it is shown the
  // main window takes no input and its frame loop stands still.
  virtual void ShowModal(TDialog& dialog) = 0;
  virtual void ShowErrorBox(const std::string& text) = 0;
  // Shows the file chooser modally, starting in `initial_dir` (not created when it is
  // missing), with no filter, no default extension and no question before
  // overwriting. Returns the chosen path, or nothing when the player cancelled.
  virtual std::optional<std::string> ChooseFile(FileDialogKind, const std::string&) { return std::nullopt; }
  // Told each effect the game plays (the sound itself goes through AudioOutput).
  virtual void PlayEffect(audio::SoundEffect effect) = 0;
  // The audio output the game's sound is played on; none means a silent one.
  virtual audio::AudioDevice* AudioOutput() { return nullptr; }
  // A plain message box with a caption ("" is the application's title).
  virtual void ShowMessageBox(const std::string& /*caption*/, const std::string& text) { ShowErrorBox(text); }
  virtual void MinimizeApplication() {}
  virtual void CloseMainWindow() {}
  // The desktop's clipboard as text; nothing when it holds none.
  virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
  // Puts text on the clipboard; false when the desktop refused it.
  virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
  // A long text the player may scroll through, such as a list of skipped levels.
  virtual void ShowLongText(const std::string& caption, const std::string& text) { ShowMessageBox(caption, text); }
  // Where the player's progress is kept ($XDG_DATA_HOME/quarrystep); none keeps none.
  virtual std::string ProgressFolder() { return {}; }
  // A long task's progress over the main window: `what` is under way and `done` (0 to 1)
  // of it is done; a `done` below 0 takes the bar away.
  virtual void ShowProgress(const std::string& /*what*/, double /*done*/) {}
  // The screen size, for centring the main window.
  virtual int ScreenWidth() { return 1024; }
  virtual int ScreenHeight() { return 768; }
};

}  // namespace qs::shell
