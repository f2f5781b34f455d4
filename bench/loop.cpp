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
// Both measurements run for this long: the baseline through its while condition, the loop through
// quitAfterSeconds.
constexpr double kSeconds = 5.0;
// The expected gap between two updates. Each error is the absolute distance of a measured interval
// from it, whether early or late.
constexpr double kIntervalMs = 20.0;

// Stamps each update with the steady clock on entry, before the base mode's own update runs.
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

// Sums user and system time of the whole process. For example, 1 s 600000 us of user time plus 0 s
// 500000 us of system time gives 1 + 1.1 = 2.1 s.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The interval errors sorted, smallest first.
std::vector<double> IntervalErrorsMs(const std::vector<SteadyClock::time_point>& times)
{
    std::vector<double> errors;
    // Starts at the second stamp because each interval needs the one before it. So n stamps give
    // n-1 errors, and fewer than two give none.
    for (size_t i = 1; i < times.size(); ++i)
    {
        const double interval = std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count();
        errors.push_back(std::fabs(interval - kIntervalMs));
    }
    std::sort(errors.begin(), errors.end());
    return errors;
}

// The index is share times the count, truncated and clamped to the last element. For example, 250
// errors give index 125 for 0.5 and 247 for 0.99. An empty list gives 0.
double Quantile(const std::vector<double>& sorted, double share)
{
    if (sorted.empty())
        return 0.0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * double(sorted.size())))];
}

struct Figures
{
    double updatesPerSecond = 0.0;
    std::vector<double> errorsMs; // sorted
    double cpuPercent = 0.0;
    double MedianErrorMs() const { return Quantile(errorsMs, 0.5); }
};

Figures MeasureBaseline()
{
    // Each wake-up aims at the next 20 ms mark, as the loop does.
    std::vector<SteadyClock::time_point> times;
    const double cpuStart = CpuSeconds();
    const auto start = SteadyClock::now();
    // Marks advance from the start by fixed steps, not from each wake-up. A late wake-up shows as
    // interval error but does not push the later marks back.
    auto next = start;
    // Elapsed time is checked before sleeping, so the last wake-up can land up to 20 ms past
    // kSeconds. That is why the rate divides by the measured wall time.
    while (SteadyClock::now() - start < std::chrono::duration<double>(kSeconds))
    {
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
        times.push_back(SteadyClock::now());
    }
    const double wall = std::chrono::duration<double>(SteadyClock::now() - start).count();
    // A worked case of the CPU share: 0.05 s of processor time over 5 s of wall time gives 1%.
    return {times.size() / wall, IntervalErrorsMs(times), 100.0 * (CpuSeconds() - cpuStart) / wall};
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
    // The raw pointer outlives the move into the window's queue. The stamps are read through it
    // before the window is released.
    TimingMode* mode = owned.get();
    // The timing mode is queued before the window is created and shown.
    window->QueueModeOperation(std::move(owned), ModeOperation::Push);
    window->Create();
    window->Show();

    const double cpuStart = CpuSeconds();
    const auto start = SteadyClock::now();
    application.Run();
    const double wall = std::chrono::duration<double>(SteadyClock::now() - start).count();
    Figures figures{mode->updates.size() / wall, IntervalErrorsMs(mode->updates),
                    100.0 * (CpuSeconds() - cpuStart) / wall};
    // Clears the window only after the figures have been read from the mode.
    application.SetWindow(nullptr);
    return figures;
}
} // namespace

int main()
{
    // The two measurements run one after the other in the same process, baseline first.
    const Figures baseline = MeasureBaseline();
    const Figures loop = MeasureLoop();
    std::printf("loop_updates_per_second: %.2f updates/s\n", loop.updatesPerSecond);
    std::printf("baseline_wakeups_per_second: %.2f wakeups/s\n", baseline.updatesPerSecond);
    std::printf("loop_updates_per_second_ratio: %.3f ratio\n", loop.updatesPerSecond / baseline.updatesPerSecond);
    std::printf("loop_median_interval_error: %.3f ms\n", loop.MedianErrorMs());
    std::printf("baseline_median_interval_error: %.3f ms\n", baseline.MedianErrorMs());
    // Prints 0 instead of dividing when the baseline's median error is zero.
    std::printf("loop_median_interval_error_ratio: %.2f ratio\n",
                baseline.MedianErrorMs() > 0.0 ? loop.MedianErrorMs() / baseline.MedianErrorMs() : 0.0);
    std::printf("loop_interval_error_p99: %.3f ms\n", Quantile(loop.errorsMs, 0.99));
    // The errors are sorted ascending, so the last one is the largest.
    std::printf("loop_interval_error_max: %.3f ms\n", loop.errorsMs.empty() ? 0.0 : loop.errorsMs.back());
    std::printf("baseline_interval_error_p99: %.3f ms\n", Quantile(baseline.errorsMs, 0.99));
    std::printf("baseline_interval_error_max: %.3f ms\n", baseline.errorsMs.empty() ? 0.0 : baseline.errorsMs.back());
    std::printf("loop_idle_cpu: %.2f %%\n", loop.cpuPercent);
    std::printf("baseline_idle_cpu: %.2f %%\n", baseline.cpuPercent);
    return 0;
}
