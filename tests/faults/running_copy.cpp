#include "running_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "form1_ids.h"
#include "support/owners.h"
#include "support/pokomaru.h"
#include "support/polling.h"
#include "support/process_windows.h"
#include "support/tray_icon_probe.h"

namespace faults {

std::unique_ptr<RunningCopy> RunningCopy::Start(const std::wstring& exe) {
    std::optional<e2e::ChildProcess> process = e2e::ChildProcess::Start(exe);
    if (!process) {
        ADD_FAILURE() << "CreateProcessW failed with error " << ::GetLastError();
        return nullptr;
    }
    const HWND form1 = e2e::WaitForWindow(process->pid(), core::kMainWindowClass, e2e::kForm1Caption);
    if (!form1) {
        ADD_FAILURE() << "no Form1 appeared";
        return nullptr;
    }
    std::unique_ptr<RunningCopy> app(new RunningCopy(std::move(*process), form1));
    if (!e2e::WaitUntil([&] { return e2e::IconIsPresent(form1); })) {
        ADD_FAILURE() << "the notification icon was not registered";
        return nullptr;
    }
    return app;
}

RunningCopy::~RunningCopy() { Kill(); }

void RunningCopy::Command(int id) const { ::PostMessageW(form1_, WM_COMMAND, static_cast<WPARAM>(id), 0); }

void RunningCopy::Kill() {
    process_.Kill();
    // A dead owner's icon would stay in the tray and push the next copy's along.
    e2e::RemoveIconFromOutside(form1_);
}

HWND OpenLauncherEditor(const RunningCopy& app) {
    app.Command(IDM_RNTYA_HENSYUU);
    const HWND editor = e2e::WaitForWindow(app.pid(), L"#32770", L"ぽこ丸：ランチャーの編集");
    if (!editor) ADD_FAILURE() << "the launcher editor did not open";
    return editor;
}

void Click(HWND window, int id) { ::PostMessageW(::GetDlgItem(window, id), BM_CLICK, 0, 0); }

void SetText(HWND window, int id, const std::wstring& text) {
    ::SendMessageW(::GetDlgItem(window, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool WaitUntilClosed(HWND window) {
    return e2e::WaitUntil([&] { return !::IsWindow(window); });
}

std::string ReadBytes(const std::wstring& path) {
    const e2e::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                   nullptr, OPEN_EXISTING, 0, nullptr));
    std::string bytes;
    if (!file) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
}

bool WriteBytes(const std::wstring& path, std::string_view bytes) {
    const e2e::UniqueFileHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

bool FileExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring ListFolder(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const e2e::UniqueFind search(::FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (search) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(name);
        } while (::FindNextFileW(search.get(), &found));
    }
    std::sort(names.begin(), names.end());
    std::wstring listing;
    for (const std::wstring& name : names) listing += name + L"\n";
    return listing;
}

std::string Utf8(const std::wstring& text) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                            nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr,
                          nullptr);
    return utf8;
}

}  // namespace faults
