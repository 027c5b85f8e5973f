#pragma once
// The highest resident memory of this process, and a way to start counting
// it afresh, so one run can measure the peak of each of its parts (a bench's
// rounds). Linux reports both; elsewhere neither is known and a reset does
// nothing. Any thread.
#include <optional>

namespace eng::MemoryPeak {

// The peak resident size in MiB since the process started or since the
// last successful Reset; nullopt where the system does not say.
std::optional<double> ResidentMiB();
// From now on the peak counts from the current resident size. False where
// the system cannot do that (the peak then keeps counting from the start).
bool Reset();

}  // namespace eng::MemoryPeak
