// The push sounds: a heavy wooden crate scraped over stone, and the same ending in a
// bright two-note chime when the crate settles on its place.
#pragma once

#include "tools/soundgen/dsp.h"

namespace qs::soundgen {

Signal CrateScrape(uint64_t seed);
Signal PlacedChime();
Signal PushSound();   // push1.mp3
Signal PlaceSound();  // push2.mp3

}  // namespace qs::soundgen
