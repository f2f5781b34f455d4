#pragma once
// Every file the program writes goes through here: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the old file, so a crash or a full disk
// never leaves a half-written file behind.
#include <string>
#include <string_view>

namespace Kestrum
{
// Throws os_error naming the path when any step fails; the old file is then left as it was and
// the temporary file is removed.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
} // namespace Kestrum
