// Data.dat as any program, editor or damaged disk could leave it. The reader must give at
// most eight pairs, the same pairs as a line splitter written here from the format's rules,
// touch no byte beyond the lines it needs, and its output must survive a write and a
// read unchanged.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "launcher/launcher_file_format.h"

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
};

Reference Split(std::string_view bytes) {
    // The reader never looks past its bound; what lies beyond does not exist for it.
    bytes = bytes.substr(0, kMaxLauncherFileBytes);
    Reference ref;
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

std::vector<FilePair> ExpectedPairs(const Reference& ref) {
    std::vector<FilePair> pairs;
    for (std::size_t i = 0; i < ref.lines.size(); i += 2)
        pairs.push_back({Cut(ref.lines[i]), i + 1 < ref.lines.size() ? Cut(ref.lines[i + 1]) : ""});
    return pairs;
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
    FUZZ_CHECK(std::equal(reread.begin(), reread.end(), slots.begin()));
    FUZZ_CHECK(launcher::FormatLauncherFile(Slots(reread)) == written);

    // A file of exactly sixteen CR LF lines, none of them cut, is written back byte for byte.
    const bool noneCut = std::all_of(ref.lines.begin(), ref.lines.end(),
                                     [](std::string_view line) { return line.size() <= kMaxLineBytes; });
    if (ref.lines.size() == kLineCount && ref.allCrLf && noneCut && ref.needed == size)
        FUZZ_CHECK(written == input);
    return 0;
}
