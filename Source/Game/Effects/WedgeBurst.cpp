#include "Game/Effects/WedgeBurst.h"

#include "Framework/CompositeTasks.h"
#include "Framework/GenericMessage.h"
#include "Framework/PropertyTasks.h"

namespace
{
const Name& BeatMessage()
{
    static const Name name("Beat");
    return name;
}
const Name& RemoveMessage()
{
    static const Name name("Remove");
    return name;
}

std::unique_ptr<Task> Swing(float from, float to)
{
    return MakeRepeatingTask(
        std::make_unique<OrientationTask>(to, WedgeBurst::kSwingSeconds, WedgeBurst::kSwingEase),
        std::make_unique<OrientationTask>(from, WedgeBurst::kSwingSeconds, WedgeBurst::kSwingEase));
}
} // namespace

const Name& WedgeBurst::SwingChannel()
{
    static const Name name("swing");
    return name;
}

WedgeBurst::WedgeBurst(GenericMessageSender* beatSender, Graphics::Image* image)
{
    auto first = std::make_unique<Wedge>(kRays, kRaySize, image);
    auto second = std::make_unique<Wedge>(kRays, kRaySize, image);
    for (Wedge* wedge : {first.get(), second.get()})
    {
        wedge->SetScale(0.5f, 0.5f);
        wedge->SetVisible(false);
    }
    scale = {0.5f, 0.5f};
    visible = false;
    location = {400.0f, 300.0f};
    wedges.Adopt(std::move(first), std::move(second));
    SetHandler(BeatMessage(), [this](const GenericMessage&) { Flash(); });
    if (beatSender != nullptr)
    {
        Subscribe(beatSender, BeatMessage());
    }
}

WedgeBurst::~WedgeBurst() = default;

void WedgeBurst::OnMessage(const ObjectMessage& message)
{
    if (message.name == RemoveMessage())
    {
        wedges.Remove();
    }
}

void WedgeBurst::SetLocation(const Vector2f& value)
{
    location = value;
    wedges.ForEach([&](Wedge& wedge) { wedge.SetLocation(value); });
}

void WedgeBurst::SetScale(const Vector2f& value)
{
    scale = value;
    wedges.ForEach([&](Wedge& wedge) { wedge.SetScale(value); });
}

void WedgeBurst::SetVisible(bool value)
{
    visible = value;
    wedges.ForEach([&](Wedge& wedge) { wedge.SetVisible(value); });
}

void WedgeBurst::SetColor(const ColorF& value)
{
    wedges.ForEach([&](Wedge& wedge) { wedge.SetColor(value); });
}

void WedgeBurst::SetDepth(float value)
{
    depth = value;
    wedges.ForEach([&](Wedge& wedge) { wedge.SetDepth(value); });
}

void WedgeBurst::SetOrientation(float value)
{
    orientation = value;
    const float swung = value + kSwingAngle;
    if (Wedge* a = wedges.Get(0))
    {
        a->SetOrientation(value);
        a->SetTask(SwingChannel(), Swing(value, swung));
    }
    if (Wedge* b = wedges.Get(1))
    {
        b->SetOrientation(swung);
        b->SetTask(SwingChannel(), Swing(swung, value));
    }
}

void WedgeBurst::Flash()
{
    if (!visible)
    {
        return;
    }
    wedges.ForEach(
        [](Wedge& wedge)
        {
            wedge.ClearTasks({});
            wedge.SetAlpha(1.0f);
            wedge.AddTask(std::make_unique<AlphaTask>(0.0f, kFlashSeconds));
        });
}
