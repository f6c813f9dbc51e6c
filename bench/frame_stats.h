#pragma once

#include <cstddef>
#include <vector>

// Per-frame times of one benchmark run, kept without allocating while frames run.
class FrameStats {
public:
    explicit FrameStats(std::size_t capacity) { m_samples.reserve(capacity); }

    void Add(double seconds) {
        if (m_samples.size() < m_samples.capacity())
            m_samples.push_back(seconds);
    }
    std::size_t Count() const { return m_samples.size(); }
    // The q-quantile (0..1) by the nearest rank; 0 without samples.
    double Quantile(double q);

private:
    std::vector<double> m_samples;
};
