// The desktop's clipboard as text, through SDL.
#pragma once

#include <optional>
#include <string>

namespace qs::platform {

// The clipboard's text; nothing when it holds none (or SDL's video is not started).
std::optional<std::string> ClipboardText();
// Puts `text` on the clipboard; false when the desktop refused it.
bool SetClipboardText(const std::string& text);

}  // namespace qs::platform
