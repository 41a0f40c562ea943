/*
 * Sorts its own copy of the samples and reads the figures off by position.
 */
#include "summary.h"

#include <algorithm>

namespace bench {

Summary Summarize(std::vector<double> samples) {
    Summary s;
    s.count = samples.size();
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    const std::size_t mid = samples.size() / 2;
    // For 1, 2, 4, 9 mid is 2, giving (2 + 4) / 2 = 3.
    s.median = samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
    s.min = samples.front();
    s.max = samples.back();
    return s;
}

}  // namespace bench
