#pragma once
// The game's application: the engine's start-up and shut-down plus the game's own services and
// its first mode.
#include <memory>

#include "Framework/Application.h"

namespace Graphics
{
class ImageManager;
}

class GameApplication : public Application
{
public:
    GameApplication();
    ~GameApplication() override;

    void Initialize(const std::string& commandLine) override;
    void Idle() override;
    void Shutdown() override;
    std::unique_ptr<Window> CreateMainWindow() override;

private:
    std::unique_ptr<Graphics::ImageManager> images;
    bool soundStarted = false;
};
