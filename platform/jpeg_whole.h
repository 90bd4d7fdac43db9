// Whether a JPEG file is whole: the decoder fills a file cut short inside its picture
// data with grey and calls it a success, so a picture that lost its end is caught here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qs::platform {

// True for JPEG data whose last scan is followed by the end-of-image marker, and for
// anything that is not JPEG data (other formats are judged by their own decoders).
bool JpegIsWhole(const uint8_t* bytes, size_t size);

}  // namespace qs::platform
