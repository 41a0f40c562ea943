// The launcher editor of a running ぽこ丸.exe, driven from outside like a user: its window,
// its rows of controls, and the Open dialog and input box its 変更 buttons open.
#pragma once

#include <windows.h>

#include <string>

#include "form2_ids.h"
#include "support/dialog_controls.h"
#include "support/pokomaru.h"

namespace e2e {

inline constexpr wchar_t kForm2Caption[] = L"ぽこ丸：ランチャーの編集";
inline constexpr int kForm2Rows = 8;

// The controls of one row (0 to 7): the name box and the 変更, 起動 and 初期化 buttons.
constexpr int NameBoxOf(int row) { return IDC_FORM2_RTEXT_0 + row; }
constexpr int ChangeButtonOf(int row) { return IDC_FORM2_EDITADD_0 + row; }
constexpr int RunButtonOf(int row) { return IDC_FORM2_RUNADD_0 + row; }
constexpr int ClearButtonOf(int row) { return IDC_FORM2_ADDFORMAT_0 + row; }
inline constexpr int kForm2OK = IDC_FORM2_COMMAND3;
inline constexpr int kForm2Cancel = IDC_FORM2_COMMAND1;

// Chooses ソフトの起動 › 登録してあるソフトの変更 from the tray menu and waits for the
// editor window; nullptr (and a test failure) if it did not come.
HWND OpenLauncherEditor(Pokomaru& app);

std::wstring RowName(HWND form2, int row);
void SetRowName(HWND form2, int row, const std::wstring& name);

// The file-name box of the Open dialog: a combo box in the explorer-style dialog, an edit
// box in the old one.
HWND FileNameBox(HWND open);
// The prompt and the answer box of the input box that asks for a program's name.
HWND InputBoxPrompt(HWND ask);
HWND InputBoxAnswer(HWND ask);

}  // namespace e2e
