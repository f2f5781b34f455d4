#include "Platform/Audio/ModulePlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Audio/XmBuilder.h"

using testing_audio::XmBuilder;

namespace
{
constexpr int kRate = 48000;

std::unique_ptr<ModulePlayer> LoadSong(const std::string& bytes)
{
    std::string error;
    auto player = ModulePlayer::Load(bytes.data(), bytes.size(), kRate, &error);
    EXPECT_NE(player, nullptr) << error;
    return player;
}

// Renders frames in blocks of the given size and collects every event.
std::vector<ModuleEvent> RenderAll(ModulePlayer& player, uint64_t frames, uint32_t block, bool loop = false,
                                   std::vector<float>* output = nullptr)
{
    std::vector<ModuleEvent> events;
    std::vector<float> buffer(2 * block);
    for (uint64_t done = 0; done < frames; done += block)
    {
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(block, frames - done));
        player.Render(buffer.data(), count, done, loop, events);
        if (output != nullptr)
            output->insert(output->end(), buffer.begin(), buffer.begin() + 2 * count);
    }
    return events;
}

std::vector<ModuleEvent> OfType(const std::vector<ModuleEvent>& events, ModuleEventType type)
{
    std::vector<ModuleEvent> found;
    for (const ModuleEvent& event : events)
        if (event.type == type)
            found.push_back(event);
    return found;
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float value : samples)
        peak = std::max(peak, std::fabs(value));
    return peak;
}
} // namespace

TEST(ModulePlayer, MeasuresOrderLengthsAndDurationFromTheOrderList)
{
    auto player = LoadSong(XmBuilder::Song({8, 4}, {0, 1, 0}));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetOrderLengths(), (std::vector<int>{8, 4, 8}));
    // 20 rows of 6 ticks at tempo 125 (20 ms a tick): 2.4 s.
    EXPECT_NEAR(player->GetDurationSeconds(), 2.4, 1e-6);
    EXPECT_EQ(player->GetChannelCount(), 4);
}

TEST(ModulePlayer, RefusesBytesThatAreNoModuleAndSaysWhy)
{
    const std::string valid = XmBuilder::Song({8}, {0});
    const std::vector<std::string> corrupt = {
        "",
        "not a tracker module at all, just some text that goes on for a while",
        valid.substr(0, 40), // cut inside the header
        std::string(4096, '\xff'),
    };
    for (const std::string& bytes : corrupt)
    {
        std::string error;
        EXPECT_EQ(ModulePlayer::Load(bytes.data(), bytes.size(), kRate, &error), nullptr) << bytes.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(ModulePlayer, StampsEachRowAtItsExactFirstFrameWhateverTheBlockSize)
{
    struct Case
    {
        int tempo;
        uint64_t framesPerRow; // 6 ticks of floor(48000 × 2.5 / tempo) frames
    };
    for (const Case& c : {Case{125, 5760}, Case{130, 5538}, Case{97, 7422}, Case{255, 2820}})
        for (uint32_t block : {1u, 64u, 333u, 512u, 960u})
        {
            auto player = LoadSong(XmBuilder::Song({8}, {0}, c.tempo));
            const auto rows = OfType(RenderAll(*player, c.framesPerRow * 8 - 1, block), ModuleEventType::Row);
            ASSERT_EQ(rows.size(), 8u) << "tempo " << c.tempo << " block " << block;
            for (size_t row = 0; row < rows.size(); ++row)
            {
                EXPECT_EQ(rows[row].frame, row * c.framesPerRow) << "tempo " << c.tempo << " block " << block;
                EXPECT_EQ(rows[row].data, static_cast<uint32_t>(row) << 16);
                EXPECT_EQ(rows[row].snapshot.row, static_cast<int>(row));
                EXPECT_EQ(rows[row].snapshot.tempo, c.tempo);
                EXPECT_EQ(rows[row].snapshot.speed, 6);
                EXPECT_NEAR(rows[row].snapshot.positionSeconds, double(row * c.framesPerRow) / kRate, 1e-4);
            }
        }
}

// Rows are read up to the frame they are due at; speed and tempo set on a row's first tick move
// that frame, and each row still begins exactly where libopenmpt begins it.
TEST(ModulePlayer, FollowsSpeedAndTempoChangesToTheExactFrameInAnyPieces)
{
    XmBuilder song;
    song.channels = 2;
    const int tone = song.AddToneInstrument();
    const int pattern = song.AddPattern(8);
    song.FillNotes(pattern, tone);
    const auto set = [&](int row, uint8_t param)
    {
        song.Cell(pattern, row, 1).effect = 0x0f;
        song.Cell(pattern, row, 1).param = param;
    };
    set(2, 0x03); // speed 3
    set(4, 150);  // tempo 150: ticks of 800 frames instead of 960
    set(6, 0x08); // speed 8
    song.orders = {0};
    const std::vector<uint64_t> starts = {0, 5760, 11520, 14400, 17280, 19680, 22080, 28480};
    for (uint32_t block : {1u, 64u, 700u, 960u, 4096u})
    {
        auto player = LoadSong(song.Build());
        const auto rows = OfType(RenderAll(*player, starts.back() + 100, block), ModuleEventType::Row);
        ASSERT_EQ(rows.size(), starts.size()) << "block " << block;
        for (size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(rows[row].frame, starts[row]) << "row " << row << " block " << block;
    }
}

TEST(ModulePlayer, CarriesTheOrderInTheLowWordOfARowEvent)
{
    auto player = LoadSong(XmBuilder::Song({2, 2}, {1, 0}));
    const auto rows = OfType(RenderAll(*player, 4 * 5760, 512), ModuleEventType::Row);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].data, 1u);            // order 1, row 0
    EXPECT_EQ(rows[3].data, 1u | 1u << 16); // order 1, row 1
}

TEST(ModulePlayer, EndsOnceOrStartsAgainWhenLooping)
{
    {
        auto player = LoadSong(XmBuilder::Song({4}, {0}));
        std::vector<float> output;
        const auto events = RenderAll(*player, 6 * 5760, 500, false, &output);
        const auto ends = OfType(events, ModuleEventType::End);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].frame, 4u * 5760);
        EXPECT_TRUE(player->IsFinished());
        EXPECT_EQ(OfType(events, ModuleEventType::Row).size(), 4u);
        // After the end only silence follows.
        EXPECT_EQ(Peak(std::vector<float>(output.begin() + 2 * 4 * 5760, output.end())), 0.0f);
    }
    {
        auto player = LoadSong(XmBuilder::Song({4}, {0}));
        const auto events = RenderAll(*player, 10 * 5760 - 1, 500, true);
        const auto ends = OfType(events, ModuleEventType::End);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_EQ(ends[0].frame, 4u * 5760);
        EXPECT_EQ(ends[1].frame, 8u * 5760);
        EXPECT_FALSE(player->IsFinished());
        const auto rows = OfType(events, ModuleEventType::Row);
        ASSERT_EQ(rows.size(), 10u);
        // The song starts again at row 0, at the very frame it ended, after the end event.
        EXPECT_EQ(rows[4].frame, 4u * 5760);
        EXPECT_EQ(rows[4].data, 0u);
        EXPECT_NEAR(rows[4].snapshot.positionSeconds, 0.0, 1e-4);
        const auto endAt = std::find_if(events.begin(), events.end(),
                                        [](const ModuleEvent& e) { return e.type == ModuleEventType::End; });
        EXPECT_EQ(endAt + 1, std::find_if(events.begin(), events.end(),
                                          [](const ModuleEvent& e)
                                          { return e.type == ModuleEventType::Row && e.frame == 4u * 5760; }));
    }
}

TEST(ModulePlayer, ReportsTheSyncEffectWithItsValueOnItsRow)
{
    XmBuilder song;
    song.channels = 2;
    const int tone = song.AddToneInstrument();
    const int pattern = song.AddPattern(4);
    song.FillNotes(pattern, tone);
    song.Cell(pattern, 2, 1).effect = 0x0e; // E8x
    song.Cell(pattern, 2, 1).param = 0x85;
    song.Cell(pattern, 3, 0).effect = 0x0e; // E9x is another command
    song.Cell(pattern, 3, 0).param = 0x95;
    song.orders = {0};
    auto player = LoadSong(song.Build());
    EXPECT_EQ(player->GetSyncEffect(0, 2), 5);
    EXPECT_EQ(player->GetSyncEffect(0, 3), -1);
    const auto effects = OfType(RenderAll(*player, 4 * 5760, 512), ModuleEventType::Effect);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].data, 5u);
    EXPECT_EQ(effects[0].frame, 2u * 5760);
}

TEST(ModulePlayer, ChecksASeekBeforeMakingIt)
{
    auto player = LoadSong(XmBuilder::Song({8, 4}, {0, 1}));
    RenderAll(*player, 5760 * 2, 512);
    struct Case
    {
        int order, row;
        bool valid;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 3, true}, Case{1, 4, false}, Case{2, 0, false}, Case{-1, 0, false},
                          Case{0, -1, false}, Case{0, 8, false}})
        EXPECT_EQ(player->IsValidPosition(c.order, c.row), c.valid) << c.order << ":" << c.row;

    EXPECT_FALSE(player->SetPosition(1, 4));
    EXPECT_EQ(player->GetMixedSnapshot().order, 0); // a refused seek changes nothing

    ASSERT_TRUE(player->SetPosition(1, 2));
    // The target row is heard from the first frame rendered after the seek.
    const auto rows = OfType(RenderAll(*player, 5760 + 10, 100), ModuleEventType::Row);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].frame, 0u);
    EXPECT_EQ(rows[0].data, 1u | 2u << 16);
    EXPECT_EQ(rows[1].frame, 5760u);
}

TEST(ModulePlayer, MutedChannelsAreSilentUntilTurnedBackOn)
{
    auto player = LoadSong(XmBuilder::Song({8}, {0}, 125, 6, 2));
    EXPECT_TRUE(player->SetChannelVolume(0, 0));
    EXPECT_TRUE(player->SetChannelVolume(1, 0));
    EXPECT_FALSE(player->SetChannelVolume(2, 0)); // no such channel
    EXPECT_FALSE(player->SetChannelVolume(-1, 0));
    std::vector<float> muted;
    RenderAll(*player, 5760, 512, false, &muted);
    EXPECT_EQ(Peak(muted), 0.0f);

    EXPECT_TRUE(player->SetChannelVolume(1, 100));
    EXPECT_EQ(player->GetChannelVolume(1), 100);
    std::vector<float> playing;
    RenderAll(*player, 5760, 512, false, &playing);
    EXPECT_GT(Peak(playing), 0.01f);

    // A restart keeps what was muted.
    player->Restart();
    EXPECT_TRUE(player->SetChannelVolume(1, 0));
    player->Restart();
    std::vector<float> restarted;
    RenderAll(*player, 5760, 512, false, &restarted);
    EXPECT_EQ(Peak(restarted), 0.0f);
}

TEST(ModulePlayer, PlacesARowLongerThanItsTicksWithinOneChunk)
{
    XmBuilder song;
    song.channels = 1;
    const int tone = song.AddToneInstrument();
    const int pattern = song.AddPattern(4);
    song.FillNotes(pattern, tone);
    song.Cell(pattern, 1, 0).effect = 0x0e; // EE1: row 1 plays twice
    song.Cell(pattern, 1, 0).param = 0xe1;
    song.orders = {0};
    auto player = LoadSong(song.Build());
    const auto rows = OfType(RenderAll(*player, 5 * 5760 - 1, 512), ModuleEventType::Row);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].frame, 5760u);
    EXPECT_NEAR(static_cast<double>(rows[2].frame), 3.0 * 5760, 64.0);
    // The row after it is placed from that estimate, still within one chunk.
    EXPECT_NEAR(static_cast<double>(rows[3].frame), 4.0 * 5760, 64.0);
}

// Played slower or faster, every row is still stamped at the frame where libopenmpt begins it, so
// the rows of a practice play are heard exactly when the clock expects them. Rendering one frame at
// a time finds each row where it begins; large pieces must find the same frames.
TEST(ModulePlayer, StampsRowsExactlyAtEveryTempoFactor)
{
    for (int tempo : {97, 125, 131, 255})
        for (int percent = 50; percent <= 150; percent += 5)
        {
            const std::string bytes = XmBuilder::Song({8}, {0}, tempo);
            auto framewise = LoadSong(bytes);
            auto pieces = LoadSong(bytes);
            ASSERT_TRUE(framewise->SetTempoFactor(percent / 100.0));
            ASSERT_TRUE(pieces->SetTempoFactor(percent / 100.0));
            // The rows begin afresh at the start, as after a seek.
            framewise->Restart();
            pieces->Restart();
            const uint64_t plainRow = 6 * (kRate * 5 / (tempo * 2));
            const uint64_t frames = plainRow * 8 * 100 / static_cast<uint64_t>(percent) + 1000;
            const auto expected = OfType(RenderAll(*framewise, frames, 1), ModuleEventType::Row);
            const auto found = OfType(RenderAll(*pieces, frames, 4096), ModuleEventType::Row);
            ASSERT_EQ(expected.size(), 8u) << "tempo " << tempo << " at " << percent << " %";
            ASSERT_EQ(found.size(), expected.size()) << "tempo " << tempo << " at " << percent << " %";
            for (size_t row = 0; row < found.size(); ++row)
                EXPECT_EQ(found[row].frame, expected[row].frame)
                    << "tempo " << tempo << " at " << percent << " %, row " << row;
            // The pace really changed: a row lasts the plain row's length over the factor.
            EXPECT_NEAR(static_cast<double>(expected[1].frame), plainRow * 100.0 / percent, 6.0)
                << "tempo " << tempo << " at " << percent << " %";
            EXPECT_NEAR(pieces->GetDurationSeconds(), framewise->GetDurationSeconds(), 1e-9);
        }
}

TEST(ModulePlayer, RefusesATempoFactorOutsideItsRangeAndKeepsTheOldOne)
{
    auto player = LoadSong(XmBuilder::Song({8}, {0}));
    ASSERT_TRUE(player->SetTempoFactor(0.5));
    for (double factor : {0.0, -1.0, 0.2, 4.5, std::nan("")})
    {
        EXPECT_FALSE(player->SetTempoFactor(factor)) << factor;
        EXPECT_NEAR(player->GetTempoFactor(), 0.5, 1e-4) << factor;
    }
    // The song's length follows the pace: 8 rows of 120 ms at half the pace.
    EXPECT_NEAR(player->GetDurationSeconds(), 1.92, 1e-3);
    ASSERT_TRUE(player->SetTempoFactor(1.0));
    EXPECT_NEAR(player->GetDurationSeconds(), 0.96, 1e-6);
}

// A loop goes back to its start where its end row would begin, to the frame: the rows follow each
// other without a gap or an overlap, in any block size, and a loop to the song's end never ends it.
TEST(ModulePlayer, LoopsARangeOfRowsWithoutAGap)
{
    struct Case
    {
        int startOrder, startRow, endOrder, endRow;
        std::vector<uint32_t> rows; // order | row << 16 of the first twelve rows heard
    };
    const auto at = [](uint32_t order, uint32_t row) { return order | row << 16; };
    for (const Case& c : {
             Case{0,
                  2,
                  0,
                  6,
                  {at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4), at(0, 5), at(0, 2), at(0, 3), at(0, 4), at(0, 5),
                   at(0, 2), at(0, 3)}},
             // Across orders: from the last rows of the first to the second's first rows.
             Case{0,
                  6,
                  1,
                  2,
                  {at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4), at(0, 5), at(0, 6), at(0, 7), at(1, 0), at(1, 1),
                   at(0, 6), at(0, 7)}},
             // To the song's end (two orders of 8 rows), with no end on the way.
             Case{1,
                  5,
                  -1,
                  -1,
                  {at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4), at(0, 5), at(0, 6), at(0, 7), at(1, 0), at(1, 1),
                   at(1, 2), at(1, 3)}},
         })
        for (uint32_t block : {1u, 333u, 4096u})
        {
            auto player = LoadSong(XmBuilder::Song({8, 8}, {0, 1}));
            ASSERT_TRUE(player->SetLoop(c.startOrder, c.startRow, c.endOrder, c.endRow));
            const auto events = RenderAll(*player, 5760 * 40, block);
            EXPECT_TRUE(OfType(events, ModuleEventType::End).empty()) << "block " << block;
            const auto rows = OfType(events, ModuleEventType::Row);
            ASSERT_GE(rows.size(), 39u) << "block " << block;
            for (size_t i = 0; i < c.rows.size(); ++i)
                EXPECT_EQ(rows[i].data, c.rows[i]) << "row " << i << " block " << block;
            for (size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(rows[i].frame, i * 5760) << "row " << i << " block " << block;
            if (c.endOrder < 0)
            {
                // Round and round: after row (1, 7) comes (1, 5) again.
                for (size_t i = 1; i < rows.size(); ++i)
                {
                    if (rows[i - 1].data == at(1, 7))
                    {
                        EXPECT_EQ(rows[i].data, at(1, 5)) << "row " << i;
                    }
                }
            }
        }
}

TEST(ModulePlayer, RefusesALoopTheSongDoesNotHave)
{
    auto player = LoadSong(XmBuilder::Song({8, 8}, {0, 1}));
    struct Case
    {
        int startOrder, startRow, endOrder, endRow;
    };
    for (const Case& c : {Case{0, 4, 0, 4}, Case{0, 5, 0, 3}, Case{1, 0, 0, 7}, Case{2, 0, -1, -1}, Case{0, 8, 1, 0},
                          Case{0, 0, 1, 8}, Case{-1, 0, 0, 4}})
        EXPECT_FALSE(player->SetLoop(c.startOrder, c.startRow, c.endOrder, c.endRow))
            << c.startOrder << ":" << c.startRow << " to " << c.endOrder << ":" << c.endRow;
    // Refused, the song plays through and ends.
    const auto events = RenderAll(*player, 5760 * 17, 512);
    EXPECT_EQ(OfType(events, ModuleEventType::End).size(), 1u);
    // Cleared, a loop stops looping.
    ASSERT_TRUE(player->SetLoop(0, 0, 0, 2));
    player->ClearLoop();
    player->Restart();
    EXPECT_EQ(OfType(RenderAll(*player, 5760 * 17, 512), ModuleEventType::End).size(), 1u);
}
