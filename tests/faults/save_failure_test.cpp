// The launcher editor's OK when Data.dat cannot be written: the folder and the file in it
// read-only, the file held open by another program without sharing, the file itself
// read-only, the disk full. Each time the user
// is told in the save-failure box, the editor keeps everything typed into it, and
// Data.dat keeps its old bytes, with nothing left beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "launcher_editor_driver.h"
#include "running_copy.h"
#include "support/command_line.h"
#include "support/desktop.h"
#include "support/message_box.h"
#include "support/owners.h"
#include "support/pokomaru.h"
#include "support/process_windows.h"
#include "support/program_folder.h"

namespace faults {
namespace {

const std::string kOldData =
    "old\r\nC:\\old.exe\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n\r\n";

struct Obstacle {
    const char* name;
    const char* folderVariable;  // prepared outside Wine (hostile_folders.sh); null: made here
    bool holdDataDat;            // another program has it open, sharing nothing
    bool readOnlyDataDat = false;
    DWORD reason = 0;            // the system's error the box must give; 0: any
    const wchar_t* text = nullptr;  // or the program's own reason it must give
};

// The system's text for an error, as the box shows it after the first line.
std::wstring ErrorText(DWORD code) {
    wchar_t text[512] = {};
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                    text, 511, nullptr);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    return std::wstring(text, length);
}

std::wstring FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::wstring(value, value + std::strlen(value)) : std::wstring{};
}

// Writable by both sides, for the inspector's answers: the program's folder may not be.
std::wstring Scratch() {
    const std::wstring folder = L"C:\\e2e\\scratch";
    ::CreateDirectoryW(L"C:\\e2e", nullptr);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// The whole file through a handle of ours (the holder shares nothing, not even with us).
std::string ReadThrough(HANDLE file) {
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
}

class SaveFailure : public ::testing::TestWithParam<Obstacle> {};

TEST_P(SaveFailure, ShowsTheBoxKeepsTheEditorAndTheOldBytes) {
    const Obstacle& obstacle = GetParam();
    ASSERT_TRUE(e2e::StartDesktop());
    std::wstring folder;
    if (obstacle.folderVariable) {
        folder = FromEnvironment(obstacle.folderVariable);
        if (folder.empty()) GTEST_SKIP() << "skipped: this machine could not prepare the folder (" << obstacle.name << ")";
    } else {
        const std::wstring exe = e2e::CopyProgramToFreshFolder(e2e::ProgramUnderTest(), L"SaveFailure");
        ASSERT_FALSE(exe.empty());
        folder = e2e::FolderOf(exe);
        ASSERT_TRUE(WriteBytes(folder + L"\\Data.dat", kOldData));
        if (obstacle.readOnlyDataDat) {
            ASSERT_TRUE(::SetFileAttributesW((folder + L"\\Data.dat").c_str(), FILE_ATTRIBUTE_READONLY));
        }
    }
    const std::wstring dataDat = folder + L"\\Data.dat";
    ASSERT_EQ(ReadBytes(dataDat), kOldData);
    const std::wstring before = ListFolder(folder);

    auto app = RunningCopy::Start(folder + L"\\ぽこ丸.exe");
    ASSERT_TRUE(app);
    const HWND editor = OpenLauncherEditor(*app);
    ASSERT_TRUE(editor);
    ASSERT_EQ(e2e::RowName(editor, 0), L"old");  // read from Data.dat
    // Edits the user would not want to lose: a new name, a cleared slot.
    e2e::SetRowName(editor, 0, L"新しい名前");
    ClickButton(editor, e2e::ClearButtonOf(0));
    e2e::SetRowName(editor, 1, L"打ち込んだ名前");
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::RowName(editor, 0) == L"*****"; }));
    e2e::SetRowName(editor, 0, L"新しい名前");

    std::optional<e2e::UniqueFileHandle> holder;
    if (obstacle.holdDataDat) {
        holder.emplace(::CreateFileW(dataDat.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(*holder);
        ASSERT_TRUE(ReadBytes(dataDat).empty()) << "the file is still shared";
    }
    // Twice: a failure must not leave anything that changes the next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ClickButton(editor, e2e::kForm2OK);
        const HWND box = e2e::WaitForWindow(app->pid(), L"#32770", L"エラー");
        ASSERT_TRUE(box) << "no save-failure box (" << obstacle.name << ", attempt " << attempt << ")";
        const auto facts = e2e::ReadMessageBoxWithIcon(app->process(), box, Scratch());
        ASSERT_TRUE(facts);
        const std::wstring first = L"登録内容を保存できませんでした。\r\n";
        EXPECT_EQ(facts->text.substr(0, first.size()), first);
        EXPECT_GT(facts->text.size(), first.size()) << "the system's reason is missing";
        if (obstacle.reason != 0) {
            EXPECT_EQ(facts->text, first + ErrorText(obstacle.reason));
        }
        if (obstacle.text) {
            EXPECT_EQ(facts->text, first + obstacle.text);
        }
        EXPECT_EQ(facts->icon, L"error");
        if (attempt == 0) std::printf("%s: %s\n", obstacle.name, Utf8(facts->text).c_str());
        ASSERT_TRUE(e2e::PressOk(box));
        ASSERT_TRUE(e2e::WaitUntil([&] { return !::IsWindow(box); }));

        EXPECT_TRUE(::IsWindow(editor)) << "the editor closed after a failed save";
        EXPECT_EQ(e2e::RowName(editor, 0), L"新しい名前");
        EXPECT_EQ(e2e::RowName(editor, 1), L"打ち込んだ名前");
        EXPECT_EQ(holder ? ReadThrough(holder->get()) : ReadBytes(dataDat), kOldData);
        EXPECT_EQ(ListFolder(folder), before) << "a failed save left something behind";
    }
    holder.reset();
    EXPECT_EQ(ReadBytes(dataDat), kOldData);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveFailure,
                         ::testing::Values(Obstacle{"Data.dat held open", nullptr, true, false, 0,
                                                    L"ほかのプログラムが Data.dat を開いています。"
                                                    L"そのプログラムを閉じてから、もう一度 OK を押してください。"},
                                           Obstacle{"Data.dat read-only", nullptr, false, true, ERROR_ACCESS_DENIED},
                                           Obstacle{"read-only folder", "FAULTS_READONLY_FOLDER", false},
                                           Obstacle{"full disk", "FAULTS_FULL_FOLDER", false}),
                         [](const ::testing::TestParamInfo<Obstacle>& info) {
                             return info.param.holdDataDat                ? std::string("DataDatHeldOpen")
                                    : info.param.readOnlyDataDat          ? std::string("DataDatReadOnly")
                                    : info.param.folderVariable[7] == 'R' ? std::string("ReadOnlyFolder")
                                                                          : std::string("FullDisk");
                         });

}  // namespace
}  // namespace faults
