#include "launcher/program_file.h"

#include "core/quoted_path.h"

namespace launcher {

std::optional<std::wstring> ProgramFileOf(std::wstring_view path) { return core::PathInQuotes(path); }

bool StartProgramOf(core::System& system, std::wstring_view path) {
    const std::optional<std::wstring> file = ProgramFileOf(path);
    return file && system.StartProgram(*file);
}

}  // namespace launcher
