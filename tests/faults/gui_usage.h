// What a running program holds of the window system and of memory, read from outside:
// USER and GDI objects through a small DLL loaded into it (gui_counter.cpp), the working
// set through the process handle.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "support/inspector_client.h"
#include "support/process.h"

namespace faults {

struct GuiUsage {
    long systemGdi = 0, systemUser = 0;  // GetGuiResources, a stub that says 0 under Wine
    long gdi = 0;                        // live GDI handles of the process
    std::string gdiKinds;                // "kind:count ..." of them, for the report
    long bitmaps = 0;                    // of them the bitmaps (kind 9 in Wine 8's table)
    long windows = 0, menus = 0, icons = 0;  // its USER objects, by kind
    SIZE_T workingSet = 0, pagefile = 0;

    long user() const { return windows + menus + icons; }
    std::string Describe() const;
};

class GuiCounter {
public:
    // Loads the counter into the process; scratchFolder is where it writes its answers.
    static std::optional<GuiCounter> LoadInto(const e2e::ChildProcess& process, std::wstring scratchFolder);
    std::optional<GuiUsage> Read() const;

private:
    GuiCounter(e2e::Inspector loaded, HANDLE process, std::wstring scratch)
        : loaded_(std::move(loaded)), process_(process), scratch_(std::move(scratch)) {}
    e2e::Inspector loaded_;
    HANDLE process_;  // not owned
    std::wstring scratch_;
};

}  // namespace faults
