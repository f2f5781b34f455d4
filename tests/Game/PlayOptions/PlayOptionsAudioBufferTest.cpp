// The audio buffer on the play settings screen: its line and the output line under it, the A key,
// and clicks on the line itself on the built data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../MenuScreenFixture.h"
#include "Audio/MixerSoundManager.h"
#include "Game/PlayOptions/PlayOptionsMode.h"
#include "Game/Timing/PlaySettingsPanel.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"
#include "Platform/VirtualKeys.h"

namespace
{
// The screen is built with no window and a clock that always returns 0. A null sounds pointer
// stands for a run without a sound card.
std::unique_ptr<PlayOptionsMode> Screen(MixerSoundManager* sounds, const std::string& directory)
{
    return std::make_unique<PlayOptionsMode>(ResourceManager::Instance(), nullptr, sounds, directory,
                                             [] { return 0.0; });
}

TEST(PlayOptionsAudioBuffer, WithoutSoundTheLinesSaySoAndTheKeyChangesNothing)
{
    auto screen = Screen(nullptr, "");
    std::vector<std::string> lines = screen->GetLines();
    ASSERT_GT(lines.size(), PlayOptionsMode::kAudioBufferLine + 1);
    EXPECT_EQ(lines[PlayOptionsMode::kAudioBufferLine],
              "Audio buffer: Auto   (A or click: Auto / 256 / 512 / 1024 frames)");
    EXPECT_EQ(lines[PlayOptionsMode::kAudioBufferLine + 1], "Output latency: no sound card in this run   Underruns: 0");
    screen->KeyDown('A');
    lines = screen->GetLines();
    // rfind(prefix, 0) == 0 is a starts-with check, so the hint text after the choice does not
    // matter here.
    EXPECT_EQ(lines[PlayOptionsMode::kAudioBufferLine].rfind("Audio buffer: Auto", 0), 0u);
    EXPECT_EQ(lines.back(), "No sound in this run: the audio buffer stays as it is");
}

TEST(PlayOptionsAudioBuffer, TheKeyStepsThroughTheChoicesAndAScreenOpenedLaterShowsTheChoice)
{
    TempTree profile;
    SteppedClock clock;
    MixerSoundManager sounds(clock);
    sounds.SetProfileDirectory(profile.Root());
    sounds.StartSound(MixerSoundManager::Output::Offline);
    auto screen = Screen(&sounds, profile.Root());
    // Each press steps from Auto through 256, 512 and 1024, then wraps to Auto and on to 256.
    for (const char* name : {"256 frames", "512 frames", "1024 frames", "Auto", "256 frames"})
    {
        screen->KeyDown('A');
        EXPECT_EQ(screen->GetLines()[PlayOptionsMode::kAudioBufferLine],
                  std::string("Audio buffer: ") + name + "   (A or click: Auto / 256 / 512 / 1024 frames)");
    }
    screen.reset();
    // The screen is destroyed before a new one is opened, so the 256 must come from the profile
    // directory. SoundSettings::Load then confirms that the file holds it.
    EXPECT_EQ(Screen(&sounds, profile.Root())
                  ->GetLines()[PlayOptionsMode::kAudioBufferLine]
                  .rfind("Audio buffer: 256 frames", 0),
              0u);
    EXPECT_EQ(SoundSettings::Load(profile.Root()).bufferFrames, 256u);
    sounds.ShutdownSound();
}

TEST(PlayOptionsAudioBuffer, OnTheCardTheOutputLineShowsTheLatencyItGave)
{
    // The dummy SDL driver lets real device output start without hardware. If that still throws,
    // the test is skipped instead of failing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempTree profile;
    SteppedClock clock;
    MixerSoundManager sounds(clock);
    sounds.SetProfileDirectory(profile.Root());
    try
    {
        sounds.StartSound(MixerSoundManager::Output::Device);
    }
    catch (const std::exception& error)
    {
        GTEST_SKIP() << "no dummy audio driver: " << error.what();
    }
    auto screen = Screen(&sounds, profile.Root());
    const auto output = [&] { return screen->GetLines()[PlayOptionsMode::kAudioBufferLine + 1]; };
    char expected[64];
    // At 48 kHz one millisecond is 48 frames, so the expected latency is the auto buffer size
    // divided by 48.
    std::snprintf(expected, sizeof expected, "Output latency: %.1f ms   Underruns: ", kAutoBufferFrames / 48.0);
    EXPECT_EQ(output().rfind(expected, 0), 0u) << output();
    screen->KeyDown('A');
    // The expected values follow the same rule: 256 / 48 = 5.33 shows as 5.3, 512 gives 10.7 and
    // 1024 gives 21.3.
    EXPECT_EQ(output().rfind("Output latency: 5.3 ms   Underruns: ", 0), 0u) << output();
    screen->KeyDown('A');
    EXPECT_EQ(output().rfind("Output latency: 10.7 ms   Underruns: ", 0), 0u) << output();
    screen->KeyDown('A');
    EXPECT_EQ(output().rfind("Output latency: 21.3 ms   Underruns: ", 0), 0u) << output();

    // While a song plays the card stays as it is, and the line says when the new size comes.
    const std::string bytes = testing_audio::XmBuilder::Song({64}, {0});
    const uint32_t music = sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
    sounds.GetMixer().ChannelSetLoop(music, true);
    sounds.GetMixer().ChannelPlay(music, true);
    // This fourth press selects Auto again, but the looping song keeps the card at 1024 frames.
    // The line says so.
    screen->KeyDown('A');
    EXPECT_EQ(output().rfind("Output latency: 21.3 ms, the new buffer once the music stops   Underruns: ", 0), 0u)
        << output();
    sounds.GetMixer().ChannelStop(music);
    // Once the music has stopped, servicing the output applies the pending size. The line then
    // shows the Auto latency again. substr(16) removes the 16-character "Output latency: " prefix
    // so it is not repeated.
    sounds.ServiceOutput();
    EXPECT_EQ(output().rfind("Output latency: " + std::string(expected).substr(16), 0), 0u) << output();
    screen.reset();
    sounds.ShutdownSound();
}

class PlayOptionsAudioBufferClicks : public MenuScreenFixture
{
protected:
    // A mouse move, button down and button up are sent at the same point, truncated to whole
    // pixels.
    void ClickAt(const Vector2f& point)
    {
        for (const auto type :
             {WindowEvent::Type::MouseMove, WindowEvent::Type::ButtonDown, WindowEvent::Type::ButtonUp})
        {
            WindowEvent event;
            event.type = type;
            event.x = static_cast<int>(point.x);
            event.y = static_cast<int>(point.y);
            fixture->window->HandleMessage(event);
        }
    }
};

TEST_F(PlayOptionsAudioBufferClicks, TwoQuickClicksOnTheLineStepTwiceAndTheChoiceOutlivesTheScreen)
{
    SteppedClock clock;
    MixerSoundManager sounds(clock);
    sounds.SetProfileDirectory(user.Root());
    sounds.StartSound(MixerSoundManager::Output::Offline);
    PushScreenBelow();
    Push(std::make_unique<PlayOptionsMode>(data->GetResources(), fixture->window, &sounds, user.Root(),
                                           [] { return 0.0; }));
    const Rectf line = PlaySettingsPanel::LineRect(PlayOptionsMode::kAudioBufferLine);
    // The click lands in the middle of the audio buffer line's rectangle.
    const Vector2f centre{line.x + line.width / 2, line.y + line.height / 2};
    Step();
    ClickAt(centre);
    ClickAt(centre); // before the screen updates again
    Step();
    // Two clicks step Auto → 256 → 512, so neither click was lost before the screen updated.
    EXPECT_EQ(sounds.GetSettings().bufferFrames, 512u);
    // A click beside the line is no click on it.
    ClickAt({centre.x, line.y + line.height + 6.0f});
    Step();
    EXPECT_EQ(sounds.GetSettings().bufferFrames, 512u);

    Key(VirtualKey::Escape);
    Step();
    ASSERT_TRUE(IsBackOnTheScreenBelow());
    Push(std::make_unique<PlayOptionsMode>(data->GetResources(), fixture->window, &sounds, user.Root(),
                                           [] { return 0.0; }));
    EXPECT_EQ(
        TopAs<PlayOptionsMode>()->GetLines()[PlayOptionsMode::kAudioBufferLine].rfind("Audio buffer: 512 frames", 0),
        0u);
    fixture.reset(); // the screens go before the sound manager they use
    sounds.ShutdownSound();
}
} // namespace
