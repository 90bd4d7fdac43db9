// Keeps the OpenGL driver mapped until the process ends, in the checking build only.
#pragma once

namespace qs::platform {

// Called once a GL context exists. In the checking build (QS_CHECKING_BUILD) every
// loaded DRI driver is marked never to be unloaded, so that LeakSanitizer, which runs at
// exit after SDL has closed the display and the driver with it, can still name the
// driver's own allocations (tests/sanitizer/lsan.supp suppresses them by module).
// Elsewhere it does nothing.
void KeepGlDriverLoaded();

}  // namespace qs::platform
