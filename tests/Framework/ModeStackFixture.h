#pragma once
// A window of fakes whose mode stack a test fills with recording modes, queues operations on and
// reads back by the modes' names.
#include "WindowFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ModeStackFixture : public ::testing::Test
{
protected:
    RecordingMode* NewMode(const std::string& name, int drawMode = ApplicationMode::kTranslucent)
    {
        return new RecordingMode(name, fixture.log, drawMode);
    }
    void Queue(ApplicationMode* mode, ModeOperation operation) { fixture.window->QueueModeOperation(mode, operation); }
    // Carries out what is queued, then starts the log afresh.
    void Settle()
    {
        fixture.window->Update(0.02f);
        fixture.log.clear();
    }
    std::vector<std::string> StackNames() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < fixture.window->GetModeCount(); ++i)
            names.push_back(static_cast<RecordingMode*>(fixture.window->GetMode(i))->name);
        return names;
    }

    WindowFixture fixture;
};
