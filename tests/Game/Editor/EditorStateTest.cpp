/*
 * Tests the editor's catalogue of beat lines and which randomizers the free editor offers.
 * BuildCatalogue picks up every held line and clears modified. OpenLine returns an existing line,
 * or creates and tracks a new one, and marks the state modified either way. Clear drops the
 * created lines and the catalogue and resets the edited line. IsOffered accepts a randomizer that
 * names "all", the record's song or the beat line.
 */
#include "Game/Editor/EditorState.h"

#include "Game/Editor/EditFreeMode.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/GameLevelDataBase.h"

#include <gtest/gtest.h>

TEST(EditorStateTest, TheCatalogueHoldsLoadedAndCreatedLinesAndBuildingClearsModified)
{
    EditorState state;
    // A line constructed on the stack before BuildCatalogue is found in the catalogue under its
    // name.
    BeatLine loaded("catalogued_loaded", 0);
    state.modified = true;
    state.BuildCatalogue();
    EXPECT_TRUE(state.catalogueBuilt);
    EXPECT_FALSE(state.modified);
    EXPECT_EQ(state.catalogue.at(Name("catalogued_loaded")), &loaded);

    // An existing line is opened; a missing one is created empty. Either way it counts as changed.
    EXPECT_EQ(&state.OpenLine(Name("catalogued_loaded")), &loaded);
    EXPECT_TRUE(state.modified);
    state.modified = false;
    // An unknown name creates a new line, makes it the edited line and adds it to createdLines. It
    // enters the catalogue only when BuildCatalogue runs again.
    BeatLine& created = state.OpenLine(Name("catalogued_new"));
    EXPECT_NE(&created, &loaded);
    EXPECT_EQ(state.editedLine, &created);
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(state.createdLines.size(), 1u);
    state.BuildCatalogue();
    EXPECT_EQ(state.catalogue.at(Name("catalogued_new")), &created);

    state.Clear();
    EXPECT_TRUE(state.createdLines.empty());
    EXPECT_TRUE(state.catalogue.empty());
    EXPECT_EQ(state.editedLine, nullptr);
    EXPECT_FALSE(state.catalogueBuilt);
    // The created line is gone, the loaded one stays.
    for (BeatLine* line : BeatLine::GetHeld())
        EXPECT_NE(line->GetName(), Name("catalogued_new"));
}

TEST(EditorStateTest, RandomizersAreOfferedForEverySongOrTheSongsTheyName)
{
    GameLevelDataBase record;
    record.name = Name("free_palm_drive");
    record.song = Name("song_palm_drive");
    record.beatline = Name("free_palm_drive_bl");
    BeatRandomizer all("offer_all");
    all.AddLevel(Name("all"));
    BeatRandomizer bySong("offer_by_song");
    bySong.AddLevel(Name("song_palm_drive"));
    BeatRandomizer byLine("offer_by_line");
    byLine.AddLevel(Name("free_palm_drive_bl"));
    BeatRandomizer elsewhere("offer_elsewhere");
    elsewhere.AddLevel(Name("song_other"));
    elsewhere.AddLevel(Name("other_level"));
    const Name line("free_palm_drive_bl");
    // The song argument holds the level's name, not its song; bySong still matches through
    // record.song.
    const Name song("free_palm_drive");
    EXPECT_TRUE(EditFreeMode::IsOffered(all, record, line, song));
    EXPECT_TRUE(EditFreeMode::IsOffered(bySong, record, line, song));
    EXPECT_TRUE(EditFreeMode::IsOffered(byLine, record, line, song));
    EXPECT_FALSE(EditFreeMode::IsOffered(elsewhere, record, line, song));
}
