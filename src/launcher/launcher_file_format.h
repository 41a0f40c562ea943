// Data.dat: sixteen lines, name and path of slot 0 to 7 in turn, each line ended by
// CR LF, in the system's ANSI code page. Bytes in, bytes out: no conversion here.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/launcher_list.h"

namespace launcher {

inline constexpr std::wstring_view kLauncherFileName = L"Data.dat";

// One line is cut after this many bytes: a path the system could start is shorter.
inline constexpr std::size_t kMaxLineBytes = 32768;
// Eight pairs of the longest lines with their CR LF: the most a read ever looks at,
// so a huge or garbage file costs no more than this.
inline constexpr std::size_t kMaxLauncherFileBytes = 2 * kSlotCount * (kMaxLineBytes + 2);

struct FilePair {
    std::string name;
    std::string path;
    // The line was longer than kMaxLineBytes and holds only its first bytes: written back
    // so, it would lose its tail.
    bool nameCut = false;
    bool pathCut = false;
    bool operator==(const FilePair&) const = default;
};

// The pairs the bytes hold, at most eight, in slot order. A line ends at CR LF or at a
// lone CR; nothing is trimmed, but a line is cut after kMaxLineBytes (and marked so). A
// file that ends after a name line gives that name with an empty path. Lines after the sixteenth are never looked at.
std::vector<FilePair> ParseLauncherFile(std::string_view bytes);

// Reads a file for ParseLauncherFile: in growing pieces, and only until the sixteenth line
// has ended (or the file has, or kMaxLauncherFileBytes are in), so that a huge file costs a
// right press what its first lines take. read(buffer, size) fills at most size bytes and
// answers how many, 0 at the end or on an error. Parsing the result gives the same pairs as
// parsing the whole file.
std::string ReadLauncherBytes(const std::function<std::size_t(char*, std::size_t)>& read);

// The sixteen lines, each with its CR LF.
std::string FormatLauncherFile(const std::array<FilePair, kSlotCount>& pairs);

// The folder of the program file: the path up to its last backslash, which a drive
// root keeps ("C:\x.exe" gives "C:\").
std::wstring ProgramFolderOf(std::wstring_view programPath);

// folder + "\" + "Data.dat", without looking for a trailing backslash: at a drive root
// that is "C:\\Data.dat", which the file system takes as Data.dat in the root.
std::wstring LauncherFilePath(std::wstring_view folder);

}  // namespace launcher
