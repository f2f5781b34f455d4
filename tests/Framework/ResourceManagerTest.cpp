/*
 * Tests the resource manager against XML files in a scratch folder: typed lookups with
 * case-insensitive names, reloads that replace each object, aliases that share a descriptor, name
 * conflicts between files, unloading by file, transparent wrappers and skipped tags, errors with
 * file and line, progress and cancellation, replacing factories, deferred first-use loading across
 * threads and the singleton instance. The fixture counts live Tracked objects, so each test also
 * checks that the manager destroys every object it made.
 */
#include "Framework/ResourceManager.h"

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "Base/Errors.h"
#include "Framework/ResourceFixture.h"

namespace
{
// Adds the tracked tag to the base fixture and checks at teardown that no Tracked object outlives
// the manager.
class ResourceManagerTest : public ResourceFixture
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        manager->RegisterFactory("tracked", std::make_unique<TrackedFactory>());
        // Reset after the base setup so counts left by earlier tests do not carry over.
        Tracked::alive = 0;
    }
    void TearDown() override
    {
        ResourceFixture::TearDown();
        EXPECT_EQ(Tracked::alive, 0) << "every resource is destroyed with the manager";
    }

    bool Has(const char* name) { return manager->Find(Name(name)) != nullptr; }
};

// Records every reported fraction; once cancelAfter fractions have arrived it asks the load to
// stop, and the default SIZE_MAX never does.
struct RecordingProgress : IResourceLoadProgress
{
    std::vector<float> fractions;
    size_t cancelAfter = SIZE_MAX;
    void SetProgress(float fraction) override { fractions.push_back(fraction); }
    bool IsCancelled() override { return fractions.size() >= cancelAfter; }
};
} // namespace

TEST_F(ResourceManagerTest, TypedLookupsAndDefaults)
{
    WriteResources("game", R"(
  <float name="speed" value="1.5"/>
  <tracked name="picture" value="3"/>)");
    manager->Load("game");

    EXPECT_FLOAT_EQ(Value<float>("Speed", 0), 1.5f) << "names ignore ASCII case";
    EXPECT_FLOAT_EQ(Value<float>("missing", 4.0f), 4.0f);
    // A lookup with the wrong type still returns a descriptor, but an empty one with no object,
    // file name or name.
    auto wrongType = manager->GetResource<float>(Name("picture"));
    ASSERT_NE(wrongType, nullptr);
    EXPECT_EQ(wrongType->GetObject(), nullptr);
    EXPECT_EQ(wrongType->GetFileName(), "");
    EXPECT_TRUE(wrongType->GetName().IsEmpty());
    EXPECT_EQ(wrongType, manager->GetResource<float>(Name("nothing"))) << "one empty descriptor per type";

    // Names match ignoring case, but the stored name keeps the spelling from the file.
    auto picture = manager->GetResource<Tracked>(Name("PICTURE"));
    ASSERT_NE(picture->GetObject(), nullptr);
    EXPECT_EQ(picture->GetObject()->value, 3);
    EXPECT_EQ(picture->GetFileName(), "game");
    EXPECT_STREQ(picture->GetName().GetText(), "picture");
    EXPECT_EQ(picture->GetInt("value", 0), 3) << "the descriptor keeps the element's attributes";
    EXPECT_EQ(manager->Find(Name("nothing")), nullptr);
}

TEST_F(ResourceManagerTest, ReloadReplacesEachResourceAndLogsIt)
{
    WriteResources("club", R"(
  <tracked name="a" value="1"/>
  <tracked name="b" value="2"/>)");
    CaptureLog();
    manager->Load("club");
    // Two objects exist after the first load.
    Tracked* before = manager->GetObject<Tracked>(Name("a"));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Tracked::alive, 2);

    // Loading the same file again makes a new object per name and destroys the one it replaces, so
    // the count stays 2.
    manager->Load("club");
    EXPECT_EQ(Tracked::alive, 2) << "the old objects were destroyed by the reload";
    const std::string log = CapturedLog();
    EXPECT_NE(log.find("reload of existing resource: a\n"), std::string::npos) << log;
    EXPECT_NE(log.find("reload of existing resource: b\n"), std::string::npos) << log;
}

TEST_F(ResourceManagerTest, LoadUnlessLoadedKeepsTheObjectsOthersHold)
{
    WriteResources("club", R"(
  <tracked name="a" value="1"/>
  <tracked name="b" value="2"/>)");
    EXPECT_FALSE(manager->IsFileLoaded("club"));
    // Returns true when it loaded the file, and false when the file was already loaded and left as
    // it was.
    EXPECT_TRUE(manager->LoadUnlessLoaded("club"));
    EXPECT_TRUE(manager->IsFileLoaded("club"));
    const auto held = manager->Find(Name("a"));
    ASSERT_NE(held, nullptr);

    CaptureLog();
    EXPECT_FALSE(manager->LoadUnlessLoaded("club"));
    EXPECT_EQ(manager->Find(Name("a")), held) << "a second screen's load replaced what the first one draws";
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_EQ(CapturedLog().find("reload of existing resource"), std::string::npos);

    // Unloaded, the file loads again; a file that was never there stays not loaded.
    manager->UnloadFile("club");
    EXPECT_FALSE(manager->IsFileLoaded("club"));
    EXPECT_TRUE(manager->LoadUnlessLoaded("club"));
    EXPECT_EQ(manager->GetObject<Tracked>(Name("b"))->value, 2);
    // A missing file still returns true, yet it is never marked as loaded.
    EXPECT_TRUE(manager->LoadUnlessLoaded("missing"));
    EXPECT_FALSE(manager->IsFileLoaded("missing"));
}

TEST_F(ResourceManagerTest, AliasKeepsAReloadedObjectAlive)
{
    WriteResources("club", R"(
  <tracked name="a" value="1"/>
  <alias name="a_again" src="a"/>)");
    manager->Load("club");
    auto original = manager->GetResource<Tracked>(Name("a"));
    EXPECT_EQ(manager->Find(Name("a_again")), manager->Find(Name("a")));
    // Drop the test's own reference so that only the alias still holds the first descriptor.
    original.reset();

    // The second version of the file has no alias, so the alias still holds the first object.
    WriteResources("club", R"(<tracked name="a" value="5"/>)");
    // The reload gives a a new descriptor while the alias keeps the old one, so both objects, 5
    // and 1, are alive.
    manager->Load("club");
    EXPECT_EQ(manager->GetObject<Tracked>(Name("a"))->value, 5);
    EXPECT_EQ(manager->GetObject<Tracked>(Name("a_again"))->value, 1);
    EXPECT_EQ(Tracked::alive, 2);
}

TEST_F(ResourceManagerTest, AliasRules)
{
    WriteResources("aliases", R"(
  <alias name="early" src="later"/>
  <int name="later" value="1"/>
  <int name="other" value="2"/>
  <alias name="other" src="later"/>
  <alias name="dangling" src="nowhere"/>
  <alias name="nosrc"/>)");
    manager->Load("aliases");
    EXPECT_FALSE(Has("early")) << "an alias before its source makes nothing";
    EXPECT_EQ(Value<int>("other", 0), 1) << "an alias silently replaces an existing entry";
    // An alias whose source does not exist, or that has no src, is not created.
    EXPECT_FALSE(Has("dangling"));
    EXPECT_FALSE(Has("nosrc"));
}

TEST_F(ResourceManagerTest, NameConflictBetweenFilesThrowsAndKeepsWhatCameBefore)
{
    WriteResources("first", R"(<int name="shared" value="1"/>)");
    WriteResources("second", R"(
  <int name="before" value="2"/>
  <int name="SHARED" value="3"/>
  <int name="after" value="4"/>)");
    manager->Load("first");
    CaptureLog();
    try
    {
        // SHARED matches first's shared despite the case, so the load throws at that element.
        manager->Load("second");
        FAIL() << "expected a name conflict";
    }
    catch (const engine_error& error)
    {
        const std::string expected =
            "Resource name conflict while loading \"second\": \"shared\" already exists in \"first\"";
        EXPECT_EQ(std::string(error.what()), expected);
        EXPECT_NE(CapturedLog().find(expected + "\n"), std::string::npos);
    }
    // Elements read before the conflict stay loaded, the rest of the file is not read, and first's
    // value is untouched.
    EXPECT_EQ(Value<int>("shared", 0), 1);
    EXPECT_EQ(Value<int>("before", 0), 2);
    EXPECT_FALSE(Has("after"));
}

TEST_F(ResourceManagerTest, UnloadRemovesOnlyThatFilesResources)
{
    WriteResources("one", R"(<tracked name="a" value="1"/><!-- -->
  <tracked name="b" value="2"/>)");
    WriteResources("two", R"(<tracked name="c" value="3"/>)");
    manager->Load("one");
    manager->Load("two");
    manager->UnloadFile("one");
    EXPECT_FALSE(Has("a"));
    EXPECT_FALSE(Has("b"));
    EXPECT_TRUE(Has("c"));
    EXPECT_EQ(Tracked::alive, 1);

    // Unloading a file that was never loaded, or a path that is not a loaded file's name, changes
    // nothing.
    manager->UnloadFile("never_loaded");
    manager->UnloadFile("../two");
    EXPECT_TRUE(Has("c"));
}

TEST_F(ResourceManagerTest, WrappersAreTransparentAndUnknownTagsSkipped)
{
    CaptureLog();
    WriteResources("wrapped", R"(
  <section>
    <int name="inside" value="1"/>
    <unknown name="strange" value="2">
      <int name="deeper" value="3"/>
    </unknown>
    <int value="4"/>
    <int name="" value="5"/>
  </section>)");
    manager->Load("wrapped");
    EXPECT_EQ(Value<int>("inside", 0), 1);
    EXPECT_FALSE(Has("strange"));
    EXPECT_EQ(Value<int>("deeper", 0), 3) << "children of an ignored element are still examined";
    // Only inside and deeper count: the wrapper, the unknown tag and the two unnamed ints make no
    // resource.
    EXPECT_EQ(manager->GetResourceCount(), 2u);
    // A resource tag without a name is reported where it stands; wrappers and unknown tags are not.
    const std::string log = CapturedLog();
    EXPECT_NE(log.find("wrapped.xml (line 8): a <int> is missing its name and is left out\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("wrapped.xml (line 9): a <int> is missing its name and is left out\n"), std::string::npos)
        << log;
    size_t reports = 0;
    // Counts every report, so that no wrapper or unknown tag was reported as unnamed.
    for (size_t at = log.find("missing its name"); at != std::string::npos; at = log.find("missing its name", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2u) << log;
    EXPECT_EQ(log.find("<section>"), std::string::npos) << log;
    EXPECT_EQ(log.find("<resources>"), std::string::npos) << log;
}

TEST_F(ResourceManagerTest, ElementRightAfterACompoundResourceIsRead)
{
    // No line break between a list's end tag and the next start tag: the resource is not lost.
    WriteResources("tight", R"(<intarray name="list"><int value="1"/></intarray><int name="glued" value="2"/>
  <int name="spaced" value="3"/>)");
    manager->Load("tight");
    EXPECT_TRUE(Has("list"));
    EXPECT_EQ(Value<int>("glued", 0), 2);
    EXPECT_TRUE(Has("spaced"));
}

TEST_F(ResourceManagerTest, OneLineFileOfGluedCompoundResourcesLoadsEveryOne)
{
    WriteResources(
        "oneline",
        R"(<intarray name="a"><int value="1"/></intarray><intarray name="b"><int value="2"/><int value="3"/></intarray><intarray name="c"/><int name="d" value="4"/><intarray name="e"><int value="5"/></intarray>)");
    manager->Load("oneline");
    EXPECT_EQ(Value<IntArray>("a", {}), (IntArray{1}));
    EXPECT_EQ(Value<IntArray>("b", {}), (IntArray{2, 3}));
    EXPECT_TRUE(Has("c"));
    // c is an empty list, so its value is the empty array, not the {9} fallback.
    EXPECT_EQ(Value<IntArray>("c", {9}), IntArray{});
    EXPECT_EQ(Value<int>("d", 0), 4);
    EXPECT_EQ(Value<IntArray>("e", {}), (IntArray{5}));
    // Five resources: four lists and d; the list items are not resources of their own.
    EXPECT_EQ(manager->GetResourceCount(), 5u);
}

TEST_F(ResourceManagerTest, MissingFileIsReportedAndNothingIsCreated)
{
    CaptureLog();
    manager->Load("no_such_file");
    EXPECT_EQ(manager->GetResourceCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(program.Path("no_such_file.xml"))) << "no empty file is made";
    // The report names the file with its .xml extension.
    EXPECT_NE(CapturedLog().find("Resource file not found: \"no_such_file.xml\"\n"), std::string::npos);
}

TEST_F(ResourceManagerTest, FilesInSubfoldersAreFoundByName)
{
    WriteFile("screens/menu/menu.xml", "<resources>\n<int name=\"deep\" value=\"7\"/>\n</resources>");
    // Only the base name is given; the file lies two folders deep.
    manager->Load("menu");
    EXPECT_EQ(Value<int>("deep", 0), 7);
}

TEST_F(ResourceManagerTest, MalformedFileFailsBeforeAnyResourceExists)
{
    WriteResources("broken", R"(<int name="a" value="1"/>
  <int name="b" value="2">)");
    try
    {
        // The unclosed <int> makes the XML malformed, so the parse fails and not even a is
        // created.
        manager->Load("broken");
        FAIL() << "expected xml_error";
    }
    catch (const xml_error& error)
    {
        EXPECT_EQ(error.GetDocument(), "broken");
        // The error gives the document by base name and a line past the first.
        EXPECT_GT(error.GetDocumentLine(), 1);
    }
    EXPECT_FALSE(Has("a"));

    WriteFile("empty.xml", "");
    // An empty file is not valid XML either.
    EXPECT_THROW(manager->Load("empty"), xml_error);
}

TEST_F(ResourceManagerTest, FactoryErrorsPassThroughAndEarlierResourcesStay)
{
    struct Failing : ResourceFactory<int>
    {
        std::unique_ptr<int> Load(const IAttributeContainer&, XMLParser& parser) override
        {
            THROW_ENGINE_ERROR("bad element at " + parser.DescribePosition());
        }
    };
    manager->RegisterFactory("failing", std::make_unique<Failing>());
    WriteResources("partial", R"(
  <int name="ok" value="1"/>
  <failing name="bad"/>
  <int name="never" value="2"/>)");
    try
    {
        manager->Load("partial");
        FAIL();
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "bad element at partial (line 4)");
    }
    // The element before the failure stays loaded; the one after is never read.
    EXPECT_TRUE(Has("ok"));
    EXPECT_FALSE(Has("never"));
}

TEST_F(ResourceManagerTest, ProgressAndCancellation)
{
    WriteResources("many", R"(
  <int name="a" value="1"/>
  <int name="b" value="2"/>
  <int name="c" value="3"/>)");
    RecordingProgress progress;
    manager->Load("many", &progress);
    ASSERT_FALSE(progress.fractions.empty());
    // Fractions never go down.
    for (size_t i = 1; i < progress.fractions.size(); ++i)
        EXPECT_GE(progress.fractions[i], progress.fractions[i - 1]);
    EXPECT_LT(progress.fractions.back(), 1.0f);
    // The last reported fraction is high but short of 1.
    EXPECT_GT(progress.fractions.back(), 0.8f);

    manager->UnloadFile("many");
    RecordingProgress cancelling;
    cancelling.cancelAfter = 3; // the root, the text after it, then "a"
    manager->Load("many", &cancelling);
    EXPECT_TRUE(Has("a"));
    EXPECT_FALSE(Has("b"));
}

TEST_F(ResourceManagerTest, RegisteringATagAgainDestroysTheOldFactory)
{
    struct Watched : ResourceFactory<int>
    {
        bool* destroyed;
        int value;
        Watched(bool* destroyed, int value) : destroyed(destroyed), value(value) {}
        ~Watched() override { *destroyed = true; }
        std::unique_ptr<int> Load(const IAttributeContainer&, XMLParser&) override
        {
            return std::make_unique<int>(value);
        }
    };
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    manager->RegisterFactory("sound", std::make_unique<Watched>(&firstDestroyed, 1));
    manager->RegisterFactory("sound", std::make_unique<Watched>(&secondDestroyed, 2));
    // Registering the same tag again destroys the factory it replaces at once.
    EXPECT_TRUE(firstDestroyed);
    EXPECT_FALSE(secondDestroyed);
    WriteResources("sounds", R"(<sound name="click"/>)");
    manager->Load("sounds");
    // The second factory now serves the tag.
    EXPECT_EQ(Value<int>("click", 0), 2);
    EXPECT_FALSE(manager->HasFactory("Sound")) << "tags are case-sensitive";
    // The flags live in this body: the manager, and the factory with it, must go first.
    manager.reset();
    EXPECT_TRUE(secondDestroyed) << "the factory goes with the manager";
}

TEST_F(ResourceManagerTest, FirstUseLoading)
{
    struct Deferred : ResourceFactory<Tracked>
    {
        std::atomic<int>* runs;
        explicit Deferred(std::atomic<int>* runs) : runs(runs) {}
        std::unique_ptr<Tracked> Load(const IAttributeContainer&, XMLParser&) override { return nullptr; }

    protected:
        // Returns a loader that runs on first use instead of making the object now; it copies the
        // value and the counter pointer so the loader does not refer to the factory.
        ResourceDescriptor<Tracked>::Loader LoadLater(const IAttributeContainer& attributes, XMLParser&) override
        {
            const int value = attributes.GetInt("value", 0);
            std::atomic<int>* counter = runs;
            return [value, counter]() -> std::unique_ptr<Tracked>
            {
                ++*counter;
                if (value < 0)
                    THROW_ENGINE_ERROR("cannot decode");
                return std::make_unique<Tracked>(value);
            };
        }
    };
    std::atomic<int> runs{0};
    manager->RegisterFactory("lazy", std::make_unique<Deferred>(&runs));
    WriteResources("lazy", R"(
  <lazy name="big" value="8"/>
  <lazy name="bad" value="-1"/>)");
    manager->Load("lazy");
    // Loading the file only stores the loaders: none has run and no object exists.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Tracked::alive, 0);
    auto big = manager->GetResource<Tracked>(Name("big"));
    EXPECT_FALSE(big->IsLoaded());

    std::vector<std::thread> threads;
    std::atomic<int> seen{0};
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] { seen += big->GetObject()->value; });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(seen, 32);
    EXPECT_EQ(runs, 1) << "loaded once, whoever asks first";

    // bad's loader throws, so the lookup returns null; the second lookup does not run it again, as
    // runs ends at 2.
    EXPECT_EQ(manager->GetObject<Tracked>(Name("bad")), nullptr) << "a failed first-use load leaves no object";
    EXPECT_EQ(manager->GetObject<Tracked>(Name("bad")), nullptr);
    EXPECT_EQ(runs, 2);
}

TEST_F(ResourceManagerTest, LookupsWhileALoaderThreadLoads)
{
    std::string body;
    for (int i = 0; i < 3000; ++i)
        body += "  <int name=\"n" + std::to_string(i) + "\" value=\"" + std::to_string(i) + "\"/>\n";
    WriteResources("big", body);
    std::atomic<bool> done{false};
    std::thread loader(
        [&]
        {
            manager->Load("big");
            done = true;
        });
    int seenLast = -1;
    while (!done)
        seenLast = Value<int>("n2999", -1);
    loader.join();
    EXPECT_EQ(Value<int>("n2999", -1), 2999);
    // The value is either not there yet or the complete 2999, never anything else.
    EXPECT_TRUE(seenLast == -1 || seenLast == 2999);
    EXPECT_EQ(manager->GetResourceCount(), 3000u);
}

TEST(ResourceManagerInstanceTest, InstanceIsMadeOnceAndDestroyed)
{
    ResourceManager& first = ResourceManager::Instance();
    // Instance returns the same object on every call.
    EXPECT_EQ(&first, &ResourceManager::Instance());
    ResourceManager::DestroyInstance();
    // A second DestroyInstance with no instance left does no harm.
    ResourceManager::DestroyInstance();
    ResourceManager& again = ResourceManager::Instance();
    // The instance made anew has no int factory registered.
    EXPECT_FALSE(again.HasFactory("int"));
    // Destroyed again so the singleton does not outlive this test.
    ResourceManager::DestroyInstance();
}

TEST_F(ResourceManagerTest, FactoryRegisteredDuringALoadServesTheRestOfThatLoad)
{
    // A factory that, on its first element, registers a new factory for "late" and replaces the
    // one of "int": later elements of the same file must use the new ones.
    struct Registering : ResourceFactory<int>
    {
        ResourceManager& manager;
        explicit Registering(ResourceManager& manager) : manager(manager) {}
        std::unique_ptr<int> Load(const IAttributeContainer&, XMLParser&) override
        {
            struct Fixed : ResourceFactory<int>
            {
                int value;
                explicit Fixed(int value) : value(value) {}
                std::unique_ptr<int> Load(const IAttributeContainer&, XMLParser&) override
                {
                    return std::make_unique<int>(value);
                }
            };
            manager.RegisterFactory("late", std::make_unique<Fixed>(7));
            manager.RegisterFactory("int", std::make_unique<Fixed>(8));
            return std::make_unique<int>(1);
        }
    };
    manager->RegisterFactory("register", std::make_unique<Registering>(*manager));
    WriteResources("late", R"(<int name="before" value="3"/>
<late name="skipped"/>
<register name="switch"/>
<late name="after"/>
<int name="replaced" value="3"/>)");
    manager->Load("late");
    EXPECT_EQ(Value<int>("before", 0), 3);
    EXPECT_EQ(manager->Find(Name("skipped")), nullptr) << "no factory for the tag yet";
    EXPECT_EQ(Value<int>("switch", 0), 1);
    EXPECT_EQ(Value<int>("after", 0), 7);
    EXPECT_EQ(Value<int>("replaced", 0), 8);
}

TEST_F(ResourceManagerTest, FileWithManyTagsFindsEachFactory)
{
    // More tags in one file than a load remembers: each element still reaches its own factory.
    struct Fixed : ResourceFactory<int>
    {
        int value;
        explicit Fixed(int value) : value(value) {}
        std::unique_ptr<int> Load(const IAttributeContainer&, XMLParser&) override
        {
            return std::make_unique<int>(value);
        }
    };
    constexpr int kTags = 80;
    for (int t = 0; t < kTags; ++t)
        manager->RegisterFactory("tag" + std::to_string(t), std::make_unique<Fixed>(t));
    std::string body;
    for (int round = 0; round < 3; ++round)
        for (int t = 0; t < kTags; ++t)
        {
            // 37 and 80 share no factor, so t reaches each tag exactly once per round; round 1
            // starts with tag 11, then 48.
            const int tag = (t * 37 + round * 11) % kTags; // every tag, in a different order each round
            // Each tag element is followed by an unknown tag, which is skipped.
            body += "<tag" + std::to_string(tag) + " name=\"r" + std::to_string(round) + "_" + std::to_string(tag) +
                    "\"/>\n<unknown" + std::to_string(t) + " name=\"u" + std::to_string(round * kTags + t) + "\"/>\n";
        }
    WriteResources("many", body);
    manager->Load("many");
    // 240 resources: the unknown tags add none.
    EXPECT_EQ(manager->GetResourceCount(), static_cast<size_t>(3 * kTags));
    for (int round = 0; round < 3; ++round)
        for (int t = 0; t < kTags; ++t)
            ASSERT_EQ(Value<int>(("r" + std::to_string(round) + "_" + std::to_string(t)).c_str(), -1), t);
}

TEST_F(ResourceManagerTest, NamesOfListItemsAreNotInternedAndResourcesAfterListsLoad)
{
    // Loading looks at the names of the elements ahead; that must neither intern the names of
    // a list's items (they are no resources) nor confuse the resources after a list. A second
    // load of the same file (every name interned by then) gives the same table.
    WriteResources("lists", R"(<int name="ListsFirst" value="1"/>
<intarray name="ListsNumbers"><int name="ListsItemNeverAResource" value="5"/><int value="6"/></intarray>
<int name="ListsAfter" value="2"/>
<alias name="ListsAlias" src="ListsAfter"/>
<int name="" value="3"/>
<int name="ListsLast" value="4"/>)");
    for (int load = 0; load < 2; ++load)
    {
        manager->Load("lists");
        EXPECT_EQ(Value<int>("ListsFirst", 0), 1);
        EXPECT_EQ(Value<IntArray>("ListsNumbers", {}), (IntArray{5, 6}));
        EXPECT_EQ(Value<int>("ListsAfter", 0), 2);
        EXPECT_EQ(Value<int>("ListsAlias", 0), 2);
        EXPECT_EQ(Value<int>("ListsLast", 0), 4);
        // Five resources: the empty-named int is left out and the list items are not counted.
        EXPECT_EQ(manager->GetResourceCount(), 5u);
        // The item's name was never interned, so Find gives an empty Name, on the second load as
        // well.
        EXPECT_TRUE(Name::Find("ListsItemNeverAResource").IsEmpty());
    }
}
