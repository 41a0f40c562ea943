#include "commands/screen_saver_marks.h"

#include "form1_ids.h"

namespace commands {

void ShowScreenSaverMark(HMENU menu, ScreenSaverMark mark) {
    const bool on = mark == ScreenSaverMark::On;
    ::CheckMenuItem(menu, IDM_SCR_ON, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    ::CheckMenuItem(menu, IDM_SCR_OFF, MF_BYCOMMAND | (on ? MF_UNCHECKED : MF_CHECKED));
}

}  // namespace commands
