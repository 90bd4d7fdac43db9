// Draws a picture button: the picture its state shows, read from the data folder once
// and kept, with the caption written on it at (XOffset, YOffset), one pixel lower on
// the pressed picture, in the colour of the button's font. The typeface and size are
// the windows' default font (8 points, 11 pixels). A button whose picture is missing
// is drawn as a plain raised panel.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "controls/wisp_button.h"
#include "platform/canvas.h"
#include "platform/text_font.h"

namespace qs::painters {

// Pictures by data path (AppDir + "\MDL\ui\..."), each read once.
class PictureStore {
 public:
  explicit PictureStore(std::string app_dir) : app_dir_(std::move(app_dir)) {}
  // The picture, or nullptr when the file cannot be read (told once on standard error).
  const platform::Canvas* Get(const std::string& data_path);

 private:
  std::string app_dir_;
  std::map<std::string, std::optional<platform::Canvas>> pictures_;
};

class PictureButtonPainter {
 public:
  static constexpr int kCaptionPixelHeight = 11;

  PictureButtonPainter(PictureStore& pictures, const platform::TextFont& caption_font)
      : pictures_(pictures), caption_font_(caption_font) {}

  // The picture the button shows now, caption included, at the button's size.
  platform::Canvas Compose(const controls::TWispButton& button, controls::ShownPicture shown);
  // Draws the visible button onto `target` at its place, as its state shows it.
  void Paint(const controls::TWispButton& button, platform::Canvas& target);

 private:
  PictureStore& pictures_;
  const platform::TextFont& caption_font_;
};

}  // namespace qs::painters
