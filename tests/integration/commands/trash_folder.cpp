#include "trash_folder.h"

#include <windows.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace commands_test {

namespace {
struct FileCloser {
    void operator()(HANDLE file) const {
        if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
    }
};
}  // namespace

std::optional<TrashFolder> TrashFolder::FromEnvironment() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"XDG_DATA_HOME", buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || buffer[0] != L'/') return std::nullopt;
    // Wine maps the whole unix tree to drive Z:.
    std::wstring windows = L"Z:";
    for (const wchar_t* p = buffer; *p; ++p) windows.push_back(*p == L'/' ? L'\\' : *p);
    return TrashFolder(std::filesystem::path(windows) / L"Trash");
}

void TrashFolder::MakeEmpty() const {
    std::filesystem::create_directories(root_ / L"files");
    std::filesystem::create_directories(root_ / L"info");
}

void TrashFolder::Add(const std::wstring& name, std::uintmax_t bytes) const {
    MakeEmpty();
    {
        std::ofstream file(root_ / L"files" / name, std::ios::binary);
        const std::string content(static_cast<std::size_t>(bytes), 'x');
        file << content;
        if (!file) throw std::runtime_error("cannot write a file into the trash");
    }
    AddRecord(name);
}

void TrashFolder::AddSparse(const std::wstring& name, std::uintmax_t bytes) const {
    MakeEmpty();
    const std::wstring path = (root_ / L"files" / name).wstring();
    const std::unique_ptr<void, FileCloser> file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make a file in the trash");
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(bytes);
    // Growing without writing leaves a hole (under Wine on Linux, an ftruncate).
    if (!::SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.get())) throw std::runtime_error("cannot grow a file in the trash");
    AddRecord(name);
}

void TrashFolder::AddRecord(const std::wstring& name) const {
    std::ofstream info(root_ / L"info" / (name + L".trashinfo"), std::ios::binary);
    info << "[Trash Info]\n"
         << "Path=/tmp/" << std::filesystem::path(name).string() << "\n"
         << "DeletionDate=2026-01-02T03:04:05\n";
    if (!info) throw std::runtime_error("cannot write a trash record");
}

void TrashFolder::Remove() const {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::uintmax_t TrashFolder::FileCount() const {
    std::uintmax_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / L"files", error)) {
        (void)entry;
        ++count;
    }
    return count;
}

}  // namespace commands_test
