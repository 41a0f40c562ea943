// The launcher editor of the running program, opened from its menu and driven from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "core/program_identity.h"
#include "launcher_files.h"
#include "support/caption_fit.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/process_windows.h"

namespace {

using launcher_e2e::DataDat;
using launcher_e2e::ReadBytes;
using launcher_e2e::WriteBytes;

constexpr wchar_t kCaption[] = L"ぽこ丸：ランチャーの編集";
// The editor's control numbers (resources/form2_ids.h).
constexpr int kLabel2 = 100, kRText0 = 110, kEditAdd0 = 120, kRunAdd0 = 130, kAddFormat0 = 140,
              kOK = 150, kCancel = 151;

HWND OpenEditor(e2e::Pokomaru& app) {
    if (!app.OpenMenuWith(WM_RBUTTONDOWN)) return nullptr;
    if (!app.Choose({L"ソフトの起動", L"登録してあるソフトの変更"})) return nullptr;
    const HWND editor = e2e::WaitForWindow(app.pid(), L"#32770", kCaption);
    if (!editor) ADD_FAILURE() << "the editor did not open";
    return editor;
}

// Posted, not sent: a click may open a modal box, and the test must go on meanwhile.
void Click(HWND editor, int id) { ::PostMessageW(::GetDlgItem(editor, id), BM_CLICK, 0, 0); }

bool WaitUntilClosed(HWND window) {
    return e2e::WaitUntil([&] { return !::IsWindow(window); });
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

// A box of the program with that title, polled for.
HWND WaitForDialog(DWORD pid, const wchar_t* title) { return e2e::WaitForWindow(pid, L"#32770", title); }

const std::string kThree = DataDat({{"one", "C:\\one.exe"}, {"two", "C:\\two.exe"}, {"three", "C:\\three.exe"}});

TEST(LauncherEditor, TheWindowIsAsDefined) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);

    const auto style = static_cast<DWORD>(::GetWindowLongW(editor, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongW(editor, GWL_EXSTYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(exStyle & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW));
    // Off the taskbar by an owner of its own, hidden, and not the main window.
    const HWND owner = ::GetWindow(editor, GW_OWNER);
    EXPECT_TRUE(owner);
    EXPECT_NE(owner, app->form1());
    EXPECT_FALSE(::IsWindowVisible(owner));

    // Tab order is the order of the children.
    std::vector<int> order;
    for (HWND c = ::GetWindow(editor, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) order.push_back(::GetDlgCtrlID(c));
    std::vector<int> expected{kLabel2, kOK};
    for (int first : {kRText0, kEditAdd0, kRunAdd0, kAddFormat0})
        for (int i = 0; i < 8; ++i) expected.push_back(first + i);
    expected.push_back(kCancel);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(FocusOf(editor), ::GetDlgItem(editor, kOK));

    // The names as read, the rest "*****".
    const std::vector<std::wstring> names{L"one", L"two", L"three", L"*****", L"*****", L"*****", L"*****", L"*****"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e2e::TextOf(::GetDlgItem(editor, kRText0 + i)), names[i]);

    // Positions at 96 dots per inch: twips / 15.
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    if (dpi != 96) GTEST_SKIP() << "skipped: the pixel table is for 96 dots per inch, the screen has " << dpi;
    RECT client{};
    ::GetClientRect(editor, &client);
    POINT origin{0, 0};
    ::ClientToScreen(editor, &origin);
    EXPECT_EQ(client.right, 376);
    EXPECT_EQ(client.bottom, 306);
    EXPECT_EQ(origin.x, 286);
    EXPECT_EQ(origin.y, 248);
    struct Place {
        int id, left, top, width, height;
    };
    for (const Place& p : {Place{kLabel2, 7, 7, 176, 15}, Place{kRText0, 7, 35, 190, 22},
                           Place{kEditAdd0 + 3, 203, 119, 50, 22}, Place{kRunAdd0 + 5, 252, 175, 50, 22},
                           Place{kAddFormat0 + 7, 308, 231, 57, 22}, Place{kOK, 182, 266, 92, 29},
                           Place{kCancel, 280, 266, 85, 29}}) {
        RECT rc{};
        ::GetWindowRect(::GetDlgItem(editor, p.id), &rc);
        ::MapWindowPoints(nullptr, editor, reinterpret_cast<POINT*>(&rc), 2);
        EXPECT_EQ((std::vector<long>{rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top}),
                  (std::vector<long>{p.left, p.top, p.width, p.height}))
            << "control " << p.id;
    }
}

TEST(LauncherEditor, EveryCaptionIsShownWhole) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    EXPECT_EQ(e2e::CaptionsCutOff(editor), std::vector<std::string>{});
}

TEST(LauncherEditor, InitializeThenOKWritesStarsAndAnEmptyLineForThatRowOnly) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    ASSERT_TRUE(WriteBytes(dataDat, kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);

    Click(editor, kAddFormat0 + 1);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::TextOf(::GetDlgItem(editor, kRText0 + 1)) == L"*****"; }));
    Click(editor, kOK);
    ASSERT_TRUE(WaitUntilClosed(editor));
    EXPECT_EQ(ReadBytes(dataDat), DataDat({{"one", "C:\\one.exe"}, {"*****", ""}, {"three", "C:\\three.exe"}}));
}

TEST(LauncherEditor, CancelAndTheCloseBoxLeaveDataDatUntouched) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    const std::string handMade = "one\r\nC:\\one.exe\r\n";  // any write would make it sixteen lines
    ASSERT_TRUE(WriteBytes(dataDat, handMade));

    for (const bool closeBox : {false, true}) {
        const HWND editor = OpenEditor(*app);
        ASSERT_TRUE(editor);
        Click(editor, kAddFormat0);
        if (closeBox) ::PostMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
        else Click(editor, kCancel);
        ASSERT_TRUE(WaitUntilClosed(editor));
        EXPECT_EQ(ReadBytes(dataDat), handMade);
    }
    EXPECT_TRUE(app->process().IsRunning());
}

TEST(LauncherEditor, EnterRightAfterOpeningPressesOK) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    ASSERT_TRUE(WriteBytes(dataDat, "one\r\nC:\\one.exe\r\n"));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    const HWND focus = FocusOf(editor);
    ASSERT_EQ(focus, ::GetDlgItem(editor, kOK));
    ::PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
    ::PostMessageW(focus, WM_KEYUP, VK_RETURN, 0xC0000001);
    ASSERT_TRUE(WaitUntilClosed(editor));
    EXPECT_EQ(ReadBytes(dataDat), DataDat({{"one", "C:\\one.exe"}}));
}

TEST(LauncherEditor, TabFollowsTheTableAndEnterPressesTheFocusedButton) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    const auto press = [&](UINT key) {
        const HWND focus = FocusOf(editor);
        ::PostMessageW(focus, WM_KEYDOWN, key, 1);
        ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    };
    // From OK through the eight text boxes to 変更 of row 0.
    for (int step = 0; step < 9; ++step) {
        const HWND before = FocusOf(editor);
        press(VK_TAB);
        ASSERT_TRUE(e2e::WaitUntil([&] { return FocusOf(editor) != before; })) << "Tab " << step;
    }
    ASSERT_EQ(FocusOf(editor), ::GetDlgItem(editor, kEditAdd0));
    press(VK_RETURN);
    const HWND open = WaitForDialog(app->pid(), L"開く");
    ASSERT_TRUE(open) << "Enter on 変更 opened no Open dialog";
    ::PostMessageW(open, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntilClosed(open));
    EXPECT_TRUE(::IsWindow(editor));
}

TEST(LauncherEditor, ASecondClickBringsTheSameWindowBackUnchanged) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    ::SendMessageW(::GetDlgItem(editor, kRText0 + 2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"打ち直し"));
    // The file changes meanwhile; the open editor must not read it again.
    ASSERT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", DataDat({})));

    EXPECT_EQ(OpenEditor(*app), editor);
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(editor, kRText0 + 2)), L"打ち直し");
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(editor, kRText0)), L"one");
    EXPECT_TRUE(e2e::WaitUntil([&] { return ::GetForegroundWindow() == editor; }));
}

TEST(LauncherEditor, ChangeTakesAProgramFromTheOpenDialogAndItsNameFromTheInputBox) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    ASSERT_TRUE(WriteBytes(dataDat, kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);

    // Row 0: a file that need not exist, then a name.
    Click(editor, kEditAdd0);
    HWND open = WaitForDialog(app->pid(), L"開く");
    ASSERT_TRUE(open);
    const HWND fileName = ::GetDlgItem(open, 0x47C) ? ::GetDlgItem(open, 0x47C) : ::GetDlgItem(open, 0x480);
    ASSERT_TRUE(fileName);
    ::SendMessageW(fileName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\new dir\\new.exe"));
    ::PostMessageW(open, WM_COMMAND, IDOK, 0);
    HWND ask = WaitForDialog(app->pid(), L"ソフトの名称");
    ASSERT_TRUE(ask);
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(ask, 100)),
              L"登録するソフトの名称を教えてください\r\n（後から直接テキストボックスに入力する事もできます。）");
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(ask, 101)), L"");
    ::SendMessageW(::GetDlgItem(ask, 101), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"新しいソフト"));
    ::PostMessageW(::GetDlgItem(ask, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilClosed(ask));
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(editor, kRText0)), L"新しいソフト");

    // Row 1: the Open dialog, which starts from the file chosen last, cancelled changes
    // nothing; row 2: the input box cancelled keeps the new path with an empty name.
    Click(editor, kEditAdd0 + 1);
    open = WaitForDialog(app->pid(), L"開く");
    ASSERT_TRUE(open);
    const HWND lastName = ::GetDlgItem(open, 0x47C) ? ::GetDlgItem(open, 0x47C) : ::GetDlgItem(open, 0x480);
    EXPECT_NE(e2e::TextOf(lastName).find(L"new.exe"), std::wstring::npos) << "the dialog forgot the last file";
    ::PostMessageW(open, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntilClosed(open));
    Click(editor, kEditAdd0 + 2);
    open = WaitForDialog(app->pid(), L"開く");
    ASSERT_TRUE(open);
    ::SendMessageW(::GetDlgItem(open, 0x47C) ? ::GetDlgItem(open, 0x47C) : ::GetDlgItem(open, 0x480), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(L"C:\\other.bat"));
    ::PostMessageW(open, WM_COMMAND, IDOK, 0);
    ask = WaitForDialog(app->pid(), L"ソフトの名称");
    ASSERT_TRUE(ask);
    ::PostMessageW(::GetDlgItem(ask, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilClosed(ask));

    Click(editor, kOK);
    ASSERT_TRUE(WaitUntilClosed(editor));
    // 新しいソフト in code page 932.
    EXPECT_EQ(ReadBytes(dataDat),
              DataDat({{"\x90\x56\x82\xb5\x82\xa2\x83\x5c\x83\x74\x83\x67", "C:\\new dir\\new.exe"},
                       {"two", "C:\\two.exe"},
                       {"", "C:\\other.bat"}}));
}

TEST(LauncherEditor, AFailedSaveSaysWhyKeepsTheFileAndTheEditorOpen) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    ASSERT_TRUE(WriteBytes(dataDat, kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    Click(editor, kAddFormat0 + 2);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::TextOf(::GetDlgItem(editor, kRText0 + 2)) == L"*****"; }));

    {
        // Another program holds the file open and does not let it be replaced.
        std::optional<launcher_e2e::FileHandle> holder;
        holder.emplace(::CreateFileW(dataDat.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                     nullptr));
        ASSERT_TRUE(*holder);
        Click(editor, kOK);
        const HWND box = WaitForDialog(app->pid(), L"エラー");
        ASSERT_TRUE(box) << "no error box";
        const auto facts = app->ReadMessageBox(box);
        holder.reset();
        ASSERT_TRUE(facts);
        const std::wstring first = L"登録内容を保存できませんでした。\r\n";
        EXPECT_EQ(facts->text.substr(0, first.size()), first);
        EXPECT_GT(facts->text.size(), first.size()) << "the system's reason is missing";
        EXPECT_EQ(facts->icon, L"error");
        EXPECT_TRUE(e2e::PressOk(box));
    }
    EXPECT_EQ(ReadBytes(dataDat), kThree);
    EXPECT_TRUE(::IsWindow(editor));
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(editor, kRText0 + 2)), L"*****");

    // Once the file is free again, OK saves what the editor kept.
    Click(editor, kOK);
    ASSERT_TRUE(WaitUntilClosed(editor));
    EXPECT_EQ(ReadBytes(dataDat), DataDat({{"one", "C:\\one.exe"}, {"two", "C:\\two.exe"}}));
}

TEST(LauncherEditor, RunOnAnEmptySlotSaysSoWithoutAnIcon) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    Click(editor, kRunAdd0 + 5);
    // By its title: the editor is a dialog window too.
    const HWND box = WaitForDialog(app->pid(), core::kProgramTitle.data());
    ASSERT_TRUE(box);
    const auto facts = app->ReadMessageBox(box);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->text, L"ソフトが登録されていません。");
    EXPECT_EQ(facts->title, core::kProgramTitle);
    EXPECT_EQ(facts->icon, L"none");
    EXPECT_TRUE(e2e::PressOk(box));
    EXPECT_TRUE(::IsWindow(editor));
}

TEST(LauncherEditor, RunStartsTheRowsProgramInItsOwnFolder) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring folder = app->folder() + L"\\tools";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring program = folder + L"\\marker.exe";
    ASSERT_TRUE(launcher_e2e::PlaceMarkerProgram(program));
    const std::string programAnsi(program.begin(), program.end());  // ASCII folder names
    ASSERT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", DataDat({{"one", "C:\\one.exe"}, {"marker", programAnsi}})));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    Click(editor, kRunAdd0 + 1);
    EXPECT_EQ(launcher_e2e::MarkerCurrentFolder(program), folder);
}

TEST(LauncherEditor, OutlivesTheQuitAndStillSaves) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    ASSERT_TRUE(WriteBytes(dataDat, kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);

    ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
    ASSERT_TRUE(app->Choose({L"ぽこ丸の終了"}));
    EXPECT_TRUE(e2e::WaitUntil([&] { return !app->IconPresent(); })) << "the icon stayed";
    EXPECT_TRUE(e2e::WaitUntil([&] { return !::IsWindow(app->form1()); }));
    EXPECT_TRUE(e2e::StaysTrue([&] { return app->process().IsRunning() && ::IsWindow(editor); },
                               e2e::milliseconds{1000}));

    Click(editor, kAddFormat0);
    Click(editor, kOK);
    ASSERT_TRUE(WaitUntilClosed(editor));
    EXPECT_EQ(ReadBytes(dataDat), DataDat({{"*****", ""}, {"two", "C:\\two.exe"}, {"three", "C:\\three.exe"}}));
    EXPECT_TRUE(app->process().WaitForExit()) << "the process did not end with its last window";
}

}  // namespace

namespace {

std::string Repeat(std::string_view bytes, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += bytes;
    return out;
}

// As a paste does: the selection replaced, within the box's limit.
void PasteInto(HWND box, const std::wstring& text) {
    ::SendMessageW(box, EM_SETSEL, 0, -1);
    ::SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

HWND FileNameBox(HWND open) { return ::GetDlgItem(open, 0x47C) ? ::GetDlgItem(open, 0x47C) : ::GetDlgItem(open, 0x480); }

}  // namespace

// A text longer than a line of Data.dat can carry would cut the file's later rows off at
// the next reading.
TEST(LauncherEditor, ANameTooLongForItsLineIsCutByTheBoxesAndRefusedByTheSave) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    ASSERT_TRUE(WriteBytes(dataDat, kThree));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);
    const std::wstring huge(300000, L'あ');

    // Set from outside, past the box's limit: OK says which row cannot be saved.
    ::SendMessageW(::GetDlgItem(editor, kRText0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(huge.c_str()));
    Click(editor, kOK);
    const HWND box = WaitForDialog(app->pid(), L"エラー");
    ASSERT_TRUE(box) << "no error box";
    const auto facts = app->ReadMessageBox(box);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->text, L"登録内容を保存できませんでした。\r\n1行目のソフト名が長すぎます。");
    EXPECT_EQ(facts->icon, L"error");
    EXPECT_TRUE(e2e::PressOk(box));
    EXPECT_EQ(ReadBytes(dataDat), kThree);
    ASSERT_TRUE(::IsWindow(editor));

    // Pasted, into the row and into the input box of 変更: each box takes what a line holds.
    PasteInto(::GetDlgItem(editor, kRText0), huge);
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(editor, kRText0)).size(), 16384u);
    Click(editor, kEditAdd0 + 1);
    const HWND open = WaitForDialog(app->pid(), L"開く");
    ASSERT_TRUE(open);
    ::SendMessageW(FileNameBox(open), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\pasted.exe"));
    ::PostMessageW(open, WM_COMMAND, IDOK, 0);
    const HWND ask = WaitForDialog(app->pid(), L"ソフトの名称");
    ASSERT_TRUE(ask);
    PasteInto(::GetDlgItem(ask, 101), std::wstring(300000, L'x'));
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(ask, 101)).size(), 16384u);
    ::PostMessageW(::GetDlgItem(ask, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilClosed(ask));

    Click(editor, kOK);
    ASSERT_TRUE(WaitUntilClosed(editor));
    const std::string saved = ReadBytes(dataDat);
    EXPECT_EQ(saved, DataDat({{Repeat("\x82\xa0", 16384), "C:\\one.exe"},
                              {std::string(16384, 'x'), "C:\\pasted.exe"},
                              {"three", "C:\\three.exe"}}));
    // And it reads back: the next opening shows every row as saved.
    const HWND again = OpenEditor(*app);
    ASSERT_TRUE(again);
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(again, kRText0 + 1)), std::wstring(16384, L'x'));
    EXPECT_EQ(e2e::TextOf(::GetDlgItem(again, kRText0 + 2)), L"three");
    Click(again, kCancel);
    EXPECT_TRUE(WaitUntilClosed(again));
}

// A file another program wrote, with bytes that are not valid code page 932: only the
// row the user changed is written anew.
TEST(LauncherEditor, OKWritesTheRowsTheUserLeftAloneBackByteForByte) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    const std::vector<std::string> lines = {
        "\xef\xbb\xbfWith a BOM", "C:\\bom.exe",              // a UTF-8 byte order mark at the start
        "lone lead \x81", "C:\\lead\x81.exe",                 // lead bytes without their trail
        "pair \x85\x7f", "C:\\p\x81\x7f.exe",                 // 0x7F as a trail byte
        "undefined \x85\x40\xeb\x40", "C:\\u\xa0\xfd.exe",    // codes without a character
        "dup \x87\x90\xfa\x54\xed\x40", "C:\\d\xfa\x5c.exe",  // NEC and IBM duplicates
        std::string("nul\0inside", 10), "C:\\nul.exe",        // a NUL inside a name
        "change me", "C:\\change.exe",
        "*****", ""};
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    ASSERT_TRUE(WriteBytes(dataDat, bytes));
    const HWND editor = OpenEditor(*app);
    ASSERT_TRUE(editor);

    ::SendMessageW(::GetDlgItem(editor, kRText0 + 6), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"changed"));
    Click(editor, kOK);
    ASSERT_TRUE(WaitUntilClosed(editor));

    std::vector<std::string> expected = lines;
    expected[12] = "changed";
    std::string expectedBytes;
    for (const auto& line : expected) expectedBytes += line + "\r\n";
    EXPECT_EQ(ReadBytes(dataDat), expectedBytes);
}
