// A rules host that shows nothing and plays nothing, for tests that only follow the
// board; its clock stands at the time it is given.
#pragma once

#include "tests/support/recording_rules_host.h"

namespace qs::testing {

using QuietHost = RecordingRulesHost;

}  // namespace qs::testing
