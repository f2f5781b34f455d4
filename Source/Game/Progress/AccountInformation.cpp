/*
 * Converts a profile record to and from its fixed 130-byte layout: the name's units are
 * little-endian in bytes 0–127, the gender is byte 128 and the current flag is byte 129.
 */
#include "Game/Progress/AccountInformation.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Game/Progress/TextEncoding.h"

std::string AccountInformation::ToBytes() const
{
    // Zero-filled, and the name is cut to 63 units, so at least the last unit stays a zero
    // terminator.
    std::string record(kRecordSize, '\0');
    const std::u16string units = TextEncoding::CutUtf16(TextEncoding::ToUtf16(name), kMaxNameUnits);
    for (size_t i = 0; i < units.size(); ++i)
    {
        // Low byte first: unit 0x00E9 becomes the bytes E9 00.
        record[2 * i] = static_cast<char>(units[i] & 0xFF);
        record[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
    record[2 * kNameUnits] = static_cast<char>(gender);
    record[2 * kNameUnits + 1] = current ? 1 : 0;
    return record;
}

AccountInformation AccountInformation::FromBytes(std::string_view bytes)
{
    std::array<unsigned char, kRecordSize> record{};
    std::memcpy(record.data(), bytes.data(), std::min(bytes.size(), kRecordSize));
    std::u16string units;
    for (size_t i = 0; i < kNameUnits; ++i)
    {
        const auto unit = static_cast<char16_t>(record[2 * i] | (record[2 * i + 1] << 8));
        // The first zero unit ends the name; if there is none, all 64 units are read.
        if (unit == 0)
            break;
        units += unit;
    }
    AccountInformation information;
    information.name = TextEncoding::FromUtf16(units);
    information.gender = record[2 * kNameUnits];
    information.current = record[2 * kNameUnits + 1] != 0;
    return information;
}
