#pragma once
// How much memory the process holds in RAM now, as the kernel counts it.
#include <cstdint>

namespace Kestrum
{
// Resident set size in kilobytes; 0 when the system does not say.
int64_t GetResidentKilobytes();
} // namespace Kestrum
