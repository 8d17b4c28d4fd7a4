#pragma once

#include "Engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace bench {

constexpr engine::Size kScreen{640, 1136};

/// The processor time that this thread spends on `work`. Unlike the wall clock it ignores other programs.
double cpuMilliseconds(const std::function<void()>& work);

/// Measurements of one thing.
class Series {
public:
    void add(double value) { m_values.push_back(value); }

    double mean() const;
    double percentile(double percent) const;

private:
    std::vector<double> m_values;
};

} // namespace bench
