/*
 * Times work by the calling thread's CPU clock and sums up series of figures.
 */
#include "Benchmarks/Measure.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace bench {
namespace {

double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace

double cpuMilliseconds(const std::function<void()>& work)
{
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

double Series::mean() const
{
    return std::accumulate(m_values.begin(), m_values.end(), 0.0) / double(m_values.size());
}

double Series::percentile(double percent) const
{
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    // The index is rounded down: for 240 values and 99 percent, 239 * 0.99 = 236.61 picks index
    // 236.
    return sorted.at(std::size_t(double(sorted.size() - 1) * percent / 100));
}

} // namespace bench
