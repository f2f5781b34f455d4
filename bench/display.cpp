// The real program in a window (an X server of its own when none is given, software OpenGL):
//  (a) motion: a level played by the autoplayer; for every frame shown, where the traced dot was
//      drawn against where the heard music had it when the frame was seen (ZEMBRALA_MOTION_TRACE).
//      Frames in step with the display's sync, paced at 60 and at 144 a second, and one frame
//      after each update as the loop once drew (ZEMBRALA_FRAMES_AT_UPDATES=1), in the same run;
//  (b) CPU, as a share of one core, on the main menu, the play settings (a still screen) and a
//      level, now and with frames after each update.
// Run it from the dist folder. ZEMBRALA_BENCH_SECONDS sets each measurement's length (default 10).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

// Time for the program to reach its screen before measuring starts.
constexpr double kSettleSeconds = 6.0;

double MeasureSeconds()
{
    const char* text = std::getenv("ZEMBRALA_BENCH_SECONDS");
    const double seconds = text != nullptr ? std::atof(text) : 0.0;
    return seconds > 0.0 ? seconds : 10.0;
}

double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    for (int index = 1; index <= 13 && fields >> field; ++index)
        if (index >= 12)
            ticks += std::atof(field.c_str());
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Run
{
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> environment;
};

// The monotonic clock's seconds, the time base of the program's frame stamps.
double MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// When the last measurement began and ended (monotonic seconds).
double measuredFrom = 0.0;
double measuredTo = 0.0;

// Starts the program, lets it settle, and returns the share of a core it used over the seconds.
double CpuPercentOf(const Run& run, double seconds)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry)
        variables.emplace_back(*entry);
    variables.emplace_back("SDL_AUDIODRIVER=dummy");
    for (const auto& [name, value] : run.environment)
        variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (const std::string& argument : run.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1.0;
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double cpuStart = ProcessCpuSeconds(pid);
    const auto wallStart = std::chrono::steady_clock::now();
    measuredFrom = MonotonicNow();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double cpu = ProcessCpuSeconds(pid) - cpuStart;
    measuredTo = MonotonicNow();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return 100.0 * cpu / wall;
}

struct MotionFigures
{
    int frames = 0;
    double framesPerSecond = 0.0;
    double errorMean = 0.0;
    double errorP99 = 0.0;
    double displacementCv = 0.0;
};

// The trace's lines (seconds, drawn x y, heard x y) from the measured time, once the level plays.
std::optional<MotionFigures> ReadTrace(const fs::path& path)
{
    struct Line
    {
        double seconds, drawnX, drawnY, heardX, heardY;
    };
    std::vector<Line> lines;
    std::ifstream in(path);
    Line line{};
    while (in >> line.seconds >> line.drawnX >> line.drawnY >> line.heardX >> line.heardY)
        if (line.seconds >= measuredFrom && line.seconds <= measuredTo)
            lines.push_back(line);
    if (lines.size() < 10)
        return std::nullopt;
    MotionFigures figures;
    std::vector<double> errors;
    for (const Line& each : lines)
        errors.push_back(std::hypot(each.drawnX - each.heardX, each.drawnY - each.heardY));
    std::sort(errors.begin(), errors.end());
    for (double error : errors)
        figures.errorMean += error / static_cast<double>(errors.size());
    figures.errorP99 = errors[static_cast<size_t>(0.99 * static_cast<double>(errors.size() - 1))];
    // Displacements while the traced dot falls on (a new step starts it again from the top).
    std::vector<double> moves;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].drawnY > lines[i - 1].drawnY)
            moves.push_back(std::hypot(lines[i].drawnX - lines[i - 1].drawnX, lines[i].drawnY - lines[i - 1].drawnY));
    double mean = 0.0;
    for (double move : moves)
        mean += move / static_cast<double>(moves.size());
    double variance = 0.0;
    for (double move : moves)
        variance += (move - mean) * (move - mean) / static_cast<double>(moves.size());
    figures.displacementCv = mean > 0.0 ? 100.0 * std::sqrt(variance) / mean : 0.0;
    figures.frames = static_cast<int>(lines.size());
    figures.framesPerSecond = (lines.size() - 1) / (lines.back().seconds - lines.front().seconds);
    return figures;
}

void PrintMotion(const std::string& name, const std::optional<MotionFigures>& figures)
{
    if (!figures)
    {
        std::printf("motion_%s: no trace\n", name.c_str());
        return;
    }
    std::printf("motion_%s_frames_per_second: %.1f fps (%d frames)\n", name.c_str(), figures->framesPerSecond,
                figures->frames);
    std::printf("motion_%s_error_mean: %.3f px\n", name.c_str(), figures->errorMean);
    std::printf("motion_%s_error_p99: %.3f px\n", name.c_str(), figures->errorP99);
    std::printf("motion_%s_displacement_cv: %.2f %%\n", name.c_str(), figures->displacementCv);
}
} // namespace

int main()
{
    // An X server of its own unless one is given: the tests' wrapper starts and ends it.
    if (std::getenv("DISPLAY") == nullptr)
    {
        const std::string wrapper = std::string(ZEMBRALA_SOURCE_DIR) + "/tests/integration/with_xvfb.sh";
        const std::string self = fs::canonical("/proc/self/exe").string();
        execl(wrapper.c_str(), wrapper.c_str(), self.c_str(), static_cast<char*>(nullptr));
        std::perror("the X server wrapper");
        return 1;
    }
    const double seconds = MeasureSeconds();
    const fs::path work = fs::temp_directory_path() / "zembrala-bench-display";
    fs::remove_all(work);
    fs::create_directories(work / "user");
    const std::string program = (fs::current_path() / "zembrala").string();
    const std::string user = (work / "user").string();
    // A profile first, so that each run goes straight to its screen.
    std::ofstream(work / "quit.txt") << "0 quit\n";
    Run first{{program, "--headless", "--user-dir", user, "--script", (work / "quit.txt").string()}, {}};
    CpuPercentOf(first, 0.0);
    // Each run stays on its screen until it is ended (the wait never finds its node).
    std::ofstream(work / "stay.txt") << "0 wait no_such_node 600\n";
    std::ofstream(work / "menu.txt") << "0 wait button_play 60\n0 click button_play\n0 wait no_such_node 600\n";
    const std::vector<std::string> windowed = {program, "--windowed", "--user-dir", user, "--seed", "1"};
    auto with = [&windowed](std::vector<std::string> more)
    {
        std::vector<std::string> all = windowed;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const std::vector<std::string> level = {"--level", "ny_midnight_taxi_1", "--autoplay", "--script",
                                            (work / "stay.txt").string()};
    const std::pair<std::string, std::string> atUpdates{"ZEMBRALA_FRAMES_AT_UPDATES", "1"};

    struct MotionRun
    {
        const char* name;
        std::vector<std::string> extra;
        bool framesAtUpdates;
    };
    for (const MotionRun& run :
         {MotionRun{"at_updates", {}, true}, MotionRun{"synced", {}, false},
          MotionRun{"paced_60", {"--frame-rate", "60"}, false}, MotionRun{"paced_144", {"--frame-rate", "144"}, false}})
    {
        const fs::path trace = work / (std::string(run.name) + ".trace");
        std::vector<std::string> arguments = with(level);
        arguments.insert(arguments.end(), run.extra.begin(), run.extra.end());
        std::vector<std::pair<std::string, std::string>> environment{{"ZEMBRALA_MOTION_TRACE", trace.string()}};
        if (run.framesAtUpdates)
            environment.push_back(atUpdates);
        const double cpu = CpuPercentOf({arguments, environment}, seconds);
        PrintMotion(run.name, ReadTrace(trace));
        std::printf("cpu_level_%s: %.1f %%\n", run.name, cpu);
    }

    struct CpuRun
    {
        const char* name;
        std::vector<std::string> arguments;
    };
    for (const CpuRun& run :
         {CpuRun{"main_menu", with({"--script", (work / "menu.txt").string()})},
          CpuRun{"still_screen", with({"--play-options", "--script", (work / "stay.txt").string()})}})
    {
        std::printf("cpu_%s: %.1f %%\n", run.name, CpuPercentOf({run.arguments, {}}, seconds));
        std::printf("cpu_%s_at_updates: %.1f %%\n", run.name, CpuPercentOf({run.arguments, {atUpdates}}, seconds));
    }
    fs::remove_all(work);
    return 0;
}
