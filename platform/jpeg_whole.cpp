// The end-of-image check of JPEG data.
#include "platform/jpeg_whole.h"

namespace qs::platform {

bool JpegIsWhole(const uint8_t* bytes, size_t size) {
  if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return true;  // not JPEG
  // Inside picture data a 0xFF byte is always followed by 0x00 or a restart marker, so
  // a start-of-scan (FF DA) or end-of-image (FF D9) pair there is a real marker. A
  // thumbnail's markers come before the picture's own scans.
  size_t last_scan = 0;
  bool ended = false;
  for (size_t i = 2; i + 1 < size; ++i) {
    if (bytes[i] != 0xFF) continue;
    if (bytes[i + 1] == 0xDA) {
      last_scan = i;
      ended = false;
    } else if (bytes[i + 1] == 0xD9 && last_scan != 0) {
      ended = true;
    }
  }
  return last_scan != 0 && ended;
}

}  // namespace qs::platform
