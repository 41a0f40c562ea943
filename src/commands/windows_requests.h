// "Winの再起動", "Winの終了" and the home page item: one request to Windows each, no
// question asked and no result shown. "最近使ったファイルの削除" is the system's own
// request, made by Form1.
#pragma once

#include "core/system.h"

namespace commands {

void RestartWindows(core::System& system);
void ShutDownWindows(core::System& system);
void OpenHomePage(core::System& system, core::WindowRef form1);

}  // namespace commands
