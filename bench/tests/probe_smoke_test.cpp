// Runs the real probe against the baseline tray program (as both A and B) with a tiny
// count, and against a program that never registers an icon.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "platform/unique_handle.h"
#include "support/desktop.h"

namespace {

// Gives the value of the first --name=value argument of this test program, or an empty string when
// there is none. With name "probe", --probe=C:\\a.exe gives C:\\a.exe.
std::wstring Argument(const std::wstring& name) {
    int count = 0;
    const platform::UniqueArgv args(::CommandLineToArgvW(::GetCommandLineW(), &count));
    const std::wstring prefix = L"--" + name + L"=";
    for (int i = 1; args && i < count; ++i) {
        const std::wstring arg = args.get()[i];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
    }
    return {};
}

struct ProbeResult {
    DWORD exitCode = 0;
    std::wstring output;  // standard output and error together, decoded from UTF-8
};

// Runs the probe with `options`, collecting everything it writes until it ends.
std::optional<ProbeResult> RunProbe(const std::wstring& options) {
    // Makes both pipe ends inheritable, as the probe needs the write end. The read end is taken
    // out of inheritance again below, so that no child holds it.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return std::nullopt;
    // Owned from here on, so the early return after a failed start closes both ends.
    const platform::UniqueKernelHandle reader(readEnd);
    platform::UniqueKernelHandle writer(writeEnd);
    ::SetHandleInformation(reader.get(), HANDLE_FLAG_INHERIT, 0);

    // Kept in a variable of its own because CreateProcessW may write into the command line it is
    // given.
    std::wstring commandLine = L"\"" + Argument(L"probe") + L"\" " + options;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = writer.get();
    startup.hStdError = writer.get();
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &startup, &info))
        return std::nullopt;
    const platform::UniqueKernelHandle process(info.hProcess);
    const platform::UniqueKernelHandle thread(info.hThread);
    writer.reset();  // so the read ends when the probe does

    // Read until the probe has ended, not until the pipe is closed: a process it started
    // (the desktop's explorer, if it was first) may hold the write end for good.
    std::string bytes;
    // Takes what is in the pipe now and returns. Peeking first matters: ReadFile on an empty pipe
    // blocks for as long as anyone holds a write end. Emptying it regularly also keeps the probe
    // from stalling on a full pipe.
    const auto drain = [&] {
        DWORD available = 0;
        while (::PeekNamedPipe(reader.get(), nullptr, 0, nullptr, &available, nullptr) &&
               available > 0) {
            char buffer[4096];
            DWORD read = 0;
            if (!::ReadFile(reader.get(), buffer, sizeof buffer, &read, nullptr) || read == 0) break;
            bytes.append(buffer, read);
        }
    };
    while (::WaitForSingleObject(process.get(), 20) == WAIT_TIMEOUT) drain();
    // What the probe wrote between the last drain and its exit is still in the pipe.
    drain();
    ProbeResult result;
    ::GetExitCodeProcess(process.get(), &result.exitCode);
    // Decoded in one go after the end, since a read may split a character: the – in the table
    // takes three bytes in UTF-8. With no output the size is 0 and the string stays empty.
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                                           nullptr, 0);
    result.output.resize(static_cast<std::size_t>(size));
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                          result.output.data(), size);
    return result;
}

// For failure messages, which gtest takes as narrow text.
std::string Utf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

// Quotes the option and its value together, so a path with spaces reaches the probe as one
// argument.
std::wstring Quoted(const std::wstring& option, const std::wstring& value) {
    return L"\"" + option + L"=" + value + L"\"";
}


// The targets' icons need a taskbar, so each test first makes sure that one answers; a failed
// assertion in SetUp keeps the test body from running.
class BenchProbe : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(e2e::StartDesktop()) << "the taskbar did not answer"; }
};

TEST_F(BenchProbe, ReportsEveryFigureOfBothTargets) {
    const std::wstring baseline = Argument(L"baseline");
    ASSERT_FALSE(baseline.empty()) << "no --baseline= on the command line";
    // The same program stands on both sides, so one run fills both columns. One pair, no warm-up,
    // one second idle and a 2 MB file keep it short.
    const auto result = RunProbe(Quoted(L"--baseline", baseline) + L" " +
                                 Quoted(L"--program", baseline) +
                                 L" --pairs=1 --warmup=0 --idle=1 --big-mb=2"
                                 L" --work=C:\\bench-smoke");
    ASSERT_TRUE(result) << "the probe did not start";
    // Checked before the table, so a failed run shows the probe's own output instead of a list of
    // missing rows.
    ASSERT_EQ(result->exitCode, 0u) << Utf8(result->output);

    // Each row: a median with its spread for both targets, a difference and a ratio.
    const std::wstring measured = L"(\\d+(\\.\\d+)?) \\(\\d+(\\.\\d+)?–\\d+(\\.\\d+)?\\)";
    // Goes on with a cell pair such as "-0.3 | 0.98×", where a dash may replace the ratio, and
    // then a verdict. Either verdict passes, as the test checks that figures are reported and not
    // how good they are.
    const std::wstring rest = L" \\| [-+]?\\d+(\\.\\d+)? \\| (\\d+\\.\\d\\d×|—) \\| .+: (met|missed) \\|";
    // These are pieces of regular expressions, hence the escaped dots. The 1 s and 2 MB in them
    // repeat --idle and --big-mb above and must change with them.
    const wchar_t* rows[] = {
        L"Start-up to icon, ms",
        L"Working set after 1 s idle, MB",
        L"PagefileUsage after 1 s idle, MB",
        L"CPU time over 1 s idle, ms",
        L"First right press to popup, normal Data\\.dat, ms",
        L"Later right press to popup, normal Data\\.dat, ms",
        L"Later right press to popup, 2 MB Data\\.dat, ms",
    };
    for (const wchar_t* row : rows) {
        const std::wregex pattern(L"\\| " + std::wstring(row) + L" \\| " + measured + L" \\| " +
                                  measured + rest);
        EXPECT_TRUE(std::regex_search(result->output, pattern))
            << "no measured row " << Utf8(row);
    }
    // The launcher submenu's rows, which only ぽこ丸 has: not taken for a target without it.
    for (const wchar_t* row : {L"Launcher submenu opening, first \\(icons load\\), ms",
                               L"Launcher submenu opening, later, ms"}) {
        EXPECT_TRUE(std::regex_search(result->output,
                                      std::wregex(L"\\| " + std::wstring(row) + L" \\(baseline only\\) \\| — \\| n/a \\|")))
            << "no row " << Utf8(row);
    }
    // Size is the one figure known beforehand to be equal on both sides, so the difference must be
    // 0.0 and the ratio 1.00. The leading [1-9] rules out a size of zero.
    EXPECT_TRUE(std::regex_search(
        result->output,
        std::wregex(L"\\| Exe size, KB \\| [1-9]\\d*\\.\\d \\| [1-9]\\d*\\.\\d \\| \\+?0\\.0 \\| 1\\.00× \\|")));

    // The figures must be real ones: an icon takes time to appear, a process has memory.
    std::wsmatch startup;
    // An assertion, because the captured group is read next.
    ASSERT_TRUE(std::regex_search(result->output, startup,
                                  std::wregex(L"\\| Start-up to icon, ms \\| (\\d+)")));
    // Only the digits before the decimal point are captured, so 0.8 would count as 0 and fail.
    EXPECT_GT(std::stoi(startup[1].str()), 0);
    std::wsmatch memory;
    ASSERT_TRUE(std::regex_search(result->output, memory,
                                  std::wregex(L"\\| Working set after 1 s idle, MB \\| (\\d+\\.\\d+)")));
    EXPECT_GT(std::stod(memory[1].str()), 1.0);
}

// Notepad runs but registers no icon, so the probe has to give up after the shortened 3000 ms,
// name the target, print no table and leave nothing running.
TEST_F(BenchProbe, ATargetWithoutAnIconIsAFailureAndIsEnded) {
    const std::wstring baseline = Argument(L"baseline");
    ASSERT_FALSE(baseline.empty()) << "no --baseline= on the command line";
    const auto result = RunProbe(Quoted(L"--baseline", baseline) +
                                 L" --program=C:\\windows\\notepad.exe --pairs=1 --warmup=0"
                                 L" --idle=1 --big-mb=1 --start-timeout-ms=3000"
                                 L" --work=C:\\bench-noicon");
    ASSERT_TRUE(result) << "the probe did not start";
    // The probe must end by reporting failure, not by crashing with some other code.
    EXPECT_EQ(result->exitCode, 1u);
    EXPECT_NE(result->output.find(L"notepad.exe: no icon was registered within 3000 ms"),
              std::wstring::npos)
        << Utf8(result->output);
    EXPECT_EQ(result->output.find(L"| Figure |"), std::wstring::npos) << "a table without figures";
    // Searches by window class, so a Notepad already open on this desktop would fail the check
    // too.
    EXPECT_EQ(::FindWindowW(L"Notepad", nullptr), nullptr) << "the probe left its target running";
}

}  // namespace
