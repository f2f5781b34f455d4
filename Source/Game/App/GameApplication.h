#pragma once
// The game's application: the engine's start-up and shut-down plus the game's own services and
// its first mode. It is where the long-lived services are made, and it hands them to the screens.
#include <memory>

#include "Framework/Application.h"
#include "Game/Play/GameServices.h"

namespace Graphics
{
class ImageManager;
}

class LevelTable;
class MusicManager;

class GameApplication : public Application
{
public:
    GameApplication();
    ~GameApplication() override;

    void Initialize(const std::string& commandLine) override;
    void Idle() override;
    void Shutdown() override;
    std::unique_ptr<Window> CreateMainWindow() override;
    void LoadPlayerProfiles() override;
    void ReleasePlayerProfiles() override;

    // Valid from Initialize until Shutdown.
    GameServices GetServices();

private:
    // The level of --level, else the first story level: the game mode is queued on it.
    void QueueFirstLevel();
    // After the play: the result line, the exit status and, a moment later, the end of the run.
    void OnLevelEnded(const struct LevelResult& result);
    void EndRun(int status, double afterSeconds);

    std::unique_ptr<Graphics::ImageManager> images;
    std::unique_ptr<LevelTable> levels;
    std::unique_ptr<MusicManager> music;
    bool soundStarted = false;
    // Game time at which the window closes; negative while the run goes on.
    double closeAtGameTime = -1.0;
};
