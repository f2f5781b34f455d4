// The window's display setting follows the current player: read from the profile folder, and
// saved there by a switch of the user.
#include "WindowFakes.h"

#include "Framework/WindowModeFile.h"
#include "Platform/TempTree.h"
#include "Platform/VirtualKeys.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// A Return key-down marked as a system key, the combination the window answers by switching its
// mode.
WindowEvent AltEnter()
{
    WindowEvent event;
    event.type = WindowEvent::Type::KeyDown;
    event.key = VirtualKey::Return;
    event.systemKey = true;
    return event;
}

class WindowProfileTest : public ::testing::Test
{
protected:
    WindowFixture fixture;
    // Two separate temporary folders, used as the roots of two profiles.
    TempTree profile;
    TempTree other;
};
} // namespace

// With false the setting is only read: the mode becomes 1 but nothing is opened.
TEST_F(WindowProfileTest, TheSettingIsReadAtStartWithoutSwitching)
{
    WindowModeFile::Write(profile.Root(), 1);
    fixture.window->OnProfileChanged(profile.Root(), false);
    EXPECT_EQ(fixture.window->GetWindowMode(), 1);
    EXPECT_TRUE(fixture.display.log.empty()) << "the display opens later, in Show";
}

// Both a missing file and a value the window does not accept leave the mode at 0, even after it
// was set to 1.
TEST_F(WindowProfileTest, AProfileWithoutTheFileOrWithAStrangeValueIsWindowed)
{
    fixture.window->SetWindowMode(1);
    fixture.window->OnProfileChanged(profile.Root(), false);
    EXPECT_EQ(fixture.window->GetWindowMode(), 0);
    profile.Write("Kestrum_Window.uad", std::string("\x07\0\0\0", 4));
    fixture.window->SetWindowMode(1);
    fixture.window->OnProfileChanged(profile.Root(), false);
    EXPECT_EQ(fixture.window->GetWindowMode(), 0);
    // A one-byte file is still read: the missing bytes count as zero, so Read returns 1.
    profile.Write("Kestrum_Window.uad", std::string("\x01", 1));
    EXPECT_EQ(WindowModeFile::Read(profile.Root()), 1) << "a short file reads as zero-filled";
}

// Each switch writes the new mode as four bytes into the current profile's file, first for full
// screen and then all zeros on the way back.
TEST_F(WindowProfileTest, AltEnterSavesTheModeInTheCurrentProfile)
{
    fixture.window->OnProfileChanged(profile.Root(), false);
    fixture.window->SetDisplayMode(0);
    fixture.window->HandleMessage(AltEnter());
    EXPECT_EQ(profile.Read("Kestrum_Window.uad"), std::string("\x01\0\0\0", 4));
    fixture.window->HandleMessage(AltEnter());
    EXPECT_EQ(profile.Read("Kestrum_Window.uad"), std::string(4, '\0'));
}

// No profile was set, so the switch still happens but the folder stays empty.
TEST_F(WindowProfileTest, WithoutAProfileNothingIsSaved)
{
    fixture.window->SetDisplayMode(0);
    fixture.window->HandleMessage(AltEnter());
    EXPECT_EQ(fixture.window->GetWindowMode(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(profile.Root()));
}

// "other" has no file, so its setting is 0, the same as the current mode, and the switch opens
// nothing. The profile holding 1 differs, so selecting it reopens the display in full screen.
TEST_F(WindowProfileTest, ASelectionSwitchesOnlyWhenTheSettingDiffers)
{
    fixture.window->OnProfileChanged(profile.Root(), false);
    fixture.window->SetDisplayMode(0);
    fixture.display.log.clear();
    fixture.window->OnProfileChanged(other.Root(), true);
    EXPECT_TRUE(fixture.display.log.empty());
    WindowModeFile::Write(profile.Root(), 1);
    fixture.window->OnProfileChanged(profile.Root(), true);
    EXPECT_EQ(fixture.window->GetWindowMode(), 1);
    ASSERT_FALSE(fixture.display.log.empty());
    EXPECT_EQ(fixture.display.log.back(), "open 3D full");
}

TEST_F(WindowProfileTest, AFailedSaveIsLoggedAndTheSwitchStands)
{
    // A directory where the file should be makes the save fail.
    std::filesystem::create_directories(profile.Path("Kestrum_Window.uad/x"));
    fixture.window->OnProfileChanged(profile.Root(), false);
    fixture.window->SetDisplayMode(0);
    LogCapture log;
    fixture.window->HandleMessage(AltEnter());
    EXPECT_EQ(fixture.window->GetWindowMode(), 1);
    // The message must contain the file's full path after its prefix.
    EXPECT_NE(log.Text().find("Could not save the window mode: Replacing \"" + profile.Path("Kestrum_Window.uad")),
              std::string::npos)
        << log.Text();
}
