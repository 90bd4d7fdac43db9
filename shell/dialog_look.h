// The look of the controls of the options dialogs: bold white captions, the bitmap
// check boxes, the picture lists and picture buttons, each put at its place by name.
#pragma once

#include <string>
#include <vector>

#include "controls/bit_check_box.h"
#include "controls/control.h"
#include "controls/wisp_button.h"
#include "controls/wisp_combo_box.h"

namespace qs::shell::dialog_look {

// Name, place and size; no hint.
void Place(controls::TControl& c, const std::string& name, int left, int top, int width, int height);
// The captions' font: bold white, 8 points.
controls::TFont CaptionFont();
// A check box 209 pixels wide at x 48.
void CheckBox(controls::TBitCheckBox& b, const std::string& name, int top, const std::string& caption);
void Label(controls::TLabel& l, const std::string& name, int left, int top, int width, const std::string& caption);
// A drop-down list in black on white with the list pictures.
void Combo(controls::TWispComboBox& c, const std::string& name, int left, int top, int width,
           std::vector<std::string> items);
// A button drawn by the pictures "\MDL\ui\<role>_main.bmp", "_over" and "_press".
void PictureButton(controls::TWispButton& b, const std::string& name, int left, int top, int width, int height,
                   const std::string& role);

}  // namespace qs::shell::dialog_look
