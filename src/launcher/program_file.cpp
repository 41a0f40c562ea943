#include "launcher/program_file.h"

namespace launcher {

std::optional<std::wstring> ProgramFileOf(std::wstring_view path) {
    // One pair of quotes around the whole path is how "copy as path" gives it.
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"')
        path = path.substr(1, path.size() - 2);
    // Any other quote would end the quoting of the command line early and name another
    // file; no file name holds one.
    if (path.find(L'"') != std::wstring_view::npos) return std::nullopt;
    return std::wstring(path);
}

bool StartProgramOf(core::System& system, std::wstring_view path) {
    const std::optional<std::wstring> file = ProgramFileOf(path);
    return file && system.StartProgram(*file);
}

}  // namespace launcher
