// What the editors make of dropped names, with real files and shortcuts under Wine, and
// the drop handle as the shell hands it over.
#include "ui/dropped_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/additions.h"
#include "support/drop_handle.h"
#include "support/scratch_folder.h"
#include "support/shortcut_file.h"

namespace ui {
namespace {

using Kind = core::DroppedItem::Kind;

TEST(DroppedFilesTest, ANameIsAFileOrAFolderAndAShortcutItsTarget) {
    if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
    const std::wstring root = e2e::FreshFolder(L"dropped");
    const std::wstring program = root + L"\\プログラム.exe";
    const std::wstring folder = root + L"\\フォルダ";
    const std::wstring gone = root + L"\\gone.exe";
    ASSERT_TRUE(e2e::WriteBytes(program, "MZ"));
    ASSERT_TRUE(e2e::WriteBytes(gone, "MZ"));
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW((root + L"\\folder.lnk").c_str(), nullptr));
    for (const auto& [link, target] : {std::pair{L"\\to program.lnk", program}, {L"\\TO PROGRAM.LNK", program},
                                       {L"\\to folder.lnk", folder}, {L"\\to gone.lnk", gone}})
        ASSERT_TRUE(e2e::MakeShortcut(root + link, target)) << std::wstring(link).c_str();
    ASSERT_TRUE(::DeleteFileW(gone.c_str()));
    ASSERT_TRUE(e2e::WriteBytes(root + L"\\broken.lnk", "not a shortcut"));

    struct Case {
        std::wstring dropped;
        std::optional<core::DroppedItem> expected;
    };
    const Case cases[] = {
        {program, core::DroppedItem{Kind::File, program}},
        {root + L"\\no such.exe", core::DroppedItem{Kind::File, root + L"\\no such.exe"}},
        {folder, core::DroppedItem{Kind::Folder, folder}},
        {root + L"\\folder.lnk", core::DroppedItem{Kind::Folder, root + L"\\folder.lnk"}},
        {root + L"\\to program.lnk", core::DroppedItem{Kind::File, program}},
        {root + L"\\TO PROGRAM.LNK", core::DroppedItem{Kind::File, program}},
        {root + L"\\to folder.lnk", core::DroppedItem{Kind::Folder, folder}},
        {root + L"\\to gone.lnk", std::nullopt},
        {root + L"\\broken.lnk", std::nullopt},
        {root + L"\\no such.lnk", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto item = DroppedItemAt(c.dropped);
        const std::string name(c.dropped.begin() + static_cast<long>(root.size()), c.dropped.end());
        ASSERT_EQ(item.has_value(), c.expected.has_value()) << name;
        if (!item) continue;
        EXPECT_EQ(item->kind, c.expected->kind) << name;
        // The shell may spell the target's case its own way.
        EXPECT_EQ(_wcsicmp(item->path.c_str(), c.expected->path.c_str()), 0) << name;
    }
}

// What no editor could use is ignored as if nothing had been dropped: a path a character
// longer than a program's start takes (MAX_PATH - 1), a shortcut to a shortcut.
TEST(DroppedFilesTest, WhatCouldNeverStartIsIgnored) {
    if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
    const std::wstring root = e2e::FreshFolder(L"dropped-unusable");
    const std::wstring deep = root + L"\\deep";
    ASSERT_TRUE(::CreateDirectoryW(deep.c_str(), nullptr));
    const std::wstring longest = e2e::PathOfLength(deep, MAX_PATH - 1, L".exe");
    const std::wstring tooLong = e2e::PathOfLength(deep, MAX_PATH, L".exe");
    const std::wstring longestFolder = e2e::PathOfLength(deep, MAX_PATH - 1, L"");
    const std::wstring tooLongFolder = e2e::PathOfLength(deep, MAX_PATH, L"");
    ASSERT_EQ(longest.size(), MAX_PATH - 1);
    ASSERT_EQ(tooLongFolder.size(), MAX_PATH);
    for (const std::wstring& file : {longest, tooLong}) ASSERT_TRUE(e2e::WriteBytes(file, "MZ"));
    for (const std::wstring& folder : {longestFolder, tooLongFolder, root + L"\\box.lnk"})
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring program = root + L"\\program.exe";
    ASSERT_TRUE(e2e::WriteBytes(program, "MZ"));
    for (const auto& [link, target] : {std::pair{L"\\program.lnk", program},
                                       {L"\\to program.lnk", root + L"\\program.lnk"},
                                       {L"\\to box.lnk", root + L"\\box.lnk"}})
        ASSERT_TRUE(e2e::MakeShortcut(root + link, target)) << std::wstring(link).c_str();
    const std::wstring deepLink = e2e::PathOfLength(deep, MAX_PATH + 10, L".lnk");
    ASSERT_TRUE(e2e::MakeShortcut(deepLink, program));

    struct Case {
        const char* what;
        std::wstring dropped;
        std::optional<core::DroppedItem> expected;
    };
    const Case cases[] = {
        {"the longest file", longest, core::DroppedItem{Kind::File, longest}},
        {"a file a character longer", tooLong, std::nullopt},
        {"the longest folder", longestFolder, core::DroppedItem{Kind::Folder, longestFolder}},
        {"a folder a character longer", tooLongFolder, std::nullopt},
        {"a shortcut to a shortcut", root + L"\\to program.lnk", std::nullopt},
        // What counts is where it leads.
        {"a shortcut deeper than that, to a program", deepLink, core::DroppedItem{Kind::File, program}},
        // A folder is one whatever its name ends in, also as a shortcut's target.
        {"a shortcut to a folder named like a shortcut", root + L"\\to box.lnk",
         core::DroppedItem{Kind::Folder, root + L"\\box.lnk"}},
    };
    for (const Case& c : cases) {
        const auto item = DroppedItemAt(c.dropped);
        ASSERT_EQ(item.has_value(), c.expected.has_value()) << c.what;
        if (!item) continue;
        EXPECT_EQ(item->kind, c.expected->kind) << c.what;
        EXPECT_EQ(_wcsicmp(item->path.c_str(), c.expected->path.c_str()), 0) << c.what;
    }
}

// The error modes the drop's own looks at files ran with. The test program's import of
// GetFileAttributesW, which the drop code shares, leads through here while a spy lives.
std::vector<DWORD> g_modesSeen;
decltype(&::GetFileAttributesW) g_realGetFileAttributesW = nullptr;

DWORD WINAPI SpiedGetFileAttributesW(LPCWSTR path) {
    g_modesSeen.push_back(::GetThreadErrorMode());
    return g_realGetFileAttributesW(path);
}

class FileAttributesSpy {
public:
    FileAttributesSpy() : slot_(ImportSlotOf(reinterpret_cast<void*>(&::GetFileAttributesW))) {
        if (!slot_) return;
        g_realGetFileAttributesW = reinterpret_cast<decltype(&::GetFileAttributesW)>(*slot_);
        Point(reinterpret_cast<void*>(&SpiedGetFileAttributesW));
    }
    ~FileAttributesSpy() {
        if (slot_) Point(reinterpret_cast<void*>(g_realGetFileAttributesW));
    }
    FileAttributesSpy(const FileAttributesSpy&) = delete;
    FileAttributesSpy& operator=(const FileAttributesSpy&) = delete;
    bool ok() const { return slot_ != nullptr; }

private:
    // The exe's import slot that holds the function; null if none does.
    static void** ImportSlotOf(void* function) {
        auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
            base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (!imports.VirtualAddress) return nullptr;
        for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name;
             ++d)
            for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk); slot->u1.Function; ++slot)
                if (reinterpret_cast<void*>(slot->u1.Function) == function)
                    return reinterpret_cast<void**>(&slot->u1.Function);
        return nullptr;
    }
    void Point(void* function) {
        DWORD old = 0;
        if (!::VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &old)) return;
        *slot_ = function;
        ::VirtualProtect(slot_, sizeof *slot_, old, &old);
    }

    void** slot_;
};

// A drive without a medium would raise the system's "no disk" box, which Wine does not
// have; what shows is the thread's error mode while the drop looks, and after.
TEST(DroppedFilesTest, TheFilesAreLookedAtWithCriticalErrorBoxesOff) {
    if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
    const std::wstring root = e2e::FreshFolder(L"dropped-quiet");
    const std::wstring program = root + L"\\program.exe";
    ASSERT_TRUE(e2e::WriteBytes(program, "MZ"));
    ASSERT_TRUE(e2e::MakeShortcut(root + L"\\program.lnk", program));

    // A mode of the thread's own, which the drop must give back as it was.
    struct ErrorModeForTest {
        DWORD previous = 0;
        explicit ErrorModeForTest(DWORD mode) { ::SetThreadErrorMode(mode, &previous); }
        ~ErrorModeForTest() { ::SetThreadErrorMode(previous, nullptr); }
    } const own(SEM_NOOPENFILEERRORBOX);
    const DWORD before = ::GetThreadErrorMode();
    ASSERT_EQ(before, static_cast<DWORD>(SEM_NOOPENFILEERRORBOX));
    const FileAttributesSpy spy;
    ASSERT_TRUE(spy.ok()) << "the test program imports no GetFileAttributesW";
    for (const std::wstring& dropped : {program, root, root + L"\\program.lnk"}) {
        const std::string name(dropped.begin() + static_cast<long>(root.size()), dropped.end());
        g_modesSeen.clear();
        EXPECT_TRUE(DroppedItemAt(dropped)) << name;
        EXPECT_FALSE(g_modesSeen.empty()) << name << ": no look at the file";
        for (const DWORD mode : g_modesSeen) EXPECT_EQ(mode, before | SEM_FAILCRITICALERRORS) << name;
        EXPECT_EQ(::GetThreadErrorMode(), before) << name;
    }
}

TEST(DroppedFilesTest, TheHandleGivesThePointInTheClientAreaAndTheFirstName) {
    if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
    const std::wstring root = e2e::FreshFolder(L"dropped-handle");
    const std::wstring first = root + L"\\first.exe";
    const std::wstring second = root + L"\\second.exe";
    ASSERT_TRUE(e2e::WriteBytes(first, "MZ"));
    ASSERT_TRUE(e2e::WriteBytes(second, "MZ"));

    {
        const DroppedFiles drop(static_cast<HDROP>(e2e::MakeDropHandle({12, 34}, false, {first, second})));
        const auto point = drop.ClientPoint();
        ASSERT_TRUE(point);
        EXPECT_EQ(point->x, 12);
        EXPECT_EQ(point->y, 34);
        const auto item = drop.FirstItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->path, first);
    }
    {
        // On the title bar or the border: no point in the client area.
        const DroppedFiles drop(static_cast<HDROP>(e2e::MakeDropHandle({12, 34}, true, {first})));
        EXPECT_FALSE(drop.ClientPoint());
    }
    {
        const DroppedFiles drop(static_cast<HDROP>(e2e::MakeDropHandle({1, 1}, false, {})));
        EXPECT_FALSE(drop.FirstItem());
    }
}

}  // namespace
}  // namespace ui
