#include "core/small_icon_size.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::nullopt_t kNone = std::nullopt;

TEST(SmallIconSize, FollowsTheMonitorWithWhatTheSystemCanTell) {
    struct Case {
        const char* what;
        int systemSize, systemDpi;
        std::optional<int> monitorDpi, sizeAtMonitorDpi;
        int expected;
    };
    const Case cases[] = {
        // Windows 10 1607 and later: the system's own size for the monitor's DPI.
        {"96 dpi", 16, 96, 96, 16, 16},
        {"120 dpi", 16, 96, 120, 20, 20},
        {"144 dpi", 16, 96, 144, 24, 24},
        {"192 dpi", 16, 96, 192, 32, 32},
        {"a monitor below the system dpi", 24, 144, 96, 16, 16},
        {"the system's size even where scaling would say otherwise", 16, 96, 120, 21, 21},
        // Windows 8.1 to 10 1511: the monitor's DPI but no size for it; the system DPI's scaled.
        {"8.1, 96 dpi", 16, 96, 96, kNone, 16},
        {"8.1, 120 dpi", 16, 96, 120, kNone, 20},
        {"8.1, 144 dpi", 16, 96, 144, kNone, 24},
        {"8.1, 192 dpi", 16, 96, 192, kNone, 32},
        {"8.1, system at 144, monitor at 96", 24, 144, 96, kNone, 16},
        {"8.1, rounded to the nearest pixel", 16, 96, 100, kNone, 17},
        {"a failed size lookup counts as none", 16, 96, 144, 0, 24},
        // Windows 7 and 8, or a monitor the system could not say: the system DPI's size.
        {"7, 96 dpi", 16, 96, kNone, kNone, 16},
        {"7, 144 dpi", 24, 144, kNone, kNone, 24},
        {"a size without a monitor dpi is not used", 16, 96, kNone, 32, 16},
        {"a monitor dpi of 0 counts as none", 20, 120, 0, 16, 20},
        {"a system dpi of 0 does not divide", 16, 0, 144, kNone, 16},
        {"a system size of 0 still gives a picture", 0, 96, kNone, kNone, 1},
    };
    for (const Case& c : cases) {
        core::SmallIconMetrics metrics;
        metrics.systemSize = c.systemSize;
        metrics.systemDpi = c.systemDpi;
        metrics.monitorDpi = c.monitorDpi;
        metrics.sizeAtMonitorDpi = c.sizeAtMonitorDpi;
        EXPECT_EQ(core::SmallIconSize(metrics), c.expected) << c.what;
    }
}

}  // namespace
