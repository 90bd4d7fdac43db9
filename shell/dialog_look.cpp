// The looks of the dialogs' controls.
#include "shell/dialog_look.h"

namespace qs::shell::dialog_look {

// Combo, CheckBox, Label and PictureButton call this first, then add their own look.
void Place(controls::TControl& c, const std::string& name, int left, int top, int width, int height) {
  c.Name = name;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.ShowHint = false;
}

controls::TFont CaptionFont() {
  controls::TFont f;
  f.Height = -11;
  f.Size = 8;
  f.Bold = true;
  f.Color = controls::clWhite;
  return f;
}

// Every check box sits at x 48 and is 209 x 20; only the name, top and caption vary.
void CheckBox(controls::TBitCheckBox& b, const std::string& name, int top, const std::string& caption) {
  Place(b, name, 48, top, 209, 20);
  b.SetCaption(caption);
  b.Font = CaptionFont();
  b.TabStop = true;
  b.SetCheckedGlyph({"\\MDL\\ui\\check_on.bmp", 20, 20});
  b.SetUncheckedGlyph({"\\MDL\\ui\\check_off.bmp", 20, 20});
  // The grayed picture is 24 x 24, larger than the 20 x 20 checked and unchecked ones.
  b.SetGrayedGlyph({"\\MDL\\ui\\check_grey.bmp", 24, 24});
}

void Label(controls::TLabel& l, const std::string& name, int left, int top, int width, const std::string& caption) {
  Place(l, name, left, top, width, 13);
  l.Caption = caption;
  l.Font = CaptionFont();
  // Transparent, so the dialog's picture shows around the caption.
  l.Transparent = true;
}

void Combo(controls::TWispComboBox& c, const std::string& name, int left, int top, int width,
           std::vector<std::string> items) {
  Place(c, name, left, top, width, 21);
  // csDropDownList lets the player pick only from Items, with no typed text.
  c.Style = controls::TComboBoxStyle::csDropDownList;
  c.Color = controls::clWhite;  // the desktop's window colour
  c.Items = std::move(items);
  controls::TFont font;  // the dialog's own font
  font.Height = -11;
  font.Size = 8;
  font.Color = controls::clBlack;
  c.SetFont(font);
  c.MainPict = "\\MDL\\ui\\combo_main.bmp";
  c.MOverPict = "\\MDL\\ui\\combo_over.bmp";
  c.PressPict = "\\MDL\\ui\\combo_press.bmp";
}

void PictureButton(controls::TWispButton& b, const std::string& name, int left, int top, int width, int height,
                   const std::string& role) {
  Place(b, name, left, top, width, height);
  b.Text = "";
  const std::string base = "\\MDL\\ui\\" + role;
  b.MainPict = base + "_main.bmp";
  b.MOverPict = base + "_over.bmp";
  b.PressPict = base + "_press.bmp";
}

// Sets its name and place itself, without Place, so ShowHint is left as it is; every button is 71
// x 24.
void TextButton(controls::TWispButton& b, const std::string& name, int left, int top, const std::string& text,
                int x_offset, const std::string& role) {
  b.Name = name;
  b.Left = left;
  b.Top = top;
  b.Width = 71;
  b.Height = 24;
  b.Text = text;
  b.XOffset = x_offset;
  // The caption sits 7 pixels down in the 24-pixel button, x_offset pixels in.
  b.YOffset = 7;
  const std::string base = "\\MDL\\ui\\" + role;
  b.MainPict = base + "_main.bmp";
  b.MOverPict = base + "_over.bmp";
  b.PressPict = base + "_press.bmp";
}

void MessageText(controls::TLabel& l, const std::string& name, int left, int top, controls::TColor color) {
  l.Name = name;
  l.Left = left;
  l.Top = top;
  l.Width = 273;
  l.Height = 17;
  // Centred across its 273 pixels.
  l.Alignment = controls::TLabelAlignment::taCenter;
  l.Transparent = true;
  l.Font.Height = -13;
  l.Font.Color = color;
  l.ShowHint = false;
}

}  // namespace qs::shell::dialog_look
