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

}  // namespace e2e
