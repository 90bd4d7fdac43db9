// Composing picture buttons.
#include "painters/picture_button_painter.h"

#include <cstdio>

#include "base/app_paths.h"
#include "platform/image_loader.h"

namespace qs::painters {

using platform::Rect;
using platform::Rgb;

const platform::Canvas* PictureStore::Get(const std::string& data_path) {
  // Failures are stored too, as an empty optional, so a missing file is read and reported only
  // once. Map nodes do not move, so returned pointers stay valid.
  auto it = pictures_.find(data_path);
  if (it == pictures_.end()) {
    ImageLoadResult loaded = platform::LoadImageFile(DataPath(app_dir_, data_path));
    std::optional<platform::Canvas> picture;
    if (loaded.image) {
      // The kept canvas is built from the loaded image.
      picture.emplace(*loaded.image);
    } else {
      std::fprintf(stderr, "Quarrystep: %s\n", loaded.error.c_str());
    }
    it = pictures_.emplace(data_path, std::move(picture)).first;
  }
  return it->second ? &*it->second : nullptr;
}

namespace {

const std::string& PictureFor(const controls::TWispButton& b, controls::ShownPicture shown) {
  // Any shown state other than MOver or Press uses MainPict.
  switch (shown) {
    case controls::ShownPicture::MOver: return b.MOverPict;
    case controls::ShownPicture::Press: return b.PressPict;
    default: return b.MainPict;
  }
}

// A raised panel for a button without its picture.
platform::Canvas PlainPanel(int width, int height, bool pressed) {
  platform::Canvas c(width, height);
  c.Fill(Rgb{96, 96, 96});
  const Rgb light{160, 160, 160}, dark{48, 48, 48};
  // The pressed panel swaps its light and dark edges, so it looks sunken instead of raised.
  c.FillRect(Rect{0, 0, width, 1}, pressed ? dark : light);
  c.FillRect(Rect{0, 0, 1, height}, pressed ? dark : light);
  c.FillRect(Rect{0, height - 1, width, 1}, pressed ? light : dark);
  c.FillRect(Rect{width - 1, 0, 1, height}, pressed ? light : dark);
  return c;
}

}  // namespace

platform::Canvas PictureButtonPainter::Compose(const controls::TWispButton& b, controls::ShownPicture shown) {
  const platform::Canvas* source = pictures_.Get(PictureFor(b, shown));
  // `picture` is a copy, so writing the caption on it leaves the stored picture unchanged.
  platform::Canvas picture = source ? *source : PlainPanel(b.Width, b.Height, shown == controls::ShownPicture::Press);
  const controls::TColor colour = b.Font()->Color;
  // The caption is written before any stretching, so it scales with the picture.
  picture.DrawText(caption_font_, b.Text, b.CaptionX(), b.CaptionY(shown), Rgb{colour.r, colour.g, colour.b});
  // Stretching happens only when it is asked for and the sizes differ.
  if (b.Stretch && (picture.Width() != b.Width || picture.Height() != b.Height)) {
    platform::Canvas stretched(b.Width, b.Height);
    stretched.CopyStretched(picture, Rect{0, 0, b.Width, b.Height});
    return stretched;
  }
  return picture;
}

void PictureButtonPainter::Paint(const controls::TWispButton& b, platform::Canvas& target) {
  if (!b.Visible) return;
  platform::Canvas picture = Compose(b, b.Shown());
  // The picture control shows only what fits in its own rectangle.
  // Where the picture does not reach, or is see-through, the window shows.
  platform::Canvas clipped(b.Width, b.Height);
  // `clipped` starts as the window's pixels under the button. They stay where the picture has the
  // key colour or does not reach.
  clipped.Copy(target, -b.Left, -b.Top);
  if (b.Transparent) {
    // The key is the bottom-left pixel of the composed picture, with the caption already on it.
    clipped.CopyKeyed(picture, 0, 0, picture.PixelAt(0, picture.Height() - 1));
  } else {
    clipped.Copy(picture, 0, 0);
  }
  target.Copy(clipped, b.Left, b.Top);
}

}  // namespace qs::painters
