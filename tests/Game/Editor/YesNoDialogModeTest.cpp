// The yes/no dialog on a window of fakes: its legacy layout, its caption, and each answer closing
// the dialog before its action runs.
#include "Game/Editor/YesNoDialogMode.h"

#include "Base/Errors.h"
#include "Base/MemoryStream.h"
#include "Framework/ResourceManager.h"
#include "Framework/WindowFakes.h"
#include "Game/LegacyLayout/LayoutResourceFactory.h"
#include "Game/LegacyLayout/TextSpriteObject.h"
#include "Scene/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The time passed to each window Update.
constexpr float kStep = 0.02f;

// A test font and a layout named YesNoDialogMode holding the caption text sprite and the Yes and
// No buttons that the dialog looks up by name.
const char* kDialogFile = R"(<resources>
<testfont name="font"/>
<layout name="YesNoDialogMode">
  <textsprite name="YesNoCaption" font="font" x="100" y="100"/>
  <button name="YesNoYes" text="YES" font="font" x="100" y="200"/>
  <button name="YesNoNo" text="NO" font="font" x="300" y="200"/>
</layout>
</resources>)";

class YesNoDialogModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // After the factories are registered, a recording "editor" mode is pushed and one update
        // carries out the push, so it lies under every dialog.
        resources.RegisterFactory("testfont", std::make_unique<SceneTest::TestFontFactory>());
        RegisterLegacyLayoutFactory(resources);
        fixture.window->QueueModeOperation(std::make_unique<RecordingMode>("editor", fixture.log), ModeOperation::Push);
        fixture.window->Update(kStep);
    }
    void LoadDialogFile(const char* text)
    {
        Kestrum::MemoryStream stream(text);
        resources.LoadFromStream("YesNoDialogMode", stream);
    }

    YesNoDialogMode* Open(YesNoDialogMode::Action yes, YesNoDialogMode::Action no)
    {
        // The dialog's unique_ptr moves into the window's queue, and one update makes it the top
        // mode; the raw pointer is returned for the test to use.
        auto owned =
            std::make_unique<YesNoDialogMode>(resources, *fixture.window, "Really?", std::move(yes), std::move(no));
        YesNoDialogMode* dialog = owned.get();
        fixture.window->QueueModeOperation(std::move(owned), ModeOperation::Push);
        fixture.window->Update(kStep);
        return dialog;
    }

    void Press(YesNoDialogMode& dialog, const char* button)
    {
        Object* object = dialog.FindByName(Name(button));
        ASSERT_NE(object, nullptr) << button;
        // Sends the ButtonClick message with the named button's handle, as a real click would.
        dialog.Broadcast(ObjectMessage{object->GetHandle(), Name("ButtonClick")});
    }

    std::string Top() const
    {
        // Names the top mode: a recording mode's own name, "dialog" for a YesNoDialogMode,
        // otherwise "none". The actions record this to show which screen is on top when they run.
        if (auto* recording = dynamic_cast<RecordingMode*>(fixture.window->GetTopMode()))
            return recording->name;
        return dynamic_cast<YesNoDialogMode*>(fixture.window->GetTopMode()) ? "dialog" : "none";
    }

    // The dialog's own: it outlives the window, whose modes draw its fonts.
    ResourceManager resources;
    WindowFixture fixture;
    // Each action appends what Top() reported at the moment it ran.
    std::vector<std::string> answers;
};
} // namespace

TEST_F(YesNoDialogModeTest, ShowsTheCaptionAndEachAnswerClosesThenActs)
{
    LoadDialogFile(kDialogFile);
    // Each button gets a freshly opened dialog; answers builds up across both passes.
    for (const char* button : {"YesNoYes", "YesNoNo"})
    {
        SCOPED_TRACE(button);
        YesNoDialogMode* dialog =
            Open([this] { answers.push_back(Top() + " yes"); }, [this] { answers.push_back(Top() + " no"); });
        ASSERT_EQ(Top(), "dialog");
        auto* caption = dynamic_cast<TextSpriteObject*>(dialog->FindByName(Name("YesNoCaption")));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetText(), "Really?");
        Press(*dialog, button);
        // A second click before the pop is carried out does nothing more.
        Press(*dialog, button);
        // This single update carries out the queued pop, which leaves the editor on top.
        fixture.window->Update(kStep);
        EXPECT_EQ(Top(), "editor");
    }
    // The pop is queued first; the action runs while the dialog is still the top screen.
    EXPECT_EQ(answers, (std::vector<std::string>{"dialog yes", "dialog no"}));
}

TEST_F(YesNoDialogModeTest, AnEmptyActionOnlyCloses)
{
    LoadDialogFile(kDialogFile);
    // Empty actions: pressing No still pops the dialog back to the editor.
    YesNoDialogMode* dialog = Open({}, {});
    Press(*dialog, "YesNoNo");
    fixture.window->Update(kStep);
    EXPECT_EQ(Top(), "editor");
}

TEST_F(YesNoDialogModeTest, ACaptionObjectThatIsNoTextIsLeftAlone)
{
    // The caption here is a button, not a text sprite. The dialog still opens, and the object
    // stays in place without its text being set.
    LoadDialogFile(R"(<resources><layout name="YesNoDialogMode">
  <button name="YesNoCaption" x="0" y="0"/><button name="YesNoYes"/><button name="YesNoNo"/>
</layout></resources>)");
    YesNoDialogMode* dialog = Open({}, {});
    ASSERT_EQ(Top(), "dialog");
    EXPECT_NE(dialog->FindByName(Name("YesNoCaption")), nullptr);
}

TEST_F(YesNoDialogModeTest, AMissingLayoutIsAnErrorNamingItAndItsFile)
{
    // Built directly, with no layout loaded. Enter throws an engine_error whose message names the
    // layout in quotes and the file YesNoDialogMode.xml.
    YesNoDialogMode dialog(resources, *fixture.window, "Really?", {}, {});
    try
    {
        dialog.Enter();
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("\"YesNoDialogMode\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("YesNoDialogMode.xml"), std::string::npos) << error.what();
    }
}
