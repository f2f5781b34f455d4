/*
 * Runs the application in a fixed order: the options are parsed, and help, version and the
 * dialog-only run modes are answered before anything touches the disk. Then the user data
 * directory is checked and the log opened, and only after that do Initialize and Run happen. From
 * the log failure onwards every way out calls Shutdown, and an exception escaping the run is
 * logged, shown and followed by a late shutdown. Statuses are 0 for help, version, configure,
 * password and preview, 2 for a bad command line, 1 for a directory or log failure or an
 * exception, and otherwise the application's own.
 */
#include "Framework/EntryPoint.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/CommandLine.h"
#include "Platform/MessageBox.h"

#include <cstdio>
#include <exception>

namespace
{
constexpr const char* kLibraryCaption = "Kestrum 2DEngine Library";
// An exception that ends the program is a failure, whatever the original entry point returned.
constexpr int kUnhandledExceptionStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kUserDirectoryStatus = 1;

// Keeps only what follows the last '/', so "bin/game" gives "game"; an empty argument list falls
// back to a fixed name.
std::string ProgramName(int argc, char** argv)
{
    if (argc < 1 || argv[0] == nullptr)
        return "zembrala";
    std::string path = argv[0];
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int RunApplication(Application& application, int argc, char** argv)
{
    const std::string program = ProgramName(argc, argv);
    const ParsedOptions parsed = ParseProgramOptions(argc, argv);
    // Prints, for example, "game: <error>" followed by a hint to run "game --help".
    if (!parsed.error.empty())
    {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.c_str(), parsed.error.c_str(),
                     program.c_str());
        return kUsageStatus;
    }
    const ProgramOptions& options = parsed.options;
    if (options.help)
    {
        std::fputs(UsageText(program).c_str(), stdout);
        return 0;
    }
    if (options.version)
    {
        std::printf("%s %s\n", application.GetProductName().c_str(), application.GetVersion().c_str());
        return 0;
    }
    // Headless turns message boxes off before any of the dialogs below could show one.
    if (options.headless)
        SetMessageBoxesEnabled(false);
    application.SetLaunchOptions(options);

    // The run mode is stored process-wide before any dialog mode returns.
    const RunModeSelection runMode = ParseRunMode(options.arguments);
    SetRunMode(runMode);
    const std::string productName = application.GetProductName();
    switch (runMode.mode)
    {
    case RunMode::Configure:
        ShowMessageBox(productName, "The " + productName + " screen saver does not have any options.",
                       MessageBoxIcon::Information);
        return 0;
    case RunMode::Password:
        ShowMessageBox(productName, "The " + productName + " screen saver does not support passwords.",
                       MessageBoxIcon::Information);
        return 0;
    // Preview ends at once without drawing anything.
    case RunMode::Preview:
        return 0;
    default:
        break;
    }

    // Nothing is written anywhere before the user data directory is known to be usable.
    if (const std::string error = application.PrepareUserDataDirectory(options.userDirectory.value_or(""));
        !error.empty())
    {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        if (AreMessageBoxesEnabled())
            ShowMessageBox(productName, error, MessageBoxIcon::Error);
        return kUserDirectoryStatus;
    }

    if (application.CanRun())
    {
        // The log lives in the user data directory, so it can only be opened after that directory
        // has been prepared.
        const std::string logPath = application.GetUserDataDirectory("LOG.TXT");
        if (!OpenLogFile(logPath))
        {
            std::fprintf(stderr, "%s: cannot write the log file %s\n", program.c_str(), logPath.c_str());
            application.Shutdown();
            return kUserDirectoryStatus;
        }
        // Initialize receives the non-option arguments joined by blanks, the form the flag tests
        // read.
        application.Initialize(JoinArguments(options.arguments));
        // Run happens only when CheckScreen succeeds, but Shutdown follows either way.
        if (application.CheckScreen())
            application.Run();
    }
    application.Shutdown();
    return application.GetExitStatus();
}

// After an exception that ended the run: the window, its modes and their threads go now, in the
// usual order and while the log still works, rather than in the destruction of static objects
// after main, when the log and other services may already be gone.
void ShutDownAfterFailure(Application* application)
{
    // Skipped when the application was never obtained, or when Shutdown was already under way as
    // the exception struck, so that it is not entered twice.
    if (application == nullptr || application->IsShuttingDown())
        return;
    try
    {
        application->Shutdown();
    }
    catch (const std::exception& error)
    {
        LOG("Shutting down after the exception failed too: %s\n", error.what());
        FlushLog();
    }
}
} // namespace

int ApplicationMain(int argc, char** argv)
{
    Application* application = nullptr;
    try
    {
        // Obtaining the instance inside the try means that an exception from its construction is
        // caught too.
        application = &Application::Instance();
        return RunApplication(*application, argc, argv);
    }
    catch (const engine_error& error)
    {
        LOG("Unhandled Exception!\n");
        LOG("\tFile:\t%s\n", error.GetFile().c_str());
        LOG("\tLine:\t%d\n", error.GetLine());
        LOG("\tMessage:\t%s\n", error.what());
        FlushLog();
        ShowMessageBox(kLibraryCaption,
                       "Unhandled Exception!\n\nFile:\t" + error.GetFile() + "\nLine:\t" +
                           std::to_string(error.GetLine()) + "\n\n" + error.what(),
                       MessageBoxIcon::Error);
    }
    catch (const std::exception& error)
    {
        LOG("Unhandled Exception!\n");
        LOG("\tMessage:\t%s\n", error.what());
        FlushLog();
        ShowMessageBox(kLibraryCaption, std::string("Unhandled Exception\n\nMessage:\n") + error.what(),
                       MessageBoxIcon::Error);
    }
    // Reached only after an exception, so the run ends with the failure status.
    ShutDownAfterFailure(application);
    return kUnhandledExceptionStatus;
}
