// Feeds arbitrary bytes to the reader of "AccountInformation.uad": the name must come out as
// valid UTF-8, and writing the record back and reading it again must change nothing more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Base/Utf8.h"
#include "Game/Progress/AccountInformation.h"
#include "Game/Progress/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const AccountInformation read =
        AccountInformation::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (RepairUtf8(read.name) != read.name)
        __builtin_trap();
    const std::string record = read.ToBytes();
    if (record.size() != AccountInformation::kRecordSize)
        __builtin_trap();
    // The first write may cut a name of 64 units; from then on the record is stable.
    const AccountInformation again = AccountInformation::FromBytes(record);
    if (again.ToBytes() != record || again.gender != read.gender || again.current != read.current)
        __builtin_trap();
    if (TextEncoding::ToUtf16(again.name).size() > AccountInformation::kMaxNameUnits)
        __builtin_trap();
    return 0;
}
