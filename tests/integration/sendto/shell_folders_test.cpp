// The shell folder services against the real shell of the Wine prefix.
#include "sendto/shell_folders.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "sendto/com_ptr.h"

namespace {

class ComApartment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { ::CoUninitialize(); }
};
const auto* const kCom = ::testing::AddGlobalTestEnvironment(new ComApartment);

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A fresh folder under the prefix's temp folder, removed with what it holds.
class TempFolder {
public:
    explicit TempFolder(const std::wstring& leaf) {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + leaf;
        ::CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TempFolder() {
        std::wstring from = path_;
        from.push_back(L'\0');  // the shell wants a double-NUL list
        SHFILEOPSTRUCTW op{};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        op.fFlags = FOF_NO_UI;
        ::SHFileOperationW(&op);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

struct ShortcutContents {
    std::wstring target;
    std::wstring arguments;
};

// Reads a .lnk back through the system's own shortcut object.
bool ReadShortcut(const std::wstring& file, ShortcutContents& out) {
    sendto::ComPtr<IShellLinkW> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  link.put_void())))
        return false;
    sendto::ComPtr<IPersistFile> persist;
    if (FAILED(link->QueryInterface(IID_IPersistFile, persist.put_void()))) return false;
    if (FAILED(persist->Load(file.c_str(), STGM_READ))) return false;
    wchar_t target[MAX_PATH] = {};
    wchar_t arguments[1024] = {};
    if (FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) return false;
    if (FAILED(link->GetArguments(arguments, 1024))) return false;
    out = {target, arguments};
    return true;
}

std::wstring ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

TEST(ShellFolders, SendToFolderResolvesToAnExistingFolder) {
    const std::wstring path = sendto::SpecialFolderPath(nullptr, CSIDL_SENDTO);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(IsFolder(path)) << "not a folder";
    EXPECT_EQ(path.substr(path.size() - 7), L"\\SendTo");
    EXPECT_EQ(path.find(L'\0'), std::wstring::npos);  // the path alone, nothing behind it
    EXPECT_EQ(path.find_last_not_of(L' '), path.size() - 1);
}

TEST(ShellFolders, AFolderTheShellCannotResolveGivesNothing) {
    // No special folder has this number. (Wine, unlike Windows, gives the printers folder
    // a "::{...}" text instead of failing, so that folder cannot stand in here.)
    EXPECT_EQ(sendto::SpecialFolderPath(nullptr, 0xFF), L"");
}

TEST(ShellFolders, WritesARealShortcutThatReadsBack) {
    const TempFolder folder(L"sendto-link");
    const std::wstring target = ProgramPath();
    ASSERT_TRUE(sendto::WriteShortcut(folder.path(), L"plain", target, L""));

    const std::wstring file = folder.path() + L"\\plain.lnk";
    ASSERT_TRUE(IsFile(file));
    ShortcutContents read;
    ASSERT_TRUE(ReadShortcut(file, read));
    EXPECT_EQ(_wcsicmp(read.target.c_str(), target.c_str()), 0);
    EXPECT_EQ(read.arguments, L"");
}

TEST(ShellFolders, JapaneseLinkNameAndTargetWork) {
    const TempFolder folder(L"送る-テスト");
    const TempFolder targetFolder(L"写真フォルダ");
    ASSERT_TRUE(sendto::WriteShortcut(folder.path(), L"写真¥フォルダ", targetFolder.path(), L""));

    const std::wstring file = folder.path() + L"\\写真¥フォルダ.lnk";
    ASSERT_TRUE(IsFile(file));
    ShortcutContents read;
    ASSERT_TRUE(ReadShortcut(file, read));
    EXPECT_EQ(_wcsicmp(read.target.c_str(), targetFolder.path().c_str()), 0);
}

TEST(ShellFolders, AShortcutOfTheSameNameIsReplaced) {
    const TempFolder folder(L"sendto-replace");
    const TempFolder first(L"sendto-first");
    const TempFolder second(L"sendto-second");
    ASSERT_TRUE(sendto::WriteShortcut(folder.path(), L"x", first.path(), L""));
    ASSERT_TRUE(sendto::WriteShortcut(folder.path(), L"x", second.path(), L""));
    ShortcutContents read;
    ASSERT_TRUE(ReadShortcut(folder.path() + L"\\x.lnk", read));
    EXPECT_EQ(_wcsicmp(read.target.c_str(), second.path().c_str()), 0);
}

TEST(ShellFolders, AFolderThatDoesNotExistGetsNoShortcut) {
    EXPECT_FALSE(sendto::WriteShortcut(L"C:\\no-such-folder-7c1d", L"x", ProgramPath(), L""));
}

// The picker is modal: a helper thread finds it, checks it and closes it.
class PickerDriver {
public:
    explicit PickerDriver(bool pressOk) : thread_([this, pressOk] { Drive(pressOk); }) {}
    ~PickerDriver() { thread_.join(); }
    PickerDriver(const PickerDriver&) = delete;
    PickerDriver& operator=(const PickerDriver&) = delete;

    bool found() const { return found_; }
    bool ownerWasDisabled() const { return ownerDisabled_; }
    void setOwner(HWND owner) { owner_ = owner; }

private:
    void Drive(bool pressOk) {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(30);
        HWND box = nullptr;
        while (!box && steady_clock::now() < deadline) {
            box = ::FindWindowW(L"#32770", nullptr);
            if (box && !::IsWindowVisible(box)) box = nullptr;
            if (!box) std::this_thread::sleep_for(milliseconds(50));
        }
        if (!box) return;
        std::this_thread::sleep_for(milliseconds(500));  // let the tree fill and select
        found_ = true;
        ownerDisabled_ = owner_ && !::IsWindowEnabled(owner_);
        // IDOK = 1, IDCANCEL = 2 in the picker as in every dialog.
        ::PostMessageW(box, WM_COMMAND, pressOk ? IDOK : IDCANCEL, 0);
    }

    std::atomic<HWND> owner_{nullptr};
    std::atomic<bool> found_{false};
    std::atomic<bool> ownerDisabled_{false};
    std::thread thread_;
};

TEST(ShellFolders, PickerCancelGivesNothingAndOkGivesAFolder) {
    ::GetDesktopWindow();  // a window station for the picker
    const HWND owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                         0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);

    std::wstring cancelled = L"unchanged";
    {
        PickerDriver driver(false);
        driver.setOwner(owner);
        cancelled = sendto::BrowseForFolder(owner);
        ASSERT_TRUE(driver.found()) << "the picker never showed";
        EXPECT_TRUE(driver.ownerWasDisabled());
    }
    EXPECT_EQ(cancelled, L"");

    std::wstring chosen;
    {
        PickerDriver driver(true);
        chosen = sendto::BrowseForFolder(nullptr);  // no owner at all is allowed too
        ASSERT_TRUE(driver.found());
    }
    EXPECT_FALSE(chosen.empty());
    EXPECT_TRUE(IsFolder(chosen)) << "OK gave no folder";
    EXPECT_EQ(chosen.find(L'\0'), std::wstring::npos);

    ::DestroyWindow(owner);
}

}  // namespace
