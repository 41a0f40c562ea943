/*
 * Builds the bytes of a Data.dat, puts the marker program where a test wants it and waits for the
 * report it leaves. The program has to be placed before an entry is chosen; afterwards one
 * function polls for the report's presence, the other for its contents.
 */
#include "launcher_files.h"

#include "support/polling.h"

namespace launcher_e2e {

std::string DataDat(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    std::string bytes;
    std::size_t n = 0;
    for (const auto& [name, path] : pairs) {
        bytes += name + "\r\n" + path + "\r\n";
        ++n;
    }
    // With one pair given, n is 1 and seven fillers follow; with eight or more, none.
    for (; n < 8; ++n) bytes += "*****\r\n\r\n";
    return bytes;
}

bool PlaceMarkerProgram(const std::wstring& path) {
    return ::CopyFileW((e2e::ThisProgramFolder() + L"\\launcher_e2e_marker.exe").c_str(), path.c_str(), FALSE) != FALSE;
}

bool MarkerProgramRan(const std::wstring& path) {
    const std::wstring marker = path + L".ran";
    return e2e::WaitUntil([&] { return ::GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES; });
}

std::wstring MarkerCurrentFolder(const std::wstring& path) {
    std::string bytes;
    e2e::WaitUntil([&] {
        bytes = ReadBytes(path + L".ran");
        return !bytes.empty();
    });
    // Its report: the command line, the show state and the current folder, one a line.
    const std::wstring report(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    // The folder is what follows the last line feed, so a report ending in one gives an empty
    // result.
    const std::size_t last = report.rfind(L'\n');
    return last == std::wstring::npos ? std::wstring() : report.substr(last + 1);
}

}  // namespace launcher_e2e
