// Data.dat as the editor's OK writes it: every line the text encoded anew, or the bytes
// it was read from where the user left it alone; refused, naming the row, when the file
// would not read back as this list.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "launcher/launcher_list.h"

namespace launcher {

// The bytes a read found for a slot's two lines, for the lines the user did not change:
// a file from another program may hold bytes that no encoding of their text gives back.
struct KeptLines {
    std::optional<std::string> name;
    std::optional<std::string> path;
    // The read had to cut the line: its bytes are not all of it.
    bool nameCut = false;
    bool pathCut = false;
    bool operator==(const KeptLines&) const = default;
};
using KeptFileLines = std::array<KeptLines, kSlotCount>;

// The system's ANSI code page, as the writer needs it.
class LauncherCodePage {
public:
    virtual ~LauncherCodePage() = default;
    // Nothing when a character has no exact form: a stand-in would store another text.
    virtual std::optional<std::string> Encode(std::wstring_view text) const = 0;
    // The exact form, or another form of the path that names the same file (the 8.3
    // one); nothing when neither exists.
    virtual std::optional<std::string> EncodePath(std::wstring_view path) const = 0;
};

// A character of the code page is one or two bytes: a text of this many UTF-16 units
// always fits one line of the file.
inline constexpr std::size_t kMaxTextChars = 16384;

enum class FileLine { Name, Path };
enum class SaveProblem {
    TooLong,
    LineBreak,
    Unstorable,
    CutOnReading,  // a line left alone that the read could take only in part
};

struct SaveRefusal {
    std::size_t slot = 0;
    FileLine line = FileLine::Name;
    SaveProblem problem = SaveProblem::Unstorable;
    std::optional<char32_t> character;  // the first one that cannot be stored, when known
    bool operator==(const SaveRefusal&) const = default;
};

// A name as it is stored: the variants that text from web pages and other programs
// often holds (em dash, wave dash, double vertical line, minus sign, cent, pound, not sign) become
// the code page's characters that look the same. Paths are never changed so: a changed
// path names another file.
std::wstring NameForFile(std::wstring_view name);

// Why a line would not come back as it is from a read, if it would not.
std::optional<SaveProblem> LineProblem(std::string_view bytes);

// The sixteen lines, or the first line, in slot order, that cannot be stored as it is.
std::variant<std::string, SaveRefusal> ComposeLauncherFile(const LauncherList& list,
                                                           const KeptFileLines& kept,
                                                           const LauncherCodePage& codePage);

// The reason shown under the save-failure text.
std::wstring SaveRefusalText(const SaveRefusal& refusal);

}  // namespace launcher
