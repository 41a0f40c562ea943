// The handlers of Form1's menu items whose commands belong to other subsystems.
#include "shell/form1.h"

#include <cstdint>
#include <memory>
#include <string>

#include "commands/recycle_bin_commands.h"
#include "commands/screen_saver_commands.h"
#include "commands/screen_saver_marks.h"
#include "commands/windows_requests.h"
#include "form1_ids.h"
#include "launcher/launcher_menu.h"
#include "platform/window_ref_cast.h"

namespace shell {

void Form1::OnWinSaikidou() { commands::RestartWindows(system_); }
void Form1::OnWinSyuuryou() { commands::ShutDownWindows(system_); }
// "スタンバイ" starts the screen saver too and requests no power state.
void Form1::OnSutannbai() { system_.StartScreenSaver(platform::ToWindowRef(hwnd_)); }
void Form1::OnRantya() { LoadLauncherMenu(); }
void Form1::OnRntyaHensyuu() {
    if (!form2_) form2_ = std::make_unique<launcher::Form2>(prompts_, system_, launcherStorage_);
    form2_->Show(instance_);
}
void Form1::OnAdress(std::int16_t index) {
    launcher::StartLauncherEntry(prompts_, system_, platform::ToWindowRef(hwnd_), launcherMenu_, index);
}
void Form1::OnScrRun() { system_.StartScreenSaver(platform::ToWindowRef(hwnd_)); }
void Form1::OnScrOnOff() { RefreshScreenSaverChecks(); }
void Form1::OnScrOn() {
    if (const auto mark = commands::SwitchScreenSaver(prompts_, system_, true))
        commands::ShowScreenSaverMark(scrOnOff_, *mark);
}
void Form1::OnScrOff() {
    if (const auto mark = commands::SwitchScreenSaver(prompts_, system_, false))
        commands::ShowScreenSaverMark(scrOnOff_, *mark);
}
void Form1::OnGomiKara() { system_.EmptyRecycleBins(platform::ToWindowRef(hwnd_)); }
void Form1::OnGomiZyoutai() { commands::ReportRecycleBins(prompts_, system_); }
void Form1::OnSaikinnClere() { system_.ClearRecentDocuments(); }
void Form1::OnEditOkuru() {
    // The editor outlives this window: after a quit it asks again and finds no owner.
    if (!form3_) form3_ = std::make_unique<sendto::Form3>(prompts_, sendToShell_, [this] { return hwnd(); });
    form3_->Show(instance_);
}
void Form1::OnHP() { commands::OpenHomePage(system_, platform::ToWindowRef(hwnd_)); }

void Form1::LoadLauncherMenu() {
    launcher::LoadLauncherMenu(launcherStorage_, launcherMenu_);
    for (std::size_t i = 0; i < launcher::kSlotCount; ++i) {
        // Every right press reloads the list; items whose caption did not change are left
        // alone, which keeps the press-to-menu time close to that of a bare tray menu.
        if (shownCaptions_[i] == launcherMenu_.captions[i]) continue;
        launcher::MenuCaption caption = launcher::MenuCaptionOf(launcherMenu_.captions[i]);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        // The type too, so that an item turns back from a separator into text.
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.fType = caption.separator ? MFT_SEPARATOR : MFT_STRING;
        item.dwTypeData = caption.text.data();
        // By command: the items sit in the launcher submenu of the popup.
        if (::SetMenuItemInfoW(popup_, IDM_ADRESS_0 + static_cast<UINT>(i), FALSE, &item))
            shownCaptions_[i] = launcherMenu_.captions[i];
    }
}
void Form1::RefreshScreenSaverChecks() {
    commands::ShowScreenSaverMark(scrOnOff_, commands::CurrentScreenSaverMark(system_));
}

}  // namespace shell
