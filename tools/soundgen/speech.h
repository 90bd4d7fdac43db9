// The spoken victory words: Debian's flite speaks them, then our own processing gives
// them warmth, a light room and clean fades.
#pragma once

#include <string>

#include "tools/soundgen/dsp.h"

namespace qs::soundgen {

// The word as said by flite's US male voice "rms", processed, at kRate.
Signal SpokenWord(const std::string& text);

}  // namespace qs::soundgen
