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
