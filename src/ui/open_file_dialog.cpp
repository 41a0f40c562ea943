#include "ui/open_file_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/com_runtime.h"
#include "platform/file_paths.h"
#include "platform/library_export.h"
#include "platform/system_folder.h"
#include "platform/unique_handle.h"

namespace ui {

namespace {
using OpenFileNameEntry = BOOL(WINAPI*)(LPOPENFILENAMEW);

// The common dialog library, and the common controls and print spooler it brings along,
// cost every start several MB and tens of ms for a dialog that only the editors open: it
// is loaded at the first Open, from the system folder only, and kept.
OpenFileNameEntry GetOpenFileNameEntry() {
    static const platform::UniqueLibrary library(platform::LoadSystemLibrary(L"comdlg32.dll"));
    if (!library) return nullptr;
    return platform::ExportOf<OpenFileNameEntry>(library.get(), "GetOpenFileNameW");
}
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
    // Room for the longest path the system can hand back.
    std::vector<wchar_t> file(platform::kLongestPathChars, L'\0');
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

    (void)platform::EnsureComApartment();  // the Explorer-style dialog hosts shell views
    const OpenFileNameEntry getOpenFileName = GetOpenFileNameEntry();
    if (!getOpenFileName || !getOpenFileName(&ofn)) return std::nullopt;  // Cancel, or the dialog failed
    std::wstring chosen(file.data());
    lastFile = chosen;
    return chosen;
}

}  // namespace ui
