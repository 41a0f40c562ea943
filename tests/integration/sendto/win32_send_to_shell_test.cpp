// The editor's listing and delete against the real file system under Wine.
#include "sendto/win32/win32_send_to_shell.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sendto/send_to_listing.h"
#include "support/files.h"
#include "support/unix_link.h"

namespace {

class Scratch {
public:
    Scratch() {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + L"送る-一覧";
        ::CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~Scratch() {
        for (const auto& file : made_) {
            ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(file.c_str());
            ::RemoveDirectoryW(file.c_str());
        }
        ::RemoveDirectoryW(path_.c_str());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::wstring File(const std::wstring& name) {
        const std::wstring file = path_ + L"\\" + name;
        const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(h, INVALID_HANDLE_VALUE) << "could not make a file";
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
        made_.push_back(file);
        return file;
    }
    std::wstring Folder(const std::wstring& name) {
        const std::wstring folder = path_ + L"\\" + name;
        ::CreateDirectoryW(folder.c_str(), nullptr);
        made_.push_back(folder);
        return folder;
    }
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
    std::vector<std::wstring> made_;
};

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(Win32SendToShell, ListsFilesButNotFoldersAndTheSuffixFilterDropsLookAlikes) {
    Scratch scratch;
    scratch.File(L"メモ帳.lnk");
    scratch.File(L"b.LNK");
    scratch.File(L"a.lnkx");  // its 8.3 name A~1.LNK would match a "*.lnk" search
    scratch.File(L"readme.txt");
    scratch.Folder(L"folder.lnk");

    sendto::Win32SendToShell shell;
    auto names = shell.FileNamesIn(scratch.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a.lnkx", L"b.LNK", L"readme.txt", L"メモ帳.lnk"}));
    EXPECT_EQ(sendto::ShortcutNames(names), (std::vector<std::wstring>{L"b.LNK", L"メモ帳.lnk"}));

    EXPECT_TRUE(shell.FileNamesIn(scratch.path() + L"\\missing").empty());
    EXPECT_TRUE(shell.FileNamesIn(L"").empty());
}

TEST(Win32SendToShell, DeleteRemovesExactlyThatFile) {
    Scratch scratch;
    const std::wstring doomed = scratch.File(L"消す.lnk");
    const std::wstring kept = scratch.File(L"消す.lnk.bak");

    sendto::Win32SendToShell shell;
    EXPECT_EQ(shell.DeleteEntry(doomed), std::nullopt);
    EXPECT_FALSE(Exists(doomed));
    EXPECT_TRUE(Exists(kept));
}

TEST(Win32SendToShell, AFailedDeleteGivesTheSystemsReason) {
    Scratch scratch;
    sendto::Win32SendToShell shell;

    const auto gone = shell.DeleteEntry(scratch.path() + L"\\gone.lnk");
    ASSERT_TRUE(gone.has_value());
    EXPECT_FALSE(gone->empty());
    EXPECT_NE(gone->back(), L'\n');  // the line break of FormatMessage is not part of it

    // A file held open without delete sharing cannot go.
    const std::wstring busy = scratch.File(L"busy.lnk");
    const HANDLE h = ::CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(shell.DeleteEntry(busy).has_value());
    ::CloseHandle(h);
    EXPECT_TRUE(Exists(busy));
}

// Only the writer's own leftovers go: hidden plain files that are where their names say.
TEST(Win32SendToShell, ALeftoverTemporaryIsRemovedOnlyWhenHiddenPlainAndItself) {
    Scratch scratch;
    const std::wstring outsideFolder = scratch.Folder(L"外");
    const std::wstring outside = outsideFolder + L"\\diary.tmp";
    ASSERT_TRUE(e2e::WriteBytes(outside, "not ours"));
    ASSERT_TRUE(::SetFileAttributesW(outside.c_str(), FILE_ATTRIBUTE_HIDDEN));

    struct Case {
        const wchar_t* name;
        DWORD attributes;
        bool folder;
        bool removed;
    };
    const Case cases[] = {
        {L"lnk1A.tmp", FILE_ATTRIBUTE_HIDDEN, false, true},
        {L"lnk2B.tmp", FILE_ATTRIBUTE_NORMAL, false, false},                            // not hidden
        {L"lnk3C.tmp", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false, false},  // read-only
        {L"lnk4D.tmp", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false, false},    // a system file
        {L"lnk5E.tmp", FILE_ATTRIBUTE_HIDDEN, true, false},                             // a folder
    };
    for (const Case& c : cases) {
        const std::wstring path = c.folder ? scratch.Folder(c.name) : scratch.File(c.name);
        ASSERT_TRUE(::SetFileAttributesW(path.c_str(), c.attributes)) << c.name;
    }
    const std::wstring link = scratch.path() + L"\\lnk6F.tmp";
    ASSERT_TRUE(e2e::MakeUnixLink(link, outside)) << "could not plant the link";
    ASSERT_NE(::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u) << "the link does not read as hidden";

    sendto::Win32SendToShell shell;
    for (const Case& c : cases) shell.RemoveLeftoverTemporary(scratch.path() + L"\\" + c.name);
    shell.RemoveLeftoverTemporary(link);
    shell.RemoveLeftoverTemporary(scratch.path() + L"\\lnk7.tmp");  // gone already: nothing happens

    for (const Case& c : cases) EXPECT_EQ(Exists(scratch.path() + L"\\" + c.name), !c.removed) << c.name;
    EXPECT_EQ(e2e::ReadBytes(outside), "not ours") << "the file behind the link was deleted";
    EXPECT_TRUE(Exists(link));
    // The link stays in this run's own prefix: deleting it under Wine would delete the file.
}

}  // namespace
