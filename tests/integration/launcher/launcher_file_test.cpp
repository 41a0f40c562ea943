// Data.dat on a real file system under Wine, in code page 932.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "launcher/win32/win32_launcher_storage.h"
#include "platform/system_error_text.h"
#include "platform/unique_handle.h"
#include "support/scratch_folder.h"

namespace launcher {
namespace {

using e2e::FileExists;
using e2e::FreshFolder;
using e2e::ListFolder;
using e2e::ReadBytes;
using e2e::WriteBytes;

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
    ASSERT_EQ(storage.WriteLauncherFile(list, {}), std::nullopt);
    std::string expected = kMemo + "\r\nC:\\windows\\notepad.exe\r\n";
    for (int i = 1; i < 8; ++i) expected += "*****\r\n\r\n";
    EXPECT_EQ(ReadBytes(storage.path()), expected);

    list[1] = {L"電卓", L"C:\\My Dir\\calc.exe"};
    ASSERT_EQ(storage.WriteLauncherFile(list, {}), std::nullopt);
    EXPECT_EQ(ReadBytes(storage.path()).substr(expected.find("*****")),
              kDentaku + "\r\nC:\\My Dir\\calc.exe\r\n" + expected.substr(expected.find("*****") + 9));
    EXPECT_EQ(ListFolder(folder), L"Data.dat");  // no temporary file stays behind

    const auto read = storage.ReadLauncherFile();
    ASSERT_EQ(read.size(), 8u);
    EXPECT_EQ(read[0].entry, (LauncherEntry{L"メモ帳", L"C:\\windows\\notepad.exe"}));
    EXPECT_EQ(read[1].entry, (LauncherEntry{L"電卓", L"C:\\My Dir\\calc.exe"}));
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
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = read[i].entry;
    // Nothing kept: valid code page 932 encoded anew gives the same bytes.
    ASSERT_EQ(storage.WriteLauncherFile(list, {}), std::nullopt);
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
    EXPECT_EQ(read[0].entry.name, L"name");
}

TEST(LauncherFileTest, AtADriveRootTheDoubleBackslashNamesTheRootsFile) {
    Win32LauncherStorage storage(L"C:\\");
    EXPECT_EQ(storage.path(), L"C:\\\\Data.dat");
    ::DeleteFileW(L"C:\\Data.dat");
    LauncherList list = Cleared();
    list[7] = {L"root", L"C:\\r.exe"};
    ASSERT_EQ(storage.WriteLauncherFile(list, {}), std::nullopt);
    EXPECT_TRUE(FileExists(L"C:\\Data.dat"));
    EXPECT_EQ(storage.ReadLauncherFile().at(7).entry, list[7]);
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

    const auto failure = Win32LauncherStorage(folder).WriteLauncherFile(Cleared(), {});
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
    const auto failure = Win32LauncherStorage(folder).WriteLauncherFile(list, {});
    EXPECT_EQ(failure, L"3行目のソフト名の「€」（U+20AC）は保存できない文字です。");
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), old);
    EXPECT_EQ(ListFolder(folder), L"Data.dat");
}

// Pasted names often hold these; the code page has characters that look the same.
TEST(LauncherFileTest, ANameWithTheUsualVariantsIsSavedWithTheirLookAlikes) {
    const std::wstring folder = FreshFolder(L"variants");
    LauncherList list = Cleared();
    list[0] = {L"A\x2014\x301C\x2016\x2212\x00A2\x00A3\x00ACZ", L"C:\\p.exe"};
    Win32LauncherStorage storage(folder);
    ASSERT_EQ(storage.WriteLauncherFile(list, {}), std::nullopt);
    const std::string bytes = ReadBytes(folder + L"\\Data.dat");
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "A\x81\x5c\x81\x60\x81\x61\x81\x7c\x81\x91\x81\x92\x81\xcaZ");
    EXPECT_EQ(storage.ReadLauncherFile().at(0).entry.name, L"A\x2015\xFF5E\x2225\xFF0D\xFFE0\xFFE1\xFFE2Z");

    // A path keeps its characters: one of them in the path of a file that has no short
    // form is refused, naming it.
    list[1] = {L"n", folder + L"\\a\x301C missing.exe"};
    EXPECT_EQ(storage.WriteLauncherFile(list, {}), L"2行目のパスの「\x301C」（U+301C）は保存できない文字です。");
    list[1] = {L"n", folder + L"\\a\x2014 missing.exe"};
    EXPECT_EQ(storage.WriteLauncherFile(list, {}), L"2行目のパスの「\x2014」（U+2014）は保存できない文字です。");
}

TEST(LauncherFileTest, APathTheCodePageCannotHoldIsSavedInItsShortForm) {
    const std::wstring folder = FreshFolder(L"short-path");
    const std::wstring program = folder + L"\\€uro program.exe";
    ASSERT_TRUE(WriteBytes(program, "MZ"));
    LauncherList list = Cleared();
    list[0] = {L"ユーロ", program};
    Win32LauncherStorage storage(folder);
    ASSERT_EQ(storage.WriteLauncherFile(list, {}), std::nullopt);

    const std::wstring saved = storage.ReadLauncherFile().at(0).entry.path;
    EXPECT_NE(saved, program);
    for (wchar_t c : saved) EXPECT_LT(c, 0x80) << "the short form is plain ASCII";
    wchar_t longForm[MAX_PATH] = {};
    ASSERT_NE(::GetLongPathNameW(saved.c_str(), longForm, MAX_PATH), 0u);
    EXPECT_EQ(std::wstring(longForm), program);

    // A missing file has no short form: nothing can be saved for it.
    list[1] = {L"ない", folder + L"\\€ missing.exe"};
    EXPECT_TRUE(storage.WriteLauncherFile(list, {}).has_value());
}

// The user protected the file: the save is refused, as Windows' rename would be.
TEST(LauncherFileTest, AReadOnlyFileFailsAsAccessDeniedAndKeepsItsBytes) {
    const std::wstring folder = FreshFolder(L"read-only");
    const std::wstring dataDat = folder + L"\\Data.dat";
    const std::string old = "old\r\nC:\\old.exe\r\n";
    ASSERT_TRUE(WriteBytes(dataDat, old));
    ASSERT_TRUE(::SetFileAttributesW(dataDat.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_EQ(Win32LauncherStorage(folder).WriteLauncherFile(Cleared(), {}),
              platform::SystemErrorText(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadBytes(dataDat), old);
    EXPECT_EQ(ListFolder(folder), L"Data.dat");
    EXPECT_NE(::GetFileAttributesW(dataDat.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    ::SetFileAttributesW(dataDat.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The new file is marked for backup, as a write of the old one would mark it.
TEST(LauncherFileTest, TheNewFileKeepsTheOldOnesHiddenAndSystemAttributes) {
    const std::wstring folder = FreshFolder(L"hidden");
    const std::wstring dataDat = folder + L"\\Data.dat";
    ASSERT_TRUE(WriteBytes(dataDat, "old\r\n\r\n"));
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(::SetFileAttributesW(dataDat.c_str(), kept));
    ASSERT_EQ(::GetFileAttributesW(dataDat.c_str()) & kept, kept) << "this file system keeps no such attributes";

    Win32LauncherStorage storage(folder);
    ASSERT_EQ(storage.WriteLauncherFile(Cleared(), {}), std::nullopt);
    std::string cleared;
    for (int i = 0; i < 8; ++i) cleared += "*****\r\n\r\n";
    EXPECT_EQ(ReadBytes(dataDat), cleared);
    EXPECT_EQ(::GetFileAttributesW(dataDat.c_str()) & (kept | FILE_ATTRIBUTE_ARCHIVE),
              kept | FILE_ATTRIBUTE_ARCHIVE);
    ::SetFileAttributesW(dataDat.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Only with a link made from outside (linked_file_test.sh).
TEST(LauncherFileLinkedTest, ALinkedFileIsReplacedWhereTheLinkPoints) {
    const char* folderVar = std::getenv("LAUNCHER_LINKED_FOLDER");
    if (!folderVar) GTEST_SKIP() << "skipped: no linked Data.dat was prepared";
    const std::wstring root(folderVar, folderVar + std::strlen(folderVar));
    const std::wstring program = root + L"\\program";
    const std::wstring elsewhere = root + L"\\elsewhere";
    ASSERT_EQ(ReadBytes(program + L"\\Data.dat"), "old\r\nC:\\old.exe\r\n");

    LauncherList list = Cleared();
    list[0] = {L"new", L"C:\\new.exe"};
    Win32LauncherStorage storage(program);
    ASSERT_EQ(storage.WriteLauncherFile(list, {}), std::nullopt);

    std::string expected = "new\r\nC:\\new.exe\r\n";
    for (int i = 1; i < 8; ++i) expected += "*****\r\n\r\n";
    EXPECT_EQ(ReadBytes(elsewhere + L"\\real.dat"), expected);  // the file the link names
    EXPECT_EQ(ReadBytes(program + L"\\Data.dat"), expected);
    EXPECT_EQ(ListFolder(program), L"Data.dat");  // no temporary file in either folder
    EXPECT_EQ(ListFolder(elsewhere), L"real.dat");
}

// The file's identity on its volume: a rename puts another file in its place.
std::optional<ULONGLONG> FileIdOf(const std::wstring& path) {
    const platform::UniqueFileHandle file(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                        nullptr, OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

// The link's own folder takes no new file, the folder of the file it names does: the new
// file is made beside that file and renamed over it, in one step as ever.
TEST(LauncherFileLinkedTest, ALinkInAFolderThatTakesNoNewFileIsReplacedBesideItsFile) {
    const char* folderVar = std::getenv("LAUNCHER_LINKED_FOLDER");
    if (!folderVar) GTEST_SKIP() << "skipped: no linked Data.dat was prepared";
    const std::wstring root(folderVar, folderVar + std::strlen(folderVar));
    const std::wstring locked = root + L"\\locked";
    if (!FileExists(locked + L"\\Data.dat")) GTEST_SKIP() << "skipped: this file system cannot lock a folder";
    const std::wstring real = root + L"\\beside\\locked.dat";
    const auto before = FileIdOf(real);
    ASSERT_TRUE(before.has_value());

    LauncherList list = Cleared();
    list[0] = {L"new", L"C:\\new.exe"};
    ASSERT_EQ(Win32LauncherStorage(locked).WriteLauncherFile(list, {}), std::nullopt);

    std::string expected = "new\r\nC:\\new.exe\r\n";
    for (int i = 1; i < 8; ++i) expected += "*****\r\n\r\n";
    EXPECT_EQ(ReadBytes(real), expected);
    EXPECT_NE(FileIdOf(real), before) << "written in place, not replaced in one step";
    EXPECT_EQ(ListFolder(locked), L"Data.dat");
}

// Only as root's immutable folders (readonly_folder_test.sh): Wine itself has no read-only
// folders, and root writes into any folder whatever its mode says. Both take no new file;
// in "file-writable" Data.dat itself may still be written, in "file-readonly" not.
std::wstring PreparedFolder(const wchar_t* name) {
    const char* root = std::getenv("LAUNCHER_READONLY_FOLDER");
    if (!root) return {};
    return std::wstring(root, root + std::strlen(root)) + L"\\" + name;
}

TEST(LauncherFileReadOnlyFolderTest, AWritableDataDatIsWrittenInPlace) {
    const std::wstring folder = PreparedFolder(L"file-writable");
    if (folder.empty()) GTEST_SKIP() << "skipped: no read-only folder was prepared";
    const std::wstring before = ListFolder(folder);

    LauncherList list = Cleared();
    list[0] = {L"new", L"C:\\new.exe"};
    ASSERT_EQ(Win32LauncherStorage(folder).WriteLauncherFile(list, {}), std::nullopt);
    std::string expected = "new\r\nC:\\new.exe\r\n";
    for (int i = 1; i < 8; ++i) expected += "*****\r\n\r\n";
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), expected);
    EXPECT_EQ(ListFolder(folder), before);

    // Shorter than what it replaces: nothing of the old bytes stays behind the new.
    ASSERT_EQ(Win32LauncherStorage(folder).WriteLauncherFile(Cleared(), {}), std::nullopt);
    std::string cleared;
    for (int i = 0; i < 8; ++i) cleared += "*****\r\n\r\n";
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), cleared);
}

TEST(LauncherFileReadOnlyFolderTest, AReadOnlyDataDatFailsWithTheReasonAndKeepsItsBytes) {
    const std::wstring folder = PreparedFolder(L"file-readonly");
    if (folder.empty()) GTEST_SKIP() << "skipped: no read-only folder was prepared";
    const std::string old = ReadBytes(folder + L"\\Data.dat");
    ASSERT_FALSE(old.empty());
    const std::wstring before = ListFolder(folder);

    EXPECT_EQ(Win32LauncherStorage(folder).WriteLauncherFile(Cleared(), {}),
              platform::SystemErrorText(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadBytes(folder + L"\\Data.dat"), old);
    EXPECT_EQ(ListFolder(folder), before);
}

}  // namespace
}  // namespace launcher
