// The platform each run stands for: in a 64-bit prefix the 32-bit program runs under WoW64
// beside the 64-bit explorer, as on 64-bit Windows; in a 32-bit prefix everything is 32-bit.
// And in both, the program's icon sits in the taskbar at the foot of the desktop, and the
// fonts draw the title bar's buttons and Japanese text as Windows does.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "support/desktop.h"
#include "support/font_dc.h"
#include "support/pokomaru.h"
#include "support/prefix_kind.h"

namespace {

enum class Image { Missing, Bits32, Bits64 };

Image ImageAt(const std::wstring& path) {
    DWORD type = 0;
    if (!::GetBinaryTypeW(path.c_str(), &type)) return Image::Missing;
    return type == SCS_64BIT_BINARY ? Image::Bits64 : Image::Bits32;
}

const char* Describe(Image image) {
    switch (image) {
        case Image::Missing: return "missing";
        case Image::Bits32: return "32-bit";
        case Image::Bits64: return "64-bit";
    }
    return "?";
}

e2e::PrefixKind KindOfRun() {
    const auto kind = e2e::PrefixKindOfRun();
    if (!kind) ADD_FAILURE() << "POKOMARU_PREFIX_ARCH is not win64 or win32 (run-in-wine sets it)";
    return kind.value_or(e2e::PrefixKind::Win64);
}

TEST(Prefix, SystemFoldersAsA32BitProcessSeesThem) {
    const bool wow64 = KindOfRun() == e2e::PrefixKind::Win64;
    EXPECT_EQ(e2e::RunsUnderWow64(), wow64);
    // system32 is redirected to syswow64 for a 32-bit process; only the alias reaches the
    // 64-bit system32.
    struct Case {
        const wchar_t* path;
        Image in64BitPrefix;
        Image in32BitPrefix;
    };
    const Case cases[] = {
        {L"C:\\windows\\system32\\explorer.exe", Image::Bits32, Image::Bits32},
        {L"C:\\windows\\syswow64\\explorer.exe", Image::Bits32, Image::Missing},
        {L"C:\\windows\\sysnative\\explorer.exe", Image::Bits64, Image::Missing},
    };
    for (const Case& c : cases) {
        const Image expected = wow64 ? c.in64BitPrefix : c.in32BitPrefix;
        const Image seen = ImageAt(c.path);
        EXPECT_EQ(seen, expected) << std::string(c.path, c.path + std::wcslen(c.path)) << " is "
                                  << Describe(seen) << ", expected " << Describe(expected);
    }
}

TEST(Prefix, IconSitsInTheNativeExplorersTaskbarAtTheFoot) {
    const bool wow64 = KindOfRun() == e2e::PrefixKind::Win64;
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    EXPECT_EQ(e2e::ProcessRunsUnderWow64(app->pid()), wow64);

    const HWND taskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
    ASSERT_TRUE(taskbar);
    DWORD shell = 0;
    ::GetWindowThreadProcessId(taskbar, &shell);
    // The explorer is never under WoW64: the 64-bit one in a 64-bit prefix.
    EXPECT_EQ(e2e::ProcessRunsUnderWow64(shell), false);

    // Not the small tray window that an explorer without a taskbar shows at the top left.
    RECT bar{};
    ASSERT_TRUE(::GetWindowRect(taskbar, &bar));
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    EXPECT_LE(bar.left, 0);
    EXPECT_GE(bar.right, width);
    EXPECT_GE(bar.bottom, height);
    EXPECT_GT(bar.top, height / 2);
    const auto at = e2e::NotificationIconPoint(0);
    ASSERT_TRUE(at);
    EXPECT_EQ(e2e::TaskbarTooltipAt(*at), L"ぽこ丸");
}

std::string Narrow(const wchar_t* text) { return std::string(text, text + std::wcslen(text)); }

// What the font mapper gives for each face: the title bar draws its buttons as letters of
// Marlett (a text font in its place shows an "r" for the close box), and the Japanese faces
// keep the pitch of the Windows face they stand for, which the dialogs were laid out with.
TEST(Prefix, FacesDrawTheTitleBarsGlyphsAndJapaneseTextAtTheirPitch) {
    struct Case {
        const wchar_t* face;
        BYTE charset;
        const wchar_t* sample;  // every character must have a glyph in the chosen font
        bool proportional;
    };
    const wchar_t kJapanese[] = L"追加するフォルダのパス名ぽこ丸";
    const Case cases[] = {
        {L"Marlett", SYMBOL_CHARSET, L"r0123", true},  // close, minimize, maximize, restore, help
        {L"MS UI Gothic", DEFAULT_CHARSET, kJapanese, true},
        {L"MS Shell Dlg", DEFAULT_CHARSET, kJapanese, true},
        {L"MS Shell Dlg 2", DEFAULT_CHARSET, kJapanese, true},
        {L"Tahoma", DEFAULT_CHARSET, kJapanese, true},
        {L"MS PGothic", DEFAULT_CHARSET, kJapanese, true},
        {L"Meiryo UI", DEFAULT_CHARSET, kJapanese, true},
        {L"MS Gothic", DEFAULT_CHARSET, kJapanese, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.face));
        const e2e::FontDc dc(c.face, 9, c.charset);
        ASSERT_TRUE(dc);
        TEXTMETRICW metrics{};
        ASSERT_TRUE(::GetTextMetricsW(dc.get(), &metrics));
        if (c.charset == SYMBOL_CHARSET) {
            wchar_t chosen[LF_FACESIZE]{};
            ::GetTextFaceW(dc.get(), LF_FACESIZE, chosen);
            EXPECT_EQ(std::wstring(chosen), c.face) << "the font mapper chose " << Narrow(chosen);
            EXPECT_EQ(metrics.tmCharSet, SYMBOL_CHARSET);
        } else {
            EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
            // The flag's name says the opposite of what it means: set, the pitch is variable.
            EXPECT_EQ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0, c.proportional);
        }
        const int length = static_cast<int>(std::wcslen(c.sample));
        std::vector<WORD> glyphs(static_cast<std::size_t>(length));
        ASSERT_EQ(::GetGlyphIndicesW(dc.get(), c.sample, length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS),
                  static_cast<DWORD>(length));
        for (int i = 0; i < length; ++i) EXPECT_NE(glyphs[static_cast<std::size_t>(i)], 0xFFFF) << "no glyph at " << i;
    }
}

}  // namespace
