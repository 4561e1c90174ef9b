// The computer's time of day, for a virtual clock that starts now.
#pragma once

#include "platform/host.h"

namespace cli {

// Local time, to the hundredth of a second.
pc::TimeOfDay LocalTimeOfDay();

}  // namespace cli
