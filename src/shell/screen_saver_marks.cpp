#include "shell/screen_saver_marks.h"

#include "form1_ids.h"

namespace shell {

void ShowScreenSaverMark(HMENU menu, commands::ScreenSaverMark mark) {
    const bool on = mark == commands::ScreenSaverMark::On;
    ::CheckMenuItem(menu, IDM_SCR_ON, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    ::CheckMenuItem(menu, IDM_SCR_OFF, MF_BYCOMMAND | (on ? MF_UNCHECKED : MF_CHECKED));
}

}  // namespace shell
