// What every window of the game holds: its caption, client size, place and
// visibility, the host of its controls, and its background picture and outline.
#pragma once

#include <string>

#include "controls/control_host.h"

namespace qs::shell {

enum class OutlineKind { Main, Dialog };

class TForm {
 public:
  virtual ~TForm() = default;
  std::string Caption;
  int Left = 0;
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
  bool Visible = false;
  controls::ControlHost Host;
  // The outline the window is cut to; a dialog's ends at OutlineBottom.
  OutlineKind Outline = OutlineKind::Dialog;
  int OutlineBottom = 0;
};

}  // namespace qs::shell
