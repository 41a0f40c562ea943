// Each editor window opened from its menu item and dismissed, hundreds of times: the
// program holds no more windows, menus, icons or GDI objects than before, and no more
// memory beyond a small tolerance.
#include <windows.h>

#include <gtest/gtest.h>

#include "form1_ids.h"
#include "gui_cycles.h"
#include "gui_usage.h"
#include "launcher_editor_driver.h"
#include "running_copy.h"
#include "send_to_editor_driver.h"
#include "support/pokomaru.h"

namespace faults {
namespace {

using std::chrono::milliseconds;

struct Editor {
    const char* name;
    int command;           // its menu item
    const wchar_t* caption;
    int cancelButton;      // 0: the window has none, only its close box
    int cycles;            // as many as fit in about two minutes on a busy machine
};

class EditorCycles : public ::testing::TestWithParam<Editor> {};

TEST_P(EditorCycles, AThousandOpeningsAndDismissalsLeakNothing) {
    const Editor& editor = GetParam();
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(WriteBytes(app->folder() + L"\\Data.dat", "one\r\nC:\\one.exe\r\ntwo\r\nC:\\two.exe\r\n"));
    const std::optional<GuiCounter> counter = GuiCounter::LoadInto(app->process(), app->folder());
    ASSERT_TRUE(counter);

    const auto cycle = [&](int i) {
        ::PostMessageW(app->form1(), WM_COMMAND, static_cast<WPARAM>(editor.command), 0);
        HWND window = nullptr;
        if (!WaitBriefly([&] { return (window = ::FindWindowW(L"#32770", editor.caption)) != nullptr && ::IsWindowVisible(window); },
                         milliseconds{10000})) {
            ADD_FAILURE() << "the editor did not open (cycle " << i << ")";
            return false;
        }
        // Its own Cancel and the close box in turn, where it has both.
        if (editor.cancelButton && i % 2 == 0) ClickButton(window, editor.cancelButton);
        else ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (!WaitBriefly([&] { return !::IsWindow(window); }, milliseconds{10000})) {
            ADD_FAILURE() << "the editor did not close (cycle " << i << ")";
            return false;
        }
        return true;
    };
    CycleFigures figures;
    ASSERT_TRUE(RunCycles(*counter, 20, editor.cycles, cycle, figures));
    ExpectNothingLeaked(editor.name, figures);
    EXPECT_TRUE(app->IconPresent());
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorCycles,
    // The launcher editor makes 34 controls and reads Data.dat each time: 0.1 s a cycle
    // on a quiet machine, up to 0.19 s under a parallel test run, so 600 of them.
    ::testing::Values(Editor{"launcher editor", IDM_RNTYA_HENSYUU, e2e::kForm2Caption, e2e::kForm2Cancel, 600},
                      Editor{"Send To editor", IDM_EDITOKURU, e2e::kForm3Caption, 0, 1000}),
    [](const ::testing::TestParamInfo<Editor>& info) {
        return info.param.command == IDM_RNTYA_HENSYUU ? std::string("Launcher") : std::string("SendTo");
    });

}  // namespace
}  // namespace faults
