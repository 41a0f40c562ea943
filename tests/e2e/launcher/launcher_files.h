// Data.dat and the marker program of the launcher's end-to-end tests.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace launcher_e2e {

// An open file of the test's own, closed when it goes.
class FileHandle {
public:
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() {
        if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE h_;
};

bool WriteBytes(const std::wstring& path, std::string_view bytes);
// The bytes, then the file grown to size without writing: under Wine on Linux the rest
// is a hole that takes no room on the disk.
bool WriteBytesThenGrow(const std::wstring& path, std::string_view bytes, long long size);
std::string ReadBytes(const std::wstring& path);  // empty for a missing file

// Sixteen CR LF lines of the pairs given, "*****" and an empty path for the rest.
std::string DataDat(std::initializer_list<std::pair<std::string, std::string>> pairs);

// Copies the marker program (beside this test) to path; it leaves "<path>.ran" when run.
bool PlaceMarkerProgram(const std::wstring& path);
// Polls for the marker; false if the program did not run within the timeout.
bool MarkerProgramRan(const std::wstring& path);
// The current folder the marker program at path was started in; empty if it did not run.
std::wstring MarkerCurrentFolder(const std::wstring& path);

}  // namespace launcher_e2e
