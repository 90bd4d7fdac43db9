// glibc's malloc_trim.
#include "platform/heap_trim.h"

#include <malloc.h>

namespace qs::platform {

void ReturnFreeHeapMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace qs::platform
