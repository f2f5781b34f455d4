/*
 * Tests that a ScoreDisplay turns each "ScoreAction" message into a flying number under the board,
 * moves that number to the total, and updates the total text and the rank plate. The fixture
 * builds a board at (10, 20) that holds a total text node at (700, 16) and a plate node, then
 * wires a ScoreDisplay to the message sender, those two nodes and an empty resource manager. Each
 * test either sends messages or calls the display directly, then advances time with mode.Step and
 * reads back node state.
 */
#include "Game/Board/ScoreDisplay.h"

#include <gtest/gtest.h>

#include "../Effects/EffectsTestSupport.h"
#include "BoardTestSupport.h"
#include "Framework/GenericMessage.h"
#include "Framework/ResourceManager.h"
#include "Game/Board/FlyingScoreNumber.h"
#include "Game/Effects/NodeRef.h"

using BoardTest::AddNode;
using EffectsTest::ModeScope;

namespace
{
class ScoreDisplayTest : public ::testing::Test
{
protected:
    ScoreDisplayTest()
    {
        // The board sits off the origin so that its local and world coordinates differ, which lets
        // a test tell which one a number was placed in.
        board = AddNode(mode.database, nullptr, "gameboard");
        board->SetPosition(10.0f, 20.0f);
        total = AddNode<TextSpriteNode>(mode.database, board, "score_total",
                                        std::make_unique<TextSpriteNode>(nullptr, "0", 0.0f, 2));
        // This position is where each flying number must end up, in board coordinates.
        total->SetPosition(700.0f, 16.0f);
        plate = AddNode(mode.database, board, "Rank");
        // The display is built last because it takes pointers to the sender, total and plate, so
        // these must already exist.
        display = std::make_unique<ScoreDisplay>(resources, mode.database, &sender, total, plate);
    }

    // The flying numbers now under the board.
    std::vector<FlyingScoreNumber*> Numbers() const
    {
        std::vector<FlyingScoreNumber*> numbers;
        // The total and the plate are board children too, so only FlyingScoreNumber children are
        // kept. The tests read index 0 as the first number sent.
        for (SceneNode* child : board->GetChildren())
        {
            if (auto* number = dynamic_cast<FlyingScoreNumber*>(child))
            {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    void SendScoreAction(Vector2f at, int points)
    {
        // The payload order is position, then points.
        GenericMessage(&sender, Name("ScoreAction")).Add(at).Add(points).Send();
    }

    // Members are destroyed in reverse order of declaration, so the mode outlives the nodes and
    // the display.
    ModeScope mode;
    GenericMessageSender sender;
    SceneNode* board;
    TextSpriteNode* total;
    SceneNode* plate;
    // Nothing loaded: the numbers fly without a font.
    ResourceManager resources;
    // This member is declared last, so the display is destroyed first, while the sender, resources
    // and nodes it points to still exist.
    std::unique_ptr<ScoreDisplay> display;
};

TEST(FlyingScoreNumberTextTest, GainsCarryAPlusLossesTheirMinus)
{
    // A gain always carries a "+", and a loss keeps its own "-".
    EXPECT_EQ(FlyingScoreNumber::TextOf(15), "+15");
    EXPECT_EQ(FlyingScoreNumber::TextOf(160), "+160");
    EXPECT_EQ(FlyingScoreNumber::TextOf(-10), "-10");
}

TEST_F(ScoreDisplayTest, EachScoreActionFliesANumberFromWhereItHappened)
{
    SendScoreAction({300.0f, 200.0f}, 15);
    SendScoreAction({100.0f, 100.0f}, -30);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->GetText(), "+15");
    EXPECT_EQ(numbers[1]->GetText(), "-30");
    // Placed in the board's coordinates, so that on screen it stands where the points were won.
    mode.Step(1);
    Relayout(board);
    // After one step the board-relative placement puts the number at world x 300, and it is still
    // early in its fade-in.
    EXPECT_NEAR(numbers[0]->GetWorldRect().x, 300.0f, 1e-3f);
    EXPECT_LT(numbers[0]->GetWorldColor().a, 0.5f);
}

TEST_F(ScoreDisplayTest, NoNumberForNoPoints)
{
    // A score of zero creates no number at all.
    SendScoreAction({300.0f, 200.0f}, 0);
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(ScoreDisplayTest, TheNumberDropsFadesInWaitsThenFliesToTheTotalAndGoes)
{
    display->OnScoreAction({300.0f, 200.0f}, 25);
    FlyingScoreNumber* number = Numbers().at(0);
    // Eight steps make 0.16 s, so one step is 0.02 s. The number started 20 units higher, at y
    // 180, and has fallen to 200.
    mode.Step(8); // 0.16 s: dropped 20 units, fully shown
    EXPECT_NEAR(number->GetLocal().y, 200.0f - 20.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(number->GetLocal().color.a, 1.0f, 1e-3f);
    // After 28 steps (0.56 s), the 0.4 s wait has passed and the flight starts at alpha 0.5.
    mode.Step(20); // 0.56 s: waited 0.4 s, flight begun at half alpha
    EXPECT_NEAR(number->GetLocal().color.a, 0.5f, 1e-3f);
    // The NodeRef reports whether the number still exists, because the raw pointer would dangle
    // once the node is removed.
    NodeRef alive(number);
    // After 52 steps (1.04 s) the number should be within one unit of the total's position.
    mode.Step(24); // 1.04 s: all but arrived at the total
    ASSERT_TRUE(alive);
    EXPECT_NEAR(number->GetLocal().x, 700.0f, 1.0f);
    EXPECT_NEAR(number->GetLocal().y, 16.0f, 1.0f);
    // By 55 steps (1.10 s) the number has been removed from the board.
    mode.Step(3);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(ScoreDisplayTest, TheTotalShowsTheScoreAndThePlatePulsesOnARise)
{
    // A rising score sets the plate's scale to 1.1, which eases back to 1.0 within five steps (0.1
    // s).
    display->ShowScore(120, true);
    EXPECT_EQ(total->GetText(), "120");
    EXPECT_FLOAT_EQ(plate->GetLocal().scaleX, 1.1f);
    mode.Step(5);
    EXPECT_NEAR(plate->GetLocal().scaleX, 1.0f, 1e-4f);

    // A score that does not rise leaves the plate at scale 1.0.
    display->ShowScore(90, false);
    EXPECT_EQ(total->GetText(), "90");
    EXPECT_FLOAT_EQ(plate->GetLocal().scaleX, 1.0f);
}

TEST_F(ScoreDisplayTest, AFrozenTotalKeepsItsNumber)
{
    display->ShowScore(10, true);
    // While the display is frozen, ShowScore leaves the shown total untouched.
    display->SetFrozen(true);
    display->ShowScore(50, true);
    EXPECT_EQ(total->GetText(), "10");
}
} // namespace
