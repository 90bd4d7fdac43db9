// MP3 files through libmp3lame: mono, 44.1 kHz, constant bit rate, with the LAME tag
// that lets decoders drop the encoder's padding (so a sound starts at once).
#pragma once

#include <string>

#include "tools/soundgen/dsp.h"

namespace qs::soundgen {

// Throws std::runtime_error when encoding or writing fails.
void WriteMp3(const std::string& path, const Signal& samples);

}  // namespace qs::soundgen
