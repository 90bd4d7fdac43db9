// The desktop's own file chooser: GTK's GtkFileChooserNative, which uses the desktop
// portal where one runs and GTK's own dialog otherwise. The chooser is shown without
// blocking; the caller pumps it from its modal loop until it has answered.
#pragma once

#include <optional>
#include <string>

namespace qs::platform {

enum class FileChooserKind { Open, Save };

class NativeFileChooser {
 public:
  // Starts GTK on first use. False when no chooser can be shown (no display).
  static bool Available();

  // Shows the chooser at once, starting in `initial_dir` when it exists, with no
  // filter and no question before overwriting an existing file.
  NativeFileChooser(FileChooserKind kind, const std::string& title, const std::string& initial_dir);
  ~NativeFileChooser();
  NativeFileChooser(const NativeFileChooser&) = delete;
  NativeFileChooser& operator=(const NativeFileChooser&) = delete;

  // Handles the chooser's pending events; call it often while waiting.
  void Pump();
  // Brings the chooser to the front with the focus (when it is GTK's own dialog).
  void Present();
  bool Answered() const { return answered_; }
  // The chosen path; nothing when the player cancelled.
  const std::optional<std::string>& Chosen() const { return chosen_; }

 private:
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 440;
  static void OnResponse(void* dialog, int response, void* self);
  void FitOverGameWindow();
  void* window_ = nullptr;  // GTK's own dialog (GtkWindow*), when no portal shows the chooser
  void* dialog_ = nullptr;  // GtkFileChooserNative*
  bool answered_ = false;
  std::optional<std::string> chosen_;
};

}  // namespace qs::platform
