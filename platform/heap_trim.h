// Gives the heap's free pages back to the system after a burst of short-lived
// allocations (pictures decoded and uploaded, a board built), which otherwise keep the
// process's resident memory at its peak.
#pragma once

namespace qs::platform {

void ReturnFreeHeapMemory();

}  // namespace qs::platform
