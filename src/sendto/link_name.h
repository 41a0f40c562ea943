// What may be written into, or deleted from, the Send To folder: names checked on their
// UTF-16 form, before any conversion could turn a yen sign into a backslash.
#pragma once

#include <string_view>

namespace sendto {

// A name that names one entry of a folder and nothing else: no separator, drive colon,
// wildcard, quote, angle bracket, pipe or control character; no trailing dot or blank;
// not "." or ".."; not a device name (CON, NUL, COM1, ...), also not with an extension.
bool IsPlainFileName(std::wstring_view name);

// A link name the user typed for a new shortcut in folder: a plain file name whose
// file name, name + ".lnk", fits the file system (255 UTF-16 units) and whose file,
// folder + "\" + name + ".lnk", stays within the path limit.
bool IsAcceptableLinkName(std::wstring_view folder, std::wstring_view name);

}  // namespace sendto
