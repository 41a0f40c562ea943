// One start of a target and the figures taken from it.
#pragma once

#include <limits>
#include <optional>
#include <string>

namespace bench {

struct RunSettings {
    unsigned settleMs = 1000;        // idle time before memory is read
    unsigned idleCpuMs = 5000;       // idle time over which CPU use is summed
    unsigned startTimeoutMs = 30000; // for the icon to appear
    unsigned popupTimeoutMs = 10000; // for the popup to show
    bool openLauncherSubmenu = false; // also time the opening of ぽこ丸's launcher submenu
};

// A figure a target has no part for (the baseline has no submenu).
inline constexpr double kNotTaken = std::numeric_limits<double>::quiet_NaN();

struct RunSample {
    double startupMs = 0;       // CreateProcessW until the shell holds the icon
    double workingSetMb = 0;    // after settleMs idle
    double pagefileMb = 0;
    double idleCpuMs = 0;       // summed over the threads during idleCpuMs
    double popupFirstMs = 0;    // the first right press after start-up, until the popup is visible
    double popupNormalMs = 0;   // a later one, with the normal Data.dat
    double popupBigMs = 0;      // a later one, with the 50 MB Data.dat in place
    // From the key that opens the launcher submenu until it shows, the first time (when
    // its program icons load) and the next; the memory after both. kNotTaken without.
    double submenuFirstMs = kNotTaken;
    double submenuLaterMs = kNotTaken;
    double workingSetAfterSubmenuMb = kNotTaken;
    double pagefileAfterSubmenuMb = kNotTaken;
};

// Starts exe (whose folder PrepareTargetFolder made), measures, ends it. Nothing, with
// the reason in `why`, if any figure could not be taken.
std::optional<RunSample> MeasureRun(const std::wstring& exe, const RunSettings& settings,
                                    std::wstring& why);

}  // namespace bench
