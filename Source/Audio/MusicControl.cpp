/*
 * Wraps the mixer's music calls for the game. Each handler is moved into a lambda registered as a
 * mixer sync. That lambda turns the mixer's event into the game's form before calling the handler:
 * a MusicRowEvent for rows, the bare value for effects and nothing for the end. The getters and
 * setters pass straight to the mixer by music handle.
 */
#include "Audio/MusicControl.h"

#include <utility>

#include "Audio/MixerSoundManager.h"
#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/AudioMixer.h"

namespace
{
// Copies the heard position, tempo, speed and both times field by field, so row handlers and
// GetHeardRow report the same shape.
MusicRowEvent RowOf(const MusicHeard& heard)
{
    MusicRowEvent row;
    row.order = heard.position.order;
    row.row = heard.position.row;
    row.tempo = heard.tempo;
    row.speed = heard.speed;
    row.heardSeconds = heard.seconds;
    row.rowSeconds = heard.rowSeconds;
    return row;
}
} // namespace

MusicControl::MusicControl(MixerSoundManager& sounds) : sounds(sounds) {}

uint32_t MusicControl::OnRow(uint32_t music, RowHandler handler)
{
    // An empty std::function would throw std::bad_function_call when called on the audio thread.
    // So it is refused here with id 0 before the mixer is touched, as in OnEnd and OnSyncEffect.
    if (!handler)
        return 0;
    return sounds.GetMixer().MusicSetSync(music, MusicSync::Row,
                                          [handler = std::move(handler)](const MusicSyncEvent& event)
                                          { handler(RowOf(event.heard)); });
}

uint32_t MusicControl::OnEnd(uint32_t music, EndHandler handler)
{
    if (!handler)
        return 0;
    return sounds.GetMixer().MusicSetSync(music, MusicSync::End,
                                          [handler = std::move(handler)](const MusicSyncEvent&) { handler(); });
}

uint32_t MusicControl::OnSyncEffect(uint32_t music, EffectHandler handler)
{
    if (!handler)
        return 0;
    return sounds.GetMixer().MusicSetSync(
        music, MusicSync::Effect, [handler = std::move(handler)](const MusicSyncEvent& event) { handler(event.data); });
}

bool MusicControl::RemoveHandler(uint32_t music, uint32_t handler)
{
    return sounds.GetMixer().MusicRemoveSync(music, handler);
}

int MusicControl::GetLastError()
{
    // Reads the per-thread code, so it must be called on the thread whose call failed.
    return GetLastAudioError();
}

bool MusicControl::GetTempo(uint32_t music, int& tempo) const
{
    return sounds.GetMixer().MusicGetTempo(music, tempo);
}

bool MusicControl::GetSpeed(uint32_t music, int& speed) const
{
    return sounds.GetMixer().MusicGetSpeed(music, speed);
}

bool MusicControl::GetHeardRow(uint32_t music, MusicRowEvent& heard) const
{
    MusicHeard now;
    if (!sounds.GetMixer().MusicGetHeard(music, now))
        return false;
    heard = RowOf(now);
    return true;
}

bool MusicControl::Seek(uint32_t music, int order, int row, MusicRowEvent& heard)
{
    // The && short-circuits: when the mixer refuses the position, heard is left untouched and
    // false is returned.
    return sounds.GetMixer().MusicSetPosition(music, order, row) && GetHeardRow(music, heard);
}

bool MusicControl::SetChannelVolume(uint32_t music, int channel, int volume)
{
    return sounds.GetMixer().MusicSetChannelVolume(music, channel, volume);
}

bool MusicControl::SetTempoFactor(uint32_t music, double factor)
{
    return sounds.GetMixer().MusicSetTempoFactor(music, factor);
}

bool MusicControl::SetLoop(uint32_t music, int startOrder, int startRow, int endOrder, int endRow)
{
    return sounds.GetMixer().MusicSetLoop(music, startOrder, startRow, endOrder, endRow);
}

bool MusicControl::ClearLoop(uint32_t music)
{
    return sounds.GetMixer().MusicClearLoop(music);
}

std::vector<int> MusicControl::GetOrderLengths(uint32_t music) const
{
    return sounds.GetMixer().MusicGetOrderLengths(music);
}

double MusicControl::GetLengthSeconds(uint32_t music) const
{
    return sounds.GetMixer().MusicGetLengthSeconds(music);
}

double MusicControl::GetPositionSeconds(uint32_t music) const
{
    // The playing time is asked of the mixer as a channel query with the music handle.
    return sounds.GetMixer().ChannelGetPositionSeconds(music);
}
