/*
 * Builds the board's display objects (beat center, stream, cursor, and those for board nodes that
 * exist) into the mode's object database, keeps their handles, and connects them to the level's
 * score signals. Later calls from play forward to these objects or add pop-ups that remove
 * themselves. The destructor disconnects the signals, detaches the beat center from the meter and
 * removes those objects still valid in the mode.
 */
#include "Game/Board/BoardDisplay.h"

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Game/Board/BeatCenter.h"
#include "Game/Board/BeatStream.h"
#include "Game/Board/ClickIndicator.h"
#include "Game/Board/ColourBlindMarks.h"
#include "Game/Board/FloorDisplay.h"
#include "Game/Board/GameCursor.h"
#include "Game/Board/GradeDisplay.h"
#include "Game/Board/QueuedSoundTask.h"
#include "Game/Board/ScoreDisplay.h"
#include "Game/Effects/ComboEffect.h"
#include "Game/Effects/MultiSetScoreDisplay.h"
#include "Game/Effects/ParticleBurst.h"
#include "Game/Effects/ParticleSystemObject.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/GameLevel.h"
#include "Graphics/Image.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
// Constructed once on first use and shared by every queued sound.
const Name& SoundChannel()
{
    static const Name name("Sound");
    return name;
}

// The meter's steps in view, or what the level's definition gives without a meter.
int StepsShown(const GameLevel& level)
{
    if (const BeatSpotMeter* meter = level.GetMeter())
    {
        return meter->GetStepsShown();
    }
    const PlayContext& context = level.GetContext();
    // Without a definition, 12 beats are on screen; with 4 rows per beat that gives 12 × 4 / 4 =
    // 12 steps.
    const int beatsOnScreen = context.definition ? context.definition->beatsOnScreen : 12;
    return beatsOnScreen * 4 / context.GetRowsPerBeat();
}
} // namespace

// The mode owns the object; the display keeps the handle for removal and the raw pointer for
// calls.
template <typename T> T* BoardDisplay::Add(std::unique_ptr<T> object)
{
    T* raw = object.get();
    handles.push_back(mode.Add(std::move(object)));
    return raw;
}

BoardDisplay::BoardDisplay(ResourceManager& resources, MixerSoundManager& sounds, ObjectDatabase& mode,
                           SceneNode* board, GameLevel& level, bool colourBlindMarks)
    : resources(resources), sounds(sounds), mode(mode), board(board), level(level)
{
    const PlayContext& context = level.GetContext();
    // The center comes first because the meter and the stream both hold it.
    beatCenter = Add(std::make_unique<BeatCenter>(&level, &context));
    // The level hands its meter out read-only; which way the dots fall is the display's concern.
    if (auto* meter = level.GetMeter())
    {
        meter->SetBeatCenter(beatCenter);
    }
    beatStream = Add(std::make_unique<BeatStream>(beatCenter, StepsShown(level),
                                                  resources.GetObject<Graphics::Image>(Name("beatline_section"))));
    cursor = Add(std::make_unique<GameCursor>(&resources));

    // Each optional display is built only if its node is on the board; a missing one stays null
    // and its callers check for that.
    if (SceneNode* meterNode = BoardChild("health_meter"))
    {
        gradeDisplay = Add(std::make_unique<GradeDisplay>(meterNode));
    }
    if (auto* total = dynamic_cast<TextSpriteNode*>(BoardChild("score_total")))
    {
        total->SetVisible(true);
        scoreDisplay = Add(std::make_unique<ScoreDisplay>(resources, mode, &level, total, BoardChild("Rank")));
    }
    if (SceneNode* combo = BoardChild("combo"))
    {
        comboEffect = Add(std::make_unique<ComboEffect>(combo, context.constants.comboLevels));
    }
    for (int i = 0; i < 4; ++i)
    {
        // A floor whose node is missing keeps its slot as initialised, and ShowMultiSetPopup
        // checks the slot for null.
        if (SceneNode* floorNode = BoardChild(kFloorNodes[static_cast<std::size_t>(i)]))
        {
            floorDisplays[static_cast<std::size_t>(i)] = Add(std::make_unique<FloorDisplay>(
                mode, floorNode, level.GetFloor(i), i, &level, resources.GetObject<Graphics::Image>(Name("tri_test"))));
        }
    }
    if (colourBlindMarks)
    {
        // The this-> names the member, since the parameter has the same name.
        this->colourBlindMarks = Add(std::make_unique<ColourBlindMarks>(
            level.GetMeter(), floorDisplays, ColourBlindMarks::Images::FromResources(resources)));
    }

    ScoreKeeper& score = level.GetScore();
    // The lambdas capture this, so the connections are kept for the destructor to drop first.
    scoreConnections.emplace_back(score.scoreChanged.connect(
        [this](int value, bool rose)
        {
            if (scoreDisplay)
            {
                scoreDisplay->ShowScore(value, rose);
            }
        }));
    scoreConnections.emplace_back(score.gradeShown.connect(
        [this](int grade)
        {
            if (gradeDisplay)
            {
                gradeDisplay->ShowGrade(grade);
            }
        }));
    scoreConnections.emplace_back(score.healthShown.connect(
        [this](float health, bool fell)
        {
            if (gradeDisplay)
            {
                gradeDisplay->ShowHealth(health, fell);
            }
        }));
}

BoardDisplay::~BoardDisplay()
{
    // Dropping the connections first means no score signal reaches a half-destroyed display.
    scoreConnections.clear();
    if (auto* meter = level.GetMeter())
    {
        meter->SetBeatCenter(nullptr);
    }
    for (int handle : handles)
    {
        // The mode may already have removed some objects, so only valid handles are removed.
        if (mode.IsValid(handle))
        {
            mode.Remove(handle);
        }
    }
}

SceneNode* BoardDisplay::BoardChild(const char* name) const
{
    // Without a board every child lookup yields null.
    return board ? board->FindChild(Name(name)) : nullptr;
}

void BoardDisplay::OnMouseMoved(int x, int y)
{
    // The constructor always creates both, so no null check is needed.
    beatCenter->OnMouseMoved(x, y);
    cursor->OnMouseMoved(x, y);
}

void BoardDisplay::SetPointerShown(bool shown)
{
    cursor->SetShown(shown);
}

Vector2f BoardDisplay::GetBeatCenterPosition() const
{
    return beatCenter->GetLocation();
}

void BoardDisplay::PlaySound(Name sound)
{
    sounds.PlayByName(sound, true);
}

void BoardDisplay::QueueSound(Name sound, Object* owner)
{
    // Without an owner the sound plays at once instead of waiting in a channel.
    if (owner == nullptr)
    {
        PlaySound(sound);
        return;
    }
    // The owner (a queue or a set) is an object of the mode; its sound channel is ours to fill.
    owner->GetChannel(SoundChannel())
        .Add(std::make_unique<QueuedSoundTask>(resources.GetObject<MixerSound>(sound), sounds));
}

Graphics::Image* BoardDisplay::IndicatorImage(Name name)
{
    auto found = indicatorImages.find(name);
    // Each name is looked up once; a missing image is cached as null too.
    if (found == indicatorImages.end())
    {
        found = indicatorImages.emplace(name, resources.GetObject<Graphics::Image>(name)).first;
    }
    return found->second;
}

void BoardDisplay::ShowClickIndicator(Name image, Vector2f position)
{
    // Each pop-up removes itself; the display does not track it.
    mode.Add(std::make_unique<ClickIndicator>(IndicatorImage(image), position));
}

void BoardDisplay::ComboUpdate(int combo)
{
    if (comboEffect)
    {
        comboEffect->ComboUpdate(combo);
    }
}

void BoardDisplay::ComboReset()
{
    if (comboEffect)
    {
        comboEffect->ComboReset();
    }
}

void BoardDisplay::SetNextBeatType(BeatType type)
{
    cursor->SetNextBeatType(type);
    beatCenter->SetNextBeatType(type);
}

void BoardDisplay::ShowMultiSetPopup(int floorIndex, int sets, const std::set<int>& types)
{
    // Only floors 0 … 3 have displays; any other index shows nothing.
    if (floorIndex < 0 || floorIndex > 3)
    {
        return;
    }
    const FloorDisplay* floor = floorDisplays[static_cast<std::size_t>(floorIndex)];
    // A missing floor display or anchor node shows no popup.
    if (SceneNode* anchor = floor ? floor->Child("multiset_score") : nullptr)
    {
        MultiSetScoreDisplay::Show(mode, anchor, sets, types, floorIndex,
                                   resources.GetObject<SceneLayout>(Name(MultiSetScoreDisplay::kLayoutName)));
    }
}

void BoardDisplay::ShowScoredSetGroup(Vector2f position)
{
    // The burst removes itself when its particles are gone.
    const ParticleBurstPreset preset = ParticleBurstPreset::SpotSetGroup();
    mode.Add(ParticleBurst::Make(preset, position, resources.GetObject<Graphics::Image>(preset.image)));
}
