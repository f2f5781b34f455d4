/*
 * Fingerprints a level for replays from three parts: the beat line, the playing values of its
 * definition and the song's digest, each as a hex string. Each part is hashed on its own, so a
 * change in one part leaves the other two digests unchanged.
 */
#include "Game/Replay/LevelIdentity.h"

#include "Base/ContentDigest.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Levels/IBeatLine.h"

namespace
{
std::string DigestOf(const IBeatLine* line)
{
    ContentDigest digest;
    // A missing beat line hashes just -1.
    if (line == nullptr)
        return digest.AddInt(-1).GetHex();
    const int last = line->GetLastStep();
    // The last step goes in first, so lines of different lengths do not feed one run-together
    // sequence.
    digest.AddInt(last);
    for (int step = 0; step <= last; ++step)
    {
        digest.AddInt(line->GetRowsPerBeat(step));
        const IBeat* beat = line->GetBeat(step);
        if (beat == nullptr)
        {
            // A step without a beat still adds a marker, which keeps the later steps in their
            // positions.
            digest.AddInt(-1);
            continue;
        }
        digest.AddInt(static_cast<int>(beat->GetType())).AddInt(beat->GetColor());
    }
    return digest.GetHex();
}

// Everything in the definition that plays: windows, points, health, grades, sets and floors.
std::string DigestOf(const GameLevelDataBase& d)
{
    ContentDigest digest;
    // The fixed order of these lists is part of the digest, so reordering or adding a field
    // changes every level's identity.
    for (int value : {d.clickWindowMS, d.goodClickMS, d.perfectClickMS, d.badClickPointPenalty,
                      d.horribleClickPointPenalty, d.horribleClickDancerPenalty, d.queuedDancerPointPenalty,
                      d.startingPoints, d.rowsPerBeat, d.rowOffset, d.beatOffset, d.beatsOnScreen})
        digest.AddInt(value);
    for (float value : {d.baseQueueAttritionPenalty, d.perDancerAttritionPenalty, d.horribleClickGlobalHealthLoss,
                        d.dancerAttritionGlobalHealthLoss, d.goodClickGlobalHealthBoost, d.emptyFloorPerBeatHealthLoss,
                        d.emptyFloorHealthLossMultiplier, d.startingGlobalHealth})
        digest.AddFloat(value);
    // Each health level adds its values in order, then its set-type bonuses.
    for (const HealthLevel& level : d.healthLevels)
    {
        for (int value : {level.minDancers, level.clickPoints, level.perfectClickPoints, level.basePointsPerSet,
                          level.dancerAttritionBeats, level.badClickPointPenalty, level.horribleClickPointPenalty,
                          level.queuedDancerPointPenalty})
            digest.AddInt(value);
        for (int bonus : level.setTypeBonus)
            digest.AddInt(bonus);
    }
    for (int grade : d.grades)
        digest.AddInt(grade);
    for (float multiplier : d.setMultipliers)
        digest.AddFloat(multiplier);
    for (const DanceFloorSettings& floor : d.danceFloors)
        digest.AddInt(floor.enabled ? 1 : 0).AddInt(floor.startingDancers).AddInt(floor.floorIndex);
    return digest.GetHex();
}
} // namespace

LevelIdentity IdentifyLevel(const GameLevelDataBase& definition, const IBeatLine* beatLine, uint64_t songDigest)
{
    LevelIdentity identity;
    identity.beatLine = DigestOf(beatLine);
    identity.definition = DigestOf(definition);
    // The song comes as a 64-bit digest that is already computed and is only converted to hex
    // here.
    identity.song = ContentDigest::ToHex(songDigest);
    return identity;
}
