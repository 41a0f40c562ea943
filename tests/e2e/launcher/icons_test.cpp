// The program icons beside the launcher entries: the shell's icon of each entry's file,
// drawn for the menu, loaded when the submenu opens and kept while the file stays as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/additions.h"
#include "form1_ids.h"
#include "launcher_files.h"
#include "launcher_submenu_driver.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/wine_drives.h"

namespace {

using e2e::Bgra;
using e2e::ItemBitmap;
using launcher_e2e::DataDat;
using Bitmaps = std::map<unsigned, ItemBitmap>;

// The two icon programs built beside this test (icon_programs/).
enum class IconProgram { Alpha, Mask };

bool PlaceIconProgram(IconProgram kind, const std::wstring& path) {
    const wchar_t* name = kind == IconProgram::Alpha ? L"launcher_e2e_alpha_icon.exe" : L"launcher_e2e_mask_icon.exe";
    return ::CopyFileW((e2e::ThisProgramFolder() + L"\\" + name).c_str(), path.c_str(), FALSE) != FALSE;
}

std::string Ansi(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

// A right press, the launcher submenu opened, its items' bitmaps read, the menu closed.
std::optional<Bitmaps> BitmapsOnOpening(e2e::Pokomaru& app) {
    const HWND menu = app.OpenMenuWith(WM_RBUTTONDOWN);
    if (!menu) return std::nullopt;
    if (!launcher_e2e::OpenLauncherSubmenu(app.pid(), menu)) {
        ADD_FAILURE() << "the launcher submenu did not open";
        return std::nullopt;
    }
    std::optional<Bitmaps> bitmaps = app.ReadMenuBitmaps();
    EXPECT_TRUE(e2e::DismissPopupMenus(app.pid()));
    return bitmaps;
}

std::uintptr_t HandleOf(const Bitmaps& bitmaps, std::size_t slot) {
    const auto it = bitmaps.find(IDM_ADRESS_0 + static_cast<unsigned>(slot));
    return it == bitmaps.end() ? 0 : it->second.handle;
}

// Within one step of rounding, for a channel blended by the system.
bool Near(const std::optional<Bgra>& seen, const Bgra& want) {
    const auto close = [](unsigned a, unsigned b) { return (a > b ? a - b : b - a) <= 1; };
    return seen && close(seen->b, want.b) && close(seen->g, want.g) && close(seen->r, want.r) &&
           close(seen->a, want.a);
}

class LauncherIcons : public ::testing::Test {
protected:
    void SetUp() override {
        if (!core::kProgramIconsInMenu) GTEST_SKIP() << "built without program icons in the menu";
    }
};

struct Expected {
    const char* what;
    bool icon;
    Bgra centre, corner;     // corner: the top-left pixel
    unsigned long visible;   // pixels with alpha, at 16 x 16
};

TEST_F(LauncherIcons, EachEntryShowsTheIconOfItsFileDrawnForTheMenu) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring folder = app->folder();
    ASSERT_TRUE(PlaceIconProgram(IconProgram::Alpha, folder + L"\\alpha.exe"));
    ASSERT_TRUE(PlaceIconProgram(IconProgram::Mask, folder + L"\\mask.exe"));
    const std::string f = Ansi(folder);
    ASSERT_TRUE(launcher_e2e::WriteBytes(
        folder + L"\\Data.dat",
        DataDat({{"alpha", f + "\\alpha.exe"},
                 {"*****", f + "\\alpha.exe"},
                 {"missing", f + "\\none.exe"},
                 {"-", f + "\\alpha.exe"},
                 {"quoted", "\"" + f + "\\mask.exe\""},
                 {"empty", ""},
                 {"share", "\\\\nosuchserver\\share\\alpha.exe"},
                 {"folder", f}})));
    const Expected expected[] = {
        // Straight green with alpha 0x80 at the edge, premultiplied: half of each channel.
        {"alpha icon", true, {0x60, 0xC0, 0x20, 0xFF}, {0x30, 0x60, 0x10, 0x80}, 256},
        {"unregistered", false, {}, {}, 0},
        {"missing file", false, {}, {}, 0},
        {"separator", false, {}, {}, 0},
        // The mask's edge is transparent even though the colour bits there are purple.
        {"quoted path, mask icon", true, {0x90, 0x30, 0xE0, 0xFF}, {0, 0, 0, 0}, 144},
        {"empty path", false, {}, {}, 0},
        {"network path", false, {}, {}, 0},
        {"folder", false, {}, {}, 0},
    };

    // The right press sets the captions only; the icons wait for the submenu.
    ASSERT_TRUE(app->OpenMenuWith(WM_RBUTTONDOWN));
    const auto pressed = app->ReadMenuBitmaps();
    ASSERT_TRUE(pressed);
    for (std::size_t slot = 0; slot < 8; ++slot) EXPECT_EQ(HandleOf(*pressed, slot), 0u) << "slot " << slot;
    ASSERT_TRUE(e2e::DismissPopupMenus(app->pid()));

    const auto opened = BitmapsOnOpening(*app);
    ASSERT_TRUE(opened);
    const int size = ::GetSystemMetrics(SM_CXSMICON);
    for (std::size_t slot = 0; slot < 8; ++slot) {
        const Expected& want = expected[slot];
        SCOPED_TRACE(want.what);
        const auto it = opened->find(IDM_ADRESS_0 + static_cast<unsigned>(slot));
        ASSERT_NE(it, opened->end());
        const ItemBitmap& b = it->second;
        // The icons share the check-mark column: a column of their own would also push the
        // text of the items without one, and Wine then cuts the widest of those.
        EXPECT_TRUE(b.menuStyle & MNS_CHECKORBMP) << std::hex << b.menuStyle;
        if (!want.icon) {
            EXPECT_EQ(b.handle, 0u);
            continue;
        }
        ASSERT_NE(b.handle, 0u);
        EXPECT_EQ(b.bitsPerPixel, 32u);
        EXPECT_EQ(b.width, size);
        EXPECT_EQ(b.height, size);
        EXPECT_EQ(b.aboveAlpha, 0u) << "not premultiplied";
        if (size == 16) EXPECT_EQ(b.visible, want.visible);
        else EXPECT_GT(b.visible, 0u);
        EXPECT_TRUE(Near(b.centre, want.centre)) << "centre " << e2e::Describe(b.centre);
        EXPECT_TRUE(Near(b.corner, want.corner)) << "corner " << e2e::Describe(b.corner);
    }
}

TEST_F(LauncherIcons, AProgramOnANetworkDriveGetsNoIcon) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring folder = app->folder();
    ASSERT_TRUE(PlaceIconProgram(IconProgram::Alpha, folder + L"\\alpha.exe"));
    // The same file through a drive that the system says is on the network.
    const e2e::MappedDrive drive(L'N', folder, DRIVE_REMOTE);
    ASSERT_TRUE(drive.ok()) << "Wine did not define the drive";
    ASSERT_EQ(::GetDriveTypeW(drive.root().c_str()), static_cast<UINT>(DRIVE_REMOTE));
    const std::wstring mapped = drive.root() + L"alpha.exe";
    ASSERT_NE(::GetFileAttributesW(mapped.c_str()), INVALID_FILE_ATTRIBUTES);
    // Quoted too, as "copy as path" gives it: the check is on the file, not the text.
    ASSERT_TRUE(launcher_e2e::WriteBytes(folder + L"\\Data.dat",
                                         DataDat({{"local", Ansi(folder) + "\\alpha.exe"},
                                                  {"mapped", Ansi(mapped)},
                                                  {"mapped, quoted", "\"" + Ansi(mapped) + "\""}})));

    const auto opened = BitmapsOnOpening(*app);
    ASSERT_TRUE(opened);
    EXPECT_NE(HandleOf(*opened, 0), 0u);
    EXPECT_EQ(HandleOf(*opened, 1), 0u);
    EXPECT_EQ(HandleOf(*opened, 2), 0u) << "the quoted path on the network drive got an icon";
}

bool MoveLastWriteOn(const std::wstring& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    FILETIME written{};
    bool moved = ::GetFileTime(file, nullptr, nullptr, &written) != FALSE;
    ULARGE_INTEGER t{{written.dwLowDateTime, written.dwHighDateTime}};
    t.QuadPart += 60ull * 10'000'000ull;  // a minute later
    written = {t.LowPart, t.HighPart};
    moved = moved && ::SetFileTime(file, nullptr, nullptr, &written) != FALSE;
    ::CloseHandle(file);
    return moved;
}

TEST_F(LauncherIcons, AnEntryKeepsItsBitmapUntilItsFileOrPathChanges) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring folder = app->folder();
    for (const wchar_t* name : {L"\\a.exe", L"\\c.exe"}) ASSERT_TRUE(PlaceIconProgram(IconProgram::Alpha, folder + name));
    for (const wchar_t* name : {L"\\b.exe", L"\\b2.exe"}) ASSERT_TRUE(PlaceIconProgram(IconProgram::Mask, folder + name));
    const std::string f = Ansi(folder);
    ASSERT_TRUE(launcher_e2e::WriteBytes(folder + L"\\Data.dat",
                                         DataDat({{"a", f + "\\a.exe"}, {"b", f + "\\b.exe"}, {"c", f + "\\c.exe"}})));

    const auto first = BitmapsOnOpening(*app);
    ASSERT_TRUE(first);
    const auto second = BitmapsOnOpening(*app);
    ASSERT_TRUE(second);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        EXPECT_NE(HandleOf(*first, slot), 0u) << "slot " << slot;
        EXPECT_EQ(HandleOf(*second, slot), HandleOf(*first, slot)) << "slot " << slot << " was loaded again";
    }

    // Slot 1 names another file, slot 2's file was written again; slot 0 stays as it was.
    ASSERT_TRUE(launcher_e2e::WriteBytes(folder + L"\\Data.dat",
                                         DataDat({{"a", f + "\\a.exe"}, {"b", f + "\\b2.exe"}, {"c", f + "\\c.exe"}})));
    ASSERT_TRUE(MoveLastWriteOn(folder + L"\\c.exe"));
    const auto third = BitmapsOnOpening(*app);
    ASSERT_TRUE(third);
    EXPECT_EQ(HandleOf(*third, 0), HandleOf(*first, 0));
    for (std::size_t slot : {1u, 2u}) {
        EXPECT_NE(HandleOf(*third, slot), 0u) << "slot " << slot;
        EXPECT_NE(HandleOf(*third, slot), HandleOf(*first, slot)) << "slot " << slot << " kept its old bitmap";
    }
}

}  // namespace
