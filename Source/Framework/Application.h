#pragma once
// The one process-wide application object: the program's identity, the run mode and flags of the
// command line, the single running copy, the engine services (file system, random number streams,
// main window) and the fixed-rate clock of the frame loop. The game derives from it.
#include "Base/Clock.h"
#include "Framework/CommandLine.h"
#include "Framework/FramePacer.h"
#include "Framework/IRandomNumberStream.h"
#include "Framework/ProgramIdentity.h"
#include "Platform/InstanceLock.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Window;

namespace Kestrum
{
class IFileSystem;
}

class Application
{
public:
    // Throws engine_error "More than one instance of Application exists." for a second object.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // False when another copy of the program is running.
    virtual bool CanRun();
    virtual void Initialize(const std::string& commandLine);
    // False, after telling the user, when the screen is smaller than the window.
    virtual bool CheckScreen();
    // The message and frame loop; 0 when the window has been destroyed.
    virtual int Run();
    virtual bool IsShuttingDown() const { return state >= 3; }
    virtual void Shutdown();
    virtual std::unique_ptr<Window> CreateMainWindow() = 0;
    // Once per pass of the main loop.
    virtual void Idle() {}
    // Asked when the user closes the window.
    virtual bool CanClose() { return true; }
    // The player profiles: loaded after the file system and before the window (which reads the
    // current player's display setting), released after the resource manager.
    virtual void LoadPlayerProfiles() {}
    virtual void ReleasePlayerProfiles() {}

    // Each throws std::runtime_error "Application instance was not created." without an object.
    static Application& Instance();
    static Window* GetWindow();
    static Kestrum::IFileSystem* GetFileSystem();
    static bool Exists() { return instance != nullptr; }
    // This application's file system, for those it was handed to.
    Kestrum::IFileSystem* GetFiles() const { return fileSystem.get(); }

    std::string GetVersion() const { return identity.version; }
    std::string GetProductName() const { return identity.productName; }
    std::string GetCompanyName() const { return identity.companyName; }
    void SetIdentity(const ProgramIdentity& newIdentity) { identity = newIdentity; }

    // The directory the data lies below (next to the executable, or the installed data folder),
    // or that directory joined with fileName when it is 1 to 259 characters long.
    std::string GetProgramDirectory(const std::string& fileName = {}) const;
    // A path the user gave, read from the directory the program was started in: the program
    // itself works in its data folder, which may be read-only.
    std::string ResolveStartPath(const std::string& path) const;
    std::string GetUserDataDirectory(const std::string& fileName = {}) const;
    // Chooses the user data directory: the given one, or the platform's per-user data folder with
    // the company and product folders below it. Creates it when missing and checks that files can
    // be written there; returns "" on success, else a message naming the path.
    std::string PrepareUserDataDirectory(const std::string& overridePath = {});
    // The per-user folder a fresh start would use ("" when the platform gives none).
    std::string DefaultUserDataDirectory() const;

    bool HasCommandLineFlag(const std::string& flag) const;
    bool IsCheatEnabled() const { return cheatEnabled; }
    bool IsUsing2D() const { return use2D; }
    void SetUse2D(bool value) { use2D = value; }
    int GetState() const { return state; }

    // Headless runs, seeds, window-mode overrides and the game-time limit of the command line.
    void SetLaunchOptions(const ProgramOptions& options) { launchOptions = options; }
    const ProgramOptions& GetLaunchOptions() const { return launchOptions; }
    // What the random number streams were seeded with.
    uint32_t GetSeed() const { return seed; }
    bool IsHeadless() const { return launchOptions.headless; }
    // What the process returns once the run ends (0 unless the game says otherwise).
    void SetExitStatus(int status) { exitStatus = status; }
    int GetExitStatus() const { return exitStatus; }

    IClock& GetClock();
    void SetClock(std::unique_ptr<IClock> newClock) { clock = std::move(newClock); }

    // Stream 0, 1 or 2; the current one is stream 0.
    IRandomNumberStream& GetRandomNumberStream();
    IRandomNumberStream& GetRandomNumberStream(int key);

    void SetNeedsRedraw(bool value) { needsRedraw = value; }
    bool NeedsRedraw() const { return needsRedraw; }

    void SetUpdateRate(float rate);
    void SetUpdateStep(float step) { updateStep = step; }
    bool IsSlowMotion() const { return 1.0f / updateRate > updateStep; }
    void ResetUpdateRate();
    void ResetClock();
    float GetUpdateRate() const { return updateRate; }
    float GetUpdateStep() const { return updateStep; }
    uint32_t GetUpdateInterval() const { return updateInterval; }
    uint32_t GetLastUpdateTime() const { return lastUpdateTime; }
    uint32_t GetLastDrawTime() const { return lastDrawTime; }
    float GetUpdatesPerSecond() const { return updatesPerSecond; }
    float GetDrawsPerSecond() const { return drawsPerSecond; }
    uint64_t GetUpdateCount() const { return updateCount; }
    double GetGameTime() const { return gameTime; }

    // One pass of the fixed-rate clock: a batch of updates, or a frame, or a wait for the next one.
    void Tick();
    // When the frame being drawn will be on the screen, in the clock's seconds: what moves with
    // the music is drawn for that moment. Headless, the frame is seen as it is drawn.
    double GetFrameShowSeconds() { return launchOptions.headless ? GetClock().NowSeconds() : frameShowSeconds; }
    // How frames are timed; made with the window's display on first use.
    FramePacer& GetFramePacer();
    // False when frames follow the updates as they once did (ZEMBRALA_FRAMES_AT_UPDATES=1, for
    // measuring against): one whole frame after each update, no sync, things drawn as the update
    // left them.
    bool DrawsForShowTime() const { return !framesAtUpdates; }
    // Told the time each new picture reached the screen (when its present returned).
    void SetFrameObserver(std::function<void(double shownAt)> observer) { frameObserver = std::move(observer); }

    // Installs a window made elsewhere (tests build their own).
    void SetWindow(std::unique_ptr<Window> newWindow);

protected:
    bool use2D = false;
    InstanceLock instanceLock;
    std::string commandLine;
    int state = 0;
    ProgramIdentity identity;
    mutable std::string programDirectory;
    std::string startDirectory;
    std::string userDataDirectory;
    bool cheatEnabled = false;
    std::unique_ptr<Window> window;
    bool needsRedraw = false;
    float updateRate = 50.0f;
    float updateStep = 0.02f;
    uint32_t updateInterval = 20;
    uint32_t lastUpdateTime = 0;
    float updatesPerSecond = 50.0f;
    uint32_t lastDrawTime = 0;
    // Headless with --frame-rate: when the next unseen frame is drawn (clock seconds).
    double nextHeadlessFrame = 0.0;
    float drawsPerSecond = 50.0f;
    std::unique_ptr<Kestrum::IFileSystem> fileSystem;

    std::array<std::unique_ptr<IRandomNumberStream>, 3> randomStreams;
    std::unique_ptr<IClock> clock;
    ProgramOptions launchOptions;
    uint32_t seed = 0;
    uint64_t updateCount = 0;
    int exitStatus = 0;
    double gameTime = 0.0; // seconds of game time run so far

private:
    void CheckQuitAfter();
    // Runs the updates due by now (a bounded batch); false when none was due.
    bool RunDueUpdates(uint32_t now);
    void TickHeadless();
    void TickWindowed();
    // Draws a frame begun at drawStart for when it will be seen, and learns from its present.
    void DrawFrame(double drawStart);
    // A frame drawn at the time (ms): the draws-a-second figure.
    void CountFrame(uint32_t at);
    // Waits up to seconds for an event of the window; true when one came.
    bool WaitForEvent(double seconds);

    std::unique_ptr<FramePacer> pacer;
    std::function<void(double)> frameObserver;
    bool framesAtUpdates = false;
    double frameShowSeconds = 0.0;
    bool updatedSinceFrame = false;

    static Application* instance;
};
