// Entry point: hands the command line to the application.
#include "Framework/EntryPoint.h"
#include "Game/App/GameApplication.h"

namespace
{
// The one application object, constructed before main as every part expects.
GameApplication application;
} // namespace

int main(int argc, char** argv)
{
    return ApplicationMain(argc, argv);
}
