/*
 * Tests conversion between account information and its 130-byte record. The name takes the first
 * 128 bytes as 64 little-endian UTF-16 code units, byte 128 holds the gender and byte 129 the
 * current flag. The tests check round trips through ToBytes and FromBytes, zero filling of short
 * input, the 63-unit cut that keeps a terminator, and the repair of malformed UTF-8 or UTF-16 into
 * replacement characters. The helper builds expected records unit by unit.
 */
#include "Game/Progress/AccountInformation.h"

#include <gtest/gtest.h>

namespace
{
// The record of a name given as UTF-16 code units, with no terminator when it fills all 64.
std::string RecordOfUnits(const std::u16string& units, uint8_t gender = 0, uint8_t current = 0)
{
    // A zero-filled record gives a name shorter than 64 units its terminator for free.
    std::string record(AccountInformation::kRecordSize, '\0');
    for (size_t i = 0; i < units.size() && i < 64; ++i)
    {
        // Each unit is written low byte first, then high byte.
        record[2 * i] = static_cast<char>(units[i] & 0xFF);
        record[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
    record[128] = static_cast<char>(gender);
    record[129] = static_cast<char>(current);
    return record;
}
} // namespace

TEST(AccountInformation, TheRecordIs130LittleEndianBytes)
{
    AccountInformation information;
    information.name = "Zoë";
    information.gender = 1;
    information.current = true;
    const std::string bytes = information.ToBytes();
    ASSERT_EQ(bytes.size(), 130u);
    EXPECT_EQ(bytes, RecordOfUnits(u"Zo\u00EB", 1, 1));
}

TEST(AccountInformation, ReadsBackWhatItWrites)
{
    for (const char* name : {"Player", "Zoë", "", "名前", "a\xF0\x9F\x8E\xB5z"})
    {
        AccountInformation information;
        information.name = name;
        information.gender = 1;
        const AccountInformation read = AccountInformation::FromBytes(information.ToBytes());
        EXPECT_EQ(read.name, name);
        EXPECT_EQ(read.gender, 1);
        EXPECT_FALSE(read.current);
    }
}

TEST(AccountInformation, AShortOrMissingRecordIsZeroFilled)
{
    const AccountInformation empty = AccountInformation::FromBytes("");
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.gender, 0);
    EXPECT_FALSE(empty.current);
    const AccountInformation shortRecord = AccountInformation::FromBytes(std::string("A\0B", 3));
    // Unit 0 is 'A', and unit 1 has only its low byte 'B', which reads as 'B'.
    EXPECT_EQ(shortRecord.name, "AB") << "a unit cut in half reads with a zero high byte";
}

TEST(AccountInformation, ANameWithoutTerminatorIsReadToSixtyFourUnitsOnly)
{
    const std::u16string units(64, u'x');
    std::string record = RecordOfUnits(units, 1, 1);
    const AccountInformation read = AccountInformation::FromBytes(record);
    EXPECT_EQ(read.name, std::string(64, 'x'));
    // The name stops after unit 63, so byte 128 is read as the gender, not as a 65th unit.
    EXPECT_EQ(read.gender, 1) << "the gender byte is not taken for a name unit";
    EXPECT_TRUE(read.current);
}

TEST(AccountInformation, MalformedUtf16BecomesReplacementCharacters)
{
    // A lone high surrogate, a lone low surrogate, then a valid pair.
    const std::u16string units = {u'a', 0xD800, u'b', 0xDC00, 0xD83C, 0xDFB5};
    const AccountInformation read = AccountInformation::FromBytes(RecordOfUnits(units));
    EXPECT_EQ(read.name, "a\xEF\xBF\xBD"
                         "b\xEF\xBF\xBD\xF0\x9F\x8E\xB5");
}

TEST(AccountInformation, ALongNameIsCutToSixtyThreeUnitsWithoutSplittingAPair)
{
    AccountInformation information;
    // 62 letters and a note (two units): the pair would end at unit 64.
    information.name = std::string(62, 'n') + "\xF0\x9F\x8E\xB5";
    std::string bytes = information.ToBytes();
    EXPECT_EQ(AccountInformation::FromBytes(bytes).name, std::string(62, 'n'));
    EXPECT_EQ(bytes.substr(124, 4), std::string(4, '\0')) << "the terminator and no half pair";

    information.name = std::string(100, 'x');
    // One hundred units are cut to 63, which leaves unit 63 as the terminator.
    EXPECT_EQ(AccountInformation::FromBytes(information.ToBytes()).name, std::string(63, 'x'));
}

TEST(AccountInformation, MalformedUtf8NamesAreRepairedBeforeTheyAreStored)
{
    AccountInformation information;
    // Both the invalid byte 0xFF and the lead byte 0xC3 with nothing after it become U+FFFD, which
    // is EF BF BD in UTF-8.
    information.name = "a\xFF\xC3";
    EXPECT_EQ(AccountInformation::FromBytes(information.ToBytes()).name, "a\xEF\xBF\xBD\xEF\xBF\xBD");
}
