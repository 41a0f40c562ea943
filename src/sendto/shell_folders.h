// The shell's folder services the Send To editor uses: a special folder's path, the
// folder picker and the shortcut writer.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include <optional>
#include <string>

#include "sendto/send_to_shell.h"

namespace sendto {

// The whole file-system path of the item; nothing when it has none, or when the shell
// can give it only shortened.
std::optional<std::wstring> WholePathOf(PCIDLIST_ABSOLUTE item);

// The file-system path of a shell special folder (a CSIDL number); empty when the shell
// cannot resolve it, it has no file-system path or its path cannot be had whole.
std::wstring SpecialFolderPath(HWND owner, int csidl);

// The shell's folder picker titled "フォルダの選択", from the desktop down, confirming only
// file-system folders; modal to owner, which may be none.
FolderChoice BrowseForFolder(HWND owner);

// A standard shortcut file folder\linkName.lnk pointing at target with arguments. An
// existing entry of that name is replaced as a whole, never written through. False when
// it could not be written, or the shortcut would not keep the whole target.
bool WriteShortcut(const std::wstring& folder, const std::wstring& linkName,
                   const std::wstring& target, const std::wstring& arguments);

}  // namespace sendto
