#include "Game/Selection/SelectionScreens.h"

#include "Base/Log.h"
#include "Framework/Application.h"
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

bool MakeOnly(std::unique_ptr<ApplicationMode> mode)
{
    if (!mode || !Application::Exists() || Application::GetWindow() == nullptr)
        return false;
    Application::GetWindow()->QueueModeOperation(std::move(mode), ModeOperation::PopTo);
    return true;
}
} // namespace

void SetEditorMaker(EditorMaker maker)
{
    Editor() = std::move(maker);
}

bool StartGame(const LevelChoice& choice)
{
    if (MakeOnly(MakeGameMode(choice)))
        return true;
    LOG("The level %s cannot be started here.\n", choice.name.GetText());
    return false;
}

bool OpenEditor(Name level, int difficulty)
{
    if (Editor() && MakeOnly(Editor()(level, difficulty)))
        return true;
    LOG("The beat editor is not available for %s.\n", level.GetText());
    return false;
}
