// Data.dat on a real file system under Wine, in code page 932.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "launcher/win32_launcher_storage.h"
#include "platform/unique_handle.h"
#include "scratch_folder.h"

namespace launcher {
namespace {

using launcher_tests::Exists;
using launcher_tests::FreshFolder;
using launcher_tests::ListFolder;
using launcher_tests::ReadBytes;
using launcher_tests::WriteBytes;

LauncherList Cleared() {
    LauncherList list;
    list.fill({L"*****", L""});
    return list;
}

// メモ帳 and 電卓 in code page 932.
const std::string kMemo = "\x83\x81\x83\x82\x92\xa0";
const std::string kDentaku = "\x93\x64\x91\xec";

TEST(LauncherFileTest, TheCodePageIsJapanese) { ASSERT_EQ(::GetACP(), 932u); }

TEST(LauncherFileTest, FirstSaveThenReplaceLeaveOnlyDataDat) {
    const std::wstring folder = FreshFolder(L"first-save");
    Win32LauncherStorage storage(folder);
    EXPECT_EQ(storage.path(), folder + L"\\Data.dat");

    LauncherList list = Cleared();
    list[0] = {L"メモ帳", L"C:\\windows\\notepad.exe"};
    ASSERT_EQ(storage.WriteLauncherFile(list), std::nullopt);
    std::string expected = kMemo + "\r\nC:\\windows\\notepad.exe\r\n";
    for (int i = 1; i < 8; ++i) expected += "*****\r\n\r\n";
    EXPECT_EQ(ReadBytes(storage.path()), expected);

    list[1] = {L"電卓", L"C:\\My Dir\\calc.exe"};
    ASSERT_EQ(storage.WriteLauncherFile(list), std::nullopt);
    EXPECT_EQ(ReadBytes(storage.path()).substr(expected.find("*****")),
              kDentaku + "\r\nC:\\My Dir\\calc.exe\r\n" + expected.substr(expected.find("*****") + 9));
    EXPECT_EQ(ListFolder(folder), L"Data.dat");  // no temporary file stays behind

    const auto read = storage.ReadLauncherFile();
    ASSERT_EQ(read.size(), 8u);
    EXPECT_EQ(read[0], (LauncherEntry{L"メモ帳", L"C:\\windows\\notepad.exe"}));
    EXPECT_EQ(read[1], (LauncherEntry{L"電卓", L"C:\\My Dir\\calc.exe"}));
}

TEST(LauncherFileTest, ReadAndWriteBackKeepsEveryByte) {
    const std::wstring folder = FreshFolder(L"round-trip");
    std::string bytes = kMemo + "\r\n C:\\a b\\p.exe \r\n\r\nC:\\empty.bat\r\n*****\r\nC:\\s.com\r\n";
    for (int i = 3; i < 8; ++i) bytes += "*****\r\n\r\n";
    ASSERT_TRUE(WriteBytes(folder + L"\\Data.dat", bytes));
    Win32LauncherStorage storage(folder);
    const auto read = storage.ReadLauncherFile();
    ASSERT_EQ(read.size(), 8u);
    LauncherList list;
    std::copy(read.begin(), read.end(), list.begin());
    ASSERT_EQ(storage.WriteLauncherFile(list), std::nullopt);
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), bytes);
}

TEST(LauncherFileTest, AMissingFileReadsAsNoPairs) {
    Win32LauncherStorage storage(FreshFolder(L"missing"));
    EXPECT_TRUE(storage.ReadLauncherFile().empty());
}

TEST(LauncherFileTest, AHugeFileIsReadInBoundedTime) {
    const std::wstring folder = FreshFolder(L"huge");
    ASSERT_TRUE(WriteBytes(folder + L"\\Data.dat", "name\r\n" + std::string(24 << 20, 'x')));
    Win32LauncherStorage storage(folder);
    const auto start = std::chrono::steady_clock::now();
    const auto read = storage.ReadLauncherFile();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, L"name");
}

TEST(LauncherFileTest, AtADriveRootTheDoubleBackslashNamesTheRootsFile) {
    Win32LauncherStorage storage(L"C:\\");
    EXPECT_EQ(storage.path(), L"C:\\\\Data.dat");
    ::DeleteFileW(L"C:\\Data.dat");
    LauncherList list = Cleared();
    list[7] = {L"root", L"C:\\r.exe"};
    ASSERT_EQ(storage.WriteLauncherFile(list), std::nullopt);
    EXPECT_TRUE(Exists(L"C:\\Data.dat"));
    EXPECT_EQ(storage.ReadLauncherFile().at(7), list[7]);
    ::DeleteFileW(L"C:\\Data.dat");
}

// The file as another program holds it open, without letting it be replaced.
TEST(LauncherFileTest, ALockedFileFailsWithTheReasonAndKeepsItsBytes) {
    const std::wstring folder = FreshFolder(L"locked");
    const std::string old = "old\r\nC:\\old.exe\r\n";
    ASSERT_TRUE(WriteBytes(folder + L"\\Data.dat", old));
    const platform::UniqueFileHandle holder(::CreateFileW((folder + L"\\Data.dat").c_str(), GENERIC_READ,
                                                          FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                                          nullptr));
    ASSERT_TRUE(holder);

    const auto failure = Win32LauncherStorage(folder).WriteLauncherFile(Cleared());
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), old);
    EXPECT_EQ(ListFolder(folder), L"Data.dat");
}

TEST(LauncherFileTest, ANameTheCodePageCannotHoldFailsAndKeepsTheFile) {
    const std::wstring folder = FreshFolder(L"lossy-name");
    const std::string old = "old\r\nC:\\old.exe\r\n";
    ASSERT_TRUE(WriteBytes(folder + L"\\Data.dat", old));
    LauncherList list = Cleared();
    list[2].name = L"10€";  // no euro sign in code page 932, and no stand-in will do
    const auto failure = Win32LauncherStorage(folder).WriteLauncherFile(list);
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), old);
    EXPECT_EQ(ListFolder(folder), L"Data.dat");
}

TEST(LauncherFileTest, APathTheCodePageCannotHoldIsSavedInItsShortForm) {
    const std::wstring folder = FreshFolder(L"short-path");
    const std::wstring program = folder + L"\\€uro program.exe";
    ASSERT_TRUE(WriteBytes(program, "MZ"));
    LauncherList list = Cleared();
    list[0] = {L"ユーロ", program};
    Win32LauncherStorage storage(folder);
    ASSERT_EQ(storage.WriteLauncherFile(list), std::nullopt);

    const std::wstring saved = storage.ReadLauncherFile().at(0).path;
    EXPECT_NE(saved, program);
    for (wchar_t c : saved) EXPECT_LT(c, 0x80) << "the short form is plain ASCII";
    wchar_t longForm[MAX_PATH] = {};
    ASSERT_NE(::GetLongPathNameW(saved.c_str(), longForm, MAX_PATH), 0u);
    EXPECT_EQ(std::wstring(longForm), program);

    // A missing file has no short form: nothing can be saved for it.
    list[1] = {L"ない", folder + L"\\€ missing.exe"};
    EXPECT_TRUE(storage.WriteLauncherFile(list).has_value());
}

// Only as root's immutable folder (see CMakeLists.txt): Wine itself has no read-only
// folders, and root writes into any folder whatever its mode says.
TEST(LauncherFileReadOnlyFolderTest, FailsWithTheReasonAndLeavesTheOldBytes) {
    const char* folderVar = std::getenv("LAUNCHER_READONLY_FOLDER");
    if (!folderVar) GTEST_SKIP() << "skipped: no read-only folder was prepared";
    const std::wstring folder(folderVar, folderVar + std::strlen(folderVar));
    const std::string old = ReadBytes(folder + L"\\Data.dat");
    ASSERT_FALSE(old.empty());
    const std::wstring before = ListFolder(folder);

    const auto failure = Win32LauncherStorage(folder).WriteLauncherFile(Cleared());
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), old);
    EXPECT_EQ(ListFolder(folder), before);
}

}  // namespace
}  // namespace launcher
