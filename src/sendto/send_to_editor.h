// The one Send To editor of the process, as the tray menu's 「送る」メニューの編集 opens it.
#pragma once

#include <windows.h>

#include "core/prompts.h"
#include "sendto/form3.h"

namespace sendto {

// Shows the editor modeless and returns at once: loaded afresh when it is not open,
// brought to the front unchanged when it is. mainWindow gives the main window while it
// is loaded (the folder picker's owner), null after a quit.
void ShowSendToEditor(HINSTANCE instance, core::Prompts& prompts, Form3::MainWindow mainWindow);

}  // namespace sendto
