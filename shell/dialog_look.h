// The look of the controls of the game's dialogs: bold white captions, the bitmap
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
// A 71 x 24 button with a caption, as the small dialogs have, drawn by the pictures
// "\MDL\ui\<role>_main.bmp", "_over" and "_press"; the caption `x_offset` pixels in.
void TextButton(controls::TWispButton& b, const std::string& name, int left, int top, const std::string& text,
                int x_offset, const std::string& role);
// A line of a message: centred, 273 x 17, 13-pixel font in `color` (each message is drawn
// twice, a light line under a black one).
void MessageText(controls::TLabel& l, const std::string& name, int left, int top, controls::TColor color);
// A button drawn by the pictures "\MDL\ui\<role>_main.bmp", "_over" and "_press".
void PictureButton(controls::TWispButton& b, const std::string& name, int left, int top, int width, int height,
                   const std::string& role);

}  // namespace qs::shell::dialog_look
