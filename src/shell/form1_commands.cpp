// The handlers of Form1's menu items whose commands belong to other subsystems.
#include "shell/form1.h"

#include <cstdint>

#include "commands/recycle_bin_commands.h"
#include "commands/screen_saver_commands.h"
#include "commands/screen_saver_marks.h"
#include "commands/windows_requests.h"

namespace shell {

namespace {
// Form1's handle as the system commands pass it on.
core::WindowRef SystemCommandsRef(HWND hwnd) {
    return static_cast<core::WindowRef>(reinterpret_cast<std::uintptr_t>(hwnd));
}
}  // namespace

void Form1::OnWinSaikidou() { commands::RestartWindows(system_); }
void Form1::OnWinSyuuryou() { commands::ShutDownWindows(system_); }
void Form1::OnSutannbai() { commands::StartScreenSaver(system_, SystemCommandsRef(hwnd_)); }
void Form1::OnRantya() { LoadLauncherMenu(); }
void Form1::OnRntyaHensyuu() {}
void Form1::OnAdress(std::int16_t) {}
void Form1::OnScrRun() { commands::StartScreenSaver(system_, SystemCommandsRef(hwnd_)); }
void Form1::OnScrOnOff() { RefreshScreenSaverChecks(); }
void Form1::OnScrOn() {
    if (const auto mark = commands::SwitchScreenSaver(prompts_, system_, true))
        commands::ShowScreenSaverMark(scrOnOff_, *mark);
}
void Form1::OnScrOff() {
    if (const auto mark = commands::SwitchScreenSaver(prompts_, system_, false))
        commands::ShowScreenSaverMark(scrOnOff_, *mark);
}
void Form1::OnGomiKara() { commands::EmptyRecycleBins(system_, SystemCommandsRef(hwnd_)); }
void Form1::OnGomiZyoutai() { commands::ReportRecycleBins(prompts_, system_); }
void Form1::OnSaikinnClere() { commands::ClearRecentDocuments(system_); }
void Form1::OnEditOkuru() {}
void Form1::OnHP() { commands::OpenHomePage(system_, SystemCommandsRef(hwnd_)); }

void Form1::LoadLauncherMenu() {}
void Form1::RefreshScreenSaverChecks() {
    commands::ShowScreenSaverMark(scrOnOff_, commands::CurrentScreenSaverMark(system_));
}

}  // namespace shell
