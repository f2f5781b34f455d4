/*
 * Drives one background layer from health values. When health crosses the layer's threshold, the
 * old lights are torn down and the layer either lights each child with a new composite of three
 * touring radial lights or hides itself. Separately, the layer whose index equals the number of
 * thresholds reached becomes top, and its children pulse on the alpha channel. The lights live in
 * the object database and are tracked by handle, so a later switch or a "Remove" message can
 * delete them. Once the layer node is destroyed, its pointer is cleared and every layer step is
 * skipped.
 */
#include "Game/Effects/RankBG.h"

#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/CompositeLight.h"
#include "Game/Effects/NodeLightTask.h"
#include "Game/Effects/NodeRef.h"
#include "Game/Effects/RadialLight.h"
#include "Scene/NodeTasks.h"
#include "Scene/SceneNode.h"

#include "Framework/CompositeTasks.h"
#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/PropertyTasks.h"

#include <algorithm>

namespace
{
const Name& HealthChanged()
{
    static const Name name("HealthChanged");
    return name;
}

constexpr float kInnerRadius = 300.0f;
constexpr float kFalloff = 200.0f;
constexpr float kMoveSeconds = 1.0f;
constexpr float kEase = 2.0f;
constexpr float kPulseFade = 0.75f;
constexpr float kPulseRest = 1.0f;

const std::array<ColorF, 3> kLightColors = {ColorF(1.0f, 0.5f, 0.0f, 1.0f), ColorF(0.5f, 1.0f, 0.0f, 1.0f),
                                            ColorF(0.0f, 0.5f, 1.0f, 1.0f)};
const std::array<Vector2f, 3> kLightPoints = {Vector2f(200.0f, 200.0f), Vector2f(600.0f, 200.0f),
                                              Vector2f(400.0f, 300.0f)};

// Light j's round of the three points, from its own.
std::unique_ptr<Task> MakeTour(int j)
{
    // Light j visits points j, j+1 and j+2 modulo 3 and repeats; for example, j 2 goes 2, 0, 1,
    // and each hop takes kMoveSeconds with ease kEase.
    auto tour = std::make_unique<RepeatingTask>();
    for (int hop = 0; hop < 3; ++hop)
    {
        tour->Add(
            std::make_unique<LocationTask>(kLightPoints[static_cast<size_t>((j + hop) % 3)], kMoveSeconds, kEase));
    }
    return tour;
}
} // namespace

const Name& RankBG::LightsChannel()
{
    static const Name name("lights");
    return name;
}

const Name& RankBG::AlphaChannel()
{
    static const Name name("alpha");
    return name;
}

// Out-of-range indices use the nearest threshold: index 0 uses thresholds[0], and index 5 uses
// thresholds[2].
RankBG::RankBG(ObjectDatabase* mode, SceneNode* layer, int index, const Thresholds& thresholds,
               GenericMessageSender* levelSender, float health)
    : layer(layer), index(index), threshold(thresholds[static_cast<size_t>(std::clamp(index, 1, 3) - 1)]),
      thresholds(thresholds), database(mode)
{
    if (layer != nullptr)
    {
        layer->SetVisible(false);
        // The scoped connection ends when this object is destroyed, and the lambda clears layer so
        // later steps skip a destroyed node.
        layerGone = layer->destroyed.connect([this](SceneNode*) { this->layer = nullptr; });
    }
    SetHandler(HealthChanged(),
               [this](const GenericMessage& message)
               {
                   // Messages whose first value is not a float are ignored.
                   if (message.GetKind(0) == MessageValue::kFloat)
                   {
                       UpdateHealth(message.Get<float>(0));
                   }
               });
    if (levelSender != nullptr)
    {
        Subscribe(levelSender, HealthChanged());
    }
    // on starts false, so a starting health at or above the threshold switches the layer on at
    // once.
    UpdateHealth(health);
}

RankBG::~RankBG() = default;

void RankBG::OnMessage(const ObjectMessage& message)
{
    static const Name removeMessage("Remove");
    if (message.name == removeMessage)
    {
        RemoveLights();
        DisconnectAll();
    }
}

void RankBG::UpdateHealth(float health)
{
    const bool nowOn = health >= threshold;
    // Lights are rebuilt only when the threshold is crossed, not on every health change.
    if (nowOn != on)
    {
        on = nowOn;
        if (layer != nullptr)
        {
            ClearEffectTasks(*layer);
        }
        RemoveLights();
        if (on)
        {
            SwitchOn();
        }
        else
        {
            SwitchOff();
        }
    }
    int reached = 0;
    // Counts thresholds met from the first, stopping at the first one missed: with thresholds 10,
    // 20, 30 and health 25, reached is 2, so layer 2 is top and layer 1 is on but not top.
    while (reached < static_cast<int>(thresholds.size()) && health >= thresholds[static_cast<size_t>(reached)])
    {
        ++reached;
    }
    SetTop(reached == index);
}

void RankBG::SwitchOn()
{
    if (layer == nullptr)
    {
        return;
    }
    // Half the missing alpha: a transparent layer gives 0.5, and an opaque one gives 0.
    const float fade = 0.5f * (1.0f - layer->GetLocal().color.a);
    int k = 0;
    for (SceneNode* child : layer->GetChildren())
    {
        ClearEffectTasks(*child);
        child->AddTask(std::make_unique<NodeAlphaTask>(1.0f, fade));
        child->SetColor(ColorF(0.0f, 0.0f, 0.0f, 1.0f));
        // k + index rotates the light colours per child and per layer; a handle of -1, or an
        // object that is not a LightObject, gives the task a null light.
        const int composite = MakeCompositeLight(k + index);
        auto* light = database != nullptr ? dynamic_cast<LightObject*>(database->GetObject(composite)) : nullptr;
        child->SetTask(LightsChannel(), std::make_unique<NodeLightTask>(light));
        ++k;
    }
    layer->SetVisible(true);
    layer->AddTask(std::make_unique<NodeAlphaTask>(1.0f, 0.5f * (1.0f - layer->GetLocal().color.a)));
}

void RankBG::SwitchOff()
{
    if (layer == nullptr)
    {
        return;
    }
    for (SceneNode* child : layer->GetChildren())
    {
        // Only the light tasks are cleared here, because UpdateHealth removed the lights
        // themselves before calling this.
        child->ClearTasks(LightsChannel());
    }
    layer->AddTask(std::make_unique<NodeVisibleTask>(false));
}

void RankBG::SetTop(bool value)
{
    if (value == top)
    {
        return;
    }
    top = value;
    if (layer == nullptr)
    {
        return;
    }
    int pulsed = 0;
    for (SceneNode* child : layer->GetChildren())
    {
        child->ClearTasks(AlphaChannel());
        if (top)
        {
            // Each pulse fades to 0, returns to 1, rests for kPulseRest and repeats.
            auto pulse = std::make_unique<RepeatingTask>();
            pulse->Add(std::make_unique<NodeAlphaTask>(0.0f, kPulseFade, kEase))
                .Add(std::make_unique<NodeAlphaTask>(1.0f, kPulseFade, kEase))
                .Add(std::make_unique<TimedTask>(kPulseRest));
            // The children start one after another: 0, 1/2, 2/3, 3/4 ... seconds.
            const float wait = 1.0f - 1.0f / static_cast<float>(pulsed + 1);
            child->SetTask(AlphaChannel(), MakeDelayedTask(wait, std::move(pulse)));
            ++pulsed;
        }
        else if (on)
        {
            // A layer that is on but no longer top gets its children back at full alpha and
            // visible.
            ClearEffectTasks(*child);
            child->SetAlpha(1.0f);
            child->SetVisible(true);
        }
    }
}

void RankBG::RemoveLights()
{
    if (database != nullptr)
    {
        for (int handle : composites)
        {
            database->Remove(handle);
        }
        for (int handle : radials)
        {
            database->Remove(handle);
        }
    }
    // The handles are dropped even without a database, so a later call never removes them twice.
    composites.clear();
    radials.clear();
}

int RankBG::MakeCompositeLight(int value)
{
    if (database == nullptr)
    {
        return -1;
    }
    auto composite = std::make_unique<CompositeLight>();
    for (int j = 0; j < 3; ++j)
    {
        auto light = std::make_unique<RadialLight>();
        light->SetInnerRadius(kInnerRadius);
        light->SetFalloff(kFalloff);
        // value rotates the colours: value 0 gives colours 0, 1, 2 to lights 0, 1, 2, and value 1
        // gives 1, 2, 0.
        light->SetColor(kLightColors[static_cast<size_t>((value + j) % 3)]);
        light->SetLocation(kLightPoints[static_cast<size_t>(j)]);
        // The composite keeps the raw pointer, and the database owns the light once it is added
        // below.
        composite->AddLight(light.get());
        // Reduced motion holds the lights where they start.
        if (!Comfort::Current().reducedMotion)
        {
            light->AddTask(MakeTour(j));
        }
        radials.push_back(database->Add(std::move(light)));
    }
    const int handle = database->Add(std::move(composite));
    composites.push_back(handle);
    return handle;
}

std::vector<RankBG*> RankBG::MakeBackgroundLights(ObjectDatabase& mode, SceneNode* background,
                                                  const Thresholds& thresholds, GenericMessageSender* levelSender,
                                                  float health)
{
    std::vector<RankBG*> made;
    if (background == nullptr)
    {
        return made;
    }
    static const std::array<Name, 3> kLayers = {Name("good"), Name("rad"), Name("super_rad")};
    // Index i pairs with layer name i - 1; a missing child is skipped, so fewer than three layers
    // may be made.
    for (int i = 1; i <= 3; ++i)
    {
        SceneNode* layer = background->FindChild(kLayers[static_cast<size_t>(i - 1)]);
        if (layer == nullptr)
        {
            continue;
        }
        auto rank = std::make_unique<RankBG>(&mode, layer, i, thresholds, levelSender, health);
        made.push_back(rank.get());
        // The mode owns each RankBG, and the returned pointers are not owning.
        mode.Add(std::move(rank));
    }
    return made;
}
