/*
 * Exercises BeatRandomizer and RandomBeat without resource files. A randomizer lays its weighted
 * choices end to end on a line from 0 to the total weight. DrawPosition maps a generator value
 * from 0 to 32767 onto that line, ChoiceAt picks the choice covering a position, and Draw writes
 * the picked type and colour into a beat. A RandomBeat draws once on construction and is redrawn
 * through BeatLine::RedrawRandomBeats. The tests include randomizers that are destroyed or
 * replaced by a new one of the same name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Framework/RandomNumberStream.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"

TEST(BeatRandomizerTest, WeightsOneAndThreeSplitTheLineAtOne)
{
    BeatRandomizer randomizer("mix");
    ASSERT_TRUE(randomizer.AddChoice(1.0f, 0, BeatType::Shoe));
    ASSERT_TRUE(randomizer.AddChoice(3.0f, 2, BeatType::Cube));
    EXPECT_FLOAT_EQ(randomizer.GetTotalWeight(), 4.0f);

    // Position 1.0 still picks the first choice, so a choice's span includes its upper end. 4.0
    // still picks the last choice.
    const std::pair<float, BeatType> cases[] = {
        {0.0f, BeatType::Shoe},   {0.5f, BeatType::Shoe}, {1.0f, BeatType::Shoe},
        {1.001f, BeatType::Cube}, {3.9f, BeatType::Cube}, {4.0f, BeatType::Cube},
    };
    for (const auto& [position, type] : cases)
        EXPECT_EQ(randomizer.ChoiceAt(position)->type, type) << position;

    // The generator's whole range stays on the line: 0 maps to 0, 32767 to just below the total.
    EXPECT_FLOAT_EQ(randomizer.DrawPosition(0), 0.0f);
    EXPECT_LT(randomizer.DrawPosition(32767), 4.0f);
    EXPECT_GT(randomizer.DrawPosition(32767), 3.99f);
}

TEST(BeatRandomizerTest, AboutOneDrawInFourTakesTheLightChoice)
{
    BeatRandomizer randomizer("mix");
    randomizer.AddChoice(1.0f, 0, BeatType::Shoe);
    randomizer.AddChoice(3.0f, 2, BeatType::Cube);
    SeedRand15(12345);
    Beat beat(BeatType::Plain, kAnyFloor);
    int light = 0;
    // 20000 seeded draws are expected to land within 0.02 of the 1/4 share.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
    {
        randomizer.Draw(beat);
        if (beat.GetType() == BeatType::Shoe)
        {
            EXPECT_EQ(beat.GetColor(), 0);
            ++light;
        }
        else
        {
            ASSERT_EQ(beat.GetType(), BeatType::Cube);
            EXPECT_EQ(beat.GetColor(), 2);
        }
    }
    EXPECT_NEAR(static_cast<double>(light) / draws, 0.25, 0.02);
}

TEST(BeatRandomizerTest, DrawsDoNotDependOnWhatSoundsAndEffectsDrewBetween)
{
    // The same seed gives the same beats whether or not the effects' generator ran in between
    // (a cheer or a star burst more in one run must not change the next level's beats).
    BeatRandomizer randomizer("mix");
    for (int type = 0; type < 4; ++type)
        randomizer.AddChoice(1.0f, type, BeatType::Shoe);
    // Makes effectDrawsBetween extra Rand15 calls before each beat draw.
    auto drawColours = [&](int effectDrawsBetween)
    {
        SeedRand15(99);
        std::vector<int> colours;
        for (int i = 0; i < 50; ++i)
        {
            for (int k = 0; k < effectDrawsBetween; ++k)
                Rand15();
            Beat beat(BeatType::Plain, kAnyFloor);
            randomizer.Draw(beat);
            colours.push_back(beat.GetColor());
        }
        return colours;
    };
    const std::vector<int> quiet = drawColours(0);
    EXPECT_EQ(drawColours(3), quiet);
    // Both sequences are the C generator from the one seed.
    SeedRand15(99);
    const int effect = Rand15();
    // After the same seed, the first BeatRand15 value equals the first Rand15 value.
    EXPECT_EQ(BeatRand15(), effect);
}

TEST(BeatRandomizerTest, SkipsChoicesWithoutAPositiveFiniteWeight)
{
    BeatRandomizer randomizer("mix");
    EXPECT_FALSE(randomizer.AddChoice(0.0f, 1, BeatType::Shoe));
    EXPECT_FALSE(randomizer.AddChoice(-2.0f, 1, BeatType::Shoe));
    // NaN and infinity are refused just like zero and negative weights, and AddChoice returns
    // false for each.
    EXPECT_FALSE(randomizer.AddChoice(std::nanf(""), 1, BeatType::Shoe));
    EXPECT_FALSE(randomizer.AddChoice(INFINITY, 1, BeatType::Shoe));
    EXPECT_TRUE(randomizer.GetChoices().empty());
    // With no choices, ChoiceAt finds nothing at any position.
    EXPECT_EQ(randomizer.ChoiceAt(0.0f), nullptr);

    // Without choices a beat keeps what it had.
    Beat beat(BeatType::Score, 3);
    randomizer.Draw(beat);
    EXPECT_EQ(beat.GetType(), BeatType::Score);
    EXPECT_EQ(beat.GetColor(), 3);
}

TEST(BeatRandomizerTest, SuperChoicesCountOnAnyFloor)
{
    BeatRandomizer randomizer("mix");
    randomizer.AddChoice(1.0f, 2, BeatType::Super);
    // The colour 2 given to a super choice is stored as kAnyFloor.
    EXPECT_EQ(randomizer.GetChoices()[0].color, kAnyFloor);
}

TEST(BeatRandomizerTest, LevelsNameWhereTheEditorOffersIt)
{
    BeatRandomizer everywhere("everywhere");
    // Adding "all" or an empty name adds nothing. An empty level set means the randomizer is
    // offered for every level.
    everywhere.AddLevel(Name("all"));
    everywhere.AddLevel(Name());
    EXPECT_TRUE(everywhere.GetLevels().empty());
    EXPECT_TRUE(everywhere.IsOfferedFor(Name("any_level_1")));

    BeatRandomizer some("some");
    some.AddLevel(Name("city_groove_2"));
    // Level names match regardless of case.
    EXPECT_TRUE(some.IsOfferedFor(Name("CITY_GROOVE_2")));
    EXPECT_FALSE(some.IsOfferedFor(Name("city_groove_3")));
}

TEST(BeatRandomizerTest, FreshRandomBeatDrawsAtOnce)
{
    BeatRandomizer randomizer("only_glasses");
    randomizer.AddChoice(2.0f, 1, BeatType::Glasses);
    // The constructor draws at once; with a single choice the result is certain.
    RandomBeat beat(randomizer);
    EXPECT_EQ(beat.GetType(), BeatType::Glasses);
    EXPECT_EQ(beat.GetColor(), 1);
    EXPECT_EQ(beat.GetRandomizer(), &randomizer);

    BeatRandomizer none("none");
    // A randomizer with no choices leaves a fresh beat Plain on any floor.
    RandomBeat plain(none);
    EXPECT_EQ(plain.GetType(), BeatType::Plain);
    EXPECT_EQ(plain.GetColor(), kAnyFloor);
}

TEST(BeatRandomizerTest, RandomBeatOutlivingItsRandomizerKeepsItsValues)
{
    auto randomizer = std::make_unique<BeatRandomizer>("reloaded");
    randomizer->AddChoice(1.0f, 3, BeatType::Guitar);
    BeatLine line("line", 0);
    line.Store(0, std::make_unique<RandomBeat>(*randomizer));
    randomizer.reset();

    // With its randomizer destroyed the redraw keeps the beat's values. The beat still knows the
    // randomizer's name.
    line.RedrawRandomBeats();
    const auto* beat = dynamic_cast<const RandomBeat*>(line.GetBeat(0));
    ASSERT_NE(beat, nullptr);
    EXPECT_EQ(beat->GetRandomizer(), nullptr);
    EXPECT_EQ(beat->GetRandomizerName(), Name("reloaded"));
    EXPECT_EQ(beat->GetType(), BeatType::Guitar);
    EXPECT_EQ(beat->GetColor(), 3);
}

TEST(BeatRandomizerTest, RandomBeatFindsTheReloadedTableOfItsName)
{
    // The editor's way out reloads the randomizers under loaded beat lines: the old table goes,
    // a new one of the same name comes, and the next level start redraws from the new one.
    auto old = std::make_unique<BeatRandomizer>("reloaded_table");
    old->AddChoice(1.0f, 3, BeatType::Guitar);
    BeatLine line("line", 0);
    line.Store(0, std::make_unique<RandomBeat>(*old));
    old.reset();
    const auto* beat = dynamic_cast<const RandomBeat*>(line.GetBeat(0));
    ASSERT_NE(beat, nullptr);
    EXPECT_FALSE(beat->IsAttached());

    auto fresh = std::make_unique<BeatRandomizer>("reloaded_table");
    fresh->AddChoice(1.0f, 1, BeatType::Shoe);
    // GetRandomizer already finds the new table by name, but the beat counts as attached only
    // after RedrawRandomBeats.
    EXPECT_EQ(beat->GetRandomizer(), fresh.get());
    line.RedrawRandomBeats();
    EXPECT_TRUE(beat->IsAttached());
    EXPECT_EQ(beat->GetType(), BeatType::Shoe);
    EXPECT_EQ(beat->GetColor(), 1);
    // The new table lets go of the beat when it goes in turn.
    fresh.reset();
    EXPECT_FALSE(beat->IsAttached());
    // Detached again, the redraw keeps the last drawn Shoe.
    line.RedrawRandomBeats();
    EXPECT_EQ(beat->GetType(), BeatType::Shoe);
}
