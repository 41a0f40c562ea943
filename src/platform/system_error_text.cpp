#include "platform/system_error_text.h"

#include <memory>

namespace platform {

namespace {

struct LocalFreeDeleter {
    void operator()(wchar_t* p) const noexcept { ::LocalFree(p); }
};

}  // namespace

std::wstring SystemErrorText(DWORD code) {
    wchar_t* raw = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&raw), 0, nullptr);
    const std::unique_ptr<wchar_t, LocalFreeDeleter> owned(raw);
    if (length == 0 || !raw) return L"(" + std::to_wstring(code) + L")";
    std::wstring text(raw, length);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    return text;
}

}  // namespace platform
