// write_test_module FILE [SEED]: writes the tests' dance module (a beat and a tune, see
// DanceModule.h) for the tests that give the real program a module of the player's own. SEED
// (default 0) changes the tune, so that two files differ in content.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Game/MyMusic/DanceModule.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::fprintf(stderr, "usage: write_test_module FILE [SEED]\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << DanceModule(argc == 3 ? std::atoi(argv[2]) : 0);
    return out ? 0 : 1;
}
