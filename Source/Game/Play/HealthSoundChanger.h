#pragma once
// The crowd's voice follows its health: boos below one threshold, cheers above another, doubled
// at the extremes, and the song's extra track of the city comes in when the crowd is happy.
#include <memory>

#include <boost/signals2/signal.hpp>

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

    // The extra track's tracker channel should now play at that volume (0 ... 100); whoever plays
    // the song applies it.
    boost::signals2::signal<void(int channel, int volume)> channelVolumeChanged;

private:
    PlayContext& context;
    int cityNumber;
    int firstExtraChannel;
    std::unique_ptr<SoundCycler> cheer;
    std::unique_ptr<SoundCycler> doubleCheer;
    std::unique_ptr<SoundCycler> boo;
    std::unique_ptr<SoundCycler> doubleBoo;
};
