// How each kind of control is drawn onto its window's picture: a painter per control
// class, looked up by the control's class. A painter reads the control and never
// changes it. A window that brings a control of a new kind registers its painter.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "controls/control.h"
#include "platform/canvas.h"
#include "painters/picture_button_painter.h"
#include "platform/text_font.h"

namespace qs::shell::app {

class ControlPainter {
 public:
  virtual ~ControlPainter() = default;
  // Draws the visible control at its place.
  virtual void Paint(const controls::TControl& control, platform::Canvas& target) = 0;
  // Draws the control's open popup, above every control.
  virtual void PaintPopup(const controls::TControl&, platform::Canvas&) {}
};

class PainterSet {
 public:
  template <class Control>
  void Register(std::unique_ptr<ControlPainter> painter) {
    painters_[std::type_index(typeid(Control))] = std::move(painter);
  }
  // The painter of the control's class; nullptr for controls drawn by nobody (the 3D view).
  ControlPainter* For(const controls::TControl& control) const;

 private:
  std::map<std::type_index, std::unique_ptr<ControlPainter>> painters_;
};

// The font of a control's text: family, character height in pixels, weight.
const platform::TextFont& FontOf(platform::FontCache& fonts, const controls::TFont& font);

// Painters of the game's own controls: labels, picture buttons, the flat edit box,
// the bitmap check box and the picture combo box. `highlight` is the colour of
// selected text and of the focused list's selection.
void RegisterStandardPainters(PainterSet& set, platform::FontCache& fonts, painters::PictureStore& pictures,
                              const controls::TColor& highlight);

}  // namespace qs::shell::app
