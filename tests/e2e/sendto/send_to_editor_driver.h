// The Send To editor of a running ぽこ丸.exe, driven from outside like a user: its window,
// its list, its boxes and buttons, the dialogs it opens, and the prefix's Send To folder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/files.h"  // FileExists, for the tests that use the driver
#include "support/pokomaru.h"
#include "form3_ids.h"
#include "support/dialog_controls.h"
#include "support/polling.h"

namespace e2e {

inline constexpr wchar_t kForm3Caption[] = L"送るに追加するソフト";

// The prefix's Send To folder, as the shell resolves it for the test itself.
std::wstring SendToFolder();
// Makes a file of that name in the folder holding a bare shortcut header: an empty
// shortcut, which the editor lists and may delete.
bool MakeFile(const std::wstring& folder, const std::wstring& name);
// Empties the Send To folder of its files, so each test starts from what it puts there.
void EmptyFolder(const std::wstring& folder);
// The target of a shortcut file, read through the system's shortcut object; empty if
// it is no shortcut.
std::wstring ShortcutTarget(const std::wstring& file);
// The folder a shortcut starts its target in; empty if none or no shortcut.
std::wstring ShortcutWorkingFolder(const std::wstring& file);

// Chooses 「送る」メニューの編集 from the tray menu and waits for the editor window.
HWND OpenSendToEditor(Pokomaru& app);

// The names the editor's list shows, top to bottom.
std::vector<std::wstring> ListedNames(HWND form3);
bool SelectListed(HWND form3, const std::wstring& name);
// The shell's folder picker of the process: a dialog other than `except` that shows the
// text "フォルダの選択" above its tree (its caption is the shell's own); nullptr on timeout.
HWND WaitForFolderPicker(DWORD pid, HWND except, milliseconds timeout = kDefaultTimeout);
// Types the answer into the input box and presses OK (or Cancel when cancel is set).
bool AnswerInputBox(HWND box, const std::wstring& answer, bool cancel = false);

}  // namespace e2e
