/*
 * Shows a three-button dialog from the EditMode layout file over the editor. Each answer queues a
 * window mode operation: save then leave, leave, or pop back.
 */
#include "Game/Editor/EditConfirmMode.h"

#include "Base/IFileSystem.h"
#include "Framework/Application.h"
#include "Framework/Window.h"
#include "Game/Editor/EditMode.h"
#include "Game/Editor/EditorSave.h"
#include "Game/Editor/EditorState.h"
#include "Game/Editor/LegacyScreen.h"
#include "Platform/MessageBox.h"

EditConfirmMode::EditConfirmMode(const GameServices& services, std::string userDirectory)
    : services(services), userDirectory(std::move(userDirectory))
{
    // Translucent so the editor beneath still shows.
    SetDrawMode(kTranslucent);
}

void EditConfirmMode::Enter()
{
    InstantiateLegacyLayout(services.resources, "EditMode", "EditConfirmMode", *this);
    const Name click("ButtonClick");
    RouteObjectMessage(Name("EditConfirmYes"), click, &EditConfirmMode::OnYes);
    RouteObjectMessage(Name("EditConfirmNo"), click, &EditConfirmMode::OnNo);
    RouteObjectMessage(Name("EditConfirmCancel"), click, &EditConfirmMode::OnCancel);
}

void EditConfirmMode::OnYes(const ObjectMessage& message)
{
    // The save uses the shared editor state, the same one the editor below holds.
    lastSaveError = SaveEditedLine(EditorState::Get(), userDirectory);
    if (!lastSaveError.empty())
    {
        ShowMessageBox("Beat editor", lastSaveError, MessageBoxIcon::Error);
        // A failed save pops back to the editor, whose changes are untouched.
        OnCancel(message);
        return;
    }
    if (Kestrum::IFileSystem* files = services.application != nullptr ? services.application->GetFiles() : nullptr)
    {
        // Restarting the file system lets it see the newly saved file.
        files->Stop();
        files->Start();
    }
    OnNo(message);
}

void EditConfirmMode::OnNo(const ObjectMessage&)
{
    // PopTo with a fresh menu leaves the editor too; without a window nothing happens.
    if (services.window != nullptr)
        services.window->QueueModeOperation(EditMode::MakeMenu(services), ModeOperation::PopTo);
}

void EditConfirmMode::OnCancel(const ObjectMessage&)
{
    if (services.window != nullptr)
        services.window->QueueModeOperation(this, ModeOperation::Pop);
}
