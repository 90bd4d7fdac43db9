// The windows' background pictures, each cut to its window's outline:
// panel1.jpg (559 x 499) main window: moulded frame round the 3D view at (13, 43)
// 433 x 442, the title engraved in the drag strip, a recessed button column on the right;
// panel2.jpg (306 x 184) message and go-to dialogs: drag strip, a light plaque for the
// message line, a shallow band for the buttons; panel4.jpg (306 x 325) options dialog: one flat
// field under the switches, volume rows and lists, a seat for the Close button;
// panel5.jpg (496 x 452) level grid: a wide field for the thumbnails, a status line and a
// band for the Play and Cancel buttons.
#include <glm/vec2.hpp>

#include "assetgen.h"
#include "emblem.h"
#include "image_io.h"
#include "panel_painter.h"

namespace assetgen {
namespace {

const Rgb kCaption = Hex(0xE8C880);       // engraved letters, pale gold
const Rgb kField = Hex(0x2A2119);         // the options dialog's flat field (check boxes take it)

std::vector<glm::vec2> MainOutline() {
  return {{0, 7}, {1, 5}, {3, 3}, {5, 1}, {7, 0}, {552, 0}, {555, 1}, {557, 3}, {558, 5}, {559, 7},
          {559, 487}, {559, 491}, {557, 495}, {555, 497}, {552, 498}, {7, 497}, {5, 496}, {2, 494}, {0, 491}, {0, 489}};
}

std::vector<glm::vec2> DialogOutline(float h, float w = 306) {
  return {{0, 7},     {1, 5},     {3, 3},     {5, 1},     {7, 0},      {w - 8, 0},
          {w - 5, 1}, {w - 3, 3}, {w - 2, 5}, {w - 1, 7}, {w - 1, h}, {0, h}};
}

Image MainPanel(TextRenderer& text) {
  PanelPainter p(559, 499, MainOutline());
  // Drag strip with the engraved title; a decorative groove to its right.
  p.Recess({11, 11, 274, 19}, 3.0f, 2.0f);
  p.Fill({11, 11, 274, 19}, Hex(0x221A12), 2.0f);
  p.Engrave(text, kSerifBold, 14, "Quarrystep", 148.0f, 20.0f, kCaption);
  p.Recess({292, 17, 254, 6}, 2.0f, 1.5f);
  for (float x : {300.0f, 420.0f, 538.0f}) p.Rivet(x, 20.0f, 3.0f);
  // The 3D view's frame.
  p.Fill({13, 43, 433, 442}, Hex(0x101010));
  p.Moulding({13, 43, 433, 442}, 7.0f, 5.0f);
  for (float x : {6.0f, 452.0f})
    for (float y : {36.0f, 491.0f}) p.Rivet(x, y, 2.5f);
  // Button column: an emblem plate on top, the recessed column below.
  p.Recess({462, 42, 82, 80}, 3.0f, 3.0f, 6.0f);
  p.Fill({462, 42, 82, 80}, Hex(0x241C14), 6.0f);
  p.EngraveMask(EmblemMask(70), 468, 47, kCaption);
  p.Recess({459, 129, 88, 361}, 3.0f, 3.0f, 4.0f);
  p.Fill({459, 129, 88, 361}, Hex(0x1E1711), 4.0f);
  p.Moulding({459, 129, 88, 361}, 3.0f, 2.0f);
  // Seat under the level number between the arrows.
  p.Fill({490, 311, 25, 16}, Hex(0x555555));
  return p.Finish();
}

Image MessagePanel(TextRenderer& text) {
  PanelPainter p(306, 184, DialogOutline(184));
  p.Recess({11, 11, 289, 17}, 3.0f, 2.0f);
  p.Fill({11, 11, 289, 17}, Hex(0x221A12), 2.0f);
  p.Engrave(text, kSerifBold, 12, "Quarrystep", 153.0f, 19.5f, kCaption);
  // A sandstone plaque for the black message text (centred on y 64..81).
  p.Moulding({14, 50, 278, 46}, 4.0f, 3.0f);
  p.Fill({14, 50, 278, 46}, Hex(0xD8C49A));
  p.Recess({14, 50, 278, 46}, -1.0f, 3.0f);
  // A shallow band holding the buttons of both dialogs (OK at 117, 141; Load and Cancel
  // at 64 and 170, 132).
  p.Recess({40, 126, 226, 44}, 2.0f, 3.0f, 4.0f);
  for (float x : {20.0f, 286.0f}) p.Rivet(x, 148.0f, 3.0f);
  return p.Finish();
}

Image OptionsPanel(TextRenderer& text) {
  PanelPainter p(306, 325, DialogOutline(324));
  p.Recess({11, 11, 289, 17}, 3.0f, 2.0f);
  p.Fill({11, 11, 289, 17}, Hex(0x221A12), 2.0f);
  p.Engrave(text, kSerifBold, 12, "Options", 153.0f, 19.5f, kCaption);
  // One flat field under every control, so the check boxes (which take the colour at
  // (42, 42)) blend in. Its edges lie on 16-pixel JPEG block boundaries, so compression
  // leaves the whole field one exact colour.
  p.Moulding({32, 32, 240, 240}, 3.5f, 3.0f);
  p.FlatField({32, 32, 240, 240}, kField);
  // Seat for the Close button and a small engraved mark beside it.
  p.Recess({62, 278, 90, 28}, 2.5f, 2.0f, 3.0f);
  p.Recess({190, 278, 60, 28}, 2.0f, 2.0f, 4.0f);
  p.EngraveMask(EmblemMask(24), 208, 280, kCaption);
  for (float x : {20.0f, 286.0f}) p.Rivet(x, 300.0f, 3.0f);
  return p.Finish();
}

Image LevelsPanel(TextRenderer& text) {
  constexpr float kW = 496, kH = 452;
  PanelPainter p(496, 452, DialogOutline(kH, kW));
  p.Recess({11, 11, kW - 17, 17}, 3.0f, 2.0f);
  p.Fill({11, 11, kW - 17, 17}, Hex(0x221A12), 2.0f);
  p.Engrave(text, kSerifBold, 12, "Levels", kW / 2, 19.5f, kCaption);
  // The thumbnails' field, and a flat line under it for the chosen level's scores.
  p.Moulding({16, 36, 464, 352}, 3.5f, 3.0f);
  p.FlatField({16, 36, 464, 352}, kField);
  p.Recess({16, 392, 464, 20}, 2.0f, 2.0f);
  p.Fill({16, 392, 464, 20}, Hex(0x221A12), 2.0f);
  // A band for the two buttons (Play at 157, Cancel at 268, both at 418).
  p.Recess({140, 414, 216, 32}, 2.0f, 2.0f, 4.0f);
  for (float x : {20.0f, kW - 20}) p.Rivet(x, 430.0f, 3.0f);
  return p.Finish();
}

}  // namespace

void GeneratePanels(const Output& out) {
  TextRenderer text;
  WriteJpeg(MainPanel(text), out.Path("MDL/panel1.jpg"));
  WriteJpeg(MessagePanel(text), out.Path("MDL/panel2.jpg"));
  WriteJpeg(OptionsPanel(text), out.Path("MDL/panel4.jpg"));
  WriteJpeg(LevelsPanel(text), out.Path("MDL/panel5.jpg"));
}

}  // namespace assetgen
