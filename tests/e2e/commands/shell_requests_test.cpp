// The items that hand one request to Windows and show nothing: the home page, the
// recent-documents list, and starting the screen saver ("スクリーンセーバーの実行",
// "スタンバイ"). Changes to the registry stay in this test's own prefix.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "commands/home_page_address.h"
#include "support/command_line.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/process_windows.h"

namespace {

using namespace std::chrono_literals;

const wchar_t kRecentDocs[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs";
const wchar_t kOpenedAddress[] = L"C:\\e2e\\opened-address.txt";

bool SetDefaultValue(HKEY root, const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                          nullptr) != ERROR_SUCCESS)
        return false;
    const LONG rc = ::RegSetValueExW(handle, nullptr, 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(handle);
    return rc == ERROR_SUCCESS;
}

// Values under the recent-documents key; -1 once the key is gone.
int RecentDocumentEntries() {
    HKEY handle = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kRecentDocs, 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return -1;
    DWORD values = 0;
    ::RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                       nullptr, nullptr, nullptr, nullptr);
    ::RegCloseKey(handle);
    return static_cast<int>(values);
}

std::wstring ReadUtf16File(const wchar_t* path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text;
}

bool ChooseFromTrayMenu(e2e::Pokomaru& app, const std::vector<std::wstring>& path) {
    return app.OpenMenuWith(WM_LBUTTONDOWN) && app.Choose(path);
}

// Nothing of the program's own on screen for a second, and the program still there.
void ExpectNothingShownAndStillRunning(e2e::Pokomaru& app) {
    EXPECT_TRUE(e2e::StaysTrue([&] { return e2e::VisibleWindowsOf(app.pid()).empty(); }, 1000ms))
        << "a window or box appeared";
    EXPECT_TRUE(app.process().IsRunning());
    EXPECT_TRUE(app.IconPresent());
}

TEST(ShellRequests, HomePageGoesToTheProgramForWebAddresses) {
    const std::wstring recorder = e2e::ToWindowsPath(e2e::CommandLineValue(L"recorder"));
    ASSERT_FALSE(recorder.empty()) << "no --recorder= on the command line";
    ::DeleteFileW(kOpenedAddress);
    for (const wchar_t* scheme : {L"https", L"http"})
        ASSERT_TRUE(SetDefaultValue(HKEY_LOCAL_MACHINE,
                                    std::wstring(L"Software\\Classes\\") + scheme + L"\\shell\\open\\command",
                                    L"\"" + recorder + L"\" \"%1\""));

    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(ChooseFromTrayMenu(*app, {L"Korvo's"}));
    ASSERT_TRUE(e2e::WaitUntil([] { return ::GetFileAttributesW(kOpenedAddress) != INVALID_FILE_ATTRIBUTES; }))
        << "nothing was opened";
    const std::wstring line = ReadUtf16File(kOpenedAddress);
    EXPECT_NE(line.find(std::wstring(L" \"") + commands::kHomePageAddress + L"\""), std::wstring::npos)
        << "the handler was given: " << std::string(line.begin(), line.end());
    ExpectNothingShownAndStillRunning(*app);
}

TEST(ShellRequests, ClearingRecentDocumentsEmptiesTheList) {
    ASSERT_TRUE(SetDefaultValue(HKEY_CURRENT_USER, kRecentDocs, L"x"));
    HKEY handle = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kRecentDocs, 0, KEY_SET_VALUE, &handle), ERROR_SUCCESS);
    const wchar_t mru[] = L"a";
    ::RegSetValueExW(handle, L"MRUList", 0, REG_SZ, reinterpret_cast<const BYTE*>(mru), sizeof mru);
    ::RegCloseKey(handle);
    ASSERT_GT(RecentDocumentEntries(), 0);

    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(ChooseFromTrayMenu(*app, {L"最近使ったファイルの削除"}));
    EXPECT_TRUE(e2e::WaitUntil([] { return RecentDocumentEntries() <= 0; }))
        << RecentDocumentEntries() << " entries left";
    ExpectNothingShownAndStillRunning(*app);
}

TEST(ShellRequests, StartingTheScreenSaverAsksNothing) {
    // Under Wine the default processing of SC_SCREENSAVE does nothing visible; both items
    // must come back to a resident program that still answers its icon.
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    struct Item {
        const wchar_t* caption;
        const char* name;
    };
    for (const Item item : {Item{L"スクリーンセーバーの実行", "Scr_Run"}, Item{L"スタンバイ", "Sutannbai"}}) {
        SCOPED_TRACE(item.name);
        ASSERT_TRUE(ChooseFromTrayMenu(*app, {item.caption}));
        ASSERT_TRUE(e2e::WaitForNoPopupMenu(app->pid()));
        ExpectNothingShownAndStillRunning(*app);
    }
    ASSERT_TRUE(app->OpenMenuWith(WM_RBUTTONDOWN));
    EXPECT_TRUE(e2e::DismissPopupMenus(app->pid()));
}

}  // namespace
