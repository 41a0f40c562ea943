// The notification icon's shell calls as Windows answers them.
#pragma once

#include "shell/tray_shell.h"

namespace shell {

class Win32TrayShell : public TrayShell {
public:
    bool NotifyIcon(std::uint32_t message,
                    const std::array<std::uint8_t, core::kTrayRecordSize>& record) override;
    int IconSize() const override;
};

}  // namespace shell
