// What the notification icon asks of the shell, so that a test can stand in for it.
#pragma once

#include <array>
#include <cstdint>

#include "core/tray_record.h"

namespace shell {

class TrayShell {
public:
    virtual ~TrayShell() = default;

    // Shell_NotifyIconA(message, record); whether the shell accepted it. The record's icon
    // lives for the call only: the shell keeps a copy.
    virtual bool NotifyIcon(std::uint32_t message,
                            const std::array<std::uint8_t, core::kTrayRecordSize>& record) = 0;

    // The size, in pixels, of the notification area's icons now. It follows the display
    // scale, which may change while the program runs.
    virtual int IconSize() const = 0;
};

}  // namespace shell
