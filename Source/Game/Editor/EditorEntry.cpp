/*
 * Builds the editor screen for a level someone picked: a choice without a definition gives null, a
 * free-play choice gets the free-play editor, and any other choice gets the plain beat editor.
 */
#include "Game/Editor/EditorEntry.h"

#include "Base/Log.h"
#include "Game/Editor/EditFreeMode.h"
#include "Game/Editor/EditMode.h"
#include "Game/Play/LevelChoice.h"

std::unique_ptr<ApplicationMode> MakeEditorMode(const LevelChoice& choice, GameServices services)
{
    // Callers must handle this null, because there is nothing to edit.
    if (choice.definition == nullptr)
        return nullptr;
    LOG("Editing level %s\n", choice.name.GetText());
    // Free play (GameLevel::FreePlay): the randomizers are offered too.
    if (choice.playKind == 1)
        return std::make_unique<EditFreeMode>(*choice.definition, choice.name, services);
    return std::make_unique<EditMode>(*choice.definition, choice.name, services);
}
