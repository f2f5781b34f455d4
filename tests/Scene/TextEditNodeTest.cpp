/*
 * Checks TextEditNode as the fixture's scene mode drives it. The fixture installs a test key
 * translator for each test, builds a layout with one field using a nine-frame image list and a
 * test font, and sends mouse and key messages through the mode. Focus clicks just inside the
 * field. Type sends each character of a string as a key code. mode.Take hands back the messages
 * posted since the last Take, which lets the tests count one change message per handled key.
 */
#include "Scene/TextEditNode.h"

#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/Image.h"
#include "Graphics/cImageCanvas.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::BlockFont;
using SceneTest::SceneFixture;

namespace
{
// Key codes sent to the field. TestKeyboard turns only some of them into characters.
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kDelete = 46;
constexpr int kOemPeriod = 190;
constexpr int kOemSection = 192;
constexpr int kOemAccent = 222;

// A keyboard without shift: letters type lower case.
char32_t TestKeyboard(int key)
{
    // Letters A to Z come out lower case; digits and space come out as themselves. Keys not listed
    // give 0, which the field does not type, e.g. F1.
    if (key >= 'A' && key <= 'Z')
    {
        return static_cast<char32_t>(key - 'A' + 'a');
    }
    if ((key >= '0' && key <= '9') || key == ' ')
    {
        return static_cast<char32_t>(key);
    }
    switch (key)
    {
    case kBackspace:
        return 8;
    case kOemPeriod:
        return U'.';
    case kOemSection:
        return 0xA7; // a Latin-1 punctuation sign
    case kOemAccent:
        return 0xE9; // a letter, on a key that is not a letter key
    default:
        return 0;
    }
}

class TextEditNodeTest : public SceneFixture
{
protected:
    SceneNode* root = nullptr;
    TextEditNode* field = nullptr;

    void SetUp() override
    {
        SceneFixture::SetUp();
        // Installed before each test and cleared after, so no other test sees this keyboard.
        TextEditNode::SetKeyTranslator(TestKeyboard);
    }
    void TearDown() override
    {
        TextEditNode::SetKeyTranslator(nullptr);
        SceneFixture::TearDown();
    }

    void Build(const std::string& attributes)
    {
        std::string frame = "<testlist name=\"frame\">\n";
        // A 3×3 grid of frames. The middle column (i%3 == 1) is 8 wide and the others 4; the
        // middle row (i/3 == 1) is 6 tall and the others 3.
        for (int i = 0; i < 9; ++i)
        {
            frame += "  <frame width=\"" + std::string(i % 3 == 1 ? "8" : "4") + "\" height=\"" +
                     std::string(i / 3 == 1 ? "6" : "3") + "\"/>\n";
        }
        frame += "</testlist>";
        Load(frame +
             "\n<testfont name=\"font\"/>\n<scenelayout name=\"l\">\n  <scenenode width=\"800\" height=\"600\">\n"
             "    <texteditnode name=\"player\" font=\"font\" " +
             attributes + "/>\n  </scenenode>\n</scenelayout>");
        root = Instantiate("l");
        field = dynamic_cast<TextEditNode*>(root->ChildAt(0));
        ASSERT_NE(field, nullptr);
        // One step so the field is measured and laid out before any test reads it.
        Step(root);
    }

    void Focus()
    {
        const Rectf rect = field->GetWorldRect();
        // Moves the pointer and presses one pixel inside the field's top-left corner.
        mode.MouseMove(static_cast<int>(rect.x) + 1, static_cast<int>(rect.y) + 1);
        EXPECT_EQ(mode.MouseDown(MouseButton::Left, static_cast<int>(rect.x) + 1, static_cast<int>(rect.y) + 1),
                  MessageResult::Handled);
        EXPECT_EQ(mode.GetFocusObject(), field);
    }

    void Type(const std::string& keys)
    {
        for (char key : keys)
        {
            // Each char goes in as a key code, so 'A' is translated to "a" by TestKeyboard.
            mode.KeyDown(key);
        }
    }
};
} // namespace

TEST_F(TextEditNodeTest, FramedFieldMeasuresItsTextArea)
{
    Build(R"(fieldImages="frame" width="100")");
    // Insets from the left middle frame and the top row; the area grows in rows of 6 to a line.
    EXPECT_FLOAT_EQ(field->GetInsetX(), 4);
    // 100 wide minus the 4-wide left and right frames gives 92.
    EXPECT_FLOAT_EQ(field->GetAreaWidth(), 92);
    EXPECT_FLOAT_EQ(field->GetAreaHeight(), 18);
    // The height is the 18 of the area plus the 3-tall top and bottom rows: 24.
    EXPECT_EQ(field->GetWorldRect(), Rectf(0, 0, 100, 24));
}

TEST_F(TextEditNodeTest, KeysGoToTheFieldOnlyWhileItHasTheFocus)
{
    Build(R"(width="200")");
    // Without frame images the field is exactly one line tall.
    EXPECT_EQ(field->GetWorldRect(), Rectf(0, 0, 200, BlockFont::kLineHeight));
    // With no focus, the field does not take the key.
    EXPECT_EQ(mode.KeyDown('A'), MessageResult::NotHandled);
    Focus();
    Type("AB1 ");
    EXPECT_EQ(field->GetText(), "ab1 ");
    // Each typed key posts one change message.
    EXPECT_EQ(mode.Take(), std::vector<std::string>(4, "player:TextEditChange"));
    EXPECT_EQ(field->GetCursorPos(), 4);
    EXPECT_FLOAT_EQ(field->GetCursorX(), 4 * BlockFont::kAdvance);
}

TEST_F(TextEditNodeTest, EditingKeys)
{
    Build(R"(width="400")");
    Focus();
    Type("ABCD");
    mode.Take();
    // Each step checks whether the key was handled, the text, the cursor, and whether one message
    // was posted. Cursor moves count as handled and post a message. Left or Backspace at 0, Delete
    // at the end, Return, Tab and Escape are not handled. Right at the end is still handled, even
    // though the cursor stays at 2.
    const struct
    {
        int key;
        const char* text;
        int cursor;
        bool handled;
    } steps[] = {
        {kLeft, "abcd", 3, true},
        {kBackspace, "abd", 2, true},
        {kHome, "abd", 0, true},
        {kLeft, "abd", 0, false},
        {kBackspace, "abd", 0, false},
        {kDelete, "bd", 0, true},
        {kEnd, "bd", 2, true},
        {kRight, "bd", 2, true},
        {kDelete, "bd", 2, false},
        {kReturn, "bd", 2, false},
        {kTab, "bd", 2, false},
        {kEscape, "bd", 2, false},
        {kOemPeriod, "bd.", 3, true},
        {kOemSection, "bd.\u00a7", 4, true},
        // Whatever key a layout puts a letter on, the letter is typed.
        {kOemAccent, "bd.\u00a7\u00e9", 5, true},
        {112 /* F1 */, "bd.\u00a7\u00e9", 5, false},
    };
    for (const auto& step : steps)
    {
        const MessageResult result = mode.KeyDown(step.key);
        EXPECT_EQ(result == MessageResult::Handled, step.handled) << step.key;
        EXPECT_EQ(field->GetText(), step.text) << step.key;
        EXPECT_EQ(field->GetCursorPos(), step.cursor) << step.key;
        EXPECT_EQ(mode.Take().size(), step.handled ? 1u : 0u) << step.key;
    }
}

TEST_F(TextEditNodeTest, LimitsRefuseTheKey)
{
    Build(R"(width="400" maxCharacters="3")");
    Focus();
    Type("ABC");
    // At the limit of 3 the key is refused and the text stays as it was.
    EXPECT_EQ(mode.KeyDown('D'), MessageResult::NotHandled);
    EXPECT_EQ(field->GetText(), "abc");
    mode.Take();
    mode.KeyDown(kHome);
    mode.KeyDown(kDelete);
    EXPECT_EQ(field->GetText(), "bc");
    EXPECT_EQ(mode.Take(), std::vector<std::string>(2, "player:TextEditChange"));
    field->SetText("wxyz"); // cut to the limit
    EXPECT_EQ(field->GetText(), "wxy");

    // Removes the field, lets the update carry out the removal, and unloads the resources, because
    // Build loads the same names again.
    mode.RemoveByName(Name("player"));
    mode.Update(0.02f);
    ResourceManager::Instance().UnloadFile("test");
    Build(R"(width="400" maxStringWidth="30")");
    Focus();
    Type("AB");
    EXPECT_EQ(mode.KeyDown('C'), MessageResult::NotHandled); // 36 pixels would be too wide
    EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(TextEditNodeTest, TextScrollsToKeepTheCursorInView)
{
    Build(R"(width="50")");
    Focus();
    Type("ABCD");
    EXPECT_FLOAT_EQ(field->GetScrollX(), 0);
    // The fifth character puts the cursor at 5 × 12 = 60, past the 50-wide area, so the text
    // scrolls by -10.
    Type("E");
    // The cursor at 60 stands at the right edge of the 50-wide area.
    EXPECT_FLOAT_EQ(field->GetCursorX(), 60);
    EXPECT_FLOAT_EQ(field->GetScrollX(), -10);
    EXPECT_FLOAT_EQ(field->GetScrollX() + field->GetCursorX(), 50);
    // Home brings the cursor back to 0, and the scroll returns to 0 along with it.
    mode.KeyDown(kHome);
    EXPECT_FLOAT_EQ(field->GetScrollX(), 0);
    EXPECT_FLOAT_EQ(field->GetCursorX(), 0);
}

TEST_F(TextEditNodeTest, ClickOutsideDoesNotTakeTheFocus)
{
    Build(R"(width="50" x="100" y="100")");
    // Point (10,10) is outside a field placed at (100,100), so the click is not handled and no
    // object takes the focus.
    EXPECT_EQ(field->OnMouseDown(MouseButton::Left, 10, 10), MessageResult::NotHandled);
    EXPECT_EQ(mode.GetFocusObject(), nullptr);
}

TEST_F(TextEditNodeTest, AFieldFarOffTheScreenDrawsNothingAndDoesNoHarm)
{
    // A y of 6.7e25 (once a layout's, now refused there; code may still place a node so) put the
    // text area's clip out of int's range.
    Build(R"(fieldImages="frame" width="100" x="10")");
    field->SetPosition(10.0f, 6.6666666e25f);
    Step(root);
    // The field is placed far below this 80×60 image, so every pixel must stay 0 after drawing.
    Graphics::Image target(80, 60);
    Graphics::cImageCanvas canvas(&target);
    // The canvas becomes the drawing context only while the mode draws, and is popped right after.
    Graphics::PushDrawingContext({&canvas, {}});
    mode.Draw();
    Graphics::PopDrawingContext();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(target.GetPixel(x, y), 0u) << x << "," << y;
}
