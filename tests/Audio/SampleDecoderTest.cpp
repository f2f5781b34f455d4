/*
 * Checks that decoding WAV and Ogg Vorbis bytes gives interleaved stereo floats at the 48000 Hz
 * device rate. Stereo is kept, mono is copied to both sides and resampled, more channels are
 * folded down, and unusable input is refused with an error text. The left and right values of
 * frame f sit at indices 2f and 2f + 1.
 */
#include "Audio/SampleDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Audio/SoundFiles.h"

using namespace testing_audio;

namespace
{
std::shared_ptr<SampleData> Decode(const std::string& bytes, std::string* error = nullptr)
{
    // Every test decodes for a 48000 Hz output; pass error to receive the reason for a refusal.
    return SampleDecoder::Decode(bytes.data(), bytes.size(), 48000, error);
}
} // namespace

TEST(SampleDecoder, KeepsStereoAtTheDeviceRateAsItIs)
{
    const auto sample = Decode(
        MakeWav(2, 48000, 100, [](int frame, int channel) { return channel == 0 ? 0.25f : -0.5f + frame * 0.001f; }));
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->GetFrameCount(), 100u);
    EXPECT_NEAR(sample->frames[0], 0.25f, 1e-4);
    EXPECT_NEAR(sample->frames[1], -0.5f, 1e-4);
    // Right channel of the last frame, 99: -0.5 + 99 × 0.001 = -0.401.
    EXPECT_NEAR(sample->frames[2 * 99 + 1], -0.401f, 1e-4);
}

TEST(SampleDecoder, SpreadsMonoToBothSidesAndConvertsTheRate)
{
    struct Case
    {
        int rate;
        int frames;
    };
    // Each case is a tenth of a second at its own rate, from 8000 Hz (six times fewer frames than
    // the output) to 96000 Hz (twice as many).
    for (const Case& c : {Case{22050, 2205}, Case{44100, 4410}, Case{8000, 800}, Case{96000, 9600}})
    {
        const auto sample = Decode(Constant(1, c.rate, c.frames, 0.5f));
        ASSERT_NE(sample, nullptr) << c.rate;
        // A tenth of a second stays a tenth of a second.
        EXPECT_NEAR(static_cast<double>(sample->GetFrameCount()), 4800.0, 48.0) << c.rate;
        const size_t middle = sample->GetFrameCount() / 2;
        EXPECT_NEAR(sample->frames[2 * middle], 0.5f, 0.01f) << c.rate;
        EXPECT_FLOAT_EQ(sample->frames[2 * middle], sample->frames[2 * middle + 1]) << c.rate;
    }
}

TEST(SampleDecoder, FoldsMoreChannelsIntoStereo)
{
    // Four channels: 0 and 2 lean left, 1 and 3 right.
    const auto sample = Decode(MakeWav(4, 48000, 10, [](int, int channel) { return 0.1f * (channel + 1); }));
    ASSERT_NE(sample, nullptr);
    EXPECT_NEAR(sample->frames[0], 0.2f, 1e-3); // (0.1 + 0.3) / 2
    EXPECT_NEAR(sample->frames[1], 0.3f, 1e-3); // (0.2 + 0.4) / 2
}

TEST(SampleDecoder, DecodesOggVorbis)
{
    const std::string ogg = MakeOgg(::testing::TempDir() + "/decoder_tone.ogg");
    ASSERT_FALSE(ogg.empty());
    const auto sample = Decode(ogg);
    ASSERT_NE(sample, nullptr);
    // The tolerance is tighter than in the WAV cases because the tone is already at the output
    // rate.
    EXPECT_NEAR(static_cast<double>(sample->GetFrameCount()), 4800.0, 10.0);
    float peak = 0.0f;
    for (float value : sample->frames)
        peak = std::max(peak, std::fabs(value));
    // The tone's amplitude is 0.5, so a peak above 0.3 shows samples came through rather than
    // silence.
    EXPECT_GT(peak, 0.3f);
}

TEST(SampleDecoder, RefusesWhatIsNoSoundAndSaysWhy)
{
    const std::string wav = Constant(1, 48000, 100, 0.5f);
    std::string noFrames = MakeWav(1, 48000, 0, [](int, int) { return 0.0f; });
    std::string badRate = wav;
    // Bytes 24 to 27 of MakeWav's header hold the sample rate.
    badRate[24] = badRate[25] = badRate[26] = badRate[27] = 0; // sample rate 0
    // The inputs are empty bytes, a bare RIFF tag, a header cut at 30 bytes, zeros with no header,
    // a valid header with no frames, and a zero rate. Each must give null and a reason, and the
    // byte count in the message tells which case failed.
    for (const std::string& bytes : {std::string(), std::string("RIFF but nothing after"), wav.substr(0, 30),
                                     std::string(1000, '\0'), noFrames, badRate})
    {
        std::string error;
        EXPECT_EQ(Decode(bytes, &error), nullptr) << bytes.size();
        EXPECT_FALSE(error.empty()) << bytes.size();
    }
}
