/*
 * Exercises tip resources and the TipDeck that hands out their texts. Tips parsed from XML through
 * a ResourceManager are listed as live while loaded. The deck shuffles their names with an
 * injected random function and draws from the back of the shuffled list. It resolves each name
 * against the manager at draw time, so reloads and unloads between draws show in what is drawn.
 */
#include "Game/Results/TipDeck.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Base/MemoryStream.h"
#include "Framework/ResourceManager.h"
#include "Game/Results/Tip.h"

namespace
{
const char* const kTips = R"(<resources>
  <tip name="tip_a" value="Alpha"/>
  <tip name="tip_b" value="Bravo"/>
  <tip name="tip_c" value="Charlie"/>
  <tip name="tip_d" value="Delta"/>
</resources>)";

class TipDeckTest : public ::testing::Test
{
protected:
    // Registers the tip factory under its tag so the tip elements in the loaded XML become Tip
    // objects.
    TipDeckTest() { manager->RegisterFactory(TipResourceFactory::kTag, std::make_unique<TipResourceFactory>()); }

    void Load(const std::string& xml = kTips)
    {
        Kestrum::MemoryStream stream(xml);
        manager->LoadFromStream("tips", stream);
    }

    std::unique_ptr<ResourceManager> manager = std::make_unique<ResourceManager>();
};

TEST_F(TipDeckTest, LiveTipsAreListedInLoadOrderAndForgottenWhenUnloaded)
{
    Load();
    EXPECT_EQ(Tip::LiveTipNames(), (std::vector<Name>{Name("tip_a"), Name("tip_b"), Name("tip_c"), Name("tip_d")}));
    manager->UnloadFile("tips");
    EXPECT_TRUE(Tip::LiveTipNames().empty());
}

TEST_F(TipDeckTest, EveryTipIsShownOnceBeforeAnyRepeats)
{
    Load();
    int next = 0;
    // The generator yields 3, 10, 17 and so on, so the shuffle is fixed, yet only the set of texts
    // drawn is checked.
    TipDeck deck([&next] { return next++ * 7 + 3; });
    std::set<std::string> round;
    for (int i = 0; i < 4; ++i)
        round.insert(deck.Draw(*manager));
    EXPECT_EQ(round, (std::set<std::string>{"Alpha", "Bravo", "Charlie", "Delta"}));
    EXPECT_TRUE(deck.GetNames().empty());
    // The next round starts with a fresh shuffle of all of them.
    std::set<std::string> again;
    for (int i = 0; i < 4; ++i)
        again.insert(deck.Draw(*manager));
    EXPECT_EQ(again, round);
}

TEST_F(TipDeckTest, TheShuffleSwapsEachElementWithOneAtOrBeforeIt)
{
    Load();
    // random() = 0 swaps every element k with the first: a, b, c, d -> d, a, b, c ... drawn from the back.
    TipDeck deck([] { return 0; });
    // The shuffled list is d, a, b, c, and drawing takes the back element c, leaving d, a, b.
    EXPECT_EQ(deck.Draw(*manager), "Charlie");
    EXPECT_EQ(deck.GetNames(), (std::vector<Name>{Name("tip_d"), Name("tip_a"), Name("tip_b")}));
}

TEST_F(TipDeckTest, TipsReloadedSinceTheShuffleAreLookedUpAgain)
{
    Load();
    TipDeck deck([] { return 0; });
    EXPECT_EQ(deck.Draw(*manager), "Charlie");
    // A reload replaces every tip object: the deck still finds them by name.
    manager->UnloadFile("tips");
    Load(R"(<resources><tip name="tip_a" value="Alpha 2"/><tip name="tip_b" value="Bravo 2"/>
            <tip name="tip_d" value="Delta 2"/></resources>)");
    // The deck still holds d, a, b; drawing from the back gives b, a, d, each found by name in the
    // reloaded file with its new text.
    EXPECT_EQ(deck.Draw(*manager), "Bravo 2");
    EXPECT_EQ(deck.Draw(*manager), "Alpha 2");
    EXPECT_EQ(deck.Draw(*manager), "Delta 2");
}

TEST_F(TipDeckTest, VanishedTipsAreSkippedAndNoTipsGiveAnEmptyText)
{
    Load();
    TipDeck deck([] { return 0; });
    deck.Draw(*manager);
    manager->UnloadFile("tips");
    // With the file unloaded, the remaining names resolve to nothing and are skipped, so the draw
    // returns an empty text, and so does the draw after it.
    EXPECT_EQ(deck.Draw(*manager), "");
    EXPECT_EQ(deck.Draw(*manager), "");
}
} // namespace
