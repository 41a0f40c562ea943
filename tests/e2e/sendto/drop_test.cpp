// Files and folders dropped on the Send To editor of the running program, posted as the
// shell posts them (the drop handle made inside the program by the inspector). Drops are
// handled in order: once a later drop shows in a box, every earlier one has been handled.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/additions.h"
#include "send_to_editor_driver.h"
#include "support/pokomaru.h"
#include "support/scratch_folder.h"
#include "support/shortcut_file.h"
#include "support/window_geometry.h"

namespace {

using namespace e2e;

// The middle of a control, in the editor's client coordinates.
POINT MiddleOf(HWND form3, int id) {
    const RECT rc = RectInParent(form3, ::GetDlgItem(form3, id));
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Inside the frame, below its last button: the frame's own ground.
POINT FrameGround(HWND form3, int frame) {
    const RECT rc = RectInParent(form3, ::GetDlgItem(form3, frame));
    return {rc.left + 8, rc.bottom - 4};
}

class SendToDrop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
        sendTo = SendToFolder();
        ASSERT_FALSE(sendTo.empty());
        EmptyFolder(sendTo);
        app = Pokomaru::Start();
        ASSERT_TRUE(app);
        tool = app->folder() + L"\\tool.exe";
        box = app->folder() + L"\\箱";
        ASSERT_TRUE(WriteBytes(tool, "MZ"));
        ASSERT_TRUE(::CreateDirectoryW(box.c_str(), nullptr));
        form3 = OpenSendToEditor(*app);
        ASSERT_TRUE(form3);
        ASSERT_TRUE(::GetWindowLongW(form3, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    }
    void TearDown() override {
        if (!sendTo.empty()) EmptyFolder(sendTo);
    }

    bool BoxShows(int id, const std::wstring& text) {
        return WaitUntil([&] { return ControlText(form3, id) == text; });
    }

    std::unique_ptr<Pokomaru> app;
    std::wstring sendTo, tool, box;
    HWND form3 = nullptr;
};

TEST_F(SendToDrop, EachBoxTakesOnlyItsKindAndNothingElseTakesADrop) {
    const std::wstring toBox = app->folder() + L"\\to box.lnk";
    ASSERT_TRUE(MakeShortcut(toBox, box));
    // What no entry could lead to: a shortcut to a shortcut, a folder deeper than a
    // shortcut's target holds.
    const std::wstring toTool = app->folder() + L"\\to tool.lnk";
    const std::wstring toToTool = app->folder() + L"\\to to tool.lnk";
    ASSERT_TRUE(MakeShortcut(toTool, tool));
    ASSERT_TRUE(MakeShortcut(toToTool, toTool));
    const std::wstring tooDeep = PathOfLength(box, MAX_PATH, L"");
    ASSERT_TRUE(::CreateDirectoryW(tooDeep.c_str(), nullptr));

    // The file box refuses folders, a shortcut to a folder among them; the list, the label
    // above it and the delete frame take no file.
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_LABEL1), {box}));
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_TEXT1), {toBox}));
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_TEXT1), {toToTool}));
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_FILE1), {tool}));
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_LABEL2), {tool}));
    ASSERT_TRUE(app->DropFiles(form3, FrameGround(form3, IDC_FORM3_FRAME3), {tool}));
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_COMMAND4), {box}));
    ASSERT_TRUE(BoxShows(IDC_FORM3_TEXT2, box));
    EXPECT_EQ(ControlText(form3, IDC_FORM3_TEXT1), L"");

    // The folder box refuses files, and a folder deeper than a shortcut holds.
    ASSERT_TRUE(app->DropFiles(form3, FrameGround(form3, IDC_FORM3_FRAME2), {tool}));
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_TEXT2), {tooDeep}));
    ASSERT_TRUE(app->DropFiles(form3, FrameGround(form3, IDC_FORM3_FRAME1), {app->exePath()}));
    ASSERT_TRUE(BoxShows(IDC_FORM3_TEXT1, app->exePath()));
    EXPECT_EQ(ControlText(form3, IDC_FORM3_TEXT2), box);
    EXPECT_TRUE(FolderNames(sendTo).empty()) << "a drop added something";
}

TEST_F(SendToDrop, ShortcutsAreTheirTargetsAndAddMakesTheShortcutAsBrowseDoes) {
    const std::wstring toTool = app->folder() + L"\\to tool.lnk";
    const std::wstring toBox = app->folder() + L"\\to box.lnk";
    ASSERT_TRUE(MakeShortcut(toTool, tool));
    ASSERT_TRUE(MakeShortcut(toBox, box));

    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_TEXT2), {toBox}));
    ASSERT_TRUE(BoxShows(IDC_FORM3_TEXT2, box));
    // Of several, the first.
    ASSERT_TRUE(app->DropFiles(form3, MiddleOf(form3, IDC_FORM3_COMMAND1), {toTool, app->exePath()}));
    ASSERT_TRUE(BoxShows(IDC_FORM3_TEXT1, tool));
    EXPECT_TRUE(FolderNames(sendTo).empty()) << "a drop added something";

    ASSERT_TRUE(ClickButton(form3, IDC_FORM3_COMMAND2));
    const HWND ask = WaitForDialogTitled(app->pid(), L"ファイル名", kDefaultTimeout, form3);
    ASSERT_TRUE(ask);
    ASSERT_TRUE(AnswerInputBox(ask, L"落とした道具"));
    const std::wstring made = sendTo + L"\\落とした道具.lnk";
    ASSERT_TRUE(WaitUntil([&] { return FileExists(made); }));
    EXPECT_EQ(_wcsicmp(ShortcutTarget(made).c_str(), tool.c_str()), 0);
}

}  // namespace
