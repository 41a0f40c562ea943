// Popup menu windows (#32768) of a process, driven by keyboard from outside. The menu
// loop takes every keyboard message of its thread, so keys posted to a menu window act
// as if typed while the menu is open. Its items are read with the inspector
// (Pokomaru::ReadMenus); this is the part that needs no injection.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/menu_snapshot.h"
#include "support/polling.h"

namespace e2e {

// The visible popup menu windows of the process (one per open level).
std::vector<HWND> VisiblePopupMenusOf(DWORD pid);
// The first visible popup menu window of the process, polled for; nullptr on timeout.
HWND WaitForPopupMenu(DWORD pid, milliseconds timeout = kDefaultTimeout);
// True once no popup menu of the process is visible (polled until timeout).
bool WaitForNoPopupMenu(DWORD pid, milliseconds timeout = kDefaultTimeout);

// Posts one key press (WM_KEYDOWN) to the menu's thread.
void PressMenuKey(HWND menuWindow, UINT virtualKey);
// Posts Enter, which chooses the selected item.
void PressMenuEnter(HWND menuWindow);
// Escape until every popup menu of the process has closed; false if one stayed.
bool DismissPopupMenus(DWORD pid, milliseconds timeout = kDefaultTimeout);

// Chooses the item reached by captions from the top of the open tray menu, by keyboard:
// Down to each item (separators are skipped by the menu, so they are not counted), Right
// to open a submenu (which selects its first item), Enter on the last. The snapshot
// describes the open menu. False if the path names no item there.
bool ChooseMenuItem(HWND menuWindow, const MenuSnapshot& menus,
                    const std::vector<std::wstring>& captionPath);

}  // namespace e2e
