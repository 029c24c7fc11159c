// SPDX-License-Identifier: GPL-3.0-or-later
// The seam through which the scheme search yields: the wizard waits on its timer and processes
// window events (so Cancel can be pressed), tests and the CLI record or skip the waits.
#pragma once

#include <vector>

#include "base/arithmetic.h"

namespace corvana::engine {

class SearchPacing {
public:
    virtual ~SearchPacing() = default;
    // The start of a run: the list is cleared, the progress shows 0 and the first wait (1000 ms
    // in the wizard) passes. A Cancel pressed during this wait is forgotten.
    virtual void beginRun() = 0;
    // One progress step on the scale 0 … 500: show the value, wait one interval (10 ms in the
    // wizard) and answer whether Cancel was pressed; true ends the run at once.
    virtual bool progressStep(base::Int16 value) = 0;
};

// No waits, no Cancel: the CLI and the benchmarks.
class NoPacing : public SearchPacing {
public:
    void beginRun() override {}
    bool progressStep(base::Int16) override { return false; }
};

// Records what the search reported; presses Cancel at the given 1-based progress step.
class RecordingPacing : public SearchPacing {
public:
    explicit RecordingPacing(int cancelAtStep = 0) : m_cancelAtStep(cancelAtStep) {}
    void beginRun() override { ++runsBegun; }
    bool progressStep(base::Int16 value) override
    {
        values.push_back(value);
        return m_cancelAtStep > 0 && static_cast<int>(values.size()) == m_cancelAtStep;
    }

    int runsBegun = 0;
    std::vector<base::Int16> values;

private:
    int m_cancelAtStep;
};

}  // namespace corvana::engine
