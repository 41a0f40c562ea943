#include "launcher/launcher_file_format.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

// Reads the line at pos; pos moves past its terminator.
std::string ReadLine(std::string_view bytes, std::size_t& pos, bool& cut) {
    const std::size_t start = pos;
    std::size_t end = bytes.find(kCR, start);
    if (end == std::string_view::npos) end = bytes.size();
    pos = end;
    if (pos < bytes.size()) {
        ++pos;                                                // the CR
        if (pos < bytes.size() && bytes[pos] == kLF) ++pos;  // and its LF, if it has one
    }
    const std::size_t length = end - start;
    // A line that runs into the end of all that is ever read may go on in the file.
    cut = length > kMaxLineBytes || (end == bytes.size() && bytes.size() >= kMaxLauncherFileBytes);
    return std::string(bytes.substr(start, length < kMaxLineBytes ? length : kMaxLineBytes));
}

}  // namespace

std::vector<FilePair> ParseLauncherFile(std::string_view bytes) {
    bytes = bytes.substr(0, kMaxLauncherFileBytes);
    std::vector<FilePair> pairs;
    std::size_t pos = 0;
    // The end is tested before a name line only: a name line at the end still counts.
    while (pos < bytes.size() && pairs.size() < kSlotCount) {
        FilePair pair;
        pair.name = ReadLine(bytes, pos, pair.nameCut);
        pair.path = ReadLine(bytes, pos, pair.pathCut);  // empty when the file ended after the name
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

std::string ReadLauncherBytes(const std::function<std::size_t(char*, std::size_t)>& read) {
    // A Data.dat of eight short pairs fits the first piece.
    constexpr std::size_t kFirstPiece = 4096;
    constexpr std::size_t kLargestPiece = 65536;
    std::string bytes;
    std::size_t lineEnds = 0;
    std::size_t piece = kFirstPiece;
    while (bytes.size() < kMaxLauncherFileBytes) {
        const std::size_t start = bytes.size();
        const std::size_t wanted = std::min(piece, kMaxLauncherFileBytes - start);
        bytes.resize(start + wanted);
        const std::size_t got = std::min(read(bytes.data() + start, wanted), wanted);
        bytes.resize(start + got);
        if (got == 0) break;
        // Lines end at CR alone as far as the parser is concerned: once sixteen have, it
        // looks at nothing after them.
        lineEnds += static_cast<std::size_t>(
            std::count(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), kCR));
        if (lineEnds >= 2 * kSlotCount) break;
        piece = std::min(piece * 2, kLargestPiece);
    }
    return bytes;
}

std::string FormatLauncherFile(const std::array<FilePair, kSlotCount>& pairs) {
    std::string bytes;
    for (const auto& pair : pairs) {
        bytes += pair.name;
        bytes += "\r\n";
        bytes += pair.path;
        bytes += "\r\n";
    }
    return bytes;
}

std::wstring ProgramFolderOf(std::wstring_view programPath) {
    const std::size_t slash = programPath.rfind(L'\\');
    if (slash == std::wstring_view::npos) return {};
    std::wstring folder(programPath.substr(0, slash));
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';  // a drive root
    return folder;
}

std::wstring LauncherFilePath(std::wstring_view folder) {
    std::wstring path(folder);
    path += L'\\';
    path += kLauncherFileName;
    return path;
}

}  // namespace launcher
