// The main window's open and save dialogs: which kind, the folder they start in and
// the path the player chose. The desktop's own file chooser answers them.
#pragma once

#include <string>

namespace qs::shell {

enum class FileDialogKind { Open, Save };

struct TFileDialog {
  explicit TFileDialog(FileDialogKind kind) : Kind(kind) {}
  FileDialogKind Kind;
  std::string InitialDir;
  std::string FileName;  // the last path chosen
};

}  // namespace qs::shell
