/*
 * TranslateKey is run over a table of cases: each builds an SDL_Keysym from a scancode and a
 * keycode and expects one virtual key number. Letters follow the keycode while digits follow the
 * scancode. Other keys get fixed numbers, and the Application key gives 0. Case names come from
 * Describe through DescribedCaseName.
 */
#include "Platform/VirtualKeys.h"

#include "Support/CaseNames.h"
#include <gtest/gtest.h>

namespace
{
// Zero-initialised, so mod and every other field stay 0; only scancode and sym vary between cases.
SDL_Keysym Keysym(SDL_Scancode scancode, SDL_Keycode sym)
{
    SDL_Keysym key{};
    key.scancode = scancode;
    key.sym = sym;
    return key;
}

struct KeyCase
{
    SDL_Scancode scancode;
    SDL_Keycode sym;
    int expected;
};

// Text such as "scancode 4 key A is 65", built from SDL's key name, used for case names and
// failure output.
std::string Describe(const KeyCase& c)
{
    return std::string("scancode ") + std::to_string(static_cast<int>(c.scancode)) + " key " + SDL_GetKeyName(c.sym) +
           " is " + std::to_string(c.expected);
}
// googletest calls PrintTo to show a parameter value in failure messages, so a failing case prints
// the same text as its name.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(VirtualKeyTest, Maps)
{
    EXPECT_EQ(TranslateKey(Keysym(GetParam().scancode, GetParam().sym)), GetParam().expected);
}

// Letters give their upper-case ASCII code (A 65, Z 90) and digits their ASCII digit (0 is 48, 9
// is 57). F1 to F12 run 112 to 123 and keypad 0 to 9 run 96 to 105. Return and keypad Enter share
// 13. Example: scancode Q with keycode a gives 65, the same as a plain A.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(KeyCase{SDL_SCANCODE_A, SDLK_a, 65}, KeyCase{SDL_SCANCODE_Z, SDLK_z, 90},
                      KeyCase{SDL_SCANCODE_C, SDLK_c, 67}, KeyCase{SDL_SCANCODE_Q, SDLK_q, 81},
                      // Letters follow the layout: the key in the Q place of a French keyboard is A.
                      KeyCase{SDL_SCANCODE_Q, SDLK_a, 65},
                      // Digits follow the position, whatever the layout types there.
                      KeyCase{SDL_SCANCODE_1, SDLK_AMPERSAND, 49}, KeyCase{SDL_SCANCODE_0, SDLK_0, 48},
                      KeyCase{SDL_SCANCODE_9, SDLK_9, 57}, KeyCase{SDL_SCANCODE_F1, SDLK_F1, 112},
                      KeyCase{SDL_SCANCODE_F2, SDLK_F2, 113}, KeyCase{SDL_SCANCODE_F3, SDLK_F3, 114},
                      KeyCase{SDL_SCANCODE_F7, SDLK_F7, 118}, KeyCase{SDL_SCANCODE_F8, SDLK_F8, 119},
                      KeyCase{SDL_SCANCODE_F9, SDLK_F9, 120}, KeyCase{SDL_SCANCODE_F12, SDLK_F12, 123},
                      KeyCase{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27}, KeyCase{SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
                      KeyCase{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
                      KeyCase{SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8}, KeyCase{SDL_SCANCODE_TAB, SDLK_TAB, 9},
                      KeyCase{SDL_SCANCODE_SPACE, SDLK_SPACE, 32}, KeyCase{SDL_SCANCODE_END, SDLK_END, 35},
                      KeyCase{SDL_SCANCODE_HOME, SDLK_HOME, 36}, KeyCase{SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
                      KeyCase{SDL_SCANCODE_UP, SDLK_UP, 38}, KeyCase{SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
                      KeyCase{SDL_SCANCODE_DOWN, SDLK_DOWN, 40}, KeyCase{SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
                      KeyCase{SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16}, KeyCase{SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
                      KeyCase{SDL_SCANCODE_LALT, SDLK_LALT, 18}, KeyCase{SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
                      KeyCase{SDL_SCANCODE_KP_9, SDLK_KP_9, 105}, KeyCase{SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
                      KeyCase{SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
                      KeyCase{SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, 0}),
    DescribedCaseName());
} // namespace
