/*
 * Checks LookupText against a ResourceManager. The first lookup loads the "strings" resources and
 * marks the text table loaded, and it never loads them again after that. Keys ignore letter case,
 * and a key without a string resource comes back unchanged. An application can load the table
 * itself and mark it loaded, and the one-argument form uses the process-wide manager.
 */
#include "Framework/LookupText.h"

#include "Framework/ResourceFixture.h"

namespace
{
class LookupTextTest : public ResourceFixture
{
};
} // namespace

TEST_F(LookupTextTest, LoadsTheTableOnFirstUse)
{
    // The int resource shows that only string elements become texts.
    WriteResources("strings", R"(
  <string name="text.quit_confirm" value="Really leave the club?"/>
  <string name="COMPLETE" value="Complete!"/>
  <int name="not_text" value="3"/>)");
    // Nothing is loaded until the first lookup.
    EXPECT_FALSE(manager->IsTextTableLoaded());
    EXPECT_EQ(LookupText(*manager, "text.quit_confirm"), "Really leave the club?");
    EXPECT_TRUE(manager->IsTextTableLoaded());
    EXPECT_EQ(LookupText(*manager, "complete"), "Complete!") << "keys ignore letter case";
    EXPECT_EQ(LookupText(*manager, "song_name_7"), "song_name_7") << "a missing key shows itself";
    EXPECT_EQ(LookupText(*manager, "not_text"), "not_text") << "only string resources are texts";
    EXPECT_EQ(LookupText(*manager, ""), "");
}

TEST_F(LookupTextTest, TableIsLoadedOnlyOnce)
{
    WriteResources("strings", R"(<string name="a" value="first"/>)");
    EXPECT_EQ(LookupText(*manager, "a"), "first");
    // The table stays marked loaded after the file is unloaded, so the lookup does not reload it
    // and returns the key.
    manager->UnloadFile("strings");
    EXPECT_EQ(LookupText(*manager, "a"), "a") << "unloaded texts are not loaded again behind the caller's back";
}

TEST_F(LookupTextTest, ApplicationCanLoadTheTableItself)
{
    WriteResources("strings", R"(<string name="a" value="from start-up"/>)");
    manager->Load("strings");
    // Once marked loaded, LookupText uses what Load already read rather than loading anything
    // itself.
    manager->MarkTextTableLoaded();
    EXPECT_EQ(LookupText(*manager, "a"), "from start-up");
}

TEST_F(LookupTextTest, MissingOrBrokenTableShowsKeys)
{
    // No strings file was written, so the key comes back.
    EXPECT_EQ(LookupText(*manager, "text.unlock_song"), "text.unlock_song");

    // This second manager shares the fixture's file system; the string element below is never
    // closed, so the file cannot be parsed and the key comes back.
    ResourceManager other;
    other.SetFileSystem(fileSystem.get());
    RegisterValueResourceFactories(other);
    WriteFile("strings.xml", "<resources><string name=\"a\" value=\"x\"></resources>");
    EXPECT_EQ(LookupText(other, "a"), "a");
}

TEST(LookupTextInstanceTest, UsesTheProcessManager)
{
    // The process-wide manager is destroyed before and after, so this test neither sees nor leaves
    // state for others.
    ResourceManager::DestroyInstance();
    ResourceManager::Instance().MarkTextTableLoaded(); // no file system: nothing to load
    // The one-argument form looks the key up through ResourceManager::Instance().
    EXPECT_EQ(LookupText("DURATION"), "DURATION");
    ResourceManager::DestroyInstance();
}
