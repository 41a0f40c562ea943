// The recycle-bin items of the real program over this test's own XDG trash, which is
// what the recycle bin is under Wine.
#include <gtest/gtest.h>

#include <chrono>

#include "core/program_identity.h"
#include "support/pokomaru.h"
#include "support/popup_menu.h"
#include "trash_folder.h"

namespace {

using namespace std::chrono_literals;

class RecycleBinItems : public ::testing::Test {
protected:
    void SetUp() override {
        trash_ = commands_test::TrashFolder::FromEnvironment();
        if (!trash_) GTEST_SKIP() << "skipped: XDG_DATA_HOME is not set for this test";
        trash_->Remove();
        trash_->Add(L"report.pdf", 1'048'576);
        trash_->Add(L"note.txt", 3);
    }
    void TearDown() override {
        if (trash_) trash_->Remove();
    }

    // Opens the tray menu and chooses the item; the app must be running.
    static bool ChooseFromTrayMenu(e2e::Pokomaru& app, const wchar_t* caption) {
        if (!app.OpenMenuWith(WM_LBUTTONDOWN)) return false;
        return app.Choose({caption});
    }

    std::optional<commands_test::TrashFolder> trash_;
};

struct TrashStep {
    const wchar_t* added;  // a sparse file put into the trash before the report; null: none
    std::uintmax_t bytes;
    const wchar_t* report;
};

TEST_F(RecycleBinItems, ReportShowsTheRealCounts) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    // Past 4 GiB, and far past it, every digit of the size must still be there.
    for (const TrashStep& step : {
             TrashStep{nullptr, 0, L"ファイルサイズ : 1048579Byte\rファイル数 : 2個"},
             TrashStep{L"disk.img", (4ull << 30) + 4097, L"ファイルサイズ : 4296019972Byte\rファイル数 : 3個"},
             TrashStep{L"archive.tar", 5ull << 40, L"ファイルサイズ : 5501854158852Byte\rファイル数 : 4個"},
         }) {
        SCOPED_TRACE(step.added ? step.added : L"the fixture's two files");
        if (step.added) trash_->AddSparse(step.added, step.bytes);
        ASSERT_TRUE(ChooseFromTrayMenu(*app, L"ごみ箱の状態を調べる"));

        const HWND box = e2e::WaitForMessageBox(app->pid());
        ASSERT_TRUE(box) << "no report box";
        const auto facts = app->ReadMessageBox(box);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->title, core::kProgramTitle);
        EXPECT_EQ(facts->text, step.report);
        EXPECT_EQ(facts->icon, L"none");
        ASSERT_EQ(facts->buttons.size(), 1u);
        EXPECT_EQ(facts->buttons[0].id, IDOK);

        ASSERT_TRUE(e2e::PressOk(box));
        EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::MessageBoxesOf(app->pid()).empty(); }));
        EXPECT_TRUE(app->process().IsRunning());
    }
    EXPECT_EQ(trash_->FileCount(), 4u);
}

TEST_F(RecycleBinItems, EmptyingAsksFirstAndNoLeavesTheTrashAlone) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);

    // No: the shell's question goes away, nothing is deleted, nothing of ours follows.
    ASSERT_TRUE(ChooseFromTrayMenu(*app, L"ごみ箱を空にする"));
    HWND question = e2e::WaitForMessageBox(app->pid());
    ASSERT_TRUE(question) << "the shell did not ask";
    const e2e::MessageBoxFacts asked = e2e::ReadMessageBox(question);
    EXPECT_EQ(asked.title, L"削除の確認");
    ASSERT_TRUE(e2e::PressButton(question, IDNO)) << "the question has no No button";
    // The press is posted: the question closes a moment later, on a busy machine later still.
    ASSERT_TRUE(e2e::WaitUntil([&] { return !::IsWindow(question); })) << "the question stayed";
    EXPECT_TRUE(e2e::StaysTrue([&] { return e2e::MessageBoxesOf(app->pid()).empty(); }, 1000ms))
        << "a box followed the refusal";
    EXPECT_EQ(trash_->FileCount(), 2u);
    EXPECT_TRUE(app->process().IsRunning());

    // Yes: the shell empties the trash, and again nothing of ours follows.
    ASSERT_TRUE(ChooseFromTrayMenu(*app, L"ごみ箱を空にする"));
    question = e2e::WaitForMessageBox(app->pid());
    ASSERT_TRUE(question);
    ASSERT_TRUE(e2e::PressButton(question, IDYES));
    ASSERT_TRUE(e2e::WaitUntil([&] { return !::IsWindow(question); })) << "the question stayed";
    EXPECT_TRUE(e2e::WaitUntil([&] { return trash_->FileCount() == 0; }));
    EXPECT_TRUE(e2e::StaysTrue([&] { return e2e::MessageBoxesOf(app->pid()).empty(); }, 1000ms))
        << "a box followed the emptying";
    EXPECT_TRUE(app->process().IsRunning());
}

}  // namespace
