// Program start under Wine: exactly the file at the path starts, or a failure is told.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/program_start.h"
#include "scratch_folder.h"

namespace platform {
namespace {

using launcher_tests::Exists;
using launcher_tests::FreshFolder;
using launcher_tests::ReadBytes;
using launcher_tests::TestProgramFolder;
using namespace std::chrono_literals;

const std::wstring kChild = TestProgramFolder() + L"\\start_marker_child.exe";

// Polls for the marker the child leaves; empty when none came within the timeout.
std::wstring WaitForMarker(const std::wstring& program, std::chrono::milliseconds timeout = 20s) {
    const std::wstring marker = program + L".ran";
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string bytes = ReadBytes(marker);
        if (!bytes.empty())
            return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
        std::this_thread::sleep_for(50ms);
    }
    return {};
}

std::wstring CopyChild(const std::wstring& to) {
    EXPECT_TRUE(::CopyFileW(kChild.c_str(), to.c_str(), FALSE)) << "copy to " << std::string(to.begin(), to.end());
    return to;
}

TEST(ProgramStartTest, AnExeStartsWithANormalWindowAndAQuotedCommandLine) {
    const std::wstring program = CopyChild(FreshFolder(L"exe") + L"\\child.exe");
    ASSERT_TRUE(StartProgramAt(program));
    EXPECT_EQ(WaitForMarker(program), L"\"" + program + L"\"\n" + std::to_wstring(SW_SHOWNORMAL));
}

TEST(ProgramStartTest, ABatchFileStarts) {
    const std::wstring folder = FreshFolder(L"bat dir");
    const std::wstring program = CopyChild(folder + L"\\child.exe");
    ASSERT_TRUE(launcher_tests::WriteBytes(folder + L"\\run it.bat",
                                           "@echo off\r\n\"%~dp0child.exe\"\r\n"));
    ASSERT_TRUE(StartProgramAt(folder + L"\\run it.bat"));
    EXPECT_FALSE(WaitForMarker(program).empty());
}

TEST(ProgramStartTest, APathWithSpacesStartsThatProgramAndNotTheDecoy) {
    FreshFolder(L"a");
    ::CreateDirectoryW(L"C:\\launcher-tests\\a\\My Dir", nullptr);
    const std::wstring decoy = CopyChild(L"C:\\launcher-tests\\a\\My.exe");
    const std::wstring program = CopyChild(L"C:\\launcher-tests\\a\\My Dir\\p.exe");

    ASSERT_TRUE(StartProgramAt(program));
    EXPECT_FALSE(WaitForMarker(program).empty());
    EXPECT_FALSE(Exists(decoy + L".ran"));
}

TEST(ProgramStartTest, WhatIsNotAProgramFailsToStart) {
    const std::wstring folder = FreshFolder(L"not programs");
    ASSERT_TRUE(launcher_tests::WriteBytes(folder + L"\\note.txt", "text"));
    for (const std::wstring& path : {folder + L"\\missing.exe", folder, folder + L"\\note.txt",
                                     std::wstring(L"   "), std::wstring(),
                                     // A quote would end the quoting early and name another file.
                                     CopyChild(folder + L"\\q.exe") + L"\" x"}) {
        EXPECT_FALSE(StartProgramAt(path)) << std::string(path.begin(), path.end());
    }
    EXPECT_FALSE(Exists(folder + L"\\q.exe.ran"));
}

}  // namespace
}  // namespace platform
