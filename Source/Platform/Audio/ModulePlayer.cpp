#include "Platform/Audio/ModulePlayer.h"

#include "Platform/Audio/ModuleOrders.h"

#include <algorithm>
#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <libopenmpt/libopenmpt_ext.hpp>
#include <ostream>
#include <streambuf>

// libopenmpt's chatter would go to std::clog; players keep quiet and report failures themselves.
class ModulePlayerLog : public std::ostream
{
public:
    ModulePlayerLog() : std::ostream(&buffer) {}

private:
    class Discard : public std::streambuf
    {
    protected:
        int overflow(int c) override { return c; }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };
    Discard buffer;
};

namespace
{
// The longest piece rendered between two looks at the module's position while the next row's
// frame is not known: a row found at the end of a piece is placed in its middle.
constexpr uint32_t kChunkFrames = 64;

// The module's format as written ("xm", "it", …): what it was converted from, if it was.
std::string FormatOf(const openmpt::module& module)
{
    const std::string original = module.get_metadata("originaltype");
    return original.empty() ? module.get_metadata("type") : original;
}

// The tracker "sync" command of each format family: the effect letter and the parameter's high
// nibble; the low nibble is the value handed on.
bool SyncCommandOf(const std::string& type, char& letter, int& nibble)
{
    if (type == "mod" || type == "xm" || type == "mtm")
    {
        letter = 'E';
        nibble = 0x80;
        return true;
    }
    if (type == "s3m" || type == "it" || type == "mptm")
    {
        letter = 'S';
        nibble = 0x20;
        return true;
    }
    return false;
}
} // namespace

std::unique_ptr<ModulePlayer> ModulePlayer::Load(const void* data, size_t size, int sampleRate, std::string* error)
{
    // The log stream must outlive the module, which keeps a reference to it.
    auto log = std::make_unique<ModulePlayerLog>();
    std::unique_ptr<openmpt::module_ext> module;
    try
    {
        module = std::make_unique<openmpt::module_ext>(data, size, *log,
                                                       std::map<std::string, std::string>{{"play.at_end", "continue"}});
    }
    catch (const std::exception& e)
    {
        if (error != nullptr)
            *error = e.what();
        return nullptr;
    }
    catch (...)
    {
        if (error != nullptr)
            *error = "unknown module format";
        return nullptr;
    }
    std::unique_ptr<ModulePlayer> player(new ModulePlayer(std::move(log), std::move(module), sampleRate));
    if (player->orderLengths.empty())
    {
        if (error != nullptr)
            *error = "the module has no playable order";
        return nullptr;
    }
    return player;
}

ModulePlayer::ModulePlayer(std::unique_ptr<ModulePlayerLog> log, std::unique_ptr<openmpt::module_ext> module,
                           int sampleRate)
    : log(std::move(log)), module(std::move(module)), sampleRate(sampleRate)
{
    interactive = static_cast<openmpt::ext::interactive*>(this->module->get_interface(openmpt::ext::interactive_id));
    durationSeconds = this->module->get_duration_seconds();
    channelVolumes.assign(static_cast<size_t>(std::max(0, this->module->get_num_channels())), 100);
    MeasureOrders();
    FindSyncEffects();
    const std::string type = FormatOf(*this->module);
    // These formats change tempo and speed only on a row's first tick, so a predicted row cannot
    // come early (a pattern delay makes it late, which the probe at the predicted frame finds).
    rowsComeWhenPredicted = type == "xm" || type == "mod";
}

ModulePlayer::~ModulePlayer() = default;

void ModulePlayer::MeasureOrders()
{
    orderLengths = MeasureOrderLengths(*module);
}

void ModulePlayer::FindSyncEffects()
{
    const std::string type = FormatOf(*module);
    char letter = 0;
    int nibble = 0;
    if (!SyncCommandOf(type, letter, nibble))
        return;
    const int channels = module->get_num_channels();
    for (int pattern = 0; pattern < module->get_num_patterns(); ++pattern)
        for (int row = 0; row < module->get_pattern_num_rows(pattern); ++row)
            for (int channel = 0; channel < channels; ++channel)
            {
                const int param =
                    module->get_pattern_row_channel_command(pattern, row, channel, openmpt::module::command_parameter);
                if ((param & 0xf0) != nibble)
                    continue;
                const std::string effect =
                    module->format_pattern_row_channel_command(pattern, row, channel, openmpt::module::command_effect);
                if (effect.size() == 1 && effect[0] == letter)
                    syncEffects[{pattern, row}].push_back(param & 0x0f);
            }
}

int ModulePlayer::GetSyncEffect(int pattern, int row) const
{
    const auto found = syncEffects.find({pattern, row});
    return found == syncEffects.end() ? -1 : found->second.front();
}

int ModulePlayer::GetChannelCount() const
{
    return static_cast<int>(channelVolumes.size());
}

bool ModulePlayer::SetChannelVolume(int channel, int volume)
{
    if (channel < 0 || channel >= GetChannelCount() || interactive == nullptr)
        return false;
    channelVolumes[static_cast<size_t>(channel)] = std::clamp(volume, 0, 100);
    ApplyChannelVolumes();
    return true;
}

int ModulePlayer::GetChannelVolume(int channel) const
{
    if (channel < 0 || channel >= GetChannelCount())
        return -1;
    return channelVolumes[static_cast<size_t>(channel)];
}

void ModulePlayer::ApplyChannelVolumes()
{
    if (interactive == nullptr)
        return;
    for (int channel = 0; channel < GetChannelCount(); ++channel)
    {
        const int volume = channelVolumes[static_cast<size_t>(channel)];
        // Muting survives pattern commands and restarts; a plain channel volume would not.
        interactive->set_channel_mute_status(channel, volume == 0);
        if (volume > 0 && volume < 100)
            interactive->set_channel_volume(channel, volume / 100.0);
    }
}

void ModulePlayer::ForgetRow()
{
    lastOrder = -1;
    lastRow = -1;
    rowStartsAtNextFrame = true;
    rowExpected = false;
}

void ModulePlayer::Restart()
{
    module->set_position_seconds(0.0);
    ForgetRow();
    ApplyChannelVolumes();
    finished = false;
}

bool ModulePlayer::IsValidPosition(int order, int row) const
{
    return order >= 0 && order < static_cast<int>(orderLengths.size()) && row >= 0 &&
           row < orderLengths[static_cast<size_t>(order)];
}

bool ModulePlayer::SetLoop(int startOrder, int startRow, int endOrder, int endRow)
{
    if (!IsValidPosition(startOrder, startRow))
        return false;
    Loop next{startOrder, startRow, endOrder, endRow, 0, 0};
    if (endOrder < 0)
    {
        next.lastOrder = static_cast<int>(orderLengths.size()) - 1;
        next.lastRow = orderLengths.back() - 1;
    }
    else
    {
        if (!IsValidPosition(endOrder, endRow) ||
            (endOrder < startOrder || (endOrder == startOrder && endRow <= startRow)))
            return false;
        next.lastOrder = endRow > 0 ? endOrder : endOrder - 1;
        next.lastRow = endRow > 0 ? endRow - 1 : orderLengths[static_cast<size_t>(endOrder - 1)] - 1;
    }
    loopRegion = next;
    return true;
}

bool ModulePlayer::LoopsBeforeNextRow() const
{
    return loopRegion && loopRegion->endOrder >= 0 && lastOrder == loopRegion->lastOrder &&
           lastRow == loopRegion->lastRow;
}

void ModulePlayer::GoToLoopStart()
{
    module->set_position_order_row(loopRegion->startOrder, loopRegion->startRow);
    ForgetRow();
    ApplyChannelVolumes();
}

bool ModulePlayer::SetPosition(int order, int row)
{
    // libopenmpt ignores an impossible position without a word, so it is checked here first.
    if (!IsValidPosition(order, row))
        return false;
    module->set_position_order_row(order, row);
    ForgetRow();
    ApplyChannelVolumes();
    finished = false;
    return true;
}

ModuleSnapshot ModulePlayer::GetMixedSnapshot() const
{
    ModuleSnapshot snapshot;
    snapshot.order = module->get_current_order();
    snapshot.row = module->get_current_row();
    snapshot.tempo = module->get_current_tempo();
    snapshot.speed = module->get_current_speed();
    snapshot.positionSeconds = module->get_position_seconds();
    return snapshot;
}

void ModulePlayer::OnRowChange(uint64_t rowStartLocal, uint64_t chunkStartLocal, uint64_t chunkStartDevice,
                               std::vector<ModuleEvent>& events)
{
    ModuleEvent event;
    event.snapshot = GetMixedSnapshot();
    lastOrder = event.snapshot.order;
    lastRow = event.snapshot.row;
    event.snapshot.positionSeconds -= static_cast<double>(playedFrames - rowStartLocal) / sampleRate;
    event.snapshot.positionSeconds = std::max(0.0, event.snapshot.positionSeconds);
    event.frame = chunkStartDevice + (rowStartLocal - chunkStartLocal);
    event.type = ModuleEventType::Row;
    event.data = static_cast<uint32_t>(lastOrder & 0xffff) | static_cast<uint32_t>(lastRow) << 16;
    events.push_back(event);

    const auto effects = syncEffects.find({module->get_current_pattern(), lastRow});
    if (effects != syncEffects.end())
        for (int value : effects->second)
        {
            ModuleEvent effect = event;
            effect.type = ModuleEventType::Effect;
            effect.data = static_cast<uint32_t>(value);
            events.push_back(effect);
        }

    // Knowing each tick's length, the next row can be met exactly; when the guess fails the row is
    // placed mid-chunk instead.
    const int tempo = event.snapshot.tempo;
    const int speed = event.snapshot.speed;
    rowExpected = tempo > 0 && speed > 0;
    if (rowExpected)
        expectedRowAt = rowStartLocal + static_cast<uint64_t>(speed) * TickFrames(tempo);
}

uint64_t ModulePlayer::TickFrames(int tempo) const
{
    // In the classic tempo mode a tick lasts rate × 2.5 / tempo frames, rounded down; the tempo
    // factor then scales it by its fixed-point value, rounded to the nearest frame.
    const uint64_t plain = static_cast<uint64_t>(sampleRate) * 5 / (static_cast<uint64_t>(tempo) * 2);
    return (plain * tempoFactorFixed + 32768) >> 16;
}

bool ModulePlayer::SetTempoFactor(double factor)
{
    if (!(factor >= kMinTempoFactor && factor <= kMaxTempoFactor))
        return false;
    module->ctl_set_floatingpoint("play.tempo_factor", factor);
    // Read back, so the prediction uses the factor libopenmpt rounded to.
    const double kept = module->ctl_get_floatingpoint("play.tempo_factor");
    tempoFactorFixed = static_cast<uint32_t>(std::lround(65536.0 / kept));
    // The row playing now was predicted at the old pace.
    rowExpected = false;
    return true;
}

uint32_t ModulePlayer::Render(float* out, uint32_t frames, uint64_t firstFrame, bool loop,
                              std::vector<ModuleEvent>& events)
{
    uint32_t done = 0;
    bool endedWithoutFrames = false;
    while (done < frames && !finished)
    {
        // Reading in few large pieces costs libopenmpt less; they are safe when no row can begin
        // before the predicted one.
        const bool longPiece = rowExpected && rowsComeWhenPredicted;
        uint32_t count = longPiece ? frames - done : std::min(frames - done, kChunkFrames);
        bool probe = false;
        if (rowExpected)
        {
            if (expectedRowAt > playedFrames)
                count = static_cast<uint32_t>(std::min<uint64_t>(count, expectedRowAt - playedFrames));
            else if (expectedRowAt == playedFrames)
            {
                if (LoopsBeforeNextRow())
                {
                    // The end row would begin here: the start row begins instead.
                    GoToLoopStart();
                    continue;
                }
                count = 1; // the first frame of the expected row tells whether it begins here
                probe = true;
            }
            else
                rowExpected = false;
        }
        const uint64_t chunkStartLocal = playedFrames;
        const uint64_t chunkStartDevice = firstFrame + done;
        const size_t got = module->read_interleaved_stereo(sampleRate, count, out + 2 * done);
        if (got == 0 && loopRegion && loopRegion->endOrder < 0 && !endedWithoutFrames)
        {
            // A loop to the song's end goes on at its start, with no end.
            endedWithoutFrames = true;
            GoToLoopStart();
            continue;
        }
        if (got == 0)
        {
            ModuleEvent end;
            end.frame = chunkStartDevice;
            end.type = ModuleEventType::End;
            end.snapshot = GetMixedSnapshot();
            events.push_back(end);
            // A song that ends again before playing anything would spin here for ever.
            if (!loop || endedWithoutFrames)
            {
                finished = true;
                break;
            }
            endedWithoutFrames = true;
            Restart();
            continue;
        }
        endedWithoutFrames = false;
        playedFrames += got;
        const int order = module->get_current_order();
        const int row = module->get_current_row();
        if (order != lastOrder || row != lastRow)
        {
            // Not foreseen (the row's length was not known): a loop's end row goes back at once.
            if (loopRegion && loopRegion->endOrder >= 0 && order == loopRegion->endOrder && row == loopRegion->endRow)
            {
                done += static_cast<uint32_t>(got);
                GoToLoopStart();
                continue;
            }
            const bool exact = rowStartsAtNextFrame || probe;
            // A row before its predicted frame: the format broke its promise, so pieces stay short.
            if (!exact && longPiece)
                rowsComeWhenPredicted = false;
            const uint64_t rowStart = exact ? chunkStartLocal : chunkStartLocal + got / 2;
            OnRowChange(rowStart, chunkStartLocal, chunkStartDevice, events);
        }
        else if (probe)
            rowExpected = false; // the row lasts longer than its ticks say (a pattern delay)
        rowStartsAtNextFrame = false;
        done += static_cast<uint32_t>(got);
    }
    std::fill(out + 2 * done, out + 2 * frames, 0.0f);
    return done;
}
