// Drawing labels, picture buttons, the flat edit box, the bitmap check box and the
// picture combo box with its open list.
#include "shell/app/control_painters.h"

#include <cstdlib>

#include "controls/bit_check_box.h"
#include "controls/flat_edit.h"
#include "controls/wisp_button.h"
#include "controls/wisp_combo_box.h"
#include "painters/check_box_painter.h"
#include "painters/combo_box_painter.h"

namespace qs::shell::app {

ControlPainter* PainterSet::For(const controls::TControl& control) const {
  // Looks up the exact runtime class: a class derived from a registered one gets nullptr unless it
  // is registered itself.
  auto it = painters_.find(std::type_index(typeid(control)));
  return it == painters_.end() ? nullptr : it->second.get();
}

const platform::TextFont& FontOf(platform::FontCache& fonts, const controls::TFont& font) {
  // The absolute value makes a negative Height give the same pixel size as the positive one.
  return fonts.Get(font.Name, std::abs(font.Height), font.Bold);
}

namespace {

platform::Rgb RgbOf(const controls::TColor& c) { return platform::Rgb{c.r, c.g, c.b}; }

// Its background unless transparent, its caption aligned in its rectangle (centred
// labels also centred from top to bottom), clipped to the rectangle.
class LabelPainter : public ControlPainter {
 public:
  explicit LabelPainter(platform::FontCache& fonts) : fonts_(fonts) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    // Positions below are relative to the label, because the text is drawn on a clip canvas whose
    // origin is the label's top-left corner.
    const auto& label = static_cast<const controls::TLabel&>(control);
    const platform::Rect box{label.Left, label.Top, label.Width, label.Height};
    if (!label.Transparent) canvas.FillRect(box, RgbOf(label.BackColor));
    // The font is picked for the whole caption before any shortening, so the ellipsis cuts only
    // what even the condensed face cannot show.
    const platform::TextFont& font = FittingFont(label, label.Caption);
    const std::string caption = label.EllipsisEnd ? Shortened(font, label.Caption, label.Width) : label.Caption.Get();
    const int width = font.TextWidth(caption);
    int x = 0;
    int y = 0;
    if (label.Alignment == controls::TLabelAlignment::taCenter) {
      x = (label.Width - width) / 2;
      y = (label.Height - font.LineHeight()) / 2;
    } else if (label.Alignment == controls::TLabelAlignment::taRightJustify) {
      x = label.Width - width;
    }
    // The clip holds the window's pixels under the label, so a transparent label keeps what lies
    // behind it, and text past the rectangle is lost when copied back.
    platform::Canvas clip(label.Width, label.Height);
    clip.Copy(canvas, -label.Left, -label.Top);
    clip.DrawText(font, caption, x, y, RgbOf(label.Font.Color));
    canvas.Copy(clip, label.Left, label.Top);
  }

 private:
  // `text` as it fits `width`: whole, or cut at a letter and ended with "…".
  static std::string Shortened(const platform::TextFont& font, const std::string& text, int width) {
    if (font.TextWidth(text) <= width) return text;
    static constexpr const char* kEllipsis = "\u2026";
    std::string kept = text;
    while (!kept.empty()) {
      // Steps back over UTF-8 continuation bytes (10xxxxxx) so a cut never splits a letter; e.g.
      // "Café" ends in the two bytes C3 A9, last goes from 4 to 3 and resize leaves "Caf".
      size_t last = kept.size() - 1;  // where the last letter starts
      while (last > 0 && (static_cast<unsigned char>(kept[last]) & 0xC0) == 0x80) --last;
      kept.resize(last);
      // Stops at the longest cut that fits with the ellipsis; if none fits, kept empties and only
      // the ellipsis is returned.
      if (font.TextWidth(kept + kEllipsis) <= width) break;
    }
    return kept + kEllipsis;
  }

  // The label's font, or its condensed cut when the caption is wider than the label
  // (a long victory line with its remark): the whole text shows instead of losing both
  // ends.
  const platform::TextFont& FittingFont(const controls::TLabel& label, const std::string& caption) {
    const platform::TextFont& font = FontOf(fonts_, label.Font);
    // The condensed face keeps the label's size and weight; it is not measured again, so a caption
    // still too wide is left to EllipsisEnd or the clip.
    if (font.TextWidth(caption) <= label.Width) return font;
    controls::TFont narrow = label.Font;
    narrow.Name = kCondensedFace;
    return FontOf(fonts_, narrow);
  }

  static constexpr const char* kCondensedFace = "sans-serif:width=75";
  platform::FontCache& fonts_;
};

class WispButtonPainter : public ControlPainter {
 public:
  // The caption font is fetched from the cache once, here, at this family and kCaptionPixelHeight.
  WispButtonPainter(painters::PictureStore& pictures, platform::FontCache& fonts)
      : painter_(pictures, fonts.Get("MS Sans Serif", painters::PictureButtonPainter::kCaptionPixelHeight)) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    painter_.Paint(static_cast<const controls::TWispButton&>(control), canvas);
  }

 private:
  painters::PictureButtonPainter painter_;
};

// White field with a dark frame, the text, the selection in the highlight colour and
// a caret while the field has the focus.
class FlatEditPainter : public ControlPainter {
 public:
  FlatEditPainter(platform::FontCache& fonts, const controls::TColor& highlight)
      : fonts_(fonts), highlight_(highlight) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    const auto& field = static_cast<const controls::TFlatEdit&>(control);
    const platform::Rect box{field.Left, field.Top, field.Width, field.Height};
    // The field is redrawn whole each time: white fill, then the frame on its edge.
    canvas.FillRect(box, platform::Rgb{255, 255, 255});
    canvas.FrameRect(box, platform::Rgb{64, 64, 64});
    const platform::TextFont& font = FontOf(fonts_, field.Font);
    const std::string& text = field.Text;
    // Text sits 4 pixels in from the left edge, centred from top to bottom.
    const int text_x = field.Left + 4;
    const int text_y = field.Top + (field.Height - font.LineHeight()) / 2;
    // Widths of byte prefixes place the selection and caret; e.g. SelStart 2 with SelLength 3
    // highlights from the width of the first 2 bytes to that of the first 5.
    const auto prefix = [&](int n) { return font.TextWidth(text.substr(0, static_cast<size_t>(n))); };
    const platform::Rgb ink = RgbOf(field.Font.Color);
    canvas.DrawText(font, text, text_x, text_y, ink);
    if (field.SelLength() > 0) {
      const int from = prefix(field.SelStart());
      const int to = prefix(field.SelStart() + field.SelLength());
      // The highlight covers the text already drawn, so the selected part is drawn again over it
      // in white.
      canvas.FillRect(platform::Rect{text_x + from, text_y, to - from, font.LineHeight()}, RgbOf(highlight_));
      canvas.DrawText(font, text.substr(static_cast<size_t>(field.SelStart()), static_cast<size_t>(field.SelLength())),
                      text_x + from, text_y, platform::Rgb{255, 255, 255});
    } else if (field.Focused()) {
      canvas.FillRect(platform::Rect{text_x + prefix(field.CaretPos()), text_y, 1, font.LineHeight()}, ink);
    }
  }

 private:
  platform::FontCache& fonts_;
  // Held by reference: the caller's colour is read at each paint, so a change shows on the next
  // one, and the colour must outlive the painter.
  const controls::TColor& highlight_;
};

class CheckBoxPainter : public ControlPainter {
 public:
  CheckBoxPainter(painters::PictureStore& pictures, platform::FontCache& fonts) : painter_(pictures, fonts) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    painter_.Paint(static_cast<const controls::TBitCheckBox&>(control), canvas);
  }

 private:
  painters::CheckBoxPainter painter_;
};

// The box in its place, and its open list over every other control.
class ComboBoxPainter : public ControlPainter {
 public:
  ComboBoxPainter(painters::PictureStore& pictures, platform::FontCache& fonts, const controls::TColor& highlight)
      : painter_(pictures, fonts), highlight_(highlight) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    // Only the closed box is drawn here; the open list comes through PaintPopup, above every
    // control.
    painter_.Paint(static_cast<const controls::TWispComboBox&>(control), canvas, RgbOf(highlight_));
  }
  void PaintPopup(const controls::TControl& control, platform::Canvas& canvas) override {
    painter_.PaintList(static_cast<const controls::TWispComboBox&>(control), canvas, RgbOf(highlight_));
  }

 private:
  painters::ComboBoxPainter painter_;
  const controls::TColor& highlight_;
};

}  // namespace

void RegisterStandardPainters(PainterSet& set, platform::FontCache& fonts, painters::PictureStore& pictures,
                              const controls::TColor& highlight) {
  // One painter per control class; registering a class again replaces its painter. Label and edit
  // painters keep fonts, and edit and combo painters keep highlight, by reference, so these must
  // outlive the set.
  set.Register<controls::TLabel>(std::make_unique<LabelPainter>(fonts));
  set.Register<controls::TWispButton>(std::make_unique<WispButtonPainter>(pictures, fonts));
  set.Register<controls::TFlatEdit>(std::make_unique<FlatEditPainter>(fonts, highlight));
  set.Register<controls::TBitCheckBox>(std::make_unique<CheckBoxPainter>(pictures, fonts));
  set.Register<controls::TWispComboBox>(std::make_unique<ComboBoxPainter>(pictures, fonts, highlight));
}

}  // namespace qs::shell::app
