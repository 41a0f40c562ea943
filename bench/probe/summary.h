// Median and spread of one figure's samples.
#pragma once

#include <vector>

namespace bench {

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

// Of an even count, the mean of the middle two. A count of 0 gives a Summary of count 0.
Summary Summarize(std::vector<double> samples);

}  // namespace bench
