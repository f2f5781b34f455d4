#pragma once
// What the game may do with a tracker song beyond playing it in a slot: hear its rows, its end and
// its sync effect as they are heard, read its tempo and speed, move it to an order and row, and set
// the volume of one of its tracker channels. Songs are named by their music handle
// (MixerSound::GetMusicHandle); playing, pausing, resuming and stopping go through the sound
// manager's slots. The game reaches the mixer only through here.
#include <cstdint>
#include <functional>
#include <vector>

class MixerSoundManager;

// A row of a song as it is heard, or where a song is heard after a seek.
struct MusicRowEvent
{
    int order = 0;
    int row = 0;
    int tempo = 0;             // beats per minute
    int speed = 0;             // ticks per row
    double heardSeconds = 0.0; // the song's playback position heard at that moment
    double rowSeconds = 0.0;   // the playback position at which the row itself began
};

class MusicControl
{
public:
    using RowHandler = std::function<void(const MusicRowEvent& row)>;
    using EndHandler = std::function<void()>;
    using EffectHandler = std::function<void(uint32_t value)>;

    explicit MusicControl(MixerSoundManager& sounds);

    // Handlers run when their event is heard, on the audio delivery thread (or in the frame loop's
    // offline rendering). Each returns the handler's id, or 0 when the song cannot have one.
    uint32_t OnRow(uint32_t music, RowHandler handler);
    // The song ended, or ended and starts again when it loops.
    uint32_t OnEnd(uint32_t music, EndHandler handler);
    uint32_t OnSyncEffect(uint32_t music, EffectHandler handler);
    // Once it returns, the handler is never called again.
    bool RemoveHandler(uint32_t music, uint32_t handler);
    // The audio error code of the last failed call on this thread (0 after a success).
    static int GetLastError();

    bool GetTempo(uint32_t music, int& tempo) const;
    bool GetSpeed(uint32_t music, int& speed) const;
    // The last row heard, with its tempo and speed and the playing time heard now.
    bool GetHeardRow(uint32_t music, MusicRowEvent& heard) const;
    // Moves to (order, row) and fills heard with where the song is now heard. False, and nothing
    // changes, when the song has no such position.
    bool Seek(uint32_t music, int order, int row, MusicRowEvent& heard);

    // Tracker channel volume 0 … 100: 0 mutes the channel, 100 plays it as written.
    bool SetChannelVolume(uint32_t music, int channel, int volume);
    // 1 plays as written; 0.5 at half the pace, the pitch kept.
    bool SetTempoFactor(uint32_t music, double factor);
    // Plays the rows from (startOrder, startRow) up to the row before (endOrder, endRow) over and
    // over, without a gap; endOrder -1 loops to the song's end.
    bool SetLoop(uint32_t music, int startOrder, int startRow, int endOrder, int endRow);
    bool ClearLoop(uint32_t music);
    // Rows of the pattern played at each order; empty for a bad handle.
    std::vector<int> GetOrderLengths(uint32_t music) const;
    // The song's duration and the playing time heard now; -1 for a bad handle.
    double GetLengthSeconds(uint32_t music) const;
    double GetPositionSeconds(uint32_t music) const;

private:
    MixerSoundManager& sounds;
};
