// The options dialog on the built data: it shows the saved settings, volumes change at once,
// Cancel gives every sound setting back (the saved file byte for byte), OK keeps them and
// switches the display only when its box changed.
#include "Game/Menus/OptionsMode.h"

#include "../MenuScreenFixture.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ResourceManager.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/PlayOptions/PlayOptionsMode.h"
#include "Game/Progress/ProgressTestSupport.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Graphics/Font.h"
#include "Scene/CheckBoxNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SliderNode.h"
#include "Scene/TextSpriteNode.h"

#include <filesystem>

namespace
{
// The mixer is one shared instance, so SetUp points it at the test's directory with a known saved
// setting, and TearDown gives back its directory, its settings and the current comfort settings.
class OptionsModeTest : public MenuScreenFixture
{
protected:
    void SetUp() override
    {
        MenuScreenFixture::SetUp();
        // If the base fixture skipped for lack of built data, the mixer is left untouched.
        if (IsSkipped())
            return;
        sound.SetProfileDirectory(user.Root());
        // A player's saved choice: effects quiet and muted, music loud and muted.
        SoundSettings saved;
        saved.effectsVolume = 0.25f;
        saved.effectsMuted = true;
        saved.musicVolume = 0.75f;
        saved.musicMuted = true;
        saved.Save(user.Root());
        // Saving first and then loading makes the mixer hold exactly what the file holds when the
        // dialog opens.
        sound.LoadSoundSettings();
        // These bytes are what the Cancel test expects the file to contain again.
        before = ReadBytes(SettingsFile());
    }
    void TearDown() override
    {
        Comfort::SetCurrent(ComfortSettings{});
        sound.SetProfileDirectory("");
        sound.GetSettings() = SoundSettings{};
        ClearScreens();
        MenuScreenFixture::TearDown();
    }

    std::string SettingsFile() const { return user.Root() + "/" + SoundSettings::kFileName; }
    // The value is set on the node before the slider's message is sent, so the dialog reads the
    // new value when it handles the message.
    void MoveSlider(const char* name, float value)
    {
        auto* slider = NodeAs<SliderNode>(name);
        ASSERT_NE(slider, nullptr) << name;
        slider->SetValue(value, false);
        Send(name, "SliderValueChange");
    }
    void Toggle(const char* name)
    {
        auto* box = NodeAs<CheckBoxNode>(name);
        ASSERT_NE(box, nullptr) << name;
        // The box is flipped before CheckBoxClick is sent, so the dialog sees the new state.
        box->SetChecked(!box->IsChecked());
        Send(name, "CheckBoxClick");
    }

    MixerSoundManager& sound = MixerSoundManager::Instance();
    std::string before;
};

TEST_F(OptionsModeTest, TheControlsShowTheSavedSettings)
{
    // Each control starts from what SetUp saved: both mute boxes checked and the sliders at 0.25
    // and 0.75, within 0.01.
    Push(std::make_unique<OptionsMode>(Services()));
    EXPECT_FALSE(NodeAs<CheckBoxNode>("FullScreen")->IsChecked());
    EXPECT_TRUE(NodeAs<CheckBoxNode>("MuteSound")->IsChecked());
    EXPECT_TRUE(NodeAs<CheckBoxNode>("MuteMusic")->IsChecked());
    EXPECT_NEAR(NodeAs<SliderNode>("Sound")->GetValue(), 0.25f, 0.01f);
    EXPECT_NEAR(NodeAs<SliderNode>("Music")->GetValue(), 0.75f, 0.01f);
    // Muted effects have nothing to set.
    EXPECT_FALSE(IsEnabled(Node("Sound")));
    // Music is muted too, yet its slider stays enabled, so only the effects slider follows its
    // mute box.
    EXPECT_TRUE(IsEnabled(Node("Music")));
}

TEST_F(OptionsModeTest, ChangesApplyAtOnceAndCancelGivesEverythingBack)
{
    PushScreenBelow();
    Push(std::make_unique<OptionsMode>(Services()));
    // Unmuting reaches the mixer before any OK and enables the effects slider.
    Toggle("MuteSound");
    EXPECT_FALSE(sound.GetSettings().effectsMuted);
    EXPECT_TRUE(IsEnabled(Node("Sound")));
    MoveSlider("Sound", 0.9f);
    MoveSlider("Music", 0.1f);
    Toggle("MuteMusic");
    EXPECT_NEAR(sound.GetSettings().effectsVolume, 0.9f, 0.01f);
    EXPECT_NEAR(sound.GetSettings().musicVolume, 0.1f, 0.01f);
    EXPECT_FALSE(sound.GetSettings().musicMuted);
    // Saved as they change.
    EXPECT_NE(ReadBytes(SettingsFile()), before);
    // Cancel must put back the file and all four mixer values that SetUp saved.
    Click("button_cancel");
    Step();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(ReadBytes(SettingsFile()), before);
    EXPECT_FLOAT_EQ(sound.GetSettings().effectsVolume, 0.25f);
    EXPECT_FLOAT_EQ(sound.GetSettings().musicVolume, 0.75f);
    EXPECT_TRUE(sound.GetSettings().effectsMuted);
    EXPECT_TRUE(sound.GetSettings().musicMuted);
}

TEST_F(OptionsModeTest, OkKeepsTheChangesAndLeavesAnUnchangedDisplayAlone)
{
    PushScreenBelow();
    Push(std::make_unique<OptionsMode>(Services()));
    // The count is taken after the dialog is pushed, so any further opening can only come from OK.
    const int opened = fixture->display.opened;
    Toggle("MuteSound");
    MoveSlider("Sound", 0.5f);
    MoveSlider("Music", 0.5f);
    Click("button_ok");
    Step();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
    EXPECT_EQ(fixture->display.opened, opened);
    // Reading the file back shows what OK kept: effects unmuted at 0.5, and music at 0.5 but still
    // muted because its box was never toggled.
    const SoundSettings saved = SoundSettings::Load(user.Root());
    EXPECT_FALSE(saved.effectsMuted);
    EXPECT_NEAR(saved.effectsVolume, 0.5f, 0.01f);
    EXPECT_NEAR(saved.musicVolume, 0.5f, 0.01f);
    EXPECT_TRUE(saved.musicMuted);
}

TEST_F(OptionsModeTest, OkWithTheFullScreenBoxChangedSwitchesTheDisplay)
{
    Push(std::make_unique<OptionsMode>(Services()));
    const int opened = fixture->display.opened;
    Toggle("FullScreen");
    Click("button_ok");
    Step();
    EXPECT_GT(fixture->display.opened, opened);
    EXPECT_EQ(fixture->window->GetWindowMode(), 1);
}
TEST_F(OptionsModeTest, TimingOpensThePlaySettingsAndLeavesTheFontsBelowLoaded)
{
    // The play-settings opener is registered so the timing button has a screen to open; its clock
    // always returns 0.
    RegisterScreen(ScreenNames::kPlayOptions,
                   [this](MainMenuMode*)
                   {
                       return std::make_unique<PlayOptionsMode>(data->GetResources(), fixture->window, nullptr,
                                                                user.Root(), [] { return 0.0; });
                   });
    Push(std::make_unique<OptionsMode>(Services()));
    auto* label = NodeAs<TextSpriteNode>("text_sound");
    ASSERT_NE(label, nullptr);
    ResourceManager& resources = ResourceManager::Instance();
    // The font resource and the label's font are taken before the next screen opens, so the checks
    // below can tell whether opening it loaded the shared font again.
    const auto font = resources.Find(Name("font_ui"));
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(label->GetFont(), resources.GetObject<Graphics::Font>(Name("font_ui")));

    Click("button_more");
    Step();
    EXPECT_NE(dynamic_cast<PlayOptionsMode*>(Top()), nullptr);
    // The options dialog stays underneath the play settings, two modes in all.
    EXPECT_EQ(ModeCount(), 2u);
    // The options stay underneath and are drawn with the font their labels were made with.
    EXPECT_EQ(resources.Find(Name("font_ui")), font) << "the shared fonts were loaded again";
    EXPECT_EQ(label->GetFont(), resources.GetObject<Graphics::Font>(Name("font_ui")));
}

TEST_F(OptionsModeTest, OkKeepsTheComfortSettingsInTheProfileAndCancelLeavesThemAlone)
{
    // A created and selected profile gives the comfort settings a directory to be saved in.
    ASSERT_TRUE(Accounts().Initialise(user.Root()));
    ASSERT_NE(Accounts().Create("Mo", 1), nullptr);
    Accounts().Select("Mo");
    const std::string profile = Accounts().CurrentDirectory();
    ASSERT_FALSE(profile.empty());
    // Flips both comfort boxes and selects the 125 percent text size on the open dialog, sending
    // each control's message.
    const auto choose = [this]
    {
        Toggle("ReducedFlashing");
        Toggle("ReducedMotion");
        auto* size = NodeAs<RadioButtonNode>("TextSize125");
        ASSERT_NE(size, nullptr);
        size->SetChecked(true);
        Send("TextSize125", "RadioButtonClick");
    };

    PushScreenBelow();
    Push(std::make_unique<OptionsMode>(Services()));
    // A new profile starts at 100 percent text size.
    EXPECT_TRUE(NodeAs<RadioButtonNode>("TextSize100")->IsChecked());
    choose();
    Click("button_cancel");
    Step();
    // After Cancel, both the profile file and the current comfort settings still equal the
    // defaults.
    EXPECT_EQ(ComfortSettings::Load(profile), ComfortSettings{});
    EXPECT_EQ(Comfort::Current(), ComfortSettings{});

    // The dialog reopens over the same screen below, and the same choices are made again, this
    // time kept with OK.
    Push(std::make_unique<OptionsMode>(Services()));
    choose();
    Click("button_ok");
    Step();
    ComfortSettings wanted;
    wanted.reducedFlashing = true;
    wanted.reducedMotion = true;
    wanted.textSizePercent = 125;
    EXPECT_EQ(ComfortSettings::Load(profile), wanted);
    EXPECT_EQ(Comfort::Current(), wanted);

    // Shown again as kept.
    Push(std::make_unique<OptionsMode>(Services()));
    // Reopened, the dialog reads the kept settings back into its controls.
    EXPECT_TRUE(NodeAs<CheckBoxNode>("ReducedFlashing")->IsChecked());
    EXPECT_TRUE(NodeAs<CheckBoxNode>("ReducedMotion")->IsChecked());
    EXPECT_TRUE(NodeAs<RadioButtonNode>("TextSize125")->IsChecked());
    EXPECT_FALSE(NodeAs<RadioButtonNode>("TextSize100")->IsChecked());
}
} // namespace
