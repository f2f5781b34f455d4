/*
 * Imports a dropped file into My music and decides where it appears. With the free-play screen on
 * top, the copy opens there, or the failure is shown as a shelf note. From the main menu, the copy
 * is marked wanted and free play replaces the menu. Elsewhere the copy is only marked wanted. A
 * failed import is always logged.
 */
#include "Game/App/DroppedFile.h"

#include <filesystem>

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/Window.h"
#include "Game/MyMusic/MyMusic.h"
#include "Game/Play/GameServices.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Selection/ChooseFreeLevelMode.h"

void OpenDroppedFile(const GameServices& services, const std::string& dropped)
{
    if (services.myMusic == nullptr || services.window == nullptr)
        return;
    const std::string path =
        services.application != nullptr ? services.application->ResolveStartPath(dropped) : dropped;
    // No top mode is used while modes are changing, so a drop at that moment only imports the file
    // and marks it wanted.
    ApplicationMode* top = services.window->IsChangingModes() ? nullptr : services.window->GetTopMode();
    auto* freePlay = dynamic_cast<ChooseFreeLevelMode*>(top);
    std::string copy;
    try
    {
        copy = services.myMusic->Import(path);
    }
    catch (const std::exception& error)
    {
        LOG("The dropped file is not taken: %s\n", error.what());
        // The shelf's note is narrow: it names the file, the log keeps the whole path.
        std::string reason = error.what();
        // rfind at position 0 tests for a prefix. With the path music/a/song.mod, the message
        // "music/a/song.mod: unknown format" becomes "song.mod: unknown format".
        if (reason.rfind(path, 0) == 0)
            reason = std::filesystem::path(path).filename().string() + reason.substr(path.size());
        if (freePlay != nullptr)
            freePlay->ShowShelfNote(reason);
        return;
    }
    LOG("Dropped %s: in My music as %s\n", path.c_str(), copy.c_str());
    if (freePlay != nullptr)
    {
        freePlay->OpenModule(copy);
        return;
    }
    services.myMusic->SetWanted(copy);
    // Only the main menu is replaced; any other screen keeps its place.
    if (dynamic_cast<MainMenuMode*>(top) != nullptr)
        services.window->QueueModeOperation(std::make_unique<ChooseFreeLevelMode>(services, false),
                                            ModeOperation::Replace);
}
