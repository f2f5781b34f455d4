/*
 * Checks the two-way mapping between beat-type words and BeatType values, the set-symbol
 * predicate, and how Beat reports its colour and compares. BeatTypeFromWord must match words
 * exactly and case-sensitively, with several aliases reading as one type and unrecognised words
 * reading as Plain. Each word BeatTypeWord writes for values 0 to 8 must read back as the same
 * type, and an out-of-range value writes as plain.
 */
#include <gtest/gtest.h>

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatType.h"

TEST(BeatTypeTest, ReadsEveryAcceptedWord)
{
    // Each row pairs an input word with the type it must read as; the last row shows that a change
    // of case or a trailing space falls back to Plain rather than matching.
    const struct
    {
        const char* word;
        BeatType type;
    } cases[] = {
        {"none", BeatType::None},     {"plain", BeatType::Plain},     {"", BeatType::Plain},
        {"score", BeatType::Score},   {"star", BeatType::Keyboard},   {"keyboard", BeatType::Keyboard},
        {"square", BeatType::Shoe},   {"cassette", BeatType::Shoe},   {"shoe", BeatType::Shoe},
        {"circle", BeatType::Cube},   {"boombox", BeatType::Cube},    {"cube", BeatType::Cube},
        {"heart", BeatType::Glasses}, {"glasses", BeatType::Glasses}, {"diamond", BeatType::Guitar},
        {"guitar", BeatType::Guitar}, {"super", BeatType::Super},     {"trumpet", BeatType::Plain},
        {"Score", BeatType::Plain},   {"SUPER", BeatType::Plain},     {"none ", BeatType::Plain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BeatTypeFromWord(c.word), c.type) << "\"" << c.word << "\"";
}

TEST(BeatTypeTest, WrittenWordsReadBackAsTheSameType)
{
    for (int value = 0; value <= 8; ++value)
    {
        const auto type = static_cast<BeatType>(value);
        EXPECT_EQ(BeatTypeFromWord(BeatTypeWord(type)), type) << BeatTypeWord(type);
    }
    EXPECT_STREQ(BeatTypeWord(BeatType::Keyboard), "keyboard");
    EXPECT_STREQ(BeatTypeWord(BeatType::Shoe), "shoe");
    // 42 lies outside the enumerators, so the written word falls back to plain.
    EXPECT_STREQ(BeatTypeWord(static_cast<BeatType>(42)), "plain");
}

TEST(BeatTypeTest, SetSymbolsAreKeyboardToGuitar)
{
    // Every value from 0 to 8 is tried, and only 3 through 7 may count as set symbols.
    for (int value = 0; value <= 8; ++value)
        EXPECT_EQ(IsSetSymbolType(static_cast<BeatType>(value)), value >= 3 && value <= 7) << value;
}

TEST(BeatTest, SuperBeatsCountOnAnyFloorWhateverTheirColour)
{
    // A Super beat reports kAnyFloor from construction and after SetColor, so its stored colour
    // never shows; switching the type away makes the colour set afterwards visible again.
    Beat beat(BeatType::Super, 2);
    EXPECT_EQ(beat.GetColor(), kAnyFloor);
    beat.SetColor(1);
    EXPECT_EQ(beat.GetColor(), kAnyFloor);

    Beat plain(BeatType::Plain, 1);
    plain.SetType(BeatType::Super);
    EXPECT_EQ(plain.GetColor(), kAnyFloor);
    plain.SetType(BeatType::Cube);
    plain.SetColor(3);
    EXPECT_EQ(plain.GetColor(), 3);
    EXPECT_TRUE(plain.IsSetSymbol());
}

TEST(BeatTest, EqualsComparesColourAndType)
{
    EXPECT_TRUE(Beat(BeatType::Shoe, 1).Equals(Beat(BeatType::Shoe, 1)));
    EXPECT_FALSE(Beat(BeatType::Shoe, 1).Equals(Beat(BeatType::Shoe, 2)));
    EXPECT_FALSE(Beat(BeatType::Shoe, 1).Equals(Beat(BeatType::Cube, 1)));
}
