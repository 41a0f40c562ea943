#include "launcher/launcher_file_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

namespace launcher {
namespace {

using Pairs = std::vector<FilePair>;

std::string Repeat(std::string_view s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

struct ParseCase {
    const char* what;
    std::string bytes;
    Pairs expected;
};

class ParseLauncherFileTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLauncherFileTest, GivesThePairsOfTheFile) {
    EXPECT_EQ(ParseLauncherFile(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLauncherFileTest,
    ::testing::Values(
        ParseCase{"zero bytes", "", {}},
        ParseCase{"eight cleared slots", Repeat("*****\r\n\r\n", 8),
                  Pairs(8, FilePair{"*****", ""})},
        ParseCase{"an empty name with a path", "\r\nC:\\p.exe\r\n", {{"", "C:\\p.exe"}}},
        ParseCase{"stars as a name with a path", "*****\r\nC:\\p.exe\r\n", {{"*****", "C:\\p.exe"}}},
        ParseCase{"a lone CR is one empty line", "\r", {{"", ""}}},
        ParseCase{"lone CRs end lines too", "a\rb\rc\r\nd", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"a lone LF is part of the line", "a\nb\r\nc\r\n", {{"a\nb", "c"}}},
        ParseCase{"spaces are kept", "  name \r\n C:\\p.exe  \r\n", {{"  name ", " C:\\p.exe  "}}},
        ParseCase{"a path of spaces", "x\r\n   \r\n", {{"x", "   "}}},
        ParseCase{"odd line count: the last name has an empty path", "a\r\nA\r\nb\r\n",
                  {{"a", "A"}, {"b", ""}}},
        ParseCase{"a last line without its CR LF", "a\r\nA", {{"a", "A"}}},
        ParseCase{"empty lines after the pairs are names", "a\r\nA\r\n\r\n", {{"a", "A"}, {"", ""}}},
        ParseCase{"lines after the sixteenth are ignored",
                  Repeat("n\r\np\r\n", 8) + "ninth\r\nC:\\9.exe\r\n\r\n",
                  Pairs(8, FilePair{"n", "p"})},
        ParseCase{"code page bytes pass through",
                  "\x83\x81\x83\x82\x92\xa0\r\nC:\\\x83\x5c\x83\x74\x83\x67.exe\r\n",
                  {{"\x83\x81\x83\x82\x92\xa0", "C:\\\x83\x5c\x83\x74\x83\x67.exe"}}}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ParseLauncherFileTest, CutsAnOverlongLineMarksItAndGoesOnAfterIt) {
    const std::string longName(kMaxLineBytes + 100, 'x');
    const std::string full(kMaxLineBytes, 'y');  // the longest line that is read whole
    const Pairs pairs = ParseLauncherFile(longName + "\r\nC:\\p.exe\r\nn\r\n" + full + "\r\n");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].name, std::string(kMaxLineBytes, 'x'));
    EXPECT_TRUE(pairs[0].nameCut);
    EXPECT_EQ(pairs[0].path, "C:\\p.exe");
    EXPECT_FALSE(pairs[0].pathCut);
    EXPECT_EQ(pairs[1].path, full);
    EXPECT_FALSE(pairs[1].pathCut);
}

// Fifteen overlong lines use up nearly all that is ever read: the sixteenth shows only as
// far as the read went, and may go on in the file.
TEST(ParseLauncherFileTest, ALineThatRunsIntoTheReadLimitIsMarkedCut) {
    const std::string bytes = Repeat(std::string(kMaxLineBytes + 900, 'x') + "\r\n", 15) + "C:\\" +
                              std::string(kMaxLineBytes, 'p') + "\r\n";
    const Pairs pairs = ParseLauncherFile(bytes);
    ASSERT_EQ(pairs.size(), 8u);
    EXPECT_LT(pairs[7].path.size(), kMaxLineBytes);
    EXPECT_TRUE(pairs[7].pathCut);
    EXPECT_TRUE(pairs[7].nameCut);
}

TEST(ParseLauncherFileTest, AMultiMegabyteFileIsReadInBoundedTime) {
    // Garbage without a line end, then the same with line ends everywhere.
    for (const std::string& huge : {std::string(16 << 20, 'g'), Repeat("\r", 16 << 20)}) {
        const auto start = std::chrono::steady_clock::now();
        const Pairs pairs = ParseLauncherFile(huge);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LE(pairs.size(), kSlotCount);
        EXPECT_LT(took, std::chrono::milliseconds(200));
    }
}

// A file handed out in pieces of a fixed size, counting what was taken.
struct PiecewiseFile {
    std::string bytes;
    std::size_t pieceSize;
    std::size_t taken = 0;

    std::size_t Read(char* buffer, std::size_t size) {
        const std::size_t n = std::min({size, pieceSize, bytes.size() - taken});
        std::copy_n(bytes.data() + taken, n, buffer);
        taken += n;
        return n;
    }
};

TEST(ReadLauncherBytesTest, ReadsWhatTheParserTakesAndNoMore) {
    const std::string sixteen = Repeat("name\r\nC:\\p.exe\r\n", 8);
    // Garbage with a CR every 256 bytes, as in a random file.
    std::string garbage = Repeat(std::string(255, 'g') + "\r", 200000);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t mostTaken;  // what the read may take of the file
    };
    const std::vector<Case> cases = {
        {"an ordinary file", sixteen, sixteen.size()},
        {"lines after the sixteenth", sixteen + Repeat("more\r\n", 50000), 4096},
        {"a 50 MB file of short lines", garbage, 8192},
        {"a lone CR ends a line", Repeat("n\rp\r", 8) + "after", 4096},
        {"fewer lines than sixteen, then the end", "a\r\nb\r\nc", 10},
        {"overlong lines", Repeat(std::string(kMaxLineBytes + 5, 'x') + "\r\n", 20),
         16 * (kMaxLineBytes + 7) + 65536},
        {"no line end at all", std::string(3 * kMaxLauncherFileBytes, 'z'), kMaxLauncherFileBytes},
        {"an empty file", "", 0},
    };
    for (const Case& c : cases) {
        for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
            if (pieceSize == 1 && c.bytes.size() > 100000) continue;  // slow, and says nothing new
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(pieceSize));
            PiecewiseFile file{c.bytes, pieceSize};
            const std::string read =
                ReadLauncherBytes([&file](char* buffer, std::size_t size) { return file.Read(buffer, size); });
            EXPECT_EQ(ParseLauncherFile(read), ParseLauncherFile(c.bytes));
            EXPECT_LE(file.taken, c.mostTaken);
            EXPECT_LE(read.size(), kMaxLauncherFileBytes);
        }
    }
}

TEST(FormatLauncherFileTest, EightClearedSlotsAre72Bytes) {
    std::array<FilePair, kSlotCount> cleared;
    cleared.fill({"*****", ""});
    const std::string bytes = FormatLauncherFile(cleared);
    EXPECT_EQ(bytes.size(), 72u);
    EXPECT_EQ(bytes, Repeat("*****\r\n\r\n", 8));
}

TEST(FormatLauncherFileTest, ReadingAndWritingBackGivesTheSameBytes) {
    const std::string file =
        "\x83\x81\x83\x82\r\nC:\\Program Files\\\x83\x5c\x83\x74\x83\x67\\a.exe\r\n"
        "\r\nC:\\empty name.bat\r\n"
        "*****\r\nC:\\stars.com\r\n"
        " spaced \r\n  \r\n" +
        Repeat("*****\r\n\r\n", 4);
    const Pairs pairs = ParseLauncherFile(file);
    ASSERT_EQ(pairs.size(), kSlotCount);
    std::array<FilePair, kSlotCount> slots;
    std::copy(pairs.begin(), pairs.end(), slots.begin());
    EXPECT_EQ(FormatLauncherFile(slots), file);
}

TEST(LauncherFilePathTest, JoinsTheProgramFolderWithABackslash) {
    struct Case {
        std::wstring program, folder, file;
    };
    for (const Case& c : {
             Case{L"C:\\ぽこ丸\\ぽこ丸.exe", L"C:\\ぽこ丸", L"C:\\ぽこ丸\\Data.dat"},
             Case{L"C:\\ぽこ丸.exe", L"C:\\", L"C:\\\\Data.dat"},  // the root keeps its backslash
             Case{L"\\\\server\\share\\p.exe", L"\\\\server\\share", L"\\\\server\\share\\Data.dat"},
         }) {
        EXPECT_EQ(ProgramFolderOf(c.program), c.folder);
        EXPECT_EQ(LauncherFilePath(ProgramFolderOf(c.program)), c.file);
    }
}

}  // namespace
}  // namespace launcher
