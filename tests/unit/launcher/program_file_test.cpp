#include "launcher/program_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace launcher {
namespace {

struct QuoteCase {
    std::wstring path;
    std::optional<std::wstring> file;
};

class ProgramFileOfTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ProgramFileOfTest, OnlyOnePairOfQuotesAroundTheWholePathIsTakenOff) {
    EXPECT_EQ(ProgramFileOf(GetParam().path), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProgramFileOfTest,
                         ::testing::Values(QuoteCase{L"C:\\a b\\x.exe", L"C:\\a b\\x.exe"},
                                           QuoteCase{L"\"C:\\a b\\x.exe\"", L"C:\\a b\\x.exe"},
                                           QuoteCase{L"\"\"", L""},
                                           QuoteCase{L"", L""},
                                           QuoteCase{L"\"C:\\a b\\x.exe", std::nullopt},
                                           QuoteCase{L"C:\\a b\\x.exe\"", std::nullopt},
                                           QuoteCase{L"\"\"C:\\x.exe\"\"", std::nullopt},
                                           QuoteCase{L"\"C:\\a\" b\\x.exe\"", std::nullopt},
                                           QuoteCase{L" \"C:\\x.exe\"", std::nullopt},
                                           QuoteCase{L"\"", std::nullopt}));

}  // namespace
}  // namespace launcher
