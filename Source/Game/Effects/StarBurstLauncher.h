#pragma once
// Sets off a firework at a random place on the screen every half to whole second, into the mode
// it is made for, for as long as it lives.
#include "Framework/Object.h"

class ObjectDatabase;

namespace Graphics
{
class Image;
}

class StarBurstLauncher : public Object
{
public:
    // Launches the first firework into the mode at once, drawn with the image (the "particle_star"
    // resource in the game; null: without a picture).
    explicit StarBurstLauncher(ObjectDatabase& mode, Graphics::Image* image = nullptr);

    // One firework now, and the next one scheduled on the launcher's own tasks.
    void Launch();
    int GetLaunchCount() const { return launches; }

private:
    ObjectDatabase& mode;
    Graphics::Image* image; // not owned
    int launches = 0;
};
