#include "Framework/Application.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/Name.h"
#include "Framework/RFDResourceFactory.h"
#include "Framework/RandomNumberStream.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Framework/Window.h"
#include "Platform/MessageBox.h"
#include "Platform/MonotonicClock.h"
#include "Platform/PosixFileSystem.h"
#include "Platform/SystemPaths.h"
#include "Platform/X11DisplayWatch.h"

#include "InstallLayout.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <unistd.h>

Application* Application::instance = nullptr;

namespace
{
constexpr uint32_t kDrawStarvationMilliseconds = 200;
constexpr uint32_t kMaxCatchUpUpdates = 5;
// Far enough from 0 that the first clock reset does not wrap below it.
constexpr uint32_t kHeadlessClockStart = 1000000;
constexpr int kLostDisplayStatus = 1;

// Folder names keep letters, digits, blanks and apostrophes only.
std::string FolderName(const std::string& name)
{
    std::string folder;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '\'')
            folder += c;
    return folder;
}

std::string JoinPath(const std::string& directory, const std::string& fileName)
{
    if (fileName.empty() || fileName.size() > 259)
        return directory;
    if (!fileName.empty() && fileName[0] == '/')
        return fileName;
    if (!directory.empty() && directory.back() == '/')
        return directory + fileName;
    return directory + "/" + fileName;
}

// Nobody can be asked any more: the run ends as a failure, and the usual shut-down still stops
// the loader and writes the player's files.
int EndForLostDisplay(Application& application, X11DisplayWatch::Loss loss)
{
    if (loss == X11DisplayWatch::Loss::DisplayLost)
        LOG("The connection to the display was lost: the program ends.\n");
    else
        LOG("The window was destroyed by another program: the program ends.\n");
    FlushLog();
    application.SetExitStatus(kLostDisplayStatus);
    return kLostDisplayStatus;
}

// Exponential smoothing of a measured rate, as the rates line shows it.
float Smooth(float rate, float smoothed)
{
    return (rate + smoothed * 50.0f) / 51.0f;
}
} // namespace

Application::Application()
{
    if (instance != nullptr)
        THROW_ENGINE_ERROR("More than one instance of Application exists.");
    instance = this;
    ApplyVersionBlock(identity, BuiltInVersionBlock());
}

Application::~Application()
{
    // The window refers back to the application while it ends its modes.
    window.reset();
    if (instance == this)
        instance = nullptr;
}

Application& Application::Instance()
{
    if (instance == nullptr)
        throw std::runtime_error("Application instance was not created.");
    return *instance;
}

Window* Application::GetWindow()
{
    return Instance().window.get();
}

Kestrum::IFileSystem* Application::GetFileSystem()
{
    return Instance().fileSystem.get();
}

std::string Application::GetProgramDirectory(const std::string& fileName) const
{
    if (programDirectory.empty())
        programDirectory = FindDataRoot(GetExecutableDirectory(), ZEMBRALA_INSTALLED_DATA);
    return JoinPath(programDirectory, fileName);
}

std::string Application::ResolveStartPath(const std::string& path) const
{
    return ResolveAgainst(startDirectory, path);
}

std::string Application::GetUserDataDirectory(const std::string& fileName) const
{
    return JoinPath(userDataDirectory, fileName);
}

std::string Application::DefaultUserDataDirectory() const
{
    const std::string dataHome = GetUserDataHome();
    if (dataHome.empty())
        return {};
    return dataHome + "/" + FolderName(identity.companyName) + "/" + FolderName(identity.productName);
}

std::string Application::PrepareUserDataDirectory(const std::string& overridePath)
{
    std::string directory = overridePath.empty() ? DefaultUserDataDirectory() : overridePath;
    if (directory.empty())
        return "no user data directory: neither XDG_DATA_HOME nor HOME is set";
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    // The program later works in its data folder: a relative path must keep meaning the folder
    // it names now, or the player's files would land in the data.
    if (directory.front() != '/')
    {
        if (char* here = getcwd(nullptr, 0))
        {
            directory = ResolveAgainst(here, directory);
            std::free(here);
        }
        else
            return "cannot resolve the user data directory " + directory + " (" + std::strerror(errno) + ")";
    }
    const std::string error = MakeDirectories(directory);
    if (!error.empty())
        return "cannot create the user data directory " + directory + " (" + error + ")";
    if (!IsWritableDirectory(directory))
        return "cannot write to the user data directory " + directory;
    userDataDirectory = directory;
    return {};
}

bool Application::CanRun()
{
    // The lock follows the user data: separate data directories are separate installations.
    std::string lockDirectory = launchOptions.userDirectory ? std::string() : GetRuntimeDirectory();
    if (lockDirectory.empty())
        lockDirectory = userDataDirectory.empty() ? std::string("/tmp") : userDataDirectory;
    const std::string path = lockDirectory + "/" + FolderName(identity.productName) + identity.version + ".lock";
    std::string error;
    if (instanceLock.Acquire(path, &error))
        return true;
    if (!error.empty())
    {
        // A lock that cannot be made must not keep the game from starting.
        LOG("Could not take the single-copy lock %s\n", error.c_str());
        return true;
    }
    return false;
}

void Application::Initialize(const std::string& newCommandLine)
{
    state = 1;
    LOG("Application - %s - %s - Version %s\n", identity.companyName.c_str(), identity.productName.c_str(),
        identity.version.c_str());

    // Paths the user gives (screenshots) stay relative to where the program was started.
    if (char* here = getcwd(nullptr, 0))
    {
        startDirectory = here;
        std::free(here);
    }
    // Every relative data path is relative to the data's folder.
    const std::string directory = GetProgramDirectory();
    if (chdir(directory.c_str()) != 0)
        THROW_OS_ERROR("Could not enter the program directory " + directory + ".", errno);

    commandLine = newCommandLine;
    cheatEnabled = HasCommandLineFlag("cheat");
    use2D = HasCommandLineFlag("no3d");

    fileSystem = std::make_unique<Kestrum::PosixFileSystem>(directory, userDataDirectory);
    fileSystem->Start();

    const char* atUpdates = std::getenv("ZEMBRALA_FRAMES_AT_UPDATES");
    framesAtUpdates = atUpdates != nullptr && std::string(atUpdates) == "1";
    seed = launchOptions.seed ? *launchOptions.seed : static_cast<uint32_t>(std::time(nullptr));
    SeedRand15(seed);
    for (auto& stream : randomStreams)
        stream = std::make_unique<RandomNumberStream>(seed);

    LoadPlayerProfiles();

    // The engine's resource factories. The drawing and sound tags live above this library; the
    // game registers them right after.
    ResourceManager& resources = ResourceManager::Instance();
    resources.SetFileSystem(fileSystem.get());
    RegisterValueResourceFactories(resources);
    resources.RegisterFactory("include", std::make_unique<RFDResourceFactory>(resources));

    window = CreateMainWindow();
    window->SetApplication(this);
    if (launchOptions.windowed)
        window->SetWindowMode(0);
    else if (launchOptions.fullscreen)
        window->SetWindowMode(1);
    window->Create();
    window->Show();
    // Sleeps on this platform are accurate to well below a millisecond without asking.
}

bool Application::CheckScreen()
{
    int width = 0;
    int height = 0;
    window->GetNativeWindow().GetDesktopSize(width, height);
    if (width >= window->GetClientWidth() && height >= window->GetClientHeight())
        return true;
    ShowMessageBox(identity.productName, "This application must be run on a screen that is at least 800x600.",
                   MessageBoxIcon::Error);
    return false;
}

int Application::Run()
{
    state = 2;
    ResetClock();
    INativeWindow& native = window->GetNativeWindow();
    for (;;)
    {
        Idle();
        WindowEvent event;
        if (native.PollEvent(event))
        {
            if (event.type == WindowEvent::Type::Quit)
            {
                if (X11DisplayWatch::GetLoss() != X11DisplayWatch::Loss::Intact)
                    return EndForLostDisplay(*this, X11DisplayWatch::GetLoss());
                return 0;
            }
            window->HandleMessage(event);
        }
        else if (window->IsActive())
            Tick();
        else if (needsRedraw)
            window->Draw();
        else
        {
            // Time spent inactive is never caught up.
            native.WaitEvent();
            ResetClock();
        }
    }
}

void Application::Tick()
{
    IClock& timer = GetClock();
    if (RunDueUpdates(timer.Now()))
        return;
    if (launchOptions.headless)
        TickHeadless();
    else
        TickWindowed();
}

bool Application::RunDueUpdates(uint32_t now)
{
    uint32_t elapsed = now - lastUpdateTime;
    if (elapsed < updateInterval ||
        (now - lastDrawTime > kDrawStarvationMilliseconds && lastDrawTime <= lastUpdateTime))
        return false;
    // A longer stall is dropped rather than run back to back.
    if (elapsed > kMaxCatchUpUpdates * updateInterval)
        elapsed = kMaxCatchUpUpdates * updateInterval;
    while (elapsed >= updateInterval)
    {
        window->Update(updateStep);
        ++updateCount;
        gameTime += updateStep;
        elapsed -= updateInterval;
        CheckQuitAfter();
    }
    const uint32_t sinceLast = now - lastUpdateTime;
    if (sinceLast > 0)
        updatesPerSecond = Smooth(1.0f / (static_cast<float>(sinceLast) * 0.001f), updatesPerSecond);
    lastUpdateTime = now - elapsed;
    updatedSinceFrame = true;
    return true;
}

void Application::TickHeadless()
{
    // Nobody sees a headless frame: it is drawn only when a screenshot asks for it, or with
    // --frame-rate at that rate of game time, for whoever watches the frames shown.
    IClock& timer = GetClock();
    if (launchOptions.frameRate && window != nullptr && timer.NowSeconds() >= nextHeadlessFrame)
    {
        const double period = 1.0 / *launchOptions.frameRate;
        DrawFrame(timer.NowSeconds());
        // Kept on its grid of periods, and never behind it by more than one.
        nextHeadlessFrame = std::max(nextHeadlessFrame + period, timer.NowSeconds());
    }
    const uint32_t now = timer.Now();
    if (lastDrawTime < now)
        CountFrame(now);
    // Wait for the next update rather than spin (a stepped clock would never move on otherwise).
    const uint32_t sinceUpdate = timer.Now() - lastUpdateTime;
    if (sinceUpdate < updateInterval)
        timer.SleepUntil(lastUpdateTime + updateInterval);
}

void Application::TickWindowed()
{
    IClock& timer = GetClock();
    FramePacer& frames = GetFramePacer();
    // A frame only when the picture may have changed: after an update or an event, or at every
    // refresh while something moves with the music.
    bool wanted = updatedSinceFrame || needsRedraw || (!framesAtUpdates && window->WantsEveryFrame());
    if (const double drawStart = timer.NowSeconds();
        wanted && (framesAtUpdates ? lastDrawTime != timer.Now() : drawStart >= frames.NextDrawAt()))
    {
        DrawFrame(drawStart);
        wanted = !framesAtUpdates && window->WantsEveryFrame();
    }
    // Nothing to do before the next update, or the next frame when one is wanted, or an event.
    const uint32_t updateDue = lastUpdateTime + updateInterval;
    const int32_t untilUpdate = std::max(0, static_cast<int32_t>(updateDue - timer.Now()));
    const double untilFrame = frames.NextDrawAt() - timer.NowSeconds();
    if (wanted && untilFrame < untilUpdate * 0.001)
    {
        if (!WaitForEvent(untilFrame))
            timer.SleepUntilSeconds(frames.NextDrawAt());
    }
    else if (!WaitForEvent(untilUpdate * 0.001))
    {
        timer.SleepUntil(updateDue);
    }
}

void Application::DrawFrame(double drawStart)
{
    IClock& timer = GetClock();
    FramePacer& frames = GetFramePacer();
    frameShowSeconds = frames.ShowTimeOf(drawStart);
    // As the loop once drew: every frame whole.
    if (framesAtUpdates)
        window->ForgetFrame();
    window->Draw();
    if (window->LastFrameShown())
    {
        const double shownAt = timer.NowSeconds();
        const FramePacer::Sync before = frames.GetSync();
        frames.Presented(drawStart, shownAt);
        if (before != frames.GetSync())
        {
            // Whatever sync the renderer still claims must not hold the paced frames twice.
            window->SetPresentSync(false);
            LOG("Frames: the display's sync held no present back; paced at %.0f a second\n", 1.0 / frames.GetPeriod());
        }
        if (frameObserver)
            frameObserver(shownAt);
    }
    else
    {
        frames.Unshown(drawStart);
    }
    updatedSinceFrame = false;
    if (const uint32_t drawnAt = timer.Now(); drawnAt != lastDrawTime)
        CountFrame(drawnAt);
}

void Application::CountFrame(uint32_t at)
{
    drawsPerSecond = Smooth(1.0f / (static_cast<float>(at - lastDrawTime) * 0.001f), drawsPerSecond);
    lastDrawTime = at;
}

bool Application::WaitForEvent(double seconds)
{
    // The window's wait is in whole milliseconds: it keeps the last one for the clock's own sleep.
    const int wholeMilliseconds = static_cast<int>(seconds * 1000.0) - 1;
    return wholeMilliseconds > 0 && window->GetNativeWindow().WaitEventFor(wholeMilliseconds);
}

FramePacer& Application::GetFramePacer()
{
    if (pacer == nullptr)
    {
        const int refresh = window->GetNativeWindow().GetRefreshRate();
        if (framesAtUpdates)
        {
            window->SetPresentSync(false);
            pacer = std::make_unique<FramePacer>(refresh, FramePacer::Sync::Paced);
            LOG("Frames: one after each update\n");
        }
        else if (launchOptions.frameRate)
        {
            window->SetPresentSync(false);
            pacer = std::make_unique<FramePacer>(*launchOptions.frameRate, FramePacer::Sync::Paced);
            LOG("Frames: paced at %d a second\n", *launchOptions.frameRate);
        }
        else
        {
            const bool synced = window->SetPresentSync(true);
            pacer = std::make_unique<FramePacer>(refresh, synced ? FramePacer::Sync::Display : FramePacer::Sync::Paced);
            LOG("Frames: %s, the display at %.0f Hz%s\n", synced ? "in step with the display" : "paced by the game",
                1.0 / pacer->GetPeriod(), refresh > 0 ? "" : " (it gives no rate)");
        }
    }
    return *pacer;
}

void Application::CheckQuitAfter()
{
    if (!launchOptions.quitAfterSeconds || window == nullptr)
        return;
    // Half a step of tolerance absorbs the rounding of the float steps summed so far.
    if (gameTime + 0.5 * updateStep >= *launchOptions.quitAfterSeconds && window->GetNativeWindow().IsCreated())
    {
        LOG("Quitting after %.2f seconds of game time\n", gameTime);
        window->Destroy();
    }
}

void Application::Shutdown()
{
    state = 3;
    window.reset();
    instanceLock.Release();
    ResourceManager::DestroyInstance();
    ReleasePlayerProfiles();
    for (auto& stream : randomStreams)
        stream.reset();
    if (fileSystem != nullptr)
    {
        fileSystem->Stop();
        fileSystem.reset();
    }
    Name::ReleaseTable();
    LOG("Shut down\n");
    FlushLog();
}

bool Application::HasCommandLineFlag(const std::string& flag) const
{
    return CommandLineHasFlag(commandLine, flag);
}

IClock& Application::GetClock()
{
    if (clock == nullptr)
    {
        if (launchOptions.headless)
            clock = std::make_unique<SteppedClock>(kHeadlessClockStart);
        else
            clock = std::make_unique<MonotonicClock>();
    }
    return *clock;
}

IRandomNumberStream& Application::GetRandomNumberStream()
{
    return GetRandomNumberStream(0);
}

IRandomNumberStream& Application::GetRandomNumberStream(int key)
{
    if (key < 0 || key >= static_cast<int>(randomStreams.size()))
        THROW_ENGINE_ERROR("There is no random number stream " + std::to_string(key) + ".");
    auto& stream = randomStreams[static_cast<size_t>(key)];
    if (stream == nullptr)
        stream = std::make_unique<RandomNumberStream>(static_cast<uint32_t>(std::time(nullptr)));
    return *stream;
}

void Application::SetUpdateRate(float rate)
{
    updateRate = rate;
    updateStep = 1.0f / rate;
    updateInterval = static_cast<uint32_t>(updateStep * 1000.0f);
}

void Application::ResetUpdateRate()
{
    updateRate = 50.0f;
    updateStep = 0.02f;
    updateInterval = 20;
}

void Application::ResetClock()
{
    lastDrawTime = GetClock().Now();
    lastUpdateTime = lastDrawTime - updateInterval;
}

void Application::SetWindow(std::unique_ptr<Window> newWindow)
{
    window = std::move(newWindow);
    if (window != nullptr)
        window->SetApplication(this);
}
