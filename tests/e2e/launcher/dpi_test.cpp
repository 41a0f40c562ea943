// The launcher editor moved to a monitor of another DPI and back: laid out again for each
// from its table, its texts kept, its buttons working.
#include <gtest/gtest.h>

#include <vector>

#include "core/additions.h"
#include "launcher/win32/form2_layout.h"
#include "launcher_editor_driver.h"
#include "launcher_files.h"
#include "support/dpi_layout.h"
#include "support/pokomaru.h"

namespace {

using launcher_e2e::DataDat;

TEST(LauncherEditorDpi, IsLaidOutAgainForTheNewDpiAndBackKeepingItsTexts) {
    if (!core::kPerMonitorDpi) GTEST_SKIP() << "built without per-monitor DPI";
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const std::wstring dataDat = app->folder() + L"\\Data.dat";
    ASSERT_TRUE(e2e::WriteBytes(dataDat, DataDat({{"one", "C:\\one.exe"}, {"two", "C:\\two.exe"}})));
    const HWND editor = e2e::OpenLauncherEditor(*app);
    ASSERT_TRUE(editor);
    e2e::SetRowName(editor, 0, L"打ち直し");

    const HDC screen = ::GetDC(nullptr);
    int from = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    const int screenDpi = from;
    for (const int to : {144, 120, screenDpi}) {
        SCOPED_TRACE(to);
        ASSERT_TRUE(app->SendDpiChange(editor, from, to));
        ExpectLaidOutFor(*app, editor, launcher::kForm2Window, launcher::kForm2Controls, to);
        from = to;
    }

    EXPECT_EQ(e2e::RowName(editor, 0), L"打ち直し");
    EXPECT_EQ(e2e::RowName(editor, 1), L"two");
    ASSERT_TRUE(e2e::ClickButton(editor, e2e::ClearButtonOf(1)));
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::RowName(editor, 1) == L"*****"; }));
    ASSERT_TRUE(e2e::ClickButton(editor, e2e::kForm2OK));
    ASSERT_TRUE(e2e::WaitUntilClosed(editor));
    EXPECT_EQ(e2e::ReadBytes(dataDat), DataDat({{"\x91\xc5\x82\xbf\x92\xbc\x82\xb5", "C:\\one.exe"}, {"*****", ""}}));
}

}  // namespace
