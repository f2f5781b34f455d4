#pragma once
// The crowd's voice follows its health: boos below one threshold, cheers above another, doubled
// at the extremes, and the song's extra track of the city comes in when the crowd is happy.
#include <functional>
#include <memory>

#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"
#include "Game/Play/SoundCycler.h"

struct PlayContext;

class HealthSoundChanger : public Object, public GenericMessageReceiver
{
public:
    // Listens to "HealthChanged" on the level's sender. firstExtraChannel is the song's first
    // extra tracker channel, -1 when it has none.
    HealthSoundChanger(PlayContext& context, int cityNumber, int firstExtraChannel);

    // What "HealthChanged" does.
    void HealthChanged(float health);

    SoundCycler& GetCheer() { return *cheer; }
    SoundCycler& GetDoubleCheer() { return *doubleCheer; }
    SoundCycler& GetBoo() { return *boo; }
    SoundCycler& GetDoubleBoo() { return *doubleBoo; }

    void OnUpdate(float step) override;

    // Sets a tracker channel's volume (0 ... 100) on the playing song.
    std::function<void(int channel, int volume)> setChannelVolume;

private:
    PlayContext& context;
    int cityNumber;
    int firstExtraChannel;
    std::unique_ptr<SoundCycler> cheer;
    std::unique_ptr<SoundCycler> doubleCheer;
    std::unique_ptr<SoundCycler> boo;
    std::unique_ptr<SoundCycler> doubleBoo;
};
