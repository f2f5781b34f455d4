#pragma once
// One tracker module, played through libopenmpt. It renders up to the frame where the next row is
// due (in chunks of at most 64 frames when that is not known) and, after each chunk, notices a new
// row, the song's end and the sync effect, stamping each with the device frame at which it begins.
// libopenmpt has no callbacks, so this is where they come from.
//
// Not thread-safe: the mixer calls it under its lock.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace openmpt
{
class module_ext;
namespace ext
{
class interactive;
}
} // namespace openmpt
class ModulePlayerLog;

// What the module is playing at a given moment.
struct ModuleSnapshot
{
    int order = 0;
    int row = 0;
    int tempo = 0; // beats per minute
    int speed = 0; // ticks per row
    double positionSeconds = 0.0;
};

enum class ModuleEventType
{
    Row,    // a row begins; data = order | row << 16
    End,    // the song ended (and restarts when looping); data = 0
    Effect, // a row holds the sync effect; data = its value
};

struct ModuleEvent
{
    uint64_t frame = 0; // device frame at which the event is heard
    ModuleEventType type = ModuleEventType::Row;
    uint32_t data = 0;
    ModuleSnapshot snapshot;
};

class ModulePlayer
{
public:
    // Reads a module from memory. Null when libopenmpt refuses it; error then says why.
    static std::unique_ptr<ModulePlayer> Load(const void* data, size_t size, int sampleRate, std::string* error);
    ~ModulePlayer();

    ModulePlayer(const ModulePlayer&) = delete;
    ModulePlayer& operator=(const ModulePlayer&) = delete;

    // Renders up to frames frames into out (interleaved stereo, overwritten), the first of which is
    // device frame firstFrame, appending what happened to events. At the song's end a looping
    // module starts again; otherwise the rest is silence, IsFinished becomes true and the return
    // value counts only the frames rendered.
    uint32_t Render(float* out, uint32_t frames, uint64_t firstFrame, bool loop, std::vector<ModuleEvent>& events);
    bool IsFinished() const { return finished; }

    // Back to the first row of the first order.
    void Restart();
    // Moves to (order, row) when that position exists; false (and nothing changes) otherwise.
    bool SetPosition(int order, int row);
    bool IsValidPosition(int order, int row) const;

    // Loops the rows from (startOrder, startRow) up to the row before (endOrder, endRow), or up to
    // the song's end when endOrder is -1: where the end row would begin, the start row begins
    // instead, to the frame. False (and nothing changes) for a position the song does not have.
    bool SetLoop(int startOrder, int startRow, int endOrder, int endRow);
    void ClearLoop() { loopRegion.reset(); }

    // Rows of the pattern played at each order, up to the first order that names no pattern.
    const std::vector<int>& GetOrderLengths() const { return orderLengths; }
    // The song's length at the current tempo factor.
    double GetDurationSeconds() const { return durationSeconds / GetTempoFactor(); }

    // Plays faster (above 1) or slower with the pitch kept: the tracker's ticks are stretched, not
    // the sound. Refused (false, nothing changes) outside kMinTempoFactor … kMaxTempoFactor.
    static constexpr double kMinTempoFactor = 0.25;
    static constexpr double kMaxTempoFactor = 4.0;
    bool SetTempoFactor(double factor);
    double GetTempoFactor() const { return 65536.0 / static_cast<double>(tempoFactorFixed); }
    int GetChannelCount() const;
    // Tracker channel volume 0 … 100; 0 mutes the channel and 100 plays it as written.
    bool SetChannelVolume(int channel, int volume);
    int GetChannelVolume(int channel) const;

    // What the player has mixed so far (ahead of what is heard).
    ModuleSnapshot GetMixedSnapshot() const;
    // The sync effect's value on a row of a pattern, or -1.
    int GetSyncEffect(int pattern, int row) const;

private:
    ModulePlayer(std::unique_ptr<ModulePlayerLog> log, std::unique_ptr<openmpt::module_ext> module, int sampleRate);

    void MeasureOrders();
    void FindSyncEffects();
    void ApplyChannelVolumes();
    void ForgetRow(); // the next chunk begins a row exactly at its first frame
    // Frames of one tick in the classic tempo mode, at the tempo factor.
    uint64_t TickFrames(int tempo) const;
    void OnRowChange(uint64_t rowStartLocal, uint64_t chunkStartLocal, uint64_t chunkStartDevice,
                     std::vector<ModuleEvent>& events);

    std::unique_ptr<ModulePlayerLog> log; // declared first: the module writes to it until destroyed
    std::unique_ptr<openmpt::module_ext> module;
    openmpt::ext::interactive* interactive = nullptr;
    int sampleRate;
    std::vector<int> orderLengths;
    double durationSeconds = 0.0;
    std::vector<int> channelVolumes;
    std::map<std::pair<int, int>, std::vector<int>> syncEffects; // (pattern, row) → values

    int lastOrder = -1;
    int lastRow = -1;
    bool rowStartsAtNextFrame = true; // true after a start, a restart or a seek
    uint64_t playedFrames = 0;        // frames rendered since loading
    uint64_t expectedRowAt = 0;       // played-frame number of the next row, when known
    bool rowExpected = false;
    bool rowsComeWhenPredicted = false; // the format never begins a row before its predicted frame
    struct Loop
    {
        int startOrder, startRow;
        int endOrder, endRow;   // -1: the song's end
        int lastOrder, lastRow; // the row before the end, in order
    };
    std::optional<Loop> loopRegion;
    // The loop's end row is next: the loop goes back to its start instead, before a frame of it.
    bool LoopsBeforeNextRow() const;
    void GoToLoopStart();
    // The tempo factor as libopenmpt keeps it: 65536 / factor, rounded; ticks scale by it.
    uint32_t tempoFactorFixed = 65536;
    bool finished = false;
};
