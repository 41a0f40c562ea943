// What the test program is handed on its command line by pokomaru_add_e2e_test.
#pragma once

#include <string>

namespace e2e {

// The built ぽこ丸.exe (--program=), as a Windows path.
std::wstring ProgramUnderTest();
// The inspector DLL (--inspector=), as a Windows path.
std::wstring InspectorDll();

// The value of --name=VALUE on this process's command line; empty if absent.
std::wstring CommandLineValue(const std::wstring& name);
// A path as Wine sees it: /a/b becomes Z:\a\b; a Windows path stays as it is.
std::wstring ToWindowsPath(const std::wstring& path);

}  // namespace e2e
