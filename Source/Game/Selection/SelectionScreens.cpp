/*
 * Each hand-over makes a mode and queues it on the window with PopTo. When the mode or the window
 * is missing, it logs and returns false instead. The editor maker is held in a function-local
 * static, which is empty until SetEditorMaker replaces it.
 */
#include "Game/Selection/SelectionScreens.h"

#include "Base/Log.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Screens/GameModeMaker.h"

namespace
{
EditorMaker& Editor()
{
    static EditorMaker maker;
    return maker;
}

bool MakeOnly(Window* window, std::unique_ptr<ApplicationMode> mode)
{
    if (!mode || window == nullptr)
        return false;
    // PopTo with the new mode is what leaves it alone on the stack.
    window->QueueModeOperation(std::move(mode), ModeOperation::PopTo);
    return true;
}
} // namespace

void SetEditorMaker(EditorMaker maker)
{
    Editor() = std::move(maker);
}

bool StartGame(Window* window, const LevelChoice& choice)
{
    if (MakeOnly(window, MakeGameMode(choice)))
        return true;
    LOG("The level %s cannot be started here.\n", choice.name.GetText());
    return false;
}

bool StartWatching(Window* window, const LevelChoice& choice)
{
    if (MakeOnly(window, MakeWatchMode(choice)))
        return true;
    LOG("There is no play of %s to watch.\n", choice.name.GetText());
    return false;
}

bool OpenEditor(Window* window, Name level, int difficulty)
{
    // With no maker registered, no editor is made and the failure is logged.
    if (Editor() && MakeOnly(window, Editor()(level, difficulty)))
        return true;
    LOG("The beat editor is not available for %s.\n", level.GetText());
    return false;
}
