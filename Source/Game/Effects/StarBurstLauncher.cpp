/*
 * Launches a firework at a random point, then queues a random wait and a task that calls Launch
 * again, so each launch schedules the next.
 */
#include "Game/Effects/StarBurstLauncher.h"

#include "Game/Effects/ParticleBurst.h"

#include "Framework/RandomNumberStream.h"
#include "Framework/SimpleTasks.h"

namespace
{
// Uniform in [low, high] from the C runtime's generator.
float Rand15Between(float low, float high)
{
    // With Rand15() at half of kRand15Max, the range 0.5 to 1.0 gives 0.75.
    return low + (high - low) * static_cast<float>(Rand15()) / static_cast<float>(kRand15Max);
}
} // namespace

StarBurstLauncher::StarBurstLauncher(ObjectDatabase& mode, Graphics::Image* image) : mode(mode), image(image)
{
    Launch();
}

void StarBurstLauncher::Launch()
{
    ++launches;
    const float x = Rand15Between(100.0f, 700.0f);
    const float y = Rand15Between(100.0f, 500.0f);
    ParticleBurst::Launch(&mode, ParticleBurstPreset::Firework(), {x, y}, image);
    // The wait is queued ahead of the relaunch, which finishes at once after queuing the next
    // pair.
    AddTask(std::make_unique<TimedTask>(Rand15Between(0.5f, 1.0f)));
    AddTask(std::make_unique<FunctionTask<StarBurstLauncher>>(
        [](StarBurstLauncher* launcher, float)
        {
            if (launcher != nullptr)
            {
                launcher->Launch();
            }
            return TaskStatus::DoneAfter(0.0f);
        }));
}
