#include "LevelTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Base/Errors.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"
#include "Support/WriteLimit.h"

namespace
{
// A folder of its own below the system's temporary folder, removed afterwards.
class TempFolder
{
public:
    // mkdtemp replaces the XXXXXX in the writable string with unique characters and creates that
    // folder.
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "beatline_writer_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    // Removes the folder together with everything the test wrote in it.
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    // Streaming rdbuf copies the whole file into the string at once.
    text << file.rdbuf();
    return text.str();
}
} // namespace

class BeatLineWriterTest : public LevelResourcesTest
{
};

TEST_F(BeatLineWriterTest, WritesTheEditorsFormat)
{
    BeatLine line("song_line", 0);
    line.SetRowsPerBeat(2);
    line.Store(9, std::make_unique<Beat>(BeatType::Shoe, 1));
    // Stored after step 9, yet expected first in the text: beats are written in step order.
    line.Store(1, std::make_unique<Beat>(BeatType::Super, 4));
    const std::string text = FormatBeatLine(line);

    EXPECT_NE(text.find("<resources>"), std::string::npos) << text;
    EXPECT_NE(text.find("<beatline name=\"song_line\" rowsPerBeat=\"2\">"), std::string::npos) << text;
    // The line does not loop, so no loopPoint attribute is written.
    EXPECT_EQ(text.find("loopPoint"), std::string::npos) << text;
    const size_t first = text.find("<beat num=\"1\" type=\"super\" color=\"4\"/>");
    const size_t second = text.find("<beat num=\"9\" type=\"shoe\" color=\"1\"/>");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);
    // Siblings on lines of their own: the resource reader needs text between them.
    EXPECT_NE(text.find(">\n"), std::string::npos);
}

TEST_F(BeatLineWriterTest, RoundTripKeepsFixedAndRandomBeats)
{
    Load("random_beats", R"(<resources>
  <randomBeat name="pair">
    <choice weight="1.25" type="heart" color="0"/>
    <choice weight="3" type="super" color="2"/>
  </randomBeat>
</resources>)");
    BeatRandomizer* randomizer = Get<BeatRandomizer>("pair");
    ASSERT_NE(randomizer, nullptr);

    BeatLine original("round_trip", 32);
    original.SetRowsPerBeat(2);
    original.Store(0, std::make_unique<Beat>(BeatType::Keyboard, 3));
    // The random beat is written with its randomizer's name and its choices as choice1 children.
    // The reader ignores those children when loading a beat.
    original.Store(5, std::make_unique<RandomBeat>(*randomizer));
    original.Store(31, std::make_unique<Beat>(BeatType::Score, 4));
    const std::string text = FormatBeatLine(original);
    EXPECT_NE(text.find("<beat num=\"5\" randomBeat=\"pair\">"), std::string::npos) << text;
    // A choice read as heart is written back as glasses. The super choice read with colour 2 is
    // written with colour 4.
    EXPECT_NE(text.find("<choice1 weight=\"1.25\" type=\"glasses\" color=\"0\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<choice1 weight=\"3\" type=\"super\" color=\"4\"/>"), std::string::npos) << text;

    Load("round_trip", text);
    const BeatLine* copy = Get<BeatLine>("round_trip");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_TRUE(copy->IsLooping());
    EXPECT_EQ(copy->GetLoopPoint(), 32);
    EXPECT_EQ(copy->GetRowsPerBeat(0), 2);
    ASSERT_EQ(copy->GetBeats().size(), 3u);
    EXPECT_TRUE(copy->GetBeat(0)->Equals(Beat(BeatType::Keyboard, 3)));
    EXPECT_TRUE(copy->GetBeat(31)->Equals(Beat(BeatType::Score, 4)));
    const auto* random = dynamic_cast<const RandomBeat*>(copy->GetBeat(5));
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->GetRandomizer(), randomizer);
    EXPECT_EQ(copy->GetRandomBeats().size(), 1u);
    // Formatting the reloaded copy gives the same text, so the text is a fixed point of the round
    // trip.
    EXPECT_EQ(FormatBeatLine(*copy), text);
}

TEST_F(BeatLineWriterTest, ALineOfHeardStepsSaysSoAndReadsBackSo)
{
    for (bool heard : {false, true})
    {
        BeatLine original(heard ? "heard_line" : "placed_line", 0);
        // Only a line marked as counting heard steps gets steps="heard", and reading it back
        // restores the flag.
        original.SetCountsHeardSteps(heard);
        original.Store(3, std::make_unique<Beat>(BeatType::Plain, 1));
        const std::string text = FormatBeatLine(original);
        EXPECT_EQ(text.find("steps=\"heard\"") != std::string::npos, heard) << text;
        Load(original.GetName().GetString(), text);
        const BeatLine* copy = Get<BeatLine>(original.GetName().GetText());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->CountsHeardSteps(), heard);
    }
}

TEST_F(BeatLineWriterTest, DetachedRandomBeatIsWrittenByName)
{
    auto randomizer = std::make_unique<BeatRandomizer>("gone");
    randomizer->AddChoice(1.0f, 2, BeatType::Cube);
    BeatLine line("detached", 0);
    line.Store(3, std::make_unique<RandomBeat>(*randomizer));
    // The randomizer is gone before formatting, so the beat is written by its name alone, with no
    // choices.
    randomizer.reset();
    const std::string text = FormatBeatLine(line);
    EXPECT_NE(text.find("<beat num=\"3\" randomBeat=\"gone\"/>"), std::string::npos) << text;
}

TEST_F(BeatLineWriterTest, SavesBelowTheFolderMakingItsSubfolders)
{
    TempFolder folder;
    BeatLine line("saved_line", 0);
    line.Store(2, std::make_unique<Beat>(BeatType::Cube, 0));
    const std::string path = BeatLineFilePath(folder.path.string(), line.GetName());
    // The path is built as base folder, then config/beatlines, then the name with .xml.
    EXPECT_EQ(path, (folder.path / "config/beatlines/saved_line.xml").string());

    // Saving creates the missing config/beatlines subfolders.
    SaveBeatLine(line, path);
    EXPECT_EQ(ReadFile(path), FormatBeatLine(line));
    line.Store(4, std::make_unique<Beat>(BeatType::Score, 0));
    SaveBeatLine(line, path); // replaces the old file
    EXPECT_EQ(ReadFile(path), FormatBeatLine(line));
}

TEST_F(BeatLineWriterTest, FailedSaveNamesTheFileLineAndReason)
{
    TempFolder folder;
    // A plain file where the folder should be.
    std::ofstream(folder.path / "config").put('x');
    BeatLine line("blocked", 0);
    const std::string path = BeatLineFilePath(folder.path.string(), line.GetName());
    try
    {
        // The config subfolder cannot be created while a file has that name, so the save is
        // expected to throw.
        SaveBeatLine(line, path);
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetFile(), path);
        EXPECT_EQ(error.GetLine(), 1);
        EXPECT_FALSE(error.GetMessage().empty());
    }
}

TEST_F(BeatLineWriterTest, FolderInTheWayOfTheFileIsAnErrorNamingIt)
{
    TempFolder folder;
    BeatLine line("in_the_way", 0);
    const std::string path = BeatLineFilePath(folder.path.string(), line.GetName());
    // A folder with content sits at the very path the file should take.
    std::filesystem::create_directories(path + "/inside");
    try
    {
        SaveBeatLine(line, path);
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetFile(), path);
        EXPECT_EQ(error.GetLine(), 1);
        EXPECT_NE(error.GetMessage().find(path), std::string::npos) << error.GetMessage();
    }
    // The blocking folder and its content are left in place.
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(BeatLineWriterTest, FailedWriteLeavesTheOldFile)
{
    TempFolder folder;
    BeatLine line("kept", 0);
    line.Store(1, std::make_unique<Beat>(BeatType::Plain, 0));
    const std::string path = (folder.path / "kept.xml").string();
    SaveBeatLine(line, path);
    const std::string before = ReadFile(path);

    line.Store(2, std::make_unique<Beat>(BeatType::Score, 0));
    {
        // While this limit object lives the save is expected to throw. The check after the block
        // is made once the limit is gone.
        WriteLimit limit;
        ASSERT_TRUE(limit.IsActive());
        try
        {
            SaveBeatLine(line, path);
            ADD_FAILURE() << "no error";
        }
        catch (const engine_error& error)
        {
            EXPECT_EQ(error.GetFile(), path);
            EXPECT_NE(error.GetMessage().find(path), std::string::npos) << error.GetMessage();
        }
    }
    // The file still holds the first save's text.
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1)
        << "the temporary file is removed";
}

TEST_F(BeatLineWriterTest, NamesThatAreNoPlainFileNameAreRefused)
{
    // Names holding a path separator, a backslash or a parent reference are refused, as is the
    // empty name below.
    for (const char* name : {"../escape", "a/b", "..", "back\\slash"})
        EXPECT_THROW(BeatLineFilePath("/tmp", Name(name)), engine_error) << name;
    EXPECT_THROW(BeatLineFilePath("/tmp", Name()), engine_error);
}
