/*
 * Gives a LightBurst two equal wedges and, each time the orientation is set, starts each wedge on
 * a repeating swing on its own task channel between the orientation and a swing angle beyond it.
 */
#include "Game/Effects/WedgeBurst.h"

#include "Framework/CompositeTasks.h"
#include "Framework/PropertyTasks.h"
#include "Game/Comfort/CurrentComfort.h"

namespace
{
std::unique_ptr<Task> Swing(float from, float to)
{
    // Each leg eases over kSwingSeconds; the first goes to 'to', the second back to 'from'.
    return MakeRepeatingTask(
        std::make_unique<OrientationTask>(to, WedgeBurst::kSwingSeconds, WedgeBurst::kSwingEase),
        std::make_unique<OrientationTask>(from, WedgeBurst::kSwingSeconds, WedgeBurst::kSwingEase));
}

std::unique_ptr<Wedge> MakeWedge(Graphics::Image* image)
{
    return std::make_unique<Wedge>(WedgeBurst::kRays, WedgeBurst::kRaySize, image);
}
} // namespace

const Name& WedgeBurst::SwingChannel()
{
    static const Name name("swing");
    return name;
}

WedgeBurst::WedgeBurst(ObjectDatabase* mode, GenericMessageSender* beatSender, Graphics::Image* image)
    : LightBurst<Wedge>(mode, beatSender, MakeWedge(image), MakeWedge(image))
{
}

WedgeBurst::~WedgeBurst() = default;

void WedgeBurst::SetOrientation(float value)
{
    orientation = value;
    // Reduced motion keeps a small sway of the swing.
    const float swung = value + kSwingAngle * Comfort::MotionScale();
    if (Wedge* a = lights.Get(0))
    {
        a->SetOrientation(value);
        a->SetTask(SwingChannel(), Swing(value, swung));
    }
    if (Wedge* b = lights.Get(1))
    {
        // The second wedge starts where the first turns back, so the two swing in opposite phase.
        b->SetOrientation(swung);
        b->SetTask(SwingChannel(), Swing(swung, value));
    }
}
