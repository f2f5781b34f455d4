/*
 * Reads the VmRSS line of /proc/self/status, the kernel's count of this process's resident memory
 * in kilobytes, and returns 0 when the file or line is missing.
 */
#include "Platform/ResidentMemory.h"

#include <cstdio>
#include <cstring>

namespace Kestrum
{
int64_t GetResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char line[256];
    long long kilobytes = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
    {
        if (std::strncmp(line, "VmRSS:", 6) == 0)
        {
            // A number that fails to parse leaves kilobytes at 0.
            std::sscanf(line + 6, "%lld", &kilobytes);
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}
} // namespace Kestrum
