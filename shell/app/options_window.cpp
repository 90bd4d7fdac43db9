// The options dialog's window.
#include "shell/app/options_window.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "shell/app/test_lines.h"

namespace qs::shell::app {

namespace {

// The picture of an image control at its place.
class ImagePainter : public ControlPainter {
 public:
  explicit ImagePainter(painters::PictureStore& pictures) : pictures_(pictures) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    const auto& image = static_cast<const TImage&>(control);
    if (const platform::Canvas* picture = pictures_.Get(image.Picture)) canvas.Copy(*picture, image.Left, image.Top);
  }

 private:
  painters::PictureStore& pictures_;
};

// A flat bar with a one-pixel border, filled in blocks up to its position.
class ProgressBarPainter : public ControlPainter {
 public:
  explicit ProgressBarPainter(const controls::TColor& highlight) : highlight_(highlight) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    const auto& bar = static_cast<const TProgressBar&>(control);
    const platform::Rect box{bar.Left, bar.Top, bar.Width, bar.Height};
    canvas.FillRect(box, platform::Rgb{18, 13, 8});
    canvas.FrameRect(box, platform::Rgb{96, 80, 56});
    const int span = bar.Max - bar.Min;
    const int inner = bar.Width - 4;
    const int filled = span > 0 ? inner * (bar.Position - bar.Min) / span : 0;
    constexpr int kBlock = 6, kGap = 2;
    const platform::Rgb block{highlight_.r, highlight_.g, highlight_.b};
    for (int x = 0; x < filled; x += kBlock + kGap) {
      const int w = std::min(kBlock, filled - x);
      canvas.FillRect(platform::Rect{bar.Left + 2 + x, bar.Top + 2, w, bar.Height - 4}, block);
    }
  }

 private:
  const controls::TColor& highlight_;
};

}  // namespace

OptionsWindow::OptionsWindow(WindowKit& kit, TFormOpt& form, platform::ShapedWindow& main,
                             const controls::TColor& highlight)
    : DialogWindow(kit, form, main), form_(form) {
  // The desktop's sans-serif is wider than the bitmap font these bold captions were
  // laid out for; its condensed cut keeps "Worker's Animation:" clear of its list.
  for (controls::TLabel* l : form_.Labels()) l->Font.Name = kCaptionFace;
  for (controls::TBitCheckBox* b : form_.CheckBoxes()) b->Font.Name = kCaptionFace;
  // The dialog's own kinds of control; the rest have the standard painters.
  kit.painters.Register<TImage>(std::make_unique<ImagePainter>(kit.pictures));
  kit.painters.Register<TProgressBar>(std::make_unique<ProgressBarPainter>(highlight));
  form_.Outline = OutlineKind::Dialog;
  form_.OutlineBottom = TFormOpt::kOutlineHeight;
  // The dialog reads its picture itself as it is created and reports a missing one.
  if (LoadPanel(TFormOpt::kBackground).empty()) {
    RebuildShape();
  }
}

void OptionsWindow::Opened() {
  described_.clear();
  TestLine("options " + Describe());
}

std::string OptionsWindow::Describe() const {
  auto on = [](const controls::TBitCheckBox& b) { return b.Checked() ? "1" : "0"; };
  auto item = [](const controls::TWispComboBox& c) { return c.ItemIndex() < 0 ? std::string("-") : c.Text(); };
  return std::string("CalcMoves=") + on(form_.bcbCalcMoves) + " EnableSound=" + on(form_.bcbEnableSounds) +
         " EnableMusic=" + on(form_.bcbEnableMusic) + " Performance=" + item(form_.cbPerformance) +
         " Speed=" + item(form_.cbSpeed) + " Skin=" + item(form_.cbSkins);
}

void OptionsWindow::PaintControls(platform::Canvas&) {
  const std::string now = Describe();
  if (now != described_ && !described_.empty()) {
    TestLine("options " + now);
  }
  described_ = now;
}

}  // namespace qs::shell::app
