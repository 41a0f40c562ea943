// The size of a small icon on one monitor, from what the system could tell of it.
#pragma once

#include <optional>

namespace core {

struct SmallIconMetrics {
    int systemSize = 16;  // SM_CXSMICON at the system DPI, which every Windows answers
    int systemDpi = 96;
    std::optional<int> monitorDpi;        // none before Windows 8.1, or when it could not say
    std::optional<int> sizeAtMonitorDpi;  // SM_CXSMICON for monitorDpi; none before Windows 10 1607
};

// The system's own size for the monitor's DPI where it has one; else the system DPI's size
// scaled to the monitor's DPI; else the system DPI's size. Never below 1.
int SmallIconSize(const SmallIconMetrics& metrics);

}  // namespace core
