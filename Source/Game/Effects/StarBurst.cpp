/*
 * Makes the two stars that a LightBurst<Star> takes over, both with the burst's ray count and size
 * and the same image.
 */
#include "Game/Effects/StarBurst.h"

namespace
{
std::unique_ptr<Star> MakeStar(Graphics::Image* image)
{
    return std::make_unique<Star>(StarBurst::kRays, StarBurst::kRaySize, image);
}

// The second star is paler and turns the other way.
std::unique_ptr<Star> MakeCounterStar(Graphics::Image* image)
{
    auto star = MakeStar(image);
    // This halves the blue of the default white, and -0.5 mirrors the default 0.5 rad/s.
    star->SetColor(ColorF(1.0f, 1.0f, 0.5f, 1.0f));
    star->SetRotationSpeed(-0.5f);
    return star;
}
} // namespace

StarBurst::StarBurst(ObjectDatabase* mode, GenericMessageSender* beatSender, Graphics::Image* image)
    : LightBurst<Star>(mode, beatSender, MakeStar(image), MakeCounterStar(image))
{
}

StarBurst::~StarBurst() = default;
