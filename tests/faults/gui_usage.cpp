#include "gui_usage.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "support/menu_snapshot.h"

namespace faults {

namespace {

std::wstring CounterDll() {
    wchar_t path[MAX_PATH * 4] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::wstring self(path, length);
    return self.substr(0, self.rfind(L'\\')) + L"\\faults_gui_counter.dll";
}

// The count of one kind in "kind:count kind:count ...", 0 if it is not there.
long CountOfKind(const std::wstring& kinds, int kind) {
    const std::wstring key = std::to_wstring(kind) + L":";
    for (std::size_t at = 0; at < kinds.size();) {
        const std::size_t end = std::min(kinds.find(L' ', at), kinds.size());
        if (kinds.compare(at, key.size(), key) == 0) return std::wcstol(kinds.c_str() + at + key.size(), nullptr, 10);
        at = end + 1;
    }
    return 0;
}

}  // namespace

std::string GuiUsage::Describe() const {
    char text[512];
    std::snprintf(text, sizeof text,
                  "GDI %ld [%s] (bitmaps %ld), USER %ld (windows %ld, menus %ld, icons %ld), working set %lu KB, "
                  "pagefile %lu KB, GetGuiResources %ld/%ld",
                  gdi, gdiKinds.c_str(), bitmaps, user(), windows, menus, icons, static_cast<unsigned long>(workingSet / 1024),
                  static_cast<unsigned long>(pagefile / 1024), systemGdi, systemUser);
    return text;
}

std::optional<GuiCounter> GuiCounter::LoadInto(const e2e::ChildProcess& process, std::wstring scratchFolder) {
    std::optional<e2e::Inspector> loaded = e2e::Inspector::LoadInto(process.handle(), CounterDll());
    if (!loaded) return std::nullopt;
    return GuiCounter(std::move(*loaded), process.handle(), std::move(scratchFolder));
}

std::optional<GuiUsage> GuiCounter::Read() const {
    const std::optional<std::wstring> text =
        loaded_.Run("CountGuiObjects", scratch_, e2e::milliseconds{30000});
    if (!text) return std::nullopt;
    GuiUsage usage;
    for (const std::wstring& line : e2e::Lines(*text)) {
        const std::vector<std::wstring> f = e2e::Fields(line);
        if (f.size() != 2) continue;
        if (f[0] == L"gdi-kinds") {
            usage.gdiKinds.assign(f[1].begin(), f[1].end());  // digits, colons and blanks
            usage.bitmaps = CountOfKind(f[1], 9);
            continue;
        }
        const long value = std::wcstol(f[1].c_str(), nullptr, 10);
        if (f[0] == L"GetGuiResources-gdi") usage.systemGdi = value;
        else if (f[0] == L"GetGuiResources-user") usage.systemUser = value;
        else if (f[0] == L"gdi") usage.gdi = value;
        else if (f[0] == L"windows") usage.windows = value;
        else if (f[0] == L"menus") usage.menus = value;
        else if (f[0] == L"icons") usage.icons = value;
    }
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (!::GetProcessMemoryInfo(process_, &memory, sizeof memory)) return std::nullopt;
    usage.workingSet = memory.WorkingSetSize;
    usage.pagefile = memory.PagefileUsage;
    return usage;
}

}  // namespace faults
