// Files dropped on the launcher editor of the running program, posted as the shell posts
// them (the drop handle made inside the program by the inspector).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/additions.h"
#include "launcher_editor_driver.h"
#include "launcher_files.h"
#include "support/pokomaru.h"
#include "support/process_windows.h"
#include "support/scratch_folder.h"
#include "support/shortcut_file.h"
#include "support/window_geometry.h"

namespace {

using launcher_e2e::DataDat;
using namespace e2e;

const std::string kThree = DataDat({{"one", "C:\\one.exe"}, {"two", "C:\\two.exe"}, {"three", "C:\\three.exe"}});

HWND WaitForNameBox(DWORD pid, milliseconds timeout = kDefaultTimeout) {
    return WaitForWindow(pid, L"#32770", L"ソフトの名称", timeout);
}

// The input boxes for a name the program shows at the moment.
int NameBoxesShown(DWORD pid) {
    int shown = 0;
    for (const WindowFacts& window : VisibleWindowsOf(pid))
        shown += window.className == L"#32770" && window.text == L"ソフトの名称";
    return shown;
}

void Answer(HWND ask, const std::wstring& name) {
    ::SendMessageW(InputBoxAnswer(ask), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ClickButton(ask, IDOK);
}

// The middle of a control, in the editor's client coordinates.
POINT MiddleOf(HWND editor, int id) {
    const RECT rc = RectInParent(editor, ::GetDlgItem(editor, id));
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

std::string Ansi(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

class LauncherDrop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
        app = Pokomaru::Start();
        ASSERT_TRUE(app);
        dataDat = app->folder() + L"\\Data.dat";
        ASSERT_TRUE(WriteBytes(dataDat, kThree));
        first = app->folder() + L"\\first.exe";
        second = app->folder() + L"\\second.exe";
        ASSERT_TRUE(WriteBytes(first, "MZ"));
        ASSERT_TRUE(WriteBytes(second, "MZ"));
        editor = OpenLauncherEditor(*app);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(::GetWindowLongW(editor, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    }

    std::unique_ptr<Pokomaru> app;
    std::wstring dataDat, first, second;
    HWND editor = nullptr;
};

TEST_F(LauncherDrop, AFileOnARowIsTakenAsTheOpenDialogsChoiceAndNamed) {
    // At the right edge of the window, beside row 3's buttons: the row spans the width.
    RECT client{};
    ::GetClientRect(editor, &client);
    const POINT row3{client.right - 2, MiddleOf(editor, NameBoxOf(3)).y};
    ASSERT_TRUE(app->DropFiles(editor, row3, {first, second}));
    const HWND ask = WaitForNameBox(app->pid());
    ASSERT_TRUE(ask) << "no input box for the name";
    EXPECT_EQ(TextOf(InputBoxPrompt(ask)),
              L"登録するソフトの名称を教えてください\r\n（後から直接テキストボックスに入力する事もできます。）");

    // Meanwhile the editor waits for the answer: drops on it start nothing more.
    ASSERT_TRUE(WaitUntil([&] { return NameBoxesShown(app->pid()) == 1 && !::IsWindowEnabled(editor); }));
    ASSERT_TRUE(app->DropFiles(editor, row3, {second}));
    ASSERT_TRUE(app->DropFiles(editor, MiddleOf(editor, NameBoxOf(4)), {second}));
    EXPECT_TRUE(StaysTrue([&] { return NameBoxesShown(app->pid()) == 1; }, milliseconds{700}));
    Answer(ask, L"dropped");
    ASSERT_TRUE(WaitUntilClosed(ask));
    EXPECT_TRUE(StaysTrue([&] { return NameBoxesShown(app->pid()) == 0; }, milliseconds{500}));
    EXPECT_EQ(RowName(editor, 3), L"dropped");

    ClickButton(editor, kForm2OK);
    ASSERT_TRUE(WaitUntilClosed(editor));
    EXPECT_EQ(ReadBytes(dataDat), DataDat({{"one", "C:\\one.exe"},
                                           {"two", "C:\\two.exe"},
                                           {"three", "C:\\three.exe"},
                                           {"dropped", Ansi(first)}}));
}

// Each drop that is no program on a row, or one that could never start, is ignored; the
// drops are handled in order, so once the input box of the last, valid one shows, every
// earlier one has been handled.
TEST_F(LauncherDrop, AShortcutIsItsTargetAndWhatIsNoProgramOnARowIsIgnored) {
    const std::wstring folder = app->folder() + L"\\folder";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring toFirst = app->folder() + L"\\first.lnk";
    const std::wstring toFolder = app->folder() + L"\\folder.lnk";
    const std::wstring broken = app->folder() + L"\\broken.lnk";
    const std::wstring toToFirst = app->folder() + L"\\to first.lnk";
    ASSERT_TRUE(MakeShortcut(toFirst, first));
    ASSERT_TRUE(MakeShortcut(toFolder, folder));
    ASSERT_TRUE(WriteBytes(broken, "not a shortcut"));
    ASSERT_TRUE(MakeShortcut(toToFirst, toFirst));
    // A character past the longest path a program's start takes.
    const std::wstring tooDeep = PathOfLength(folder, MAX_PATH, L".exe");
    ASSERT_TRUE(WriteBytes(tooDeep, "MZ"));

    const POINT row1 = MiddleOf(editor, NameBoxOf(1));
    const RECT label = RectInParent(editor, ::GetDlgItem(editor, IDC_FORM2_LABEL2));
    const RECT row0 = RectInParent(editor, ::GetDlgItem(editor, NameBoxOf(0)));
    struct Case {
        const char* what;
        POINT at;
        std::wstring path;
    };
    const Case ignored[] = {
        {"on the label", MiddleOf(editor, IDC_FORM2_LABEL2), first},
        {"in the label's half of the gap above row 0", {row0.left, label.bottom + 1}, first},
        {"on OK", MiddleOf(editor, kForm2OK), first},
        {"on キャンセル", MiddleOf(editor, kForm2Cancel), first},
        {"a folder", row1, folder},
        {"a shortcut to a folder", row1, toFolder},
        {"a shortcut that cannot be read", row1, broken},
        {"a shortcut to a shortcut", row1, toToFirst},
        {"a file too deep to start", row1, tooDeep},
    };
    for (const Case& c : ignored) ASSERT_TRUE(app->DropFiles(editor, c.at, {c.path})) << c.what;
    ASSERT_TRUE(app->DropFiles(editor, MiddleOf(editor, ChangeButtonOf(5)), {toFirst}));
    const HWND ask = WaitForNameBox(app->pid());
    ASSERT_TRUE(ask);
    ClickButton(ask, IDCANCEL);  // the name left empty, the path taken
    ASSERT_TRUE(WaitUntilClosed(ask));

    ClickButton(editor, kForm2OK);
    ASSERT_TRUE(WaitUntilClosed(editor));
    EXPECT_EQ(ReadBytes(dataDat), DataDat({{"one", "C:\\one.exe"},
                                           {"two", "C:\\two.exe"},
                                           {"three", "C:\\three.exe"},
                                           {"*****", ""},
                                           {"*****", ""},
                                           {"", Ansi(first)}}));
}

}  // namespace
