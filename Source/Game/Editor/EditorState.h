#pragma once
// What the editor's screens share while the editor is open: the catalogue of beat lines by name,
// the lines the editor made for levels that named a line nobody had written yet, the line being
// edited, and whether it changed since it was last saved. The dialogs the editor opens see the
// same state, so the modified flag survives them.
#include <map>
#include <memory>
#include <vector>

#include "Framework/Name.h"

class BeatLine;

struct EditorState
{
    std::map<Name, BeatLine*> catalogue; // not owned, except the created lines
    std::vector<std::unique_ptr<BeatLine>> createdLines;
    BeatLine* editedLine = nullptr;
    bool modified = false;
    bool catalogueBuilt = false;
    // The editor paused the music (play/pause, or another screen covering it).
    bool pausedByEditor = false;

    static EditorState& Get();

    // Every loaded beat line and every created one, by name; clears modified.
    void BuildCatalogue();
    // The catalogue's line of that name, else a new empty line of that name, created and
    // catalogued; either way the line becomes the edited one and modified is set.
    BeatLine& OpenLine(const Name& name);
    // Destroys the created lines and forgets everything.
    void Clear();
};
