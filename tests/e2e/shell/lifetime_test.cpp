// How the resident program ends, and how it gets its icon when the taskbar is new or late.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/desktop.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "support/tray_icon_probe.h"

namespace {

// The icon went with the first removal, and nothing after it brought one back.
void ExpectIconRemovedOnce(const e2e::Pokomaru& app) {
    const std::vector<e2e::TrayCall> calls = app.TrayCalls();
    ASSERT_FALSE(calls.empty()) << "the program never removed its icon";
    const auto owner = reinterpret_cast<std::uintptr_t>(app.form1());
    EXPECT_EQ(calls[0].message, static_cast<unsigned>(NIM_DELETE));
    EXPECT_EQ(calls[0].owner, owner);
    EXPECT_EQ(calls[0].id, 1u);
    EXPECT_TRUE(calls[0].accepted);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].message, static_cast<unsigned>(NIM_DELETE)) << "call " << i;
        EXPECT_FALSE(calls[i].accepted) << "call " << i << " found an icon to remove";
    }
}

TEST(Quit, ChoosingTheEndItemRemovesTheIconAndEndsTheProcess) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->WatchTrayCalls());
    ASSERT_TRUE(app->OpenMenuWith(WM_LBUTTONDOWN));
    ASSERT_TRUE(app->Choose({L"ぽこ丸の終了"}));

    EXPECT_EQ(app->process().WaitForExit(), 0u) << "the process did not end";
    ExpectIconRemovedOnce(*app);
}

TEST(TaskbarCreated, RegistersTheIconAgain) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    // As after a restart of the shell: the new taskbar knows no icon.
    ASSERT_TRUE(e2e::RemoveIconFromOutside(app->form1()));
    ASSERT_FALSE(app->IconPresent());

    ASSERT_TRUE(e2e::BroadcastTaskbarCreated());
    EXPECT_TRUE(e2e::WaitUntil([&] { return app->IconPresent(); }));
    // The icon is the working one: it still opens the menu.
    ASSERT_TRUE(app->OpenMenuWith(WM_RBUTTONDOWN));
    EXPECT_TRUE(e2e::DismissPopupMenus(app->pid()));
}

// A stand-in for a taskbar that is not ready (late_shell, beside this test): while it runs,
// every program's shell calls reach it before the real taskbar.
class LateShell {
public:
    static std::optional<LateShell> Start(const wchar_t* mode) {
        wchar_t self[MAX_PATH * 4] = {};
        const std::wstring path(self, ::GetModuleFileNameW(nullptr, self, MAX_PATH * 4));
        auto process = e2e::ChildProcess::Start(path.substr(0, path.rfind(L'\\')) + L"\\e2e_late_shell.exe", mode);
        if (!process) return std::nullopt;
        HWND window = nullptr;
        const bool inFront = e2e::WaitUntil([&] {
            window = ::FindWindowW(L"Shell_TrayWnd", nullptr);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            return owner == process->pid();
        });
        if (!inFront) return std::nullopt;
        return LateShell(std::move(*process), window);
    }
    // The taskbar is ready: the stand-in goes, and the real one answers from now on.
    bool Finish() {
        ::PostMessageW(window_, WM_CLOSE, 0, 0);
        return process_.WaitForExit().has_value();
    }

private:
    LateShell(e2e::ChildProcess process, HWND window) : process_(std::move(process)), window_(window) {}
    e2e::ChildProcess process_;
    HWND window_;
};

bool AnyAdd(const std::vector<e2e::TrayCall>& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const e2e::TrayCall& c) { return c.message == NIM_ADD; });
}

TEST(LateTaskbar, TheIconComesWhenTheTaskbarIsReadyAndAnswersAClick) {
    ASSERT_TRUE(e2e::StartDesktop());
    auto shell = LateShell::Start(L"refuse");
    ASSERT_TRUE(shell) << "the stand-in taskbar did not come up";
    auto app = e2e::Pokomaru::Start({}, e2e::Pokomaru::Until::Form1Made);
    ASSERT_TRUE(app);
    // The first add has failed already; the program keeps trying while nobody takes it.
    ASSERT_TRUE(app->WatchTrayCalls());
    EXPECT_TRUE(e2e::WaitUntil([&] { return AnyAdd(app->TrayCalls()); })) << "no second try";

    ASSERT_TRUE(shell->Finish());
    EXPECT_TRUE(e2e::WaitUntil([&] { return app->IconPresent(); })) << "the icon never came";
    const auto at = e2e::NotificationIconPoint(0);
    ASSERT_TRUE(at);
    HWND menu = nullptr;
    e2e::ClickAt(*at, [&] { menu = e2e::WaitForPopupMenu(app->pid()); });
    EXPECT_TRUE(menu) << "the icon did not open the menu";
    EXPECT_TRUE(e2e::DismissPopupMenus(app->pid()));

    // Once the icon is in, the tries stop: no second icon, nothing more asked of the shell.
    ASSERT_TRUE(app->WatchTrayCalls());
    EXPECT_TRUE(e2e::StaysTrue([&] { return app->TrayCalls().empty(); }, std::chrono::seconds(5)));
}

TEST(LateTaskbar, AnAddThatFailedButTookEffectIsNotTriedAgain) {
    ASSERT_TRUE(e2e::StartDesktop());
    auto shell = LateShell::Start(L"slow-add");
    ASSERT_TRUE(shell) << "the stand-in taskbar did not come up";
    auto app = e2e::Pokomaru::Start();  // the icon is there: the add went through
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->WatchTrayCalls());
    EXPECT_TRUE(e2e::StaysTrue([&] { return !AnyAdd(app->TrayCalls()); }, std::chrono::seconds(5)));
    ASSERT_TRUE(shell->Finish());
    EXPECT_TRUE(app->IconPresent());
}

TEST(SessionEnd, RemovesTheIconAndEndsTheProcess) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->WatchTrayCalls());
    EXPECT_TRUE(e2e::EndSession(app->form1())) << "Form1 refused the end of the session";
    EXPECT_TRUE(app->process().WaitForExit());
    ExpectIconRemovedOnce(*app);
}

}  // namespace
