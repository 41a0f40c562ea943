// Data.dat as any program, editor or damaged disk could leave it. The reader must give at
// most eight pairs, the same pairs as a line splitter written here from the format's rules,
// touch no byte beyond the lines it needs, and its output must survive a write and a
// read unchanged. Then the same input as an editor's list, some lines kept as read and the
// others turned into text: whatever the save accepts must read back as that list, and
// whatever it refuses must be a line that would not.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "launcher/launcher_file_format.h"
#include "launcher/launcher_file_writer.h"

namespace {

using launcher::FilePair;
using launcher::kMaxLauncherFileBytes;
using launcher::kMaxLineBytes;
using launcher::kSlotCount;

constexpr std::size_t kLineCount = 2 * kSlotCount;

// What the format says about the bytes, worked out one byte at a time.
struct Reference {
    std::vector<std::string_view> lines;  // the first sixteen lines, terminators off
    std::size_t needed = 0;               // how many bytes a reader must look at to know them
    bool allCrLf = true;                  // every line taken ended in CR LF
    bool lastEnded = false;               // the last line taken has its terminator
    bool atLimit = false;                 // the input reaches the reader's bound
};

Reference Split(std::string_view bytes) {
    // The reader never looks past its bound; what lies beyond does not exist for it.
    bytes = bytes.substr(0, kMaxLauncherFileBytes);
    Reference ref;
    ref.atLimit = bytes.size() >= kMaxLauncherFileBytes;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size() && ref.lines.size() < kLineCount) {
        if (bytes[i] != '\r') {
            ++i;
            continue;
        }
        ref.lines.push_back(bytes.substr(start, i - start));
        ref.lastEnded = true;
        ++i;
        if (i < bytes.size() && bytes[i] == '\n') {
            ++i;
            ref.needed = i;
        } else {
            ref.allCrLf = false;
            // Knowing that the CR stands alone takes one look at the byte after it, which
            // at the end of the input is a byte of whatever follows.
            ref.needed = i + 1;
        }
        start = i;
    }
    if (ref.lines.size() < kLineCount && start < bytes.size()) {
        ref.lines.push_back(bytes.substr(start));  // a last line without its terminator
        ref.allCrLf = false;
        ref.lastEnded = false;
        ref.needed = bytes.size();
    }
    return ref;
}

std::string Cut(std::string_view line) { return std::string(line.substr(0, kMaxLineBytes)); }

// Whether line i (past the last one: the missing path) is all there is of it: not longer
// than a line, and not running into the bound, behind which it may go on.
bool IsCut(const Reference& ref, std::size_t i) {
    if (i >= ref.lines.size()) return ref.atLimit;
    const bool last = i + 1 == ref.lines.size() && !ref.lastEnded;
    return ref.lines[i].size() > kMaxLineBytes || (last && ref.atLimit);
}

std::vector<FilePair> ExpectedPairs(const Reference& ref) {
    std::vector<FilePair> pairs;
    for (std::size_t i = 0; i < ref.lines.size(); i += 2)
        pairs.push_back({Cut(ref.lines[i]), i + 1 < ref.lines.size() ? Cut(ref.lines[i + 1]) : "", IsCut(ref, i),
                         IsCut(ref, i + 1)});
    return pairs;
}

// The pair as written from the slot: whole, whatever the read had to cut.
FilePair Written(FilePair pair) {
    pair.nameCut = pair.pathCut = false;
    return pair;
}

// The slots as the editor holds them after a read: unread slots keep "*****" and no path.
std::array<FilePair, kSlotCount> Slots(const std::vector<FilePair>& pairs) {
    std::array<FilePair, kSlotCount> slots;
    slots.fill({"*****", ""});
    std::copy(pairs.begin(), pairs.end(), slots.begin());
    return slots;
}

// Room for the longest file the reader would look at, and as much again behind it.
constexpr std::size_t kBufferSize = 2 * kMaxLauncherFileBytes;
std::vector<char>& Buffer() {
    static std::vector<char> buffer(kBufferSize, 'g');
    return buffer;
}

// A small code page of the same shape as the real one: ASCII in one byte, three blocks of
// characters in two, whose second byte may be anything, a CR included; the rest has no
// form. Its decoding undoes its encoding.
class ToyCodePage final : public launcher::LauncherCodePage {
public:
    std::optional<std::string> Encode(std::wstring_view text) const override {
        std::string bytes;
        for (wchar_t c : text) {
            if (c < 0x80) {
                bytes += static_cast<char>(c);
                continue;
            }
            const int lead = Lead(c);
            if (lead < 0) return std::nullopt;
            bytes += static_cast<char>(lead);
            bytes += static_cast<char>(c & 0xFF);
        }
        return bytes;
    }
    std::optional<std::string> EncodePath(std::wstring_view path) const override { return Encode(path); }

    static std::wstring Decode(std::string_view bytes) {
        std::wstring text;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b < 0x80 || i + 1 == bytes.size()) {
                text += static_cast<wchar_t>(b);
                continue;
            }
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            text += static_cast<wchar_t>((Block(b) << 8) | trail);
        }
        return text;
    }

private:
    // Leads 0x81-0x90 for U+3000-U+3FFF, 0xE0 for U+FFxx, 0xE1 for U+22xx.
    static int Lead(wchar_t c) {
        if (c >= 0x3000 && c < 0x4000) return 0x81 + ((c - 0x3000) >> 8);
        if (c > 0xFFFF) return -1;
        if ((c & 0xFF00) == 0xFF00) return 0xE0;
        if ((c & 0xFF00) == 0x2200) return 0xE1;
        return -1;
    }
    static unsigned Block(unsigned lead) {
        if (lead == 0xE0) return 0xFF;
        if (lead == 0xE1) return 0x22;
        return 0x30 + (lead - 0x81);
    }
};

// A line of the input as text typed into the editor: bytes below 0x80 stand for
// themselves (0x0B for a CR, which a read line never holds), 0x80-0x8F with the next byte
// for a character of two bytes, a few for the name variants and characters without a form.
std::wstring Typed(std::string_view bytes) {
    static constexpr wchar_t kSpecial[] = {L'\x2014', L'\x301C', L'\x2016', L'\x2212', L'\x00A2', L'\x00A3',
                                           L'\x00AC', L'\xD800', L'\x20AC', L'\xFF5E'};
    std::wstring text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x0B) text += L'\r';
        else if (b < 0x80) text += static_cast<wchar_t>(b);
        else if (b < 0x90)
            text += i + 1 < bytes.size()
                        ? static_cast<wchar_t>(0x3000 + ((b - 0x80) << 8) + static_cast<unsigned char>(bytes[++i]))
                        : L'\x3000';
        else if (b < 0x90 + std::size(kSpecial)) text += kSpecial[b - 0x90];
        else text += static_cast<wchar_t>(0xFF00 + b);
    }
    return text;
}

// The editor's list made from the slots read: a line whose first byte is odd is kept as
// read, any other is typed anew.
struct EditorList {
    launcher::LauncherList list;
    launcher::KeptFileLines kept;
};

EditorList FromSlots(const std::array<FilePair, kSlotCount>& slots) {
    EditorList edited;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const auto keep = [](const std::string& line) { return !line.empty() && (line[0] & 1); };
        edited.list[i] = {Typed(slots[i].name), Typed(slots[i].path)};
        if (keep(slots[i].name)) {
            edited.kept[i].name = slots[i].name;
            edited.kept[i].nameCut = slots[i].nameCut;
        }
        if (keep(slots[i].path)) {
            edited.kept[i].path = slots[i].path;
            edited.kept[i].pathCut = slots[i].pathCut;
        }
    }
    return edited;
}

// The save's oracle: accepted lists read back, each line as its kept bytes or as its
// text (a name with its variants stored); a refusal names the first line that cannot be
// stored, with a reason that holds.
void CheckSave(const EditorList& edited) {
    const ToyCodePage codePage;
    const auto composed = launcher::ComposeLauncherFile(edited.list, edited.kept, codePage);
    struct Line {
        std::wstring text;
        const std::optional<std::string>* kept;
        bool cut;
        launcher::FileLine which;
    };
    std::vector<Line> lines;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        lines.push_back({launcher::NameForFile(edited.list[i].name), &edited.kept[i].name, edited.kept[i].nameCut,
                         launcher::FileLine::Name});
        lines.push_back({edited.list[i].path, &edited.kept[i].path, edited.kept[i].pathCut, launcher::FileLine::Path});
    }

    if (const auto* bytes = std::get_if<std::string>(&composed)) {
        const std::vector<FilePair> reread = launcher::ParseLauncherFile(*bytes);
        FUZZ_CHECK(reread.size() == kSlotCount);
        FUZZ_CHECK(launcher::FormatLauncherFile(Slots(reread)) == *bytes);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const FilePair& pair = reread[n / 2];
            const std::string& got = n % 2 == 0 ? pair.name : pair.path;
            if (*lines[n].kept) FUZZ_CHECK(got == **lines[n].kept);
            else FUZZ_CHECK(ToyCodePage::Decode(got) == lines[n].text);
        }
        return;
    }

    const auto& refusal = std::get<launcher::SaveRefusal>(composed);
    const std::size_t at = 2 * refusal.slot + (refusal.line == launcher::FileLine::Path ? 1 : 0);
    FUZZ_CHECK(at < lines.size());
    for (std::size_t n = 0; n <= at; ++n) {
        const std::optional<std::string> encoded = *lines[n].kept ? **lines[n].kept : codePage.Encode(lines[n].text);
        const bool keptCut = *lines[n].kept && lines[n].cut;
        const bool storable = encoded && !keptCut && !launcher::LineProblem(*encoded);
        if (n < at) {
            FUZZ_CHECK(storable);
            continue;
        }
        FUZZ_CHECK(!storable);
        if (keptCut) {
            FUZZ_CHECK(refusal.problem == launcher::SaveProblem::CutOnReading);
        } else if (!encoded) {
            FUZZ_CHECK(refusal.problem == launcher::SaveProblem::Unstorable);
            FUZZ_CHECK(refusal.character.has_value());
            FUZZ_CHECK(*refusal.character < 0x10000 &&
                       lines[n].text.find(static_cast<wchar_t>(*refusal.character)) != std::wstring::npos);
            FUZZ_CHECK(!codePage.Encode(std::wstring(1, static_cast<wchar_t>(*refusal.character))));
        } else {
            FUZZ_CHECK(refusal.problem == *launcher::LineProblem(*encoded));
        }
        FUZZ_CHECK(!launcher::SaveRefusalText(refusal).empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    size = std::min(size, kBufferSize);
    std::vector<char>& buffer = Buffer();
    if (size != 0) std::memcpy(buffer.data(), data, size);
    const std::string_view input(buffer.data(), size);
    const Reference ref = Split(input);

    // When the input already holds the sixteen lines, the file read is the input followed
    // by a long tail of garbage that the reader must never touch: it is poisoned, so one
    // look at it stops the run. Otherwise the file is the input alone.
    const bool complete = ref.lines.size() == kLineCount && ref.lastEnded && ref.needed <= size;
    const std::size_t fileSize = complete ? kBufferSize : size;
    const std::size_t untouched = std::min(ref.needed, fileSize);
    ASAN_POISON_MEMORY_REGION(buffer.data() + untouched, kBufferSize - untouched);
    const std::vector<FilePair> pairs =
        launcher::ParseLauncherFile(std::string_view(buffer.data(), fileSize));
    ASAN_UNPOISON_MEMORY_REGION(buffer.data(), kBufferSize);

    FUZZ_CHECK(pairs.size() <= kSlotCount);
    FUZZ_CHECK(pairs == ExpectedPairs(ref));

    // Written and read again, the slots come back as they were, and writing those gives
    // the same bytes once more.
    const auto slots = Slots(pairs);
    const std::string written = launcher::FormatLauncherFile(slots);
    const std::vector<FilePair> reread = launcher::ParseLauncherFile(written);
    FUZZ_CHECK(reread.size() == kSlotCount);
    FUZZ_CHECK(std::equal(reread.begin(), reread.end(), slots.begin(),
                          [](const FilePair& a, const FilePair& b) { return a == Written(b); }));
    FUZZ_CHECK(launcher::FormatLauncherFile(Slots(reread)) == written);

    // A file of exactly sixteen CR LF lines, none of them cut, is written back byte for byte.
    const bool noneCut = std::all_of(ref.lines.begin(), ref.lines.end(),
                                     [](std::string_view line) { return line.size() <= kMaxLineBytes; });
    if (ref.lines.size() == kLineCount && ref.allCrLf && noneCut && ref.needed == size)
        FUZZ_CHECK(written == input);

    CheckSave(FromSlots(slots));
    return 0;
}
