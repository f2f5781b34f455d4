// The sound card's buffer: what the mix costs per block, and how often the card runs dry when a
// shipped song plays through the real mixer on SDL's device while two busy threads load both
// cores. Underruns are the device's own count (UnderrunDetector); the output latency is the block
// the card gave. Auto goes through the sound manager as the game does: the manager is serviced
// every 20 ms, and the song stops for a moment every minute, as between two levels, which is when
// a grown Auto buffer is applied.
//   bench_underruns [SECONDS [auto|256|512|1024 ...]]   (default: 10 s at Auto and at 256)
// BENCH_UNDERRUNS_SECONDS sets the length as well; 600 is the long run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Audio/MixerSoundManager.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/OfflineAudioDevice.h"
#include "Platform/Audio/SdlAudioDevice.h"
#include "Platform/MonotonicClock.h"

namespace
{
const char* const kSong = "data/music/song_rooftop_fever.xm";

std::string ReadFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The song looped, and a short hit every 120 ms on top, as a player's steps sound.
struct Music
{
    AudioMixer& mixer;
    uint32_t song = 0;
    uint32_t hit = 0;

    Music(AudioMixer& mixer, const std::string& bytes) : mixer(mixer)
    {
        song = mixer.AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr));
        mixer.ChannelSetLoop(song, true);
        mixer.ChannelPlay(song, true);
        auto sound = std::make_shared<SampleData>();
        sound->frames.resize(2 * 4800);
        for (size_t i = 0; i < sound->frames.size(); ++i)
            sound->frames[i] = std::sin(float(i) * 0.03f) * 0.2f * (1.0f - float(i) / float(sound->frames.size()));
        hit = mixer.AddSample(sound, 8);
    }
    void Hit() { mixer.ChannelPlay(mixer.GetSampleChannel(hit), true); }
};

// Between the device and the mixer: the wall time of every mix.
class TimedRenderer : public IAudioRenderer
{
public:
    explicit TimedRenderer(AudioMixer& mixer) : mixer(mixer) { mixMs.reserve(1 << 20); }

    void Render(float* out, uint32_t frames, const AudioBlockTiming& timing) override
    {
        const auto start = AudioClock::now();
        mixer.Render(out, frames, timing);
        const double ms = std::chrono::duration<double, std::milli>(AudioClock::now() - start).count();
        std::lock_guard<std::mutex> lock(mutex);
        mixMs.push_back(ms);
    }
    void FramesHeard(uint64_t endFrame) override { mixer.FramesHeard(endFrame); }

    std::vector<double> Taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return mixMs;
    }

private:
    AudioMixer& mixer;
    std::mutex mutex;
    std::vector<double> mixMs;
};

double Percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(percent) / 100)];
}

double Mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0.0 : sum / double(values.size());
}

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) * 1e-6;
}

// The mixer's cost per block of each size, pulled as fast as it goes: processor time of this
// thread, so that other work on the machine does not count.
void MixCostPerBlock(const std::string& bytes)
{
    for (const uint32_t frames : {256u, 512u, 1024u})
    {
        AudioMixer mixer;
        Music music(mixer, bytes);
        OfflineAudioDevice device(mixer, frames);
        std::vector<double> costs;
        const int blocks = 30 * kAudioSampleRate / static_cast<int>(frames); // 30 s of audio
        for (int block = 0; block < blocks; ++block)
        {
            if (block % std::max(1, 5760 / static_cast<int>(frames)) == 0)
                music.Hit();
            const double start = ThreadCpuMs();
            device.RenderUpdate();
            costs.push_back(ThreadCpuMs() - start);
        }
        const double lasts = frames * 1000.0 / kAudioSampleRate;
        std::printf("mix_cost_%u_mean: %.3f ms\n", frames, Mean(costs));
        std::printf("mix_cost_%u_p99: %.3f ms\n", frames, Percentile(costs, 99));
        std::printf("block_%u_lasts (peer): %.3f ms\n", frames, lasts);
    }
}

// Two threads that never sleep, at normal priority: the load the card must survive.
class CpuHog
{
public:
    CpuHog()
    {
        for (int i = 0; i < 2; ++i)
            threads.emplace_back(
                [this]
                {
                    volatile uint64_t spin = 0;
                    while (!stop.load(std::memory_order_relaxed))
                        spin = spin + 1;
                });
    }
    ~CpuHog()
    {
        stop = true;
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
};

void PlayUnderLoad(const std::string& bytes, uint32_t choice, double seconds)
{
    const std::string tag = choice == 0 ? "auto" : std::to_string(choice);
    const uint32_t wanted = choice == 0 ? kAutoBufferFrames : choice;
    AudioMixer mixer;
    TimedRenderer renderer(mixer);
    Music music(mixer, bytes);
    std::unique_ptr<SdlAudioDevice> device;
    try
    {
        device = std::make_unique<SdlAudioDevice>(renderer, wanted);
    }
    catch (const std::exception& error)
    {
        std::printf("underruns_%s: skipped (%s)\n", tag.c_str(), error.what());
        return;
    }
    mixer.SetRealTimeDelivery(true);
    {
        CpuHog hog;
        const auto end = AudioClock::now() +
                         std::chrono::duration_cast<AudioClock::duration>(std::chrono::duration<double>(seconds));
        while (AudioClock::now() < end)
        {
            music.Hit();
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
        }
    }
    const uint64_t underruns = device->GetUnderrunCount();
    const uint32_t given = device->GetBufferFrames();
    const std::string driver = device->GetDriverName();
    device.reset();
    mixer.SetRealTimeDelivery(false);
    const std::vector<double> mixes = renderer.Taken();
    const double minutes = seconds / 60.0;
    std::printf("underruns_%s: %llu underruns in %.0f s (driver %s)\n", tag.c_str(),
                static_cast<unsigned long long>(underruns), seconds, driver.c_str());
    std::printf("underruns_per_minute_%s: %.2f per minute\n", tag.c_str(), double(underruns) / minutes);
    std::printf("output_latency_%s: %.1f ms (%u frames given, %u asked for)\n", tag.c_str(),
                given * 1000.0 / kAudioSampleRate, given, wanted);
    std::printf("loaded_mix_%s_p99: %.3f ms\n", tag.c_str(), Percentile(mixes, 99));
    std::printf("loaded_mix_%s_max: %.3f ms\n", tag.c_str(),
                mixes.empty() ? 0.0 : *std::max_element(mixes.begin(), mixes.end()));
}
// Auto as the game runs it: the sound manager opens the card, grows the buffer when it keeps
// running dry, and reopens the card while no song plays.
void PlayAutoUnderLoad(const std::string& bytes, double seconds)
{
    MonotonicClock ticks;
    MixerSoundManager sounds(ticks);
    try
    {
        sounds.StartSound(MixerSoundManager::Output::Device);
    }
    catch (const std::exception& error)
    {
        std::printf("underruns_auto: skipped (%s)\n", error.what());
        return;
    }
    const uint32_t opened = sounds.GetDeviceBufferFrames();
    {
        Music music(sounds.GetMixer(), bytes);
        CpuHog hog;
        const auto start = AudioClock::now();
        const auto end =
            start + std::chrono::duration_cast<AudioClock::duration>(std::chrono::duration<double>(seconds));
        auto nextBreak = start + std::chrono::minutes(1);
        int tick = 0;
        while (AudioClock::now() < end)
        {
            if (AudioClock::now() >= nextBreak)
            {
                sounds.GetMixer().StopAll();
                sounds.ServiceOutput();
                sounds.GetMixer().ChannelPlay(music.song, true);
                nextBreak += std::chrono::minutes(1);
            }
            if (++tick % 6 == 0)
                music.Hit();
            sounds.ServiceOutput();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const uint64_t underruns = sounds.GetUnderrunCount();
    const uint32_t given = sounds.GetDeviceBufferFrames();
    sounds.ShutdownSound();
    std::printf("underruns_auto: %llu underruns in %.0f s (opened with %u frames, %u at the end)\n",
                static_cast<unsigned long long>(underruns), seconds, opened, given);
    std::printf("underruns_per_minute_auto: %.2f per minute\n", double(underruns) / (seconds / 60.0));
    std::printf("output_latency_auto: %.1f ms (%u frames at the end)\n", given * 1000.0 / kAudioSampleRate, given);
}
} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0); // a real sound card when one is asked for, else SDL's timer driver
    double seconds = 10.0;
    if (const char* env = std::getenv("BENCH_UNDERRUNS_SECONDS"))
        seconds = std::atof(env);
    if (argc > 1)
        seconds = std::atof(argv[1]);
    std::vector<uint32_t> choices;
    for (int i = 2; i < argc; ++i)
        choices.push_back(std::string(argv[i]) == "auto" ? 0u : static_cast<uint32_t>(std::atoi(argv[i])));
    if (choices.empty())
        choices = {0u, 256u};
    const std::string bytes = ReadFile(kSong);
    if (bytes.empty() || seconds <= 0.0)
    {
        std::printf("underruns_auto: skipped (no %s here, or no length)\n", kSong);
        return 0;
    }
    if (argc <= 2)
        MixCostPerBlock(bytes);
    for (const uint32_t choice : choices)
        if (choice == 0)
            PlayAutoUnderLoad(bytes, seconds);
        else
            PlayUnderLoad(bytes, choice, seconds);
    return 0;
}
