// Puts the screen-saver check mark on Form1's menu.
#pragma once

#include <windows.h>

#include "commands/screen_saver_commands.h"

namespace shell {

// Checks "オン" or "オフ" and clears the other; the menu is searched with its submenus.
void ShowScreenSaverMark(HMENU menu, commands::ScreenSaverMark mark);

}  // namespace shell
