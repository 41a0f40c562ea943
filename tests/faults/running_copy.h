// ぽこ丸.exe started from a folder the test prepared and keeps between runs (Data.dat,
// left-overs and all), where e2e::Pokomaru always starts from a fresh one. Reached by the
// messages the shell and the menu send, so that a test can repeat a step many times fast.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "support/process.h"

namespace faults {

class RunningCopy {
public:
    // Starts exe (the desktop must be up) and waits for its hidden Form1 and its icon;
    // nullptr, with a test failure saying what was missing, if they did not come.
    static std::unique_ptr<RunningCopy> Start(const std::wstring& exe);

    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;
    ~RunningCopy();  // takes its icon away and ends it if it still runs

    e2e::ChildProcess& process() { return process_; }
    DWORD pid() const { return process_.pid(); }
    HWND form1() const { return form1_; }

    // A menu item chosen, as the popup menu reports it to Form1 once it has closed.
    void Command(int id) const;
    // Ends the process at once, whatever it is doing; the shell forgets its icon.
    void Kill();

private:
    RunningCopy(e2e::ChildProcess process, HWND form1) : process_(std::move(process)), form1_(form1) {}
    e2e::ChildProcess process_;
    HWND form1_;
};

// The launcher editor opened by its menu item, or nullptr (and a failure) if none came.
HWND OpenLauncherEditor(const RunningCopy& app);
// A click posted to a control of a window: its handler may wait in a box of its own.
void Click(HWND window, int id);
void SetText(HWND window, int id, const std::wstring& text);
bool WaitUntilClosed(HWND window);

// Whole files and folder listings, read from the test's side.
std::string ReadBytes(const std::wstring& path);  // empty for a missing file
bool WriteBytes(const std::wstring& path, std::string_view bytes);
bool FileExists(const std::wstring& path);
// The names in the folder, "." and ".." left out, sorted, one per line.
std::wstring ListFolder(const std::wstring& folder);
// For the figures a test prints: the console takes UTF-8, not the C locale's bytes.
std::string Utf8(const std::wstring& text);

}  // namespace faults
