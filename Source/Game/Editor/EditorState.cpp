/*
 * Holds one editor state for the whole program and keeps its catalogue of lines by name, which
 * maps to held lines and to lines the editor created.
 */
#include "Game/Editor/EditorState.h"

#include "Game/Levels/BeatLine.h"

EditorState& EditorState::Get()
{
    // A function-local static, so every screen that calls Get shares this one instance.
    static EditorState state;
    return state;
}

void EditorState::BuildCatalogue()
{
    catalogue.clear();
    for (BeatLine* line : BeatLine::GetHeld())
        catalogue[line->GetName()] = line;
    // Created lines are added after held ones, so a created line replaces a held line that has the
    // same name.
    for (const std::unique_ptr<BeatLine>& line : createdLines)
        catalogue[line->GetName()] = line.get();
    catalogueBuilt = true;
    modified = false;
}

BeatLine& EditorState::OpenLine(const Name& name)
{
    // A null catalogue entry is handled as if the name were missing, so a new line is created for
    // it.
    if (auto found = catalogue.find(name); found != catalogue.end() && found->second != nullptr)
    {
        editedLine = found->second;
    }
    else
    {
        createdLines.push_back(std::make_unique<BeatLine>(name, 0));
        editedLine = createdLines.back().get();
        catalogue[name] = editedLine;
    }
    // Set even when an existing line is opened, so a save is prompted before leaving.
    modified = true;
    return *editedLine;
}

void EditorState::Clear()
{
    createdLines.clear();
    catalogue.clear();
    // editedLine may point into createdLines, which were just destroyed, so it must be nulled
    // here.
    editedLine = nullptr;
    modified = false;
    catalogueBuilt = false;
    pausedByEditor = false;
}
