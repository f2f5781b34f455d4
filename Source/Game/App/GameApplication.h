#pragma once
// The game's application: the engine's start-up and shut-down plus the game's own services and
// its first mode.
#include "Framework/Application.h"

class GameApplication : public Application
{
public:
    void Initialize(const std::string& commandLine) override;
    void Shutdown() override;
    std::unique_ptr<Window> CreateMainWindow() override;
};
