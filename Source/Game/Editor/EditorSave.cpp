/*
 * Writes the line being edited to a file under the player's directory and turns any failure into a
 * readable message instead of letting it escape.
 */
#include "Game/Editor/EditorSave.h"

#include <exception>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Game/Editor/EditorState.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatLineWriter.h"

std::string SaveEditedLine(EditorState& state, const std::string& userDirectory)
{
    if (state.editedLine == nullptr)
        return {};
    std::string path;
    try
    {
        // The path is built inside the try so that a failure while naming the file is reported
        // like a failure while writing it.
        path = BeatLineFilePath(userDirectory, state.editedLine->GetName());
        SaveBeatLine(*state.editedLine, path);
    }
    catch (const engine_error& error)
    {
        // An engine_error carries the source file and line where it was raised, and the message
        // reports them.
        const std::string where = error.GetFile() + " (line " + std::to_string(error.GetLine()) + ")";
        const std::string text = "The beat line could not be saved to " + where + ": " + error.GetMessage();
        LOG("%s\n", text.c_str());
        return text;
    }
    catch (const std::exception& error)
    {
        // If building the path itself threw, path is still empty here.
        const std::string text = "The beat line could not be saved to " + path + ": " + error.what();
        LOG("%s\n", text.c_str());
        return text;
    }
    LOG("Saved beat line %s to %s\n", state.editedLine->GetName().GetText(), path.c_str());
    // Cleared only on success, so a failed save still counts as unsaved and the leave-to-menu
    // prompt still asks.
    state.modified = false;
    return {};
}
