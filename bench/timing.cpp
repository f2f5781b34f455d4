// Judging by event time, on the real-time path: a song plays on an SDL audio device (a real sound
// card, else SDL's dummy driver), mouse presses are pushed into SDL's event queue from another
// thread at known distances from the steps (-140 … +140 ms), and the frame loop's way of taking
// them (events after each 20 ms sleep, then the update) is followed. For each press the judged
// distance is compared with the injected one: by when the press happened (the judge's rule) and,
// in the same run, by the update that noticed it (the earlier rule).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "../tests/Platform/Audio/XmBuilder.h"
#include "Audio/MixerSoundManager.h"
#include "BenchSong.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/ClickJudge.h"
#include "Game/Play/MusicBeatClock.h"
#include "Platform/Audio/SdlAudioDevice.h"
#include "Platform/MonotonicClock.h"
#include "Platform/SdlNativeWindow.h"
#include "Platform/WindowEvent.h"

using testing_audio::XmBuilder;

namespace
{
// Tempo 125, speed 4: a row every 80 ms, a step (4 rows) every 320 ms.
constexpr double kStepMs = 320.0;
constexpr int kFirstStep = 3;

std::string Song(int orders)
{
    XmBuilder song;
    song.channels = 4;
    song.tempo = 125;
    song.speed = 4;
    const int tone = song.AddToneInstrument(32);
    const int pattern = song.AddPattern(64);
    song.FillNotes(pattern, tone);
    for (int i = 0; i < orders; ++i)
        song.orders.push_back(pattern);
    return song.Build();
}

struct Press
{
    double injectedMs = 0.0; // from its step, by where the song was heard when it was pushed
    bool pushed = false;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void Report(const char* name, const std::vector<double>& errors)
{
    std::printf("%s_median: %.3f ms\n", name, Median(errors));
    std::printf("%s_max: %.3f ms\n", name, *std::max_element(errors.begin(), errors.end()));
}
} // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0); // a real sound card when one is asked for
    const int stepMs =
        std::getenv("BENCH_TIMING_STEP_MS") ? std::max(1, std::atoi(std::getenv("BENCH_TIMING_STEP_MS"))) : 2;
    std::vector<int> offsets;
    for (int offset = -140; offset <= 140; offset += stepMs)
        offsets.push_back(offset);

    SdlNativeWindow window(true);
    window.Create("Zembrala timing", "zembrala", 800, 600);
    MonotonicClock ticks;
    MixerSoundManager sounds(ticks);
    std::unique_ptr<SdlAudioDevice> device;
    try
    {
        device = std::make_unique<SdlAudioDevice>(sounds.GetMixer());
    }
    catch (const std::exception& error)
    {
        std::printf("timing: skipped (%s)\n", error.what());
        return 0;
    }
    device->Pause();
    sounds.StartSoundWith(std::move(device));

    const int rows = (kFirstStep + static_cast<int>(offsets.size()) + 4) * 4;
    auto song = LoadSong(sounds, Song(rows / 64 + 1));
    MusicManager music(sounds);
    music.SetInputClock([] { return MonotonicSeconds(); });
    music.SetWindows(300);
    music.Prepare(MusicLevel{}, song.get(), false);
    music.Start();
    const MusicBeatClock clock(music);

    std::vector<Press> presses(offsets.size());
    std::mutex mutex;
    std::atomic<bool> stop{false};
    sounds.ResumeOutput();

    // Pushes each press when the song is heard at its moment.
    std::thread injector(
        [&]
        {
            for (size_t i = 0; i < offsets.size() && !stop; ++i)
            {
                const double target = (kFirstStep + static_cast<double>(i)) * kStepMs + offsets[i];
                for (;;)
                {
                    const double remaining = target - music.GetPositionSeconds() * 1000.0;
                    if (remaining <= 0.0 || stop)
                        break;
                    if (remaining > 3.0)
                        std::this_thread::sleep_for(
                            std::chrono::microseconds(static_cast<int>((remaining - 2.0) * 1000)));
                }
                SDL_Event event{};
                event.type = SDL_MOUSEBUTTONDOWN;
                event.button.button = SDL_BUTTON_LEFT;
                event.button.x = 400;
                event.button.y = 300;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    presses[i].injectedMs = music.GetPositionSeconds() * 1000.0 - (target - offsets[i]);
                    presses[i].pushed = true;
                }
                SDL_PushEvent(&event);
            }
        });

    // The frame loop: sleep to the next update, take the waiting events, update.
    std::vector<double> byTimeErrors;
    std::vector<double> byUpdateErrors;
    size_t taken = 0;
    size_t outsideWindow = 0;
    auto next = std::chrono::steady_clock::now();
    const auto deadline = next + std::chrono::milliseconds(static_cast<int>((rows / 4 + 8) * kStepMs));
    while (taken < offsets.size() && std::chrono::steady_clock::now() < deadline)
    {
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
        WindowEvent event;
        while (window.PollEvent(event))
        {
            if (event.type != WindowEvent::Type::ButtonDown)
                continue;
            const std::optional<double> byTime = ClickJudge::OffsetByTime(clock, clock.GetSongMsAt(event.seconds));
            const double byUpdate = ClickJudge::OffsetByUpdate(clock);
            double injected = 0.0;
            {
                std::lock_guard<std::mutex> lock(mutex);
                injected = presses[taken].injectedMs;
            }
            ++taken;
            // Taken before the update that opens its window: outside any window by the game's
            // rule (Horrible), whatever its distance.
            if (!clock.IsWindowOpen())
            {
                ++outsideWindow;
                continue;
            }
            if (!byTime)
                continue;
            byTimeErrors.push_back(std::fabs(*byTime - injected));
            byUpdateErrors.push_back(std::fabs(byUpdate - injected));
            if (std::getenv("BENCH_TIMING_DEBUG") != nullptr)
                std::fprintf(stderr, "injected %8.3f by time %8.3f by update %8.3f\n", injected, *byTime, byUpdate);
        }
        music.Update(0.02f);
    }
    stop = true;
    injector.join();
    sounds.PauseOutput();
    music.Stop();

    if (byTimeErrors.empty())
    {
        std::printf("timing: skipped (no press was judged)\n");
        return 0;
    }
    std::printf("presses_judged: %zu of %zu (%zu taken before their window opened)\n", byTimeErrors.size(),
                offsets.size(), outsideWindow);
    Report("judged_offset_error_by_event_time", byTimeErrors);
    Report("judged_offset_error_by_update (baseline)", byUpdateErrors);
    std::printf("error_ratio_median (by event time / by update): %.3f\n",
                Median(byTimeErrors) / std::max(1e-9, Median(byUpdateErrors)));
    return 0;
}
