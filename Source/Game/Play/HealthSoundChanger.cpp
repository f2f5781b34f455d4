/*
 * Four sound cyclers (cheers and boos, each at a normal pace and at a quicker, less random one)
 * are switched on and off by the crowd's health. With them, the city's extra music channel is
 * turned full up or silent. The constructor builds the cyclers from the global constants. When the
 * context has a level sender, it subscribes to the sender's health messages, and each message
 * whose first value is a float reaches HealthChanged. OnUpdate advances all four cyclers each
 * update.
 */
#include "Game/Play/HealthSoundChanger.h"

#include "Framework/GenericMessage.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"

HealthSoundChanger::HealthSoundChanger(PlayContext& context, int cityNumber, int firstExtraChannel)
    : context(context), cityNumber(cityNumber), firstExtraChannel(firstExtraChannel)
{
    const GlobalConstants& c = context.constants;
    const std::vector<Name> cheers = {Name("sfx_cheer_1"), Name("sfx_cheer_2"), Name("sfx_cheer_3")};
    const std::vector<Name> boos = {Name("sfx_boo_1"), Name("sfx_boo_2"), Name("sfx_boo_3"), Name("sfx_boo_4")};
    cheer = std::make_unique<SoundCycler>(cheers, c.cheerIntervalBaseSeconds, c.cheerIntervalRandomAddon,
                                          context.feedback, context.random);
    // The double cyclers come three quarters as far apart and with half the random addon: a base
    // of 4 and an addon of 2 become 3 and 1.
    doubleCheer = std::make_unique<SoundCycler>(cheers, c.cheerIntervalBaseSeconds * 0.75f,
                                                c.cheerIntervalRandomAddon * 0.5f, context.feedback, context.random);
    boo = std::make_unique<SoundCycler>(boos, c.booIntervalBaseSeconds, c.booIntervalRandomAddon, context.feedback,
                                        context.random);
    doubleBoo = std::make_unique<SoundCycler>(boos, c.booIntervalBaseSeconds * 0.75f, c.booIntervalRandomAddon * 0.5f,
                                              context.feedback, context.random);
    // Without a level sender nothing subscribes, and health reaches the cyclers only through
    // direct calls to HealthChanged.
    if (context.levelSender)
    {
        SetHandler(PlayMessages::HealthChanged(),
                   [this](const GenericMessage& message)
                   {
                       // A message whose first value is not a float is ignored.
                       if (message.GetKind(0) == MessageValue::kFloat)
                       {
                           HealthChanged(message.Get<float>(0));
                       }
                   });
        Subscribe(context.levelSender, PlayMessages::HealthChanged());
    }
}

void HealthSoundChanger::HealthChanged(float health)
{
    const GlobalConstants& c = context.constants;
    // Boo thresholds are strict and cheer thresholds inclusive. Health between them plays neither,
    // and both play wherever the constants overlap.
    boo->SetEnabled(health < c.maxHealthForBooSound);
    cheer->SetEnabled(health >= c.minHealthForCheerSound);
    doubleBoo->SetEnabled(health < c.maxHealthForDoubleBoos);
    doubleCheer->SetEnabled(health >= c.minHealthForDoubleCheers);
    if (firstExtraChannel >= 0)
    {
        // City 1 uses firstExtraChannel itself and city 3 uses firstExtraChannel + 2. The volume
        // is all or nothing, and it is signalled on every health change, not only when the
        // threshold is crossed.
        channelVolumeChanged(firstExtraChannel + cityNumber - 1, health >= c.minHealthForMusicExtraTracks ? 100 : 0);
    }
}

void HealthSoundChanger::OnUpdate(float step)
{
    cheer->Update(step);
    doubleCheer->Update(step);
    boo->Update(step);
    doubleBoo->Update(step);
}
