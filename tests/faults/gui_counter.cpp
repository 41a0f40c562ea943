// Loaded into ぽこ丸.exe by the test (like the e2e inspector) to count the process's USER
// and GDI objects from inside: under Wine 8 GetGuiResources is a stub that answers 0.
// Its routine writes one "name<TAB>count" line per figure, UTF-16LE, to the file named
// by its parameter; exit code 0 once written.
//   GetGuiResources-gdi / GetGuiResources-user: the system's own answer (0 under Wine)
//   gdi: the live entries of the process's GDI handle table (the PEB's
//        GdiSharedHandleTable, laid out as Wine 8 keeps it)
//   gdi-kinds: "kind:count" of those entries, the kind as the table numbers it
//   windows: the windows of the process, top-level, message-only and child alike
//   menus, icons: the menu and icon/cursor handles that this process owns
#include <windows.h>

#include <winternl.h>

#include <cstdint>
#include <string>

#include "platform/unique_handle.h"

namespace {

// One entry of the GDI handle table in Wine 8's layout (a 64-bit object field first).
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint8_t type;  // 0 for a free entry
    std::uint8_t flags;
    std::uint16_t extType;
    std::uint16_t unique;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr int kGdiHandleCount = 0x10000;
constexpr std::size_t kPebGdiSharedHandleTable = 0x94;  // 32-bit PEB

// The live entries, and how many of each kind (DC, region, bitmap, font, brush, ...).
long CountGdiObjects(std::wstring& byKind) {
    PROCESS_BASIC_INFORMATION basic{};
    if (::NtQueryInformationProcess(::GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic,
                                    nullptr) != 0)
        return -1;
    const auto* peb = reinterpret_cast<const std::uint8_t*>(basic.PebBaseAddress);
    const auto* table = *reinterpret_cast<const GdiHandleEntry* const*>(peb + kPebGdiSharedHandleTable);
    if (!table) return -1;
    long live = 0;
    long kinds[32] = {};
    for (int i = 0; i < kGdiHandleCount; ++i) {
        if (table[i].type == 0) continue;
        ++live;
        ++kinds[table[i].type & 0x1f];
    }
    for (int kind = 0; kind < 32; ++kind)
        if (kinds[kind]) byKind += std::to_wstring(kind) + L":" + std::to_wstring(kinds[kind]) + L" ";
    return live;
}

struct WindowCount {
    DWORD pid;
    long count = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM param) {
    ++reinterpret_cast<WindowCount*>(param)->count;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param) {
    auto* counted = reinterpret_cast<WindowCount*>(param);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    if (pid != counted->pid) return TRUE;
    ++counted->count;
    ::EnumChildWindows(window, CountChild, param);
    return TRUE;
}

long CountWindows() {
    WindowCount counted{::GetCurrentProcessId()};
    ::EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&counted));
    for (HWND w = ::FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); w;
         w = ::FindWindowExW(HWND_MESSAGE, w, nullptr, nullptr))
        CountTopLevel(w, reinterpret_cast<LPARAM>(&counted));
    return counted.count;
}

// USER handles are small numbers, even, from 0x20; without a generation in the high word
// they name whatever object holds the slot. Menus and icons of this process are known
// without asking the server, so probing every slot is quick.
void CountMenusAndIcons(long& menus, long& icons) {
    menus = icons = 0;
    for (UINT slot = 0x20; slot < 0x10000; slot += 2) {
        const auto handle = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(slot));
        if (::IsMenu(static_cast<HMENU>(handle))) {
            ++menus;
            continue;
        }
        ICONINFO info{};
        if (::GetIconInfo(static_cast<HICON>(handle), &info)) {
            ++icons;
            // Made for us by GetIconInfo: given back at once, so the GDI count (taken
            // first) is not disturbed next time either.
            if (info.hbmMask) ::DeleteObject(info.hbmMask);
            if (info.hbmColor) ::DeleteObject(info.hbmColor);
        }
    }
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI CountGuiObjects(LPVOID parameter) {
    const auto* path = static_cast<const wchar_t*>(parameter);
    const HANDLE self = ::GetCurrentProcess();
    std::wstring gdiKinds;
    const long gdi = CountGdiObjects(gdiKinds);
    long menus = 0, icons = 0;
    CountMenusAndIcons(menus, icons);
    std::wstring text;
    const auto line = [&](const wchar_t* name, long value) {
        text += name;
        text += L'\t';
        text += std::to_wstring(value);
        text += L'\n';
    };
    line(L"GetGuiResources-gdi", static_cast<long>(::GetGuiResources(self, GR_GDIOBJECTS)));
    line(L"GetGuiResources-user", static_cast<long>(::GetGuiResources(self, GR_USEROBJECTS)));
    line(L"gdi", gdi);
    text += L"gdi-kinds\t" + gdiKinds + L"\n";
    line(L"windows", CountWindows());
    line(L"menus", menus);
    line(L"icons", icons);

    const platform::UniqueFileHandle file(
        ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return 1;
    DWORD written = 0;
    const DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    return ::WriteFile(file.get(), text.data(), bytes, &written, nullptr) && written == bytes ? 0 : 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
