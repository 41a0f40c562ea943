#include "support/scratch_folder.h"

#include <shellapi.h>

namespace e2e {

namespace {

void RemoveTree(const std::wstring& folder) {
    std::wstring from = folder;
    from.push_back(L'\0');  // the list of one path ends with a second NUL
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NO_UI;
    (void)::SHFileOperationW(&op);  // a folder that was not there is fine
}

}  // namespace

std::wstring FreshFolder(std::wstring_view name) {
    std::wstring folder = L"C:\\scratch";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring rest(name);
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t slash = rest.find(L'\\', start);
        folder += L'\\';
        folder += rest.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
        if (slash == std::wstring::npos) break;
        ::CreateDirectoryW(folder.c_str(), nullptr);
        start = slash + 1;
    }
    RemoveTree(folder);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::wstring PathOfLength(const std::wstring& under, std::size_t length, std::wstring_view ending) {
    constexpr std::size_t kLongestName = 200;
    std::wstring path = under;
    if (path.size() + 2 + ending.size() > length) return {};
    // The characters the last name would have before its ending, were it to come now.
    const auto left = [&] { return length - path.size() - 1 - ending.size(); };
    while (left() > kLongestName) {
        // One more folder, which leaves the last name a character at least.
        const std::size_t chars = left() - 2 < kLongestName ? left() - 2 : kLongestName;
        path += L'\\';
        path.append(chars, L'd');
        ::CreateDirectoryW(path.c_str(), nullptr);
    }
    const std::size_t chars = left();
    path += L'\\';
    path.append(chars, L'f');
    path += ending;
    return path;
}

}  // namespace e2e
