// The frame loop in a real run: SDL's dummy video driver, the real monotonic clock and a window
// with nothing to draw. Measures the update rate, the median error of the interval between two
// updates, and the processor time used, each against a baseline taken in the same run: a plain
// loop that sleeps until each next 20 ms mark.
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/BasicDisplay.h"
#include "Framework/Window.h"
#include "Platform/MonotonicClock.h"
#include "Platform/SdlNativeWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace
{
using SteadyClock = std::chrono::steady_clock;
constexpr double kSeconds = 5.0;
constexpr double kIntervalMs = 20.0;

class TimingMode : public ApplicationMode
{
public:
    std::vector<SteadyClock::time_point> updates;
    void Update(float step) override
    {
        updates.push_back(SteadyClock::now());
        ApplicationMode::Update(step);
    }
};

class BenchApplication : public Application
{
public:
    std::unique_ptr<Window> CreateMainWindow() override
    {
        return std::make_unique<Window>(std::make_unique<SdlNativeWindow>(true),
                                        [] { return std::make_unique<BasicDisplay>(); });
    }
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double MedianIntervalErrorMs(const std::vector<SteadyClock::time_point>& times)
{
    std::vector<double> errors;
    for (size_t i = 1; i < times.size(); ++i)
    {
        const double interval = std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count();
        errors.push_back(std::fabs(interval - kIntervalMs));
    }
    if (errors.empty())
        return 0.0;
    std::nth_element(errors.begin(), errors.begin() + errors.size() / 2, errors.end());
    return errors[errors.size() / 2];
}

struct Figures
{
    double updatesPerSecond = 0.0;
    double medianErrorMs = 0.0;
    double cpuPercent = 0.0;
};

Figures MeasureBaseline()
{
    // Each wake-up aims at the next 20 ms mark, as the loop does.
    std::vector<SteadyClock::time_point> times;
    const double cpuStart = CpuSeconds();
    const auto start = SteadyClock::now();
    auto next = start;
    while (SteadyClock::now() - start < std::chrono::duration<double>(kSeconds))
    {
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
        times.push_back(SteadyClock::now());
    }
    const double wall = std::chrono::duration<double>(SteadyClock::now() - start).count();
    return {times.size() / wall, MedianIntervalErrorMs(times), 100.0 * (CpuSeconds() - cpuStart) / wall};
}

Figures MeasureLoop()
{
    BenchApplication application;
    application.SetClock(std::make_unique<MonotonicClock>());
    ProgramOptions options;
    options.quitAfterSeconds = kSeconds;
    application.SetLaunchOptions(options);
    application.SetWindow(application.CreateMainWindow());
    Window* window = Application::GetWindow();
    auto owned = std::make_unique<TimingMode>();
    TimingMode* mode = owned.get();
    window->QueueModeOperation(std::move(owned), ModeOperation::Push);
    window->Create();
    window->Show();

    const double cpuStart = CpuSeconds();
    const auto start = SteadyClock::now();
    application.Run();
    const double wall = std::chrono::duration<double>(SteadyClock::now() - start).count();
    Figures figures{mode->updates.size() / wall, MedianIntervalErrorMs(mode->updates),
                    100.0 * (CpuSeconds() - cpuStart) / wall};
    application.SetWindow(nullptr);
    return figures;
}
} // namespace

int main()
{
    const Figures baseline = MeasureBaseline();
    const Figures loop = MeasureLoop();
    std::printf("loop_updates_per_second: %.2f updates/s\n", loop.updatesPerSecond);
    std::printf("baseline_wakeups_per_second: %.2f wakeups/s\n", baseline.updatesPerSecond);
    std::printf("loop_updates_per_second_ratio: %.3f ratio\n", loop.updatesPerSecond / baseline.updatesPerSecond);
    std::printf("loop_median_interval_error: %.3f ms\n", loop.medianErrorMs);
    std::printf("baseline_median_interval_error: %.3f ms\n", baseline.medianErrorMs);
    std::printf("loop_median_interval_error_ratio: %.2f ratio\n",
                baseline.medianErrorMs > 0.0 ? loop.medianErrorMs / baseline.medianErrorMs : 0.0);
    std::printf("loop_idle_cpu: %.2f %%\n", loop.cpuPercent);
    std::printf("baseline_idle_cpu: %.2f %%\n", baseline.cpuPercent);
    return 0;
}
