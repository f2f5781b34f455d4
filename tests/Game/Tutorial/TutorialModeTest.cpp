#include "Game/Tutorial/TutorialMode.h"

#include "Scene/MyApplicationMode.h"
#include "Scene/SceneNode.h"
#include "Scene/SceneTestSupport.h"
#include "Scene/TextSpriteNode.h"
#include "TutorialTestSupport.h"

using SceneTest::SceneFixture;

namespace
{
// The arrow spots lie on the four sides of a 200 x 100 pop-up at (50, 50) in the layout.
std::string Layout(int spots = 4)
{
    const char* spot[] = {R"(<scenenode name="up" nodeName="up" x="150" y="0"/>)",
                          R"(<scenenode name="left" nodeName="left" x="0" y="100"/>)",
                          R"(<scenenode name="down" nodeName="down" x="150" y="200"/>)",
                          R"(<scenenode name="right" nodeName="right" x="300" y="100"/>)"};
    std::string list;
    for (int i = 0; i < spots; ++i)
        list += spot[i];
    return std::string("<testfont name=\"font\"/>\n<scenelayout name=\"TutorialLayout\">\n"
                       "<scenenode name=\"tutorial\" nodeName=\"tutorial\" width=\"300\" height=\"200\">\n"
                       "  <scenenode name=\"arrow\" nodeName=\"arrow\" width=\"20\" height=\"20\"/>\n"
                       "  <scenenode name=\"arrow_spots\" nodeName=\"arrow_spots\">") +
           list +
           "</scenenode>\n"
           "  <scenenode name=\"popup\" nodeName=\"popup\" x=\"50\" y=\"50\" width=\"200\" height=\"100\">\n"
           "    <textspritenode name=\"caption\" nodeName=\"caption\" font=\"font\" text=\"\"/>\n"
           "    <textspritenode name=\"text\" nodeName=\"text\" font=\"font\" text=\"\"/>\n"
           "    <buttonnode name=\"button_ok\" nodeName=\"button_ok\"/>\n"
           "  </scenenode>\n"
           "</scenenode>\n</scenelayout>";
}

class TutorialModeTest : public SceneFixture
{
protected:
    TutorialObject& Item(TutorialItemData data)
    {
        auto object = std::make_unique<TutorialObject>(data, script, game, nullptr);
        TutorialObject* raw = object.get();
        game.Add(std::move(object));
        return *raw;
    }
    TutorialMode& Enter(TutorialObject& item)
    {
        popup = std::make_unique<TutorialMode>(item, ResourceManager::Instance(), nullptr);
        popup->Enter();
        return *popup;
    }
    Rectf PopupRect() const { return popup->GetPopup()->GetWorldRect(); }

    MyApplicationMode game;
    RecordingScript script;
    std::unique_ptr<TutorialMode> popup;
};

TutorialItemData Pointing(float x, float y)
{
    TutorialItemData data = ::Item("LevelStart");
    data.text = "Click the floor as the dot lands.";
    data.point = true;
    data.pointX = x;
    data.pointY = y;
    return data;
}

TEST_F(TutorialModeTest, ShowsTheItemsTextWithoutAnArrowWhenItPointsNowhere)
{
    Load(Layout());
    TutorialItemData data = ::Item("LevelStart");
    data.text = "Welcome to the club!";
    TutorialMode& mode = Enter(Item(data));
    ASSERT_NE(mode.GetLayoutNode(), nullptr);
    ASSERT_NE(mode.GetPopup(), nullptr);
    auto* text = dynamic_cast<TextSpriteNode*>(mode.GetPopup()->FindChild(Name("text")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Welcome to the club!");
    EXPECT_FALSE(mode.GetArrow()->GetLocal().visible);
    EXPECT_EQ(mode.GetDirection(), -1);
}

TEST_F(TutorialModeTest, ShowsTheItemsCaptionOverItsText)
{
    // The lesson file's captions were read and never shown.
    Load(Layout());
    TutorialItemData data = ::Item("SetComplete");
    data.caption = "A set!";
    data.text = "You made a set!";
    TutorialMode& mode = Enter(Item(data));
    auto* caption = dynamic_cast<TextSpriteNode*>(mode.GetPopup()->FindChild(Name("caption")));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), "A set!");
    EXPECT_EQ(dynamic_cast<TextSpriteNode*>(mode.GetPopup()->FindChild(Name("text")))->GetText(), "You made a set!");
}

TEST_F(TutorialModeTest, ATargetOffTheScreenGetsNoArrow)
{
    // A dot above the screen once drew the arrow at (513, -31), where nobody could see what it meant.
    Load(Layout());
    TutorialItemData data = ::Item("ThreeBeatsVisible");
    data.text = "Here comes a dot!";
    TutorialMode& mode = Enter(Item(data));
    const Rectf before = PopupRect();
    for (const Vector2f at :
         {Vector2f{513.0f, -31.0f}, Vector2f{-1.0f, 300.0f}, Vector2f{400.0f, 601.0f}, Vector2f{801.0f, 300.0f}})
    {
        mode.ShowArrow(ITutorialPopup::kAutomatic, at.x, at.y);
        EXPECT_FALSE(mode.GetArrow()->GetLocal().visible) << at.x << ", " << at.y;
        EXPECT_EQ(mode.GetDirection(), -1);
        EXPECT_FLOAT_EQ(PopupRect().x, before.x);
        EXPECT_FLOAT_EQ(PopupRect().y, before.y);
    }
    mode.ShowArrow(ITutorialPopup::kAutomatic, 800.0f, 0.0f); // the corner is still on it
    EXPECT_TRUE(mode.GetArrow()->GetLocal().visible);
}

struct ArrowCase
{
    float x;
    float y;
    int direction;
    // Where the pop-up's top-left corner ends up.
    Vector2f popup;
};

TEST_F(TutorialModeTest, TheSpotOfTheDirectionLiesOnTheTarget)
{
    Load(Layout());
    const ArrowCase cases[] = {
        {300.0f, 50.0f, ITutorialPopup::kUp, {200.0f, 100.0f}},     // spot (150, 0)
        {300.0f, 550.0f, ITutorialPopup::kDown, {200.0f, 400.0f}},  // spot (150, 200)
        {450.0f, 300.0f, ITutorialPopup::kRight, {200.0f, 250.0f}}, // spot (300, 100)
        {300.0f, 300.0f, ITutorialPopup::kLeft, {350.0f, 250.0f}},  // spot (0, 100)
    };
    for (const ArrowCase& test : cases)
    {
        TutorialMode& mode = Enter(Item(Pointing(test.x, test.y)));
        EXPECT_EQ(mode.GetDirection(), test.direction) << test.x << ", " << test.y;
        EXPECT_TRUE(mode.GetArrow()->GetLocal().visible);
        EXPECT_FLOAT_EQ(PopupRect().x, test.popup.x) << test.x << ", " << test.y;
        EXPECT_FLOAT_EQ(PopupRect().y, test.popup.y) << test.x << ", " << test.y;
        popup->Exit();
    }
}

TEST_F(TutorialModeTest, APopupOffTheScreenIsMovedBackOnIt)
{
    Load(Layout());
    // Left-pointing at the right edge: the pop-up would reach 750 + 50 + 200 = 1000.
    TutorialMode& mode = Enter(Item(Pointing(400.0f, 300.0f)));
    mode.ShowArrow(ITutorialPopup::kLeft, 750.0f, 300.0f);
    EXPECT_FLOAT_EQ(PopupRect().x + PopupRect().width, 798.0f);
    EXPECT_FLOAT_EQ(PopupRect().y, 250.0f);
}

TEST_F(TutorialModeTest, APopupTheLayoutPutsFarAwayStillAppearsWhereItCanBeClosed)
{
    // A damaged lesson file once put it at x = 99999999999999999999: the lesson could not go on.
    // The layout reader now refuses such a place; one far off the screen but within its limit
    // must still come back into view.
    std::string layout = Layout();
    const std::string at = "name=\"popup\" nodeName=\"popup\" x=\"50\"";
    layout.replace(layout.find(at), at.size(), "name=\"popup\" nodeName=\"popup\" x=\"99999\"");
    Load(layout);
    TutorialItemData data = ::Item("LevelStart");
    data.text = "Welcome to the club!";
    Enter(Item(data));
    // Wholly within the screen's margin (which side is left to rounding of so large a number).
    const Rectf shown = PopupRect();
    EXPECT_GE(shown.x, 2.0f);
    EXPECT_LE(shown.x + shown.width, 798.0f);
    EXPECT_FLOAT_EQ(shown.y, 50.0f);
}

TEST_F(TutorialModeTest, ALayoutWithFewerSpotsUsesItsLast)
{
    Load(Layout(2));
    TutorialMode& mode = Enter(Item(Pointing(300.0f, 550.0f)));
    EXPECT_EQ(mode.GetDirection(), ITutorialPopup::kDown);
    // The "left" spot (0, 100) stands in for the missing "down".
    EXPECT_FLOAT_EQ(PopupRect().x, 350.0f);
    // Its bottom (600) is then pulled up to the margin.
    EXPECT_FLOAT_EQ(PopupRect().y, 498.0f);
}

TEST_F(TutorialModeTest, WithoutTheLayoutThePopupIsEmptyAndStillCloses)
{
    TutorialMode& mode = Enter(Item(Pointing(300.0f, 300.0f)));
    EXPECT_EQ(mode.GetLayoutNode(), nullptr);
    mode.ShowArrow(ITutorialPopup::kUp, 10.0f, 10.0f);
    mode.Exit();
    game.Update(0.02f);
    EXPECT_EQ(script.closed, std::vector<std::string>{"LevelStart"});
}

TEST_F(TutorialModeTest, LeavingClosesTheItemUnlessItIsGone)
{
    Load(Layout());
    TutorialObject& item = Item(Pointing(300.0f, 300.0f));
    TutorialMode& mode = Enter(item);
    item.DisconnectAll();
    game.Update(0.02f); // the item is deleted
    mode.Exit();
    EXPECT_TRUE(script.closed.empty());
}
} // namespace
