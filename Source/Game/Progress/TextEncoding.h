#pragma once
// Names are UTF-8 everywhere (Base/Utf8) except in the profile record, which keeps UTF-16 code
// units; this is that other form. Text that comes from files may be malformed; it is repaired with
// U+FFFD, never passed on broken.
#include <string>
#include <string_view>

namespace TextEncoding
{
// The UTF-16 code units of UTF-8 text (malformed sequences become U+FFFD).
std::u16string ToUtf16(std::string_view utf8);
// UTF-8 of UTF-16 code units; a surrogate without its partner becomes U+FFFD.
std::string FromUtf16(std::u16string_view units);
// The first count code units at most, one fewer when the cut would split a surrogate pair.
std::u16string CutUtf16(std::u16string_view units, size_t count);
} // namespace TextEncoding
