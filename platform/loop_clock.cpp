// The program's clock: SDL's.
#include "platform/loop_clock.h"

#include "platform/application.h"

namespace qs::platform {

// Each reading and the wait go straight to Application's static functions; SystemClock keeps no
// state of its own.
double SystemClock::Seconds() { return Application::Seconds(); }
uint32_t SystemClock::TickCount() { return Application::TickCount(); }
void SystemClock::WaitForEvent(double seconds) { Application::WaitForEvent(seconds); }

}  // namespace qs::platform
