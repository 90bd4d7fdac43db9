// Plain state of the window controls the game draws: position, size, visibility,
// enabled flag, hint, and the font of their text.
#pragma once

#include <cstdint>
#include <string>

namespace qs::controls {

struct TColor {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const TColor&) const = default;
};

inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clGray{128, 128, 128};

struct TFont {
  int Charset = 204;
  TColor Color = clWhite;
  int Height = -13;  // negative: character height in pixels
  int Size = 10;
  std::string Name = "MS Sans Serif";
  bool Bold = false;
};

struct TControl {
  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Hint;
  bool ShowHint = true;

  bool Contains(int x, int y) const {
    return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
  }
};

enum class TLabelAlignment { taLeftJustify, taCenter, taRightJustify };

struct TLabel : TControl {
  std::string Caption;
  TFont Font;
  TColor BackColor = clGray;
  bool Transparent = false;
  TLabelAlignment Alignment = TLabelAlignment::taLeftJustify;
};

}  // namespace qs::controls
