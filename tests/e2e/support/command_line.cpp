#include "support/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include "support/owners.h"

namespace e2e {

std::wstring CommandLineValue(const std::wstring& name) {
    // The UTF-16 command line: the exe's path holds Japanese, which argv's ANSI form may lose.
    int count = 0;
    const UniqueArgv args(::CommandLineToArgvW(::GetCommandLineW(), &count));
    if (!args) return {};
    const std::wstring prefix = L"--" + name + L"=";
    std::wstring value;
    for (int i = 1; i < count; ++i) {
        const std::wstring arg = args.get()[i];
        if (arg.rfind(prefix, 0) == 0) value = arg.substr(prefix.size());
    }
    return value;
}

std::wstring ToWindowsPath(const std::wstring& path) {
    if (path.empty() || path[0] != L'/') return path;
    std::wstring out = L"Z:" + path;  // Wine maps drive Z: to the Unix root
    for (wchar_t& c : out)
        if (c == L'/') c = L'\\';
    return out;
}

std::wstring ProgramUnderTest() { return ToWindowsPath(CommandLineValue(L"program")); }

std::wstring InspectorDll() { return ToWindowsPath(CommandLineValue(L"inspector")); }

}  // namespace e2e
