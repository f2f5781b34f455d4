#include "Game/Effects/StarBurst.h"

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
} // namespace

StarBurst::StarBurst(GenericMessageSender* beatSender, Graphics::Image* image)
{
    auto first = std::make_unique<Star>(kRays, kRaySize, image);
    auto second = std::make_unique<Star>(kRays, kRaySize, image);
    for (Star* star : {first.get(), second.get()})
    {
        star->SetScale(0.5f, 0.5f);
        star->SetVisible(false);
    }
    second->SetColor(ColorF(1.0f, 1.0f, 0.5f, 1.0f));
    second->SetRotationSpeed(-0.5f);
    scale = {0.5f, 0.5f};
    visible = false;
    location = {400.0f, 300.0f};
    stars.Adopt(std::move(first), std::move(second));
    SetHandler(BeatMessage(), [this](const GenericMessage&) { Flash(); });
    if (beatSender != nullptr)
    {
        Subscribe(beatSender, BeatMessage());
    }
}

StarBurst::~StarBurst() = default;

void StarBurst::OnMessage(const ObjectMessage& message)
{
    // The stars go with the burst.
    if (message.name == RemoveMessage())
    {
        stars.Remove();
    }
}

void StarBurst::SetLocation(const Vector2f& value)
{
    location = value;
    stars.ForEach([&](Star& star) { star.SetLocation(value); });
}

void StarBurst::SetScale(const Vector2f& value)
{
    scale = value;
    stars.ForEach([&](Star& star) { star.SetScale(value); });
}

void StarBurst::SetVisible(bool value)
{
    visible = value;
    stars.ForEach([&](Star& star) { star.SetVisible(value); });
}

void StarBurst::SetColor(const ColorF& value)
{
    stars.ForEach([&](Star& star) { star.SetColor(value); });
}

void StarBurst::SetDepth(float value)
{
    depth = value;
    stars.ForEach([&](Star& star) { star.SetDepth(value); });
}

void StarBurst::Flash()
{
    if (!visible)
    {
        return;
    }
    stars.ForEach(
        [](Star& star)
        {
            star.ClearTasks({});
            star.SetAlpha(1.0f);
            star.AddTask(std::make_unique<AlphaTask>(0.0f, kFlashSeconds));
        });
}
