// Keeps the OpenGL driver mapped until the process ends, in the checking build only.
#include "platform/gl_driver_pin.h"

#ifdef QS_CHECKING_BUILD
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace qs::platform {

void KeepGlDriverLoaded() {
#ifdef QS_CHECKING_BUILD
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "/dri/") != nullptr) {
          // Takes one more reference that is never given back: the driver stays.
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

}  // namespace qs::platform
