#pragma once
// The record of a profile folder, "AccountInformation.uad": exactly 130 bytes, the name as 64
// UTF-16LE code units (zero-terminated, zero-filled), the gender byte and the current flag.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct AccountInformation
{
    static constexpr size_t kRecordSize = 130;
    static constexpr size_t kNameUnits = 64;
    // One unit is kept for the terminator.
    static constexpr size_t kMaxNameUnits = kNameUnits - 1;
    static constexpr const char* kFileName = "AccountInformation.uad";

    std::string name; // UTF-8
    uint8_t gender = 0;
    bool current = false;

    // A name longer than 63 code units is cut, never inside a surrogate pair.
    std::string ToBytes() const;
    // The record is zero-filled first, so a short record yields an empty name, gender 0 and not
    // current. At most 64 code units are read; malformed UTF-16 becomes U+FFFD.
    static AccountInformation FromBytes(std::string_view bytes);
};
