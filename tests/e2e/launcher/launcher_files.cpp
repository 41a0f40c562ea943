#include "launcher_files.h"

#include "support/polling.h"

namespace launcher_e2e {

namespace {


std::wstring TestFolder() {
    wchar_t path[MAX_PATH * 4] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::wstring self(path, length);
    return self.substr(0, self.rfind(L'\\'));
}

}  // namespace

bool WriteBytes(const std::wstring& path, std::string_view bytes) {
    const FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

bool WriteBytesThenGrow(const std::wstring& path, std::string_view bytes, long long size) {
    if (!WriteBytes(path, bytes)) return false;
    const FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER end{};
    end.QuadPart = size;
    return file && ::SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file.get());
}

std::string ReadBytes(const std::wstring& path) {
    const FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
    std::string bytes;
    if (!file) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
}

std::string DataDat(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    std::string bytes;
    std::size_t n = 0;
    for (const auto& [name, path] : pairs) {
        bytes += name + "\r\n" + path + "\r\n";
        ++n;
    }
    for (; n < 8; ++n) bytes += "*****\r\n\r\n";
    return bytes;
}

bool PlaceMarkerProgram(const std::wstring& path) {
    return ::CopyFileW((TestFolder() + L"\\launcher_e2e_marker.exe").c_str(), path.c_str(), FALSE) != FALSE;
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
    const std::size_t last = report.rfind(L'\n');
    return last == std::wstring::npos ? std::wstring() : report.substr(last + 1);
}

}  // namespace launcher_e2e
