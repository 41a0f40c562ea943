// The shell's folder services the Send To editor uses: a special folder's path, the
// folder picker and the shortcut writer.
#pragma once

#include <windows.h>

#include <string>

namespace sendto {

// The file-system path of a shell special folder (a CSIDL number); empty when the shell
// cannot resolve it or it has no file-system path.
std::wstring SpecialFolderPath(HWND owner, int csidl);

// The shell's folder picker titled "フォルダの選択", from the desktop down, confirming only
// file-system folders; modal to owner, which may be none. Empty on Cancel.
std::wstring BrowseForFolder(HWND owner);

// A standard shortcut file folder\linkName.lnk pointing at target with arguments; an
// existing file of that name is replaced. False when it could not be written.
bool WriteShortcut(const std::wstring& folder, const std::wstring& linkName,
                   const std::wstring& target, const std::wstring& arguments);

}  // namespace sendto
