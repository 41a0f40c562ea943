// The icon the shell shows for a file, for the files of this computer only.
#pragma once

#include <string>
#include <string_view>

#include "platform/unique_handle.h"

namespace platform {

// A UNC path (\\server\share\..., and every other path that starts with two backslashes)
// or one on a drive mapped to a share: told from the text and the drive's mapping alone,
// without touching the file, whose share may be offline and keep a caller waiting.
bool IsNetworkPath(std::wstring_view path);

// The shell's small icon for the file (at the system image list's size); nothing if the
// shell has none or COM cannot be had. The first call in a process builds the system
// image list: about 150 ms and 5 MB under Wine.
UniqueIcon ShellSmallIconOf(const std::wstring& file);

// The small icon Explorer shows for the file, at size x size pixels, as
// PremultipliedBitmapOf draws it. A file whose icon is its own first icon group (.exe,
// .scr, .cpl) or that is an icon (.ico) is read straight from the file, choosing the image
// the shell would choose; every other file (a document, a shortcut, a batch file, a
// program without icons) goes to the shell. With critical-error boxes off. Nothing if
// neither gives one.
UniqueBitmap SmallIconBitmapOf(const std::wstring& file, int size);

}  // namespace platform
