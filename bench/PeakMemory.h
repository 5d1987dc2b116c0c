// Heap bytes in use by the whole program and their peak since the last
// reset: every operator new of the benchmark program goes through here.
#pragma once

#include <cstddef>

namespace PeakMemory {

// Starts a new measurement: the peak becomes what is in use now.
void Reset();
// Peak heap bytes above what was in use at the last Reset.
size_t PeakSinceReset();

}  // namespace PeakMemory
