// Runs with SDL's dummy video driver: the window exists in memory and events are pushed by hand.
#include "Platform/SdlNativeWindow.h"

#include "Platform/MonotonicClock.h"
#include "Platform/VirtualKeys.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace
{
// Fixture: SetUp creates an 800x600 window for each test. Tests push SDL events tagged with that
// window's id and read them back through PollEvent, so what comes out is the window's own
// translation of the queue.
class SdlNativeWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.Create("Zembrala", "Zembrala", 800, 600);
        SDL_Window* sdlWindow = static_cast<SDL_Window*>(window.GetNativeHandle());
        ASSERT_NE(sdlWindow, nullptr);
        // The id every pushed event carries, read from the created window.
        windowId = SDL_GetWindowID(sdlWindow);
        // Creating the window may queue events of its own; draining them here lets each test's
        // first Next() see only what it pushed.
        WindowEvent drain;
        while (window.PollEvent(drain))
        {
        }
    }

    // The key state follows the type: SDL_KEYDOWN gives SDL_PRESSED, any other type SDL_RELEASED.
    // mod defaults to no modifiers.
    void PushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }
    void PushText(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = windowId;
        // At most size-1 bytes are copied into a zeroed event, so the last byte stays zero and
        // even a cut-off text ends in a terminator.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    void PushWindowEvent(Uint8 which)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = which;
        SDL_PushEvent(&event);
    }
    // EXPECT (not ASSERT) records a failure when nothing is waiting but lets the test go on with a
    // default-constructed event.
    WindowEvent Next()
    {
        WindowEvent event;
        EXPECT_TRUE(window.PollEvent(event));
        return event;
    }

    SdlNativeWindow window{true};
    Uint32 windowId = 0;
};

TEST_F(SdlNativeWindowTest, ADroppedFileArrivesWithItsPathAndDroppedTextIsLetGo)
{
    // Both drops are queued, text first. The test then expects only the file drop to come out,
    // followed by an empty queue, so the text drop yields no event.
    for (const auto& [type, text] : {std::pair{SDL_DROPTEXT, "some words"}, std::pair{SDL_DROPFILE, "/tmp/a tune.mod"}})
    {
        SDL_Event event{};
        event.type = type;
        event.drop.windowID = windowId;
        // SDL hands the receiver a string of its own to free.
        event.drop.file = SDL_strdup(text);
        SDL_PushEvent(&event);
    }
    const WindowEvent event = Next();
    EXPECT_EQ(event.type, WindowEvent::Type::FileDrop);
    EXPECT_EQ(event.path, "/tmp/a tune.mod");
    WindowEvent none;
    EXPECT_FALSE(window.PollEvent(none));
}

TEST_F(SdlNativeWindowTest, TheWindowHasTheClientSizeAndTitle)
{
    SDL_Window* sdlWindow = static_cast<SDL_Window*>(window.GetNativeHandle());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Zembrala");
}

// Key down, text, key up: the text does not arrive as an event of its own but as the down event's
// character, since the very next event is the KeyUp. 65 is TranslateKey's number for A.
TEST_F(SdlNativeWindowTest, AKeyDownCarriesTheCharacterTypedWithIt)
{
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
    PushText("a");
    PushKey(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
    WindowEvent down = Next();
    EXPECT_EQ(down.type, WindowEvent::Type::KeyDown);
    EXPECT_EQ(down.key, 65);
    EXPECT_EQ(down.character, uint32_t('a'));
    EXPECT_FALSE(down.systemKey);
    WindowEvent up = Next();
    EXPECT_EQ(up.type, WindowEvent::Type::KeyUp);
    EXPECT_EQ(up.character, 0u);
}

TEST_F(SdlNativeWindowTest, NonAsciiCharactersAreDecoded)
{
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON);
    // UTF-8 decoding: 0xC3 keeps 00011 and 0xA9 keeps 101001; (3 << 6) | 0x29 = 0xE9.
    PushText("\xc3\xa9"); // é
    EXPECT_EQ(Next().character, 0xE9u);
}

TEST_F(SdlNativeWindowTest, TextWithoutAKeyOfItsOwnArrivesAsTypedCharacters)
{
    // A key the table has no number for ("ö" on a German layout) still types its letter.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_INTERNATIONAL3, 0xF6);
    // The keycode 0xF6 has no virtual key number, so the down event carries VirtualKey::Packet
    // with the decoded character.
    PushText("\xc3\xb6");
    WindowEvent typed = Next();
    EXPECT_EQ(typed.type, WindowEvent::Type::KeyDown);
    EXPECT_EQ(typed.key, VirtualKey::Packet);
    EXPECT_EQ(typed.character, 0xF6u);
    // A composed text of several characters, one key-down each: "Ł" and "ğ". SDL may answer one
    // poll with nothing when it has just pumped its queue.
    PushText("\xc5\x81\xc4\x9f");
    WindowEvent first;
    // The loop polls up to three times for the first of the two characters; no key-down was
    // pushed, so both come from the text alone.
    for (int poll = 0; poll < 3 && !window.PollEvent(first); ++poll)
    {
    }
    EXPECT_EQ(first.character, 0x141u);
    WindowEvent second = Next();
    EXPECT_EQ(second.key, VirtualKey::Packet);
    EXPECT_EQ(second.character, 0x11Fu);
    WindowEvent none;
    // Characters typed without a key of their own leave no key-up behind.
    EXPECT_FALSE(window.PollEvent(none));
}

TEST_F(SdlNativeWindowTest, AKeyWithoutTextHasNoCharacter)
{
    // F3 pushes no text, so its down event has character 0.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F3, SDLK_F3);
    PushKey(SDL_KEYUP, SDL_SCANCODE_F3, SDLK_F3);
    WindowEvent down = Next();
    EXPECT_EQ(down.key, VirtualKey::F3);
    EXPECT_EQ(down.character, 0u);
    EXPECT_EQ(Next().type, WindowEvent::Type::KeyUp);
}

TEST_F(SdlNativeWindowTest, AltCombinationsAndF10AreSystemKeys)
{
    // Return with left Alt held, then F10 alone: both are expected to be marked systemKey.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10);
    WindowEvent altEnter = Next();
    EXPECT_EQ(altEnter.key, VirtualKey::Return);
    EXPECT_TRUE(altEnter.systemKey);
    EXPECT_TRUE(Next().systemKey);
}

TEST_F(SdlNativeWindowTest, QuitRequestsAndTheCloseButtonAreUserCloses)
{
    // Three routes to Close: an SDL quit request, the window's close event and the window's own
    // PostClose. Three Close events are read in turn.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    window.PostClose();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Next().type, WindowEvent::Type::Close);
}

TEST_F(SdlNativeWindowTest, WindowEventsTranslate)
{
    // Five window events pushed in order, expected out one for one in the same order.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    PushWindowEvent(SDL_WINDOWEVENT_LEAVE);
    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    EXPECT_EQ(Next().type, WindowEvent::Type::Activate);
    EXPECT_EQ(Next().type, WindowEvent::Type::Deactivate);
    EXPECT_EQ(Next().type, WindowEvent::Type::Paint);
    EXPECT_EQ(Next().type, WindowEvent::Type::MouseLeave);
    EXPECT_EQ(Next().type, WindowEvent::Type::Move);
}

TEST_F(SdlNativeWindowTest, FocusLossRightAfterOurOwnFullScreenSwitchIsIgnored)
{
    // The switch may queue events of its own, so they are drained first. The pushed focus loss is
    // then expected to be dropped, so the first event read is the later Activate.
    window.SetFullScreen(true);
    WindowEvent drain;
    while (window.PollEvent(drain))
    {
    }
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(Next().type, WindowEvent::Type::Activate);
    // Leaves full screen again before the window is torn down.
    window.SetFullScreen(false);
}

// A press keeps the moment it was queued, not the moment the frame loop takes it.
TEST_F(SdlNativeWindowTest, ButtonAndKeyEventsKeepTheMomentTheyWereQueued)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    // Timestamps bracket each push. The 30 ms sleep puts the poll time clearly later, so a stamp
    // taken at poll time would fail the LT against polled.
    const double before = MonotonicSeconds();
    SDL_PushEvent(&event);
    const double after = MonotonicSeconds();
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
    const double afterKey = MonotonicSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double polled = MonotonicSeconds();

    WindowEvent press = Next();
    ASSERT_EQ(press.type, WindowEvent::Type::ButtonDown);
    EXPECT_GE(press.seconds, before);
    EXPECT_LE(press.seconds, after);
    EXPECT_LT(press.seconds, polled);
    WindowEvent key = Next();
    ASSERT_EQ(key.type, WindowEvent::Type::KeyDown);
    // The key's stamp lies after the button's push and before afterKey, so each event keeps its
    // own queue time.
    EXPECT_GE(key.seconds, after);
    EXPECT_LE(key.seconds, afterKey);
}

TEST_F(SdlNativeWindowTest, MouseButtonsAreLeftAndRightOnly)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = windowId;
    event.button.x = 12;
    event.button.y = 34;
    // The middle button is pushed first but the first event out is the right button, reported as
    // 1, so the middle press yields no event.
    event.button.button = SDL_BUTTON_MIDDLE;
    SDL_PushEvent(&event);
    // The same struct is pushed again with only the button changed; x and y stay 12 and 34.
    event.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&event);
    WindowEvent right = Next();
    EXPECT_EQ(right.type, WindowEvent::Type::ButtonDown);
    EXPECT_EQ(right.button, 1);
    EXPECT_EQ(right.x, 12);
    EXPECT_EQ(right.y, 34);
    int x = 0;
    int y = 0;
    // The window remembers the last pointer position it translated.
    window.GetMousePosition(x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
}

// While the frame is shown letterboxed in a larger window (full screen), pointer positions arrive
// in window pixels and reach the engine in frame pixels, once.
TEST_F(SdlNativeWindowTest, MousePositionsAreMappedFromTheLetterboxedWindow)
{
    SDL_Window* sdlWindow = static_cast<SDL_Window*>(window.GetNativeHandle());
    // The size is checked so the mapping works on known numbers.
    SDL_SetWindowSize(sdlWindow, 1920, 1080);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    ASSERT_EQ(width, 1920);
    ASSERT_EQ(height, 1080);
    struct Case
    {
        Uint32 type;
        int windowX, windowY, clientX, clientY;
    };
    // The frame fills 240..1679 x 0..1079 at 1.8 window pixels a frame pixel.
    const Case cases[] = {
        {SDL_MOUSEMOTION, 960, 540, 400, 300},
        {SDL_MOUSEMOTION, 240, 0, 0, 0},
        {SDL_MOUSEBUTTONDOWN, 1679, 1079, 799, 599},
        {SDL_MOUSEBUTTONUP, 600, 270, 200, 150},
    };
    // Worked numbers: 1080/600 gives 1.8, the frame is 1440 wide, and (1920-1440)/2 = 240 is the
    // left edge. (960,540) maps to (720/1.8, 540/1.8) = (400,300). (1679,1079) gives 799.4 and
    // 599.4, expected as 799 and 599, so fractions are dropped.
    for (const Case& c : cases)
    {
        SDL_Event sdlEvent{};
        sdlEvent.type = c.type;
        if (c.type == SDL_MOUSEMOTION)
        {
            sdlEvent.motion.windowID = windowId;
            sdlEvent.motion.x = c.windowX;
            sdlEvent.motion.y = c.windowY;
        }
        else
        {
            sdlEvent.button.windowID = windowId;
            sdlEvent.button.button = SDL_BUTTON_LEFT;
            sdlEvent.button.x = c.windowX;
            sdlEvent.button.y = c.windowY;
        }
        WindowEvent event;
        // Translate is called directly, bypassing the queue. GetMousePosition afterwards must give
        // the same frame pixels, so the stored position is not mapped a second time.
        ASSERT_TRUE(window.Translate(sdlEvent, event));
        EXPECT_EQ(event.x, c.clientX) << c.windowX << "," << c.windowY;
        EXPECT_EQ(event.y, c.clientY) << c.windowX << "," << c.windowY;
        int x = 0;
        int y = 0;
        window.GetMousePosition(x, y);
        EXPECT_EQ(x, c.clientX);
        EXPECT_EQ(y, c.clientY);
    }
    SDL_SetWindowSize(sdlWindow, 800, 600);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = windowId;
    motion.motion.x = 960;
    motion.motion.y = 540;
    WindowEvent event;
    ASSERT_TRUE(window.Translate(motion, event));
    // The point lies outside an 800x600 frame yet comes back as given, so positions are not
    // clamped.
    EXPECT_EQ(event.x, 960); // a window of the frame's size maps nothing
    EXPECT_EQ(event.y, 540);
}

TEST_F(SdlNativeWindowTest, ADestroyedWindowReportsQuit)
{
    // After Destroy the window reports itself gone, and the next poll gives Quit.
    window.Destroy();
    EXPECT_FALSE(window.IsCreated());
    EXPECT_EQ(Next().type, WindowEvent::Type::Quit);
}
} // namespace
