// Saving the edited line into the user data folder: where it goes, and a failed save that keeps
// the edits and says which file could not be written.
#include "Game/Editor/EditorSave.h"

#include "Game/Editor/EditorState.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Platform/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
class EditorSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        line.Store(3, std::make_unique<Beat>(BeatType::Shoe, 1));
        state.editedLine = &line;
        state.modified = true;
    }

    TempTree folder;
    BeatLine line{"saved_by_editor", 0};
    EditorState state;
};
} // namespace

TEST_F(EditorSaveTest, WritesBelowTheUserFolderAndClearsModified)
{
    EXPECT_EQ(SaveEditedLine(state, folder.Root()), "");
    EXPECT_FALSE(state.modified);
    const std::string path = folder.Path("config/beatlines/saved_by_editor.xml");
    EXPECT_EQ(folder.Read("config/beatlines/saved_by_editor.xml"), FormatBeatLine(line)) << path;
}

TEST_F(EditorSaveTest, AFailedSaveKeepsTheEditsAndNamesTheFile)
{
    // A plain file where the folder should be: the write fails whoever runs the test.
    std::ofstream(folder.Path("config")).put('x');
    const std::string error = SaveEditedLine(state, folder.Root());
    EXPECT_NE(error.find(folder.Path("config/beatlines/saved_by_editor.xml")), std::string::npos) << error;
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(line.GetBeats().size(), 1u);
    // Once the folder is free the same edits are saved.
    std::filesystem::remove(folder.Path("config"));
    EXPECT_EQ(SaveEditedLine(state, folder.Root()), "");
    EXPECT_FALSE(state.modified);
}

TEST_F(EditorSaveTest, NothingIsWrittenWithoutALine)
{
    state.editedLine = nullptr;
    EXPECT_EQ(SaveEditedLine(state, folder.Root()), "");
    EXPECT_TRUE(state.modified);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("config")));
}
