#include "support/inspector_client.h"

#include <utility>
#include <vector>

#include "support/owners.h"

namespace e2e {

namespace {

// Memory in the other process, given back when we are done with it.
class RemoteText {
public:
    RemoteText(HANDLE process, const std::wstring& text) : process_(process) {
        const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
        address_ = ::VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (address_ && !::WriteProcessMemory(process, address_, text.c_str(), bytes, nullptr)) {
            ::VirtualFreeEx(process, address_, 0, MEM_RELEASE);
            address_ = nullptr;
        }
    }
    ~RemoteText() {
        if (address_) ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    RemoteText(const RemoteText&) = delete;
    RemoteText& operator=(const RemoteText&) = delete;
    void* address() const { return address_; }
    // A thread that is still running may yet read it: leave it to the process.
    void Abandon() { address_ = nullptr; }

private:
    HANDLE process_;
    void* address_ = nullptr;
};

// Runs routine(parameter) on a new thread of the process; its exit code once it ended.
std::optional<DWORD> RunRemote(HANDLE process, std::uintptr_t routine, void* parameter,
                               milliseconds timeout) {
    const UniqueKernelHandle thread(::CreateRemoteThread(
        process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(routine), parameter, 0, nullptr));
    if (!thread) return std::nullopt;
    if (::WaitForSingleObject(thread.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    if (!::GetExitCodeThread(thread.get(), &code)) return std::nullopt;
    return code;
}

}  // namespace

std::optional<Inspector> Inspector::LoadInto(HANDLE process, const std::wstring& dll,
                                             milliseconds timeout) {
    const auto loadLibrary = reinterpret_cast<std::uintptr_t>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW"));
    RemoteText path(process, dll);
    if (!loadLibrary || !path.address()) return std::nullopt;
    // On 32-bit Windows the thread's exit code is the whole module handle: its base.
    const std::optional<DWORD> base = RunRemote(process, loadLibrary, path.address(), timeout);
    if (!base) path.Abandon();
    if (!base || *base == 0) return std::nullopt;
    return Inspector(process, dll, *base);
}

std::optional<DWORD> Inspector::Call(const char* routine, const std::wstring& parameter,
                                     milliseconds timeout) const {
    // The routine sits at the same offset from the module's base in both processes.
    const UniqueLibrary local(::LoadLibraryW(dll_.c_str()));
    if (!local) return std::nullopt;
    const auto address = reinterpret_cast<std::uintptr_t>(::GetProcAddress(local.get(), routine));
    if (!address) return std::nullopt;
    const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(local.get());

    RemoteText text(process_, parameter);
    if (!text.address()) return std::nullopt;
    const std::optional<DWORD> code = RunRemote(process_, remoteBase_ + offset, text.address(), timeout);
    if (!code) text.Abandon();
    return code;
}

std::optional<std::wstring> Inspector::Run(const char* routine, const std::wstring& scratchFolder,
                                           milliseconds timeout) const {
    wchar_t file[MAX_PATH] = {};
    if (!::GetTempFileNameW(scratchFolder.c_str(), L"ins", 0, file)) return std::nullopt;
    std::optional<std::wstring> text;
    const std::optional<DWORD> code = Call(routine, file, timeout);
    if (code && *code == 0) text = ReadUtf16File(file);
    ::DeleteFileW(file);
    return text;
}

std::optional<std::wstring> ReadUtf16File(const std::wstring& path) {
    const UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::vector<char> bytes(::GetFileSize(file.get(), nullptr));
    DWORD read = 0;
    if (!bytes.empty() &&
        (!::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
         read != bytes.size()))
        return std::nullopt;
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

}  // namespace e2e
