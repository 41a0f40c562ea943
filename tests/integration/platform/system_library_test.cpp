// The libraries the program loads when first needed (the Open dialog's, the COM runtime)
// come from the system folder, never from beside the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system_folder.h"
#include "platform/unique_handle.h"

namespace platform {
namespace {

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH * 4] = {};
    return std::wstring(path, ::GetModuleFileNameW(module, path, MAX_PATH * 4));
}

TEST(SystemLibraryTest, TheDialogsLibrariesComeFromTheSystemFolder) {
    const std::wstring system = SystemFolder();
    ASSERT_FALSE(system.empty());
    for (const wchar_t* name : {L"comdlg32.dll", L"ole32.dll"}) {
        const UniqueLibrary library(LoadSystemLibrary(name));
        ASSERT_TRUE(library) << "error " << ::GetLastError();
        EXPECT_EQ(_wcsicmp(ModulePath(library.get()).c_str(), (system + L"\\" + name).c_str()), 0)
            << std::string(system.begin(), system.end());
    }
}

TEST(SystemLibraryTest, ALibraryBesideTheProgramIsNotTaken) {
    // A real library under a name only this test's folder holds: the program's folder is
    // the first place an ordinary search looks.
    const std::wstring self = ModulePath(nullptr);
    const std::wstring beside = self.substr(0, self.rfind(L'\\')) + L"\\beside-the-program.dll";
    ASSERT_TRUE(::CopyFileW((SystemFolder() + L"\\version.dll").c_str(), beside.c_str(), FALSE));
    {
        const UniqueLibrary found(::LoadLibraryW(L"beside-the-program.dll"));
        ASSERT_TRUE(found) << "the copy is not a loadable library";
    }
    EXPECT_FALSE(UniqueLibrary(LoadSystemLibrary(L"beside-the-program.dll")));
    ::DeleteFileW(beside.c_str());
}

}  // namespace
}  // namespace platform
