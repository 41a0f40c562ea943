// Stands in for the web browser in the home-page test: the prefix's handler of https and
// http addresses. Writes the command line it was given to C:\e2e\opened-address.txt
// (UTF-16) and ends.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const wchar_t* line = ::GetCommandLineW();
    ::CreateDirectoryW(L"C:\\e2e", nullptr);
    const HANDLE file = ::CreateFileW(L"C:\\e2e\\opened-address.tmp", GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const BOOL ok = ::WriteFile(file, line, static_cast<DWORD>(::lstrlenW(line) * sizeof(wchar_t)),
                                &written, nullptr);
    ::CloseHandle(file);
    // Whole or not at all: the test waits for the final name.
    return ok && ::MoveFileExW(L"C:\\e2e\\opened-address.tmp", L"C:\\e2e\\opened-address.txt",
                               MOVEFILE_REPLACE_EXISTING)
               ? 0
               : 1;
}
