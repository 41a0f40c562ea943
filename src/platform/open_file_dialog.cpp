#include "platform/open_file_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Room for the longest path the system can hand back.
constexpr std::size_t kFileBufferChars = 32768;
}  // namespace

std::wstring OpenDialogFilter(std::wstring_view filter) {
    std::wstring result(filter);
    std::replace(result.begin(), result.end(), L'|', L'\0');
    result.push_back(L'\0');
    result.push_back(L'\0');  // the list ends with an empty part
    return result;
}

std::optional<std::wstring> ShowOpenFileDialog(HWND owner, std::wstring_view filter,
                                               std::wstring& lastFile) {
    const std::wstring filterZ = OpenDialogFilter(filter);
    std::vector<wchar_t> file(kFileBufferChars, L'\0');
    std::copy_n(lastFile.begin(), std::min(lastFile.size(), file.size() - 1), file.begin());

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filterZ.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    // The program folder stays the current folder; what is opened here is not a
    // document the user worked on, so it stays off the recent list; the file need
    // not exist (the editor reports a failed start later).
    ofn.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT | OFN_HIDEREADONLY;

    if (!::GetOpenFileNameW(&ofn)) return std::nullopt;  // Cancel, or the dialog failed
    std::wstring chosen(file.data());
    lastFile = chosen;
    return chosen;
}

}  // namespace platform
