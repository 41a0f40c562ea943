#include "sendto/link_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::wstring_view kFolder = L"C:\\users\\taro\\AppData\\Roaming\\Microsoft\\Windows\\SendTo";

TEST(LinkName, AcceptsPlainNamesIncludingJapanese) {
    for (const std::wstring_view name : {
             L"メモ帳", L"テキスト エディタ", L"写真フォルダ", L"a", L"a.b", L"a..b", L"x.lnk",
             L" leading blank", L"¥マーク", L"波～ダッシュ", L"全角＼と：", L"CONSOLE", L"NULL", L"COM10",
             L"COM", L"LPT", L"AUXILIARY.txt", L"con-x", L"☃"}) {
        EXPECT_TRUE(sendto::IsPlainFileName(name)) << std::wstring(name).size();
        EXPECT_TRUE(sendto::IsAcceptableLinkName(kFolder, name));
    }
}

TEST(LinkName, RefusesEveryFormThatIsNotOnePlainName) {
    for (const std::wstring_view name : {
             // nothing at all, and the dot names
             L"", L".", L"..",
             // separators, the drive colon, wildcards, quotes, redirection and pipe
             L"a\\b", L"a/b", L"..\\x", L"\\\\server\\share", L"C:x", L"a:b", L"a*", L"a?", L"a\"b",
             L"<a", L"a>", L"a|b",
             // control characters
             L"a\tb", L"\x01", L"a\nb", L"a\x7f", L"a\x85",
             // trailing dots and blanks, which the system drops
             L"a.", L"a ", L"メモ帳。.", L"a. ",
             // device names, in any case, with an extension or blanks before it
             L"CON", L"con", L"Con.txt", L"PRN", L"AUX", L"AUX ", L"NUL", L"nul.lnk", L"NUL .lnk",
             L"COM1", L"com9.lnk", L"LPT1", L"lpt9", L"COM\u00B9", L"LPT\u00B3.x"}) {
        EXPECT_FALSE(sendto::IsPlainFileName(name)) << "case of length " << name.size();
        EXPECT_FALSE(sendto::IsAcceptableLinkName(kFolder, name));
    }
    // An embedded NUL would cut the name short at the system's edge.
    EXPECT_FALSE(sendto::IsPlainFileName(std::wstring_view(L"a\0b", 3)));
}

TEST(LinkName, TheWholeShortcutPathMustStayWithinThePathLimit) {
    const std::wstring_view folder = L"C:\\f";
    // folder, "\", name and ".lnk" together may take 259 characters, the NUL the 260th.
    EXPECT_TRUE(sendto::IsAcceptableLinkName(folder, std::wstring(250, L'あ')));
    EXPECT_FALSE(sendto::IsAcceptableLinkName(folder, std::wstring(251, L'あ')));
    EXPECT_TRUE(sendto::IsPlainFileName(std::wstring(251, L'あ')));  // only the path is too long
}

TEST(LinkName, TheFileNameWithItsSuffixMustFitTheFileSystem) {
    // At a drive root the path limit leaves room for a name the file system cannot take:
    // a file name, ".lnk" included, holds at most 255 UTF-16 units.
    struct Case {
        std::wstring name;
        bool accepted;
    };
    const Case cases[] = {
        {std::wstring(251, L'あ'), true},
        {std::wstring(252, L'あ'), false},
        // U+1F600 as Windows hands it over: a pair of surrogates, two units
        {std::wstring(249, L'a') + L"\xD83D\xDE00", true},
        {std::wstring(250, L'a') + L"\xD83D\xDE00", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sendto::IsAcceptableLinkName(L"D:\\", c.name), c.accepted) << c.name.size();
}

TEST(LinkName, NoShortcutGoesIntoAnUnresolvedFolder) {
    EXPECT_FALSE(sendto::IsAcceptableLinkName(L"", L"メモ帳"));
}

}  // namespace
