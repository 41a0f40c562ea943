// The Send To editor and the input box it opens, moved to a monitor of another DPI and
// back: each lays itself out again for the new DPI and stays usable.
#include <gtest/gtest.h>

#include <vector>

#include "core/additions.h"
#include "send_to_editor_driver.h"
#include "sendto/win32/form3_layout.h"
#include "support/dpi_layout.h"
#include "support/font_dc.h"
#include "support/pokomaru.h"
#include "support/process_windows.h"
#include "support/window_geometry.h"
#include "ui/dialog_font.h"

namespace {

int ScreenDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

class SendToDpi : public ::testing::Test {
protected:
    void SetUp() override {
        if (!core::kPerMonitorDpi) GTEST_SKIP() << "built without per-monitor DPI";
        folder = e2e::SendToFolder();
        ASSERT_FALSE(folder.empty()) << "the prefix has no Send To folder";
        e2e::EmptyFolder(folder);
        app = e2e::Pokomaru::Start();
        ASSERT_TRUE(app);
        form3 = e2e::OpenSendToEditor(*app);
        ASSERT_TRUE(form3);
        screenDpi = ScreenDpi();
    }
    void TearDown() override {
        if (!folder.empty()) e2e::EmptyFolder(folder);
    }

    std::wstring folder;
    std::unique_ptr<e2e::Pokomaru> app;
    HWND form3 = nullptr;
    int screenDpi = 96;
};

POINT TopLeft(HWND window) {
    RECT rc{};
    ::GetWindowRect(window, &rc);
    return {rc.left, rc.top};
}

TEST_F(SendToDpi, TheEditorIsLaidOutAgainForTheNewDpiAndBack) {
    e2e::SetControlText(form3, IDC_FORM3_TEXT1, L"C:\\入力中\\途中.exe");
    int from = screenDpi;
    for (const int to : {144, screenDpi}) {
        SCOPED_TRACE(to);
        const POINT corner = TopLeft(form3);
        ASSERT_TRUE(app->SendDpiChange(form3, from, to));
        ExpectLaidOutFor(*app, form3, sendto::kForm3Window, sendto::kForm3Controls, to);
        const POINT moved = TopLeft(form3);
        EXPECT_EQ((std::vector<long>{moved.x, moved.y}), (std::vector<long>{corner.x, corner.y}))
            << "not at the suggested place";
        from = to;
    }
    // What was typed stays, and the buttons still work.
    EXPECT_EQ(e2e::ControlText(form3, IDC_FORM3_TEXT1), L"C:\\入力中\\途中.exe");
    ASSERT_TRUE(e2e::MakeFile(folder, L"消す.lnk"));
    e2e::SetControlText(form3, IDC_FORM3_TEXT2, app->folder());
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND3));
    const HWND box = e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::kDefaultTimeout, form3);
    ASSERT_TRUE(box);
    ASSERT_TRUE(e2e::AnswerInputBox(box, L"作業フォルダ"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::ListedNames(form3).size() == 2; }));
    EXPECT_TRUE(e2e::FileExists(folder + L"\\作業フォルダ.lnk"));
}

// The input box in dialog units: its client area, then each control as (x, y, cx, cy).
struct DialogUnits {
    int x, y, cx, cy;
};
constexpr DialogUnits kInputBoxClient{0, 0, 252, 84};
constexpr int kPromptId = 100, kAnswerId = 101;
struct BoxControl {
    int id;
    DialogUnits units;
};
constexpr BoxControl kInputBoxControls[] = {
    {kPromptId, {7, 7, 186, 48}},
    {IDOK, {198, 7, 47, 14}},
    {IDCANCEL, {198, 25, 47, 14}},
    {kAnswerId, {7, 62, 238, 13}},
};

// The dialog font's base units at dpi, as the dialog manager finds them: the mean width of
// the Latin letters, and the character height.
SIZE BaseUnitsAt(int dpi) {
    const e2e::FontDc dc(ui::kDialogFontName, ui::kDialogFontPoints, DEFAULT_CHARSET, dpi);
    if (!dc) return {};
    const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    TEXTMETRICW metrics{};
    ::GetTextExtentPoint32W(dc.get(), letters, 52, &extent);
    ::GetTextMetricsW(dc.get(), &metrics);
    return {(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

std::vector<long> Pixels(const DialogUnits& u, SIZE base) {
    return {::MulDiv(u.x, base.cx, 4), ::MulDiv(u.y, base.cy, 8), ::MulDiv(u.cx, base.cx, 4),
            ::MulDiv(u.cy, base.cy, 8)};
}

std::vector<long> PlaceOf(HWND box, int id) {
    const RECT rc = e2e::RectInParent(box, ::GetDlgItem(box, id));
    return {rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
}

std::vector<long> ClientOf(HWND box) {
    RECT rc{};
    ::GetClientRect(box, &rc);
    return {0, 0, rc.right, rc.bottom};
}

TEST_F(SendToDpi, TheInputBoxIsLaidOutAgainForTheNewDpiAndBack) {
    e2e::SetControlText(form3, IDC_FORM3_TEXT1, app->exePath());
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND2));
    const HWND box = e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::kDefaultTimeout, form3);
    ASSERT_TRUE(box) << "no input box for the name";

    // As the dialog manager made it, to come back to.
    std::vector<std::vector<long>> made{ClientOf(box)};
    for (const BoxControl& c : kInputBoxControls) made.push_back(PlaceOf(box, c.id));

    int from = screenDpi;
    for (const int to : {144, screenDpi}) {
        SCOPED_TRACE(to);
        ASSERT_TRUE(app->SendDpiChange(box, from, to));
        const SIZE base = BaseUnitsAt(to);
        ASSERT_GT(base.cx, 0);
        EXPECT_EQ(ClientOf(box), Pixels(kInputBoxClient, base));
        for (const BoxControl& c : kInputBoxControls) EXPECT_EQ(PlaceOf(box, c.id), Pixels(c.units, base)) << c.id;
        e2e::ExpectDialogFontFor(*app, box, to);
        from = to;
    }
    std::vector<std::vector<long>> back{ClientOf(box)};
    for (const BoxControl& c : kInputBoxControls) back.push_back(PlaceOf(box, c.id));
    EXPECT_EQ(back, made) << "not where the dialog manager had put it";

    // It still answers.
    ASSERT_TRUE(e2e::AnswerInputBox(box, L"ぽこ丸で送る"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FileExists(folder + L"\\ぽこ丸で送る.lnk"); }));
}

}  // namespace
