// The pause menu on the built data, over a stand-in for the paused level: it opens on resources
// nobody loaded for it (a level started from the command line), and Escape or RESUME closes it.
#include "Game/Results/InGameMenuMode.h"
#include "Framework/LookupText.h"
#include "Game/Results/InGameQuitConfirmMode.h"
#include "Scene/TextSpriteNode.h"

#include "../MenuScreenFixture.h"
#include "Platform/VirtualKeys.h"

namespace
{
class InGameMenuModeTest : public MenuScreenFixture
{
protected:
    void SetUp() override
    {
        MenuScreenFixture::SetUp();
        if (IsSkipped())
            return;
        Push(std::make_unique<RecordingMode>("level", fixture->log));
        Push(std::make_unique<InGameMenuMode>(Services()));
        Step();
    }
    void PressKey(int key)
    {
        WindowEvent event;
        event.type = WindowEvent::Type::KeyDown;
        event.key = key;
        fixture->window->HandleMessage(event);
        event.type = WindowEvent::Type::KeyUp;
        fixture->window->HandleMessage(event);
    }
};

TEST_F(InGameMenuModeTest, OpensOnResourcesNobodyLoadedForIt)
{
    ASSERT_EQ(ModeCount(), 2u);
    EXPECT_NE(TopAs<InGameMenuMode>(), nullptr);
    for (const char* button : {"button_resume", "button_options", "button_menu", "button_quit", "button_trophy"})
        EXPECT_NE(Node(button), nullptr) << button;
}

TEST_F(InGameMenuModeTest, EscapeOrResumeClosesItOverTheLevel)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Escape", [this] { PressKey(VirtualKey::Escape); }},
        {"RESUME", [this] { Click("button_resume"); }},
    };
    for (const auto& [way, resume] : ways)
    {
        SCOPED_TRACE(way);
        if (TopAs<InGameMenuMode>() == nullptr)
            Push(std::make_unique<InGameMenuMode>(Services()));
        ASSERT_EQ(ModeCount(), 2u);
        resume();
        // A second press reaches nothing: the menu is leaving, and the level stays.
        PressKey(VirtualKey::Escape);
        Step();
        ASSERT_EQ(ModeCount(), 1u);
        EXPECT_NE(dynamic_cast<RecordingMode*>(Top()), nullptr);
    }
}
TEST_F(InGameMenuModeTest, MainMenuAsksWhetherToLeaveTheLevel)
{
    Click("button_menu");
    Step();
    ASSERT_NE(TopAs<InGameQuitConfirmMode>(), nullptr);
    auto* text = NodeAs<TextSpriteNode>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), LookupText(InGameQuitConfirmMode::kQuestion));
    EXPECT_EQ(text->GetText(), "Leave this level for the main menu?");
}
} // namespace
