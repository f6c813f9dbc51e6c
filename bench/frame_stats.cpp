/*
 * Sorts the recorded times in place and reads quantiles from them.
 */
#include "bench/frame_stats.h"

#include <algorithm>
#include <cmath>

double FrameStats::Quantile(double q) {
    if (m_samples.empty())
        return 0.0;
    std::sort(m_samples.begin(), m_samples.end());
    const double rank = std::ceil(q * static_cast<double>(m_samples.size()));
    // Five samples at q 0.5 give rank 3, index 2; q 0 is raised to rank 1.
    const size_t i = static_cast<size_t>(std::clamp(rank, 1.0, double(m_samples.size()))) - 1;
    return m_samples[i];
}
