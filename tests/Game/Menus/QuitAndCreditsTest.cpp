// The quit question and the credits on the built data.
#include "Game/Menus/CreditsMode.h"
#include "Game/Menus/QuitConfirmMode.h"

#include "../MenuScreenFixture.h"
#include "Framework/LookupText.h"
#include "Scene/TextSpriteNode.h"

namespace
{
using QuitConfirmModeTest = MenuScreenFixture;
using CreditsModeTest = MenuScreenFixture;

TEST_F(QuitConfirmModeTest, AsksInTheGamesWordsAndCancelGoesBack)
{
    PushScreenBelow();
    Push(std::make_unique<QuitConfirmMode>(Services()));
    auto* text = NodeAs<TextSpriteNode>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), LookupText("text.quit_confirm"));
    EXPECT_NE(text->GetText(), "text.quit_confirm");
    Click("button_cancel");
    Step();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(fixture->native->closePosts, 0);
}

TEST_F(QuitConfirmModeTest, OkClosesTheWindowAsTheUserWould)
{
    Push(std::make_unique<QuitConfirmMode>(Services()));
    Click("button_ok");
    EXPECT_EQ(fixture->native->closePosts, 1);
}

TEST_F(CreditsModeTest, PagesTurnWithinTheThreeAndTheirButtonsFollow)
{
    PushScreenBelow();
    Push(std::make_unique<CreditsMode>(Services()));
    auto* credits = TopAs<CreditsMode>();
    ASSERT_NE(credits, nullptr);
    const char* pages[] = {"Narvane", "quorvix", "partners"};
    // Clicks in order, and the page each leaves shown.
    const struct
    {
        const char* button;
        int page;
    } steps[] = {{nullptr, 0}, {"Previous", 0}, {"Next", 1}, {"Next", 2}, {"Next", 2}, {"Previous", 1}};
    for (const auto& step : steps)
    {
        if (step.button != nullptr)
            Click(step.button);
        EXPECT_EQ(credits->GetPage(), step.page) << (step.button ? step.button : "start");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Node(pages[i])->GetLocal().visible, i == step.page) << pages[i];
        EXPECT_EQ(IsEnabled(Node("Previous")), step.page != 0);
        EXPECT_EQ(IsEnabled(Node("Next")), step.page < 2);
    }
    Click("button_menu");
    Settle();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
}

TEST_F(CreditsModeTest, NameTheMakerAndTheLicences)
{
    Push(std::make_unique<CreditsMode>(Services()));
    std::string all;
    std::vector<SceneNode*> open{TopAs<CreditsMode>()->GetLayoutNode()};
    while (!open.empty())
    {
        SceneNode* node = open.back();
        open.pop_back();
        if (auto* text = dynamic_cast<TextSpriteNode*>(node))
            all += text->GetText() + "\n";
        for (SceneNode* child : node->GetChildren())
            open.push_back(child);
    }
    for (const char* words : {"Plovex", "SDL 2 - zlib licence", "FreeType", "Open Font Licence", "DejaVu"})
        EXPECT_NE(all.find(words), std::string::npos) << words;
}
} // namespace
