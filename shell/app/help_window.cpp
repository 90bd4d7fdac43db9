// The help page's window.
#include "shell/app/help_window.h"

#include "base/app_paths.h"
#include "platform/image_loader.h"
#include "shell/app/test_lines.h"

namespace qs::shell::app {

HelpWindow::HelpWindow(WindowKit& kit, THelpForm& form, platform::ShapedWindow& main)
    : DialogWindow(kit, form, main), form_(form) {
  // Every key and text label of the help lines is switched to the "sans-serif" font name before
  // the window is painted.
  for (auto [keys, text] : form_.LineLabels()) {
    keys->Font.Name = "sans-serif";
    text->Font.Name = "sans-serif";
  }
}

std::string HelpWindow::LoadPanel(const std::string& data_path) {
  platform::ImageLoadResult loaded = platform::LoadImageFile(DataPath(kit_.app_dir, data_path));
  // Returns the load error text on failure and an empty string on success.
  if (!loaded.image) return loaded.error;
  const platform::Canvas picture(*loaded.image);
  const int pw = picture.Width(), ph = picture.Height();
  const int w = form_.ClientWidth, h = form_.ClientHeight;
  // A picture too small to cut is copied unscaled at the top left of a client-sized canvas.
  if (pw <= kCutLeft + kCutRight || ph <= kCutTop + kCutBottom) {
    platform::Canvas plain(w, h);
    plain.Copy(picture, 0, 0);
    SetPanel(std::move(plain));
    return {};
  }
  // Three columns and three rows of the picture, each drawn to its part of the page.
  const int from_x[] = {0, kCutLeft, pw - kCutRight, pw};
  const int to_x[] = {0, kCutLeft, w - kCutRight, w};
  const int from_y[] = {0, kCutTop, ph - kCutBottom, ph};
  const int to_y[] = {0, kCutTop, h - kCutBottom, h};
  platform::Canvas page(w, h);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      platform::Canvas piece(from_x[col + 1] - from_x[col], from_y[row + 1] - from_y[row]);
      // The negative offset shifts the picture so this slice's top left lands at the piece's
      // origin.
      piece.Copy(picture, -from_x[col], -from_y[row]);
      page.CopyStretched(piece, platform::Rect{to_x[col], to_y[row], to_x[col + 1] - to_x[col],
                                               to_y[row + 1] - to_y[row]});
    }
  }
  SetPanel(std::move(page));
  return {};
}

void HelpWindow::Opened() { TestLine("help " + std::to_string(form_.Lines().size()) + " lines"); }

void HelpWindow::SurfaceMouseDown(platform::MouseButton, int x, int y) {
  // Only a press in the title band starts a drag, for x from 11 to ClientWidth - 7 and y from 11
  // to 27.
  if (x > 10 && x < form_.ClientWidth - 6 && y > 10 && y < 28) StartDrag(x, y);
}

}  // namespace qs::shell::app
