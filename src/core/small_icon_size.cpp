#include "core/small_icon_size.h"

#include <algorithm>

namespace core {

int SmallIconSize(const SmallIconMetrics& metrics) {
    const int systemSize = std::max(metrics.systemSize, 1);
    if (!metrics.monitorDpi || *metrics.monitorDpi <= 0) return systemSize;
    if (metrics.sizeAtMonitorDpi && *metrics.sizeAtMonitorDpi > 0) return *metrics.sizeAtMonitorDpi;
    if (metrics.systemDpi <= 0) return systemSize;
    // Rounded to the nearest pixel, as the system's own table gives 20 at 120 DPI.
    const long long scaled =
        (static_cast<long long>(systemSize) * *metrics.monitorDpi + metrics.systemDpi / 2) / metrics.systemDpi;
    return static_cast<int>(std::clamp<long long>(scaled, 1, 1 << 16));
}

}  // namespace core
