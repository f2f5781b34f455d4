// The audio layer's two targets:
//  (a) on a real-time run, a step reaches the music clock when its row is heard: the gap between
//      the two, against the gap a delivery at mixing time would give;
//  (b) the mixer playing one module and 16 effect voices, against libopenmpt rendering the same
//      module alone: processor time in the same run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <libopenmpt/libopenmpt.hpp>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/Platform/Audio/XmBuilder.h"
#include "Audio/MixerSoundManager.h"
#include "BenchSong.h"
#include "Game/Music/MusicManager.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/OfflineAudioDevice.h"
#include "Platform/Audio/SdlAudioDevice.h"
#include "Platform/MonotonicClock.h"

using testing_audio::XmBuilder;

namespace
{
// A song with notes on every channel of every row, long enough for the whole run.
std::string BenchSong(int tempo, int speed, int orders)
{
    XmBuilder song;
    song.channels = 8;
    song.tempo = tempo;
    song.speed = speed;
    const int low = song.AddToneInstrument(64);
    const int high = song.AddToneInstrument(24);
    const int a = song.AddPattern(64);
    const int b = song.AddPattern(64);
    song.FillNotes(a, low);
    song.FillNotes(b, high, 2);
    for (int i = 0; i < orders; ++i)
        song.orders.push_back(i % 2 == 0 ? a : b);
    return song.Build();
}

// Sits between the device and the mixer and remembers when each block was asked for.
class TimedRenderer : public IAudioRenderer
{
public:
    struct Block
    {
        uint64_t firstFrame;
        uint32_t frames;
        AudioClock::time_point askedAt;
    };

    explicit TimedRenderer(AudioMixer& mixer) : mixer(mixer) {}

    void Render(float* out, uint32_t frames, const AudioBlockTiming& timing) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back(Block{timing.firstFrame, frames, AudioClock::now()});
        }
        mixer.Render(out, frames, timing);
    }
    void FramesHeard(uint64_t endFrame) override { mixer.FramesHeard(endFrame); }

    std::vector<Block> Blocks()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return blocks;
    }

private:
    AudioMixer& mixer;
    std::mutex mutex;
    std::vector<Block> blocks;
};

double Ms(AudioClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Where libopenmpt itself begins each row of the song at a tempo factor, reading one frame at a
// time: frames from the song's start. The measure the clock's steps are held to.
std::vector<uint64_t> RowStarts(const std::string& bytes, double tempoFactor, int rows)
{
    openmpt::module module(bytes.data(), bytes.size());
    module.ctl_set_floatingpoint("play.tempo_factor", tempoFactor);
    std::vector<uint64_t> starts;
    float frame[2];
    int lastRow = -1;
    int lastOrder = -1;
    for (uint64_t done = 0; static_cast<int>(starts.size()) < rows; ++done)
    {
        if (module.read_interleaved_stereo(kAudioSampleRate, 1, frame) == 0)
            break;
        if (module.get_current_row() != lastRow || module.get_current_order() != lastOrder)
        {
            lastRow = module.get_current_row();
            lastOrder = module.get_current_order();
            starts.push_back(done);
        }
    }
    return starts;
}

// speedPercent: the practice pace the song plays at (100 as written); the names of the figures
// carry it when it is not 100.
void StepGap(int speedPercent = 100)
{
    const std::string suffix = speedPercent == 100 ? "" : "_at_" + std::to_string(speedPercent);
    const char* tag = suffix.c_str();
    setenv("SDL_AUDIODRIVER", "dummy", 0); // a real sound card when one is asked for, else SDL's timer driver
    MonotonicClock ticks;
    MixerSoundManager sounds(ticks);
    TimedRenderer renderer(sounds.GetMixer());
    std::unique_ptr<SdlAudioDevice> device;
    try
    {
        device = std::make_unique<SdlAudioDevice>(renderer);
    }
    catch (const std::exception& error)
    {
        std::printf("step_heard_gap%s: skipped (%s)\n", tag, error.what());
        return;
    }
    const uint32_t bufferFrames = device->GetBufferFrames();
    device->Pause();
    sounds.StartSoundWith(std::move(device));

    // Tempo 250, speed 2: a row every 960 frames as written, a step (4 rows) every 80 ms.
    const std::string bytes = BenchSong(250, 2, 16);
    const std::vector<uint64_t> rowStarts = RowStarts(bytes, speedPercent / 100.0, 16 * 64);
    auto song = LoadSong(sounds, bytes);
    MusicManager clock(sounds);
    MusicLevel level;
    level.tempoFactor = speedPercent / 100.0;
    clock.Prepare(level, song.get(), false);
    clock.Start();

    // Called right after the clock's own row sync, in the same delivery.
    std::mutex mutex;
    std::vector<std::pair<int, AudioClock::time_point>> arrivals; // (absolute row, arrival)
    sounds.GetMixer().MusicSetSync(song->GetMusicHandle(), MusicSync::Row,
                                   [&](const MusicSyncEvent&)
                                   {
                                       const auto now = AudioClock::now();
                                       std::lock_guard<std::mutex> lock(mutex);
                                       if (clock.GetAbsoluteRow() % clock.GetRowsPerBeat() == 0)
                                           arrivals.emplace_back(clock.GetAbsoluteRow(), now);
                                   });
    const size_t blocksBefore = renderer.Blocks().size();
    sounds.ResumeOutput();
    const auto end = AudioClock::now() + std::chrono::seconds(8);
    while (AudioClock::now() < end)
    {
        clock.Update(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    sounds.PauseOutput();
    clock.Stop();

    const std::vector<TimedRenderer::Block> blocks = renderer.Blocks();
    if (blocks.size() <= blocksBefore)
    {
        std::printf("step_heard_gap%s: skipped (the device asked for no audio)\n", tag);
        return;
    }
    // The song began with the first block asked for after the output resumed.
    const uint64_t songStart = blocks[blocksBefore].firstFrame;
    const double buffer = double(bufferFrames) / kAudioSampleRate;
    std::vector<double> heardGaps;
    std::vector<double> mixedGaps;
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [row, arrival] : arrivals)
    {
        if (row < 0 || static_cast<size_t>(row) >= rowStarts.size())
            continue;
        const uint64_t frame = songStart + rowStarts[static_cast<size_t>(row)];
        const auto block =
            std::find_if(blocks.begin() + static_cast<long>(blocksBefore), blocks.end(),
                         [&](const auto& b) { return frame >= b.firstFrame && frame < b.firstFrame + b.frames; });
        if (block == blocks.end())
            continue;
        // The device plays a block one buffer after asking for it (the one before it plays meanwhile).
        const double offset = buffer + double(frame - block->firstFrame) / kAudioSampleRate;
        const auto heard =
            block->askedAt + std::chrono::duration_cast<AudioClock::duration>(std::chrono::duration<double>(offset));
        heardGaps.push_back(std::fabs(Ms(arrival - heard)));
        if (std::getenv("BENCH_AUDIO_DEBUG") != nullptr)
            std::fprintf(stderr, "row %d gap %.3f ms\n", row, Ms(arrival - heard));
        // Delivered when mixed, the step would come when its block was asked for.
        mixedGaps.push_back(std::fabs(Ms(block->askedAt - heard)));
    }
    if (heardGaps.empty())
    {
        std::printf("step_heard_gap%s: skipped (no step was heard)\n", tag);
        return;
    }
    auto mean = [](const std::vector<double>& values)
    {
        double sum = 0.0;
        for (double value : values)
            sum += value;
        return sum / double(values.size());
    };
    std::sort(heardGaps.begin(), heardGaps.end());
    std::printf("steps_measured%s: %zu steps\n", tag, heardGaps.size());
    std::printf("step_heard_gap%s_mean: %.3f ms\n", tag, mean(heardGaps));
    std::printf("step_heard_gap%s_p99: %.3f ms\n", tag, heardGaps[heardGaps.size() * 99 / 100]);
    std::printf("step_heard_gap%s_max: %.3f ms\n", tag, heardGaps.back());
    std::printf("step_gap_if_delivered_when_mixed%s_mean (baseline): %.3f ms\n", tag, mean(mixedGaps));
    std::printf("delivery_thread_realtime: %d (1 when the system granted real-time scheduling)\n",
                sounds.GetMixer().IsDeliveryRealTimeScheduled() ? 1 : 0);
}

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

constexpr int kUpdates = 50 * 60; // a minute of audio

double OpenmptAlone(const std::string& bytes, uint32_t chunk)
{
    std::ostringstream quiet;
    openmpt::module module(bytes.data(), bytes.size(), quiet);
    module.set_repeat_count(-1);
    std::vector<float> buffer(2 * 960);
    const double start = ProcessSeconds();
    for (int update = 0; update < kUpdates; ++update)
        for (uint32_t done = 0; done < 960; done += chunk)
            module.read_interleaved_stereo(kAudioSampleRate, chunk, buffer.data());
    return ProcessSeconds() - start;
}

double MixerWithVoices(const std::string& bytes)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    const uint32_t music = mixer.AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr));
    int rows = 0;
    mixer.MusicSetSync(music, MusicSync::Row, [&rows](const MusicSyncEvent&) { ++rows; });
    mixer.ChannelSetLoop(music, true);
    mixer.ChannelPlay(music, true);
    auto effect = std::make_shared<SampleData>();
    effect->frames.resize(2 * 30000);
    for (size_t i = 0; i < effect->frames.size(); ++i)
        effect->frames[i] = std::sin(float(i) * 0.01f) * 0.05f;
    const uint32_t sample = mixer.AddSample(effect, 32);
    for (int voice = 0; voice < 16; ++voice)
    {
        const uint32_t channel = mixer.GetSampleChannel(sample);
        mixer.ChannelSetLoop(channel, true);
        mixer.ChannelSetVolume(channel, 0.5f);
        mixer.ChannelPlay(channel, true);
    }
    const double start = ProcessSeconds();
    for (int update = 0; update < kUpdates; ++update)
        device.RenderUpdate();
    return ProcessSeconds() - start;
}

void ProcessorTime()
{
    const std::string bytes = BenchSong(125, 6, 8);
    // The best of five rounds each, interleaved, so that other work on the machine weighs less.
    double alone = 1e9;
    double aloneChunked = 1e9;
    double mixed = 1e9;
    for (int round = 0; round < 5; ++round)
    {
        alone = std::min(alone, OpenmptAlone(bytes, 960));
        aloneChunked = std::min(aloneChunked, OpenmptAlone(bytes, 64));
        mixed = std::min(mixed, MixerWithVoices(bytes));
    }
    std::printf("openmpt_alone_cpu (baseline, a minute of audio read 960 frames at a time): %.1f ms\n", alone * 1000.0);
    std::printf("openmpt_alone_64_frame_reads_cpu (second baseline): %.1f ms\n", aloneChunked * 1000.0);
    std::printf("mixer_module_and_16_voices_cpu: %.1f ms\n", mixed * 1000.0);
    std::printf("mixer_cpu_ratio: %.3f x\n", mixed / alone);
    std::printf("mixer_cpu_ratio_to_64_frame_reads: %.3f x\n", mixed / aloneChunked);
}
} // namespace

int main()
{
    ProcessorTime();
    StepGap();
    // Practice plays the song slower or faster; its steps must still come when their rows are heard.
    StepGap(50);
    StepGap(150);
    return 0;
}
