// The crash-safety test's child: wins the same level with a rising score over and over, so that
// "LevelProgress.uad" and the "Normal" table are saved again and again, until it is killed.
#include <cstdio>
#include <ctime>

#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Progress/ProgressTestSupport.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s USER_DATA_DIRECTORY\n", argv[0]);
        return 2;
    }
    AccountManager accounts;
    std::string error;
    if (!accounts.Initialise(argv[1], &error))
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const FakeLevels levels({1});
    LevelProgress progress(accounts, levels, [] { return static_cast<int64_t>(std::time(nullptr)); });
    // Goes on from what the last run left.
    int score = progress.Record("1-1").score;
    for (;;)
        progress.RecordLevelWon("1-1", 2, ++score);
}
