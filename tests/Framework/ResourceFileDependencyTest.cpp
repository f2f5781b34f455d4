#include "Framework/ResourceFileDependency.h"

#include "Framework/ResourceFixture.h"

namespace
{
class ResourceFileDependencyTest : public ResourceFixture
{
protected:
    // True when a resource of that name exists, whichever file it came from.
    bool Has(const char* name) { return manager->Find(Name(name)) != nullptr; }
};
} // namespace

TEST_F(ResourceFileDependencyTest, IncludeLoadsTheFileFirstAndNamesTheResource)
{
    WriteResources("fonts", R"(<int name="font_size" value="12"/>)");
    WriteResources("menu", R"(
  <include file="fonts"/>
  <alias name="title_size" src="font_size"/>)");
    // The alias names font_size, which exists only if fonts was loaded before the alias element is
    // read.
    manager->Load("menu");
    EXPECT_EQ(Value<int>("title_size", 0), 12) << "the included file is loaded before the rest";
    auto include = manager->GetResource<ResourceFileDependency>(Name("menu includes fonts"));
    ASSERT_NE(include->GetObject(), nullptr);
    EXPECT_EQ(include->GetObject()->GetFile(), "fonts");
    EXPECT_EQ(include->GetObject()->GetIncluder(), "menu");
    // autoUnload is false when the attribute is absent.
    EXPECT_FALSE(include->GetObject()->GetAutoUnload());
    EXPECT_EQ(include->GetFileName(), "menu");
}

TEST_F(ResourceFileDependencyTest, SharedIncludeIsLoadedOnceAndUnloadedWithItsLastIncluder)
{
    WriteResources("shared", R"(<int name="shared_value" value="1"/>)");
    WriteResources("a", R"(<include file="shared" autoUnload="true"/>)");
    WriteResources("b", R"(<include file="shared" autoUnload="true"/>)");
    CaptureLog();
    manager->Load("a");
    manager->Load("b");
    // b's include finds shared already loaded, so none of its resources are created a second time.
    EXPECT_EQ(CapturedLog().find("reload of existing resource"), std::string::npos) << "not loaded twice";

    // shared stays while b still includes it; only unloading its last includer removes it.
    manager->UnloadFile("a");
    EXPECT_TRUE(Has("shared_value"));
    manager->UnloadFile("b");
    EXPECT_FALSE(Has("shared_value"));
}

TEST_F(ResourceFileDependencyTest, WithoutAutoUnloadTheIncludedFileStays)
{
    WriteResources("shared", R"(<int name="shared_value" value="1"/>)");
    WriteResources("a", R"(<include file="shared"/>)");
    manager->Load("a");
    manager->UnloadFile("a");
    EXPECT_TRUE(Has("shared_value"));
    // The dependency record goes with a, but the file it pointed to is left loaded.
    EXPECT_FALSE(Has("a includes shared"));
}

TEST_F(ResourceFileDependencyTest, ReloadingTheOnlyIncluderReloadsTheIncludedFile)
{
    WriteResources("shared", R"(<int name="shared_value" value="1"/>)");
    WriteResources("screen", R"(<include file="shared" autoUnload="true"/>)");
    manager->Load("screen");
    CaptureLog();
    // Loading screen again replaces its dependency record, yet shared_value is still there
    // afterwards.
    manager->Load("screen");
    EXPECT_TRUE(Has("shared_value"));
    EXPECT_NE(CapturedLog().find("reload of existing resource: screen includes shared"), std::string::npos);
}

TEST_F(ResourceFileDependencyTest, IncludeCyclesEndAndAreReported)
{
    WriteResources("self", R"(<include file="self"/>
  <int name="own" value="1"/>)");
    WriteResources("ping", R"(<include file="pong"/>
  <int name="ping_value" value="1"/>)");
    WriteResources("pong", R"(<include file="ping"/>
  <int name="pong_value" value="2"/>)");
    CaptureLog();
    // A file that includes itself and a two-file cycle both finish loading, with every value read.
    manager->Load("self");
    manager->Load("ping");
    EXPECT_TRUE(Has("own"));
    EXPECT_TRUE(Has("ping_value"));
    EXPECT_TRUE(Has("pong_value"));
    EXPECT_NE(CapturedLog().find("Include cycle"), std::string::npos);
}

TEST_F(ResourceFileDependencyTest, MissingOrEscapingIncludesLoadNothing)
{
    WriteResources("outer", R"(
  <include file="absent"/>
  <include file="../../etc/passwd"/>
  <include/>
  <int name="still_loaded" value="1"/>)");
    CaptureLog();
    // Each bad include is skipped and the following element still loads: a missing file, a path
    // with .. and an include without a file attribute.
    manager->Load("outer");
    EXPECT_TRUE(Has("still_loaded"));
    const std::string log = CapturedLog();
    EXPECT_NE(log.find("Resource file not found: \"absent.xml\""), std::string::npos) << log;
    EXPECT_NE(log.find("leaves the data tree"), std::string::npos) << log;
}

TEST_F(ResourceFileDependencyTest, TeardownWithAutoUnloadDependenciesIsClean)
{
    WriteResources("shared", R"(<int name="shared_value" value="1"/>)");
    WriteResources("a", R"(<include file="shared" autoUnload="true"/>)");
    WriteResources("b", R"(<include file="a" autoUnload="true"/>)");
    manager->Load("b");
    EXPECT_TRUE(Has("shared_value"));
    // Destroying the manager while b holds a and a holds shared, both auto-unloading, must finish
    // without failing.
    manager.reset();
    SUCCEED();
}
