// The Send To editor lists, adds and deletes shortcuts in the prefix's real Send To folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "send_to_editor_driver.h"
#include "support/pokomaru.h"
#include "support/process_windows.h"

namespace {

using Names = std::vector<std::wstring>;

class SendToEditing : public ::testing::Test {
protected:
    void SetUp() override {
        folder = e2e::SendToFolder();
        ASSERT_FALSE(folder.empty()) << "the prefix has no Send To folder";
        e2e::EmptyFolder(folder);
    }
    void TearDown() override { e2e::EmptyFolder(folder); }

    bool Listed(HWND form3, const std::wstring& name) {
        const Names names = e2e::ListedNames(form3);
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::wstring folder;
};

TEST_F(SendToEditing, ListShowsOnlyTheShortcutsSortedByName) {
    for (const wchar_t* name : {L"b.lnk", L"A.lnk", L"メモ帳.lnk", L"note.txt", L"c.lnkx", L"d.LNK"})
        ASSERT_TRUE(e2e::MakeFile(folder, name));
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);
    EXPECT_EQ(e2e::ListedNames(form3), (Names{L"A.lnk", L"b.lnk", L"d.LNK", L"メモ帳.lnk"}));
}

TEST_F(SendToEditing, AddThroughTheButtonsMakesTheShortcutAndListsIt) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);
    ASSERT_TRUE(e2e::MakeFile(folder, L"外から.lnk"));  // shows only after the next add

    // A file, through the first frame.
    e2e::SetControlText(form3, IDC_FORM3_TEXT1, app->exePath());
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND2));
    HWND box = e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::kDefaultTimeout, form3);
    ASSERT_TRUE(box) << "no input box for the name";
    bool prompted = false;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        prompted = prompted || (e2e::ClassNameOf(child) == L"Static" && e2e::TextOf(child) == L"ショートカットの名前");
    EXPECT_TRUE(prompted) << "the input box does not ask for ショートカットの名前";
    ASSERT_TRUE(e2e::AnswerInputBox(box, L"ぽこ丸で送る"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return Listed(form3, L"ぽこ丸で送る.lnk"); }));
    EXPECT_TRUE(Listed(form3, L"外から.lnk"));
    EXPECT_EQ(_wcsicmp(e2e::ShortcutTarget(folder + L"\\ぽこ丸で送る.lnk").c_str(), app->exePath().c_str()), 0);
    // Started beside the program, as Explorer's shortcuts are.
    EXPECT_EQ(e2e::ShortcutWorkingFolder(folder + L"\\ぽこ丸で送る.lnk"), app->folder());

    // A folder, through the second.
    e2e::SetControlText(form3, IDC_FORM3_TEXT2, app->folder());
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND3));
    box = e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::kDefaultTimeout, form3);
    ASSERT_TRUE(box);
    ASSERT_TRUE(e2e::AnswerInputBox(box, L"作業フォルダ"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return Listed(form3, L"作業フォルダ.lnk"); }));
    EXPECT_EQ(_wcsicmp(e2e::ShortcutTarget(folder + L"\\作業フォルダ.lnk").c_str(), app->folder().c_str()), 0);
    EXPECT_EQ(e2e::ShortcutWorkingFolder(folder + L"\\作業フォルダ.lnk"), app->folder());  // a folder in itself
    // The boxes keep their texts.
    EXPECT_EQ(e2e::ControlText(form3, IDC_FORM3_TEXT1), app->exePath());
}

TEST_F(SendToEditing, DeleteRemovesExactlyTheSelectedFile) {
    for (const wchar_t* name : {L"消す.lnk", L"消す.lnk.txt", L"残す.lnk"}) ASSERT_TRUE(e2e::MakeFile(folder, name));
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);

    // Nothing selected: nothing happens.
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND5));
    EXPECT_TRUE(e2e::StaysTrue([&] { return e2e::ListedNames(form3).size() == 2; }, e2e::milliseconds(500)));

    ASSERT_TRUE(e2e::SelectListed(form3, L"消す.lnk"));
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND5));
    ASSERT_TRUE(e2e::WaitUntil([&] { return !Listed(form3, L"消す.lnk"); }));
    EXPECT_FALSE(e2e::FileExists(folder + L"\\消す.lnk"));
    EXPECT_TRUE(e2e::FileExists(folder + L"\\消す.lnk.txt"));
    EXPECT_TRUE(e2e::FileExists(folder + L"\\残す.lnk"));
    EXPECT_EQ(e2e::ListedNames(form3), Names{L"残す.lnk"});
    EXPECT_TRUE(e2e::MessageBoxesOf(app->pid()).size() <= 1);  // the editor itself, no error box
}

TEST_F(SendToEditing, AFailedDeleteGivesTheSystemsReasonAndKeepsTheEntry) {
    ASSERT_TRUE(e2e::MakeFile(folder, L"使用中.lnk"));
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);

    // Held open without delete sharing, as a program that has it in use would.
    const std::wstring busy = folder + L"\\使用中.lnk";
    const HANDLE held = ::CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(e2e::SelectListed(form3, L"使用中.lnk"));
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND5));

    const HWND error = e2e::WaitForDialogTitled(app->pid(), L"エラー", e2e::kDefaultTimeout, form3);
    ::CloseHandle(held);
    ASSERT_TRUE(error) << "no error box";
    const auto facts = app->ReadMessageBox(error);
    ASSERT_TRUE(facts);
    const std::wstring head = L"項目を削除できませんでした。\r\n";
    EXPECT_EQ(facts->text.substr(0, head.size()), head);
    EXPECT_GT(facts->text.size(), head.size()) << "no reason after the first line";
    EXPECT_EQ(facts->icon, L"error");
    ASSERT_TRUE(e2e::PressOk(error));
    ASSERT_TRUE(e2e::WaitUntil([&] { return !::IsWindow(error); }));
    EXPECT_TRUE(e2e::FileExists(busy));
    EXPECT_EQ(e2e::ListedNames(form3), Names{L"使用中.lnk"});
}

TEST_F(SendToEditing, ABadNameMakesNoFileAndSaysSo) {
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);
    e2e::SetControlText(form3, IDC_FORM3_TEXT1, app->exePath());

    for (const std::wstring name : {L"..\\逃げる", L"CON", L"a:b"}) {
        ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND2));
        const HWND box = e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::kDefaultTimeout, form3);
        ASSERT_TRUE(box);
        ASSERT_TRUE(e2e::AnswerInputBox(box, name));

        const HWND error = e2e::WaitForDialogTitled(app->pid(), L"エラー", e2e::kDefaultTimeout, form3);
        ASSERT_TRUE(error) << "no error box";
        const auto facts = app->ReadMessageBox(error);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->text, L"ショートカットの名前が正しくありません。");
        EXPECT_EQ(facts->icon, L"error");
        ASSERT_TRUE(e2e::PressOk(error));
        ASSERT_TRUE(e2e::WaitUntil([&] { return !::IsWindow(error); }));
    }
    EXPECT_FALSE(e2e::FileExists(folder + L"\\..\\逃げる.lnk"));
    EXPECT_FALSE(e2e::FileExists(folder + L"\\a.lnk"));
    EXPECT_TRUE(e2e::ListedNames(form3).empty());

    // Cancel in the input box: nothing made, nothing said.
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND2));
    const HWND box = e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::kDefaultTimeout, form3);
    ASSERT_TRUE(box);
    ASSERT_TRUE(e2e::AnswerInputBox(box, L"取り消す", /*cancel=*/true));
    EXPECT_FALSE(e2e::WaitForDialogTitled(app->pid(), L"エラー", e2e::milliseconds(1000), form3));
    EXPECT_FALSE(e2e::FileExists(folder + L"\\取り消す.lnk"));
}

}  // namespace
