#include "sendto/form3_logic.h"

#include <gtest/gtest.h>

#include "fake_send_to_shell.h"
#include "fakes/fake_prompts.h"

namespace {

using Names = std::vector<std::wstring>;
using Message = fakes::FakePrompts::Message;

const core::WindowRef kForm3 = static_cast<core::WindowRef>(0x3030);
const core::WindowRef kForm1 = static_cast<core::WindowRef>(0x1010);
const std::wstring kFolder = L"C:\\users\\太郎\\SendTo";

Message Error(std::wstring text) { return {kForm3, std::move(text), core::MessageIcon::Error, L"エラー"}; }

class Form3LogicTest : public ::testing::Test {
protected:
    Form3LogicTest() {
        shell.files[kFolder] = {L"メモ帳.lnk", L"a.lnkx", L"readme.txt", L"B.lnk"};
        logic.Load(kForm3);
    }

    fakes::FakePrompts prompts;
    fakes::FakeSendToShell shell;
    sendto::Form3Logic logic{prompts, shell};
};

TEST_F(Form3LogicTest, LoadListsTheShortcutsOfTheSendToFolder) {
    EXPECT_EQ(logic.SendToPath(), kFolder);
    EXPECT_EQ(logic.Entries(), (Names{L"B.lnk", L"メモ帳.lnk"}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Form3LogicTest, AnUnresolvedFolderListsNothingAndRefusesAddAndDelete) {
    shell.sendToFolder.clear();
    logic.Load(kForm3);
    EXPECT_TRUE(logic.Entries().empty());
    EXPECT_TRUE(prompts.messages.empty());  // the empty list says it at load

    prompts.textAnswers = {L"メモ帳"};
    EXPECT_FALSE(logic.OnCommand2(kForm3, L"C:\\app.exe"));
    EXPECT_FALSE(logic.OnCommand5(kForm3, L"メモ帳.lnk"));

    EXPECT_EQ(prompts.messages, (std::vector<Message>{Error(L"「送る」フォルダが見つかりません。"),
                                                      Error(L"「送る」フォルダが見つかりません。")}));
    EXPECT_TRUE(prompts.textQuestions.empty());  // no name is asked for a folder that is not there
    EXPECT_TRUE(shell.written.empty());
    EXPECT_TRUE(shell.deleted.empty());
}

TEST_F(Form3LogicTest, OpenDialogFillsText1OnlyWhenAFileIsChosen) {
    prompts.openAnswers = {std::nullopt, L"C:\\ツール\\メモ.exe", std::nullopt};
    EXPECT_EQ(logic.OnCommand1(kForm3), std::nullopt);  // Cancel: Text1 keeps what was typed
    EXPECT_EQ(logic.OnCommand1(kForm3), L"C:\\ツール\\メモ.exe");
    EXPECT_EQ(logic.OnCommand1(kForm3), std::nullopt);

    using Dialog = fakes::FakePrompts::OpenDialog;
    const std::wstring filter = L"実行ファイル(*.exe)|*.exe|すべてのファイル|*.*";
    EXPECT_EQ(prompts.openDialogs, (std::vector<Dialog>{{kForm3, filter, L""},
                                                        {kForm3, filter, L""},
                                                        {kForm3, filter, L"C:\\ツール\\メモ.exe"}}));

    // A new load forgets the file chosen last.
    logic.Load(kForm3);
    logic.OnCommand1(kForm3);
    EXPECT_EQ(prompts.openDialogs.back().startFile, L"");
}

TEST_F(Form3LogicTest, AddWritesTheShortcutAndReadsTheListAgain) {
    prompts.textAnswers = {L"写真¥フォルダ", L"電卓"};
    EXPECT_TRUE(logic.OnCommand3(kForm3, L"D:\\写真"));
    EXPECT_TRUE(logic.OnCommand2(kForm3, L"C:\\calc.exe"));

    using Shortcut = fakes::FakeSendToShell::Shortcut;
    EXPECT_EQ(shell.written, (std::vector<Shortcut>{{kFolder, L"写真¥フォルダ", L"D:\\写真", L""},
                                                    {kFolder, L"電卓", L"C:\\calc.exe", L""}}));
    EXPECT_EQ(logic.Entries(), (Names{L"B.lnk", L"メモ帳.lnk", L"写真¥フォルダ.lnk", L"電卓.lnk"}));
    using Question = fakes::FakePrompts::TextQuestion;
    EXPECT_EQ(prompts.textQuestions.front(), (Question{kForm3, L"ショートカットの名前", L"ファイル名"}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Form3LogicTest, CancelOrAnEmptyNameMakesNothingAndSaysNothing) {
    prompts.textAnswers = {L""};  // Cancel gives the same empty text
    EXPECT_TRUE(logic.OnCommand2(kForm3, L"C:\\calc.exe"));
    EXPECT_TRUE(shell.written.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Form3LogicTest, ABadNameOrTargetOrAFailedWriteIsReportedAndMakesNothing) {
    struct Case {
        std::wstring name;
        std::wstring target;
        bool writerSucceeds;
        std::wstring message;
        bool written;
    };
    const std::wstring bad = L"ショートカットの名前が正しくありません。";
    const std::wstring failed = L"ショートカットを作成できませんでした。";
    const Case cases[] = {
        {L"..\\..\\evil", L"C:\\calc.exe", true, bad, false},
        {L"CON", L"C:\\calc.exe", true, bad, false},
        {L"a:b", L"C:\\calc.exe", true, bad, false},
        {L"末尾. ", L"C:\\calc.exe", true, bad, false},
        {std::wstring(300, L'長'), L"C:\\calc.exe", true, bad, false},
        {L"電卓", L"", true, failed, false},
        {L"電卓", L"C:\\calc.exe", false, failed, true},
    };
    for (const Case& c : cases) {
        fakes::FakePrompts prompts;
        fakes::FakeSendToShell shell;
        shell.writerSucceeds = c.writerSucceeds;
        sendto::Form3Logic logic(prompts, shell);
        logic.Load(kForm3);
        prompts.textAnswers = {c.name};

        logic.OnCommand2(kForm3, c.target);

        EXPECT_EQ(prompts.messages, std::vector<Message>{Error(c.message)}) << c.name.size();
        EXPECT_EQ(shell.written.size(), c.written ? 1u : 0u);
        EXPECT_TRUE(logic.Entries().empty());
    }
}

TEST_F(Form3LogicTest, FolderPickerFillsText2OnlyWhenAFolderIsChosen) {
    const int listings = shell.listings;
    shell.pickerAnswers = {{sendto::FolderChoice::Outcome::Chosen, L"D:\\写真"}};
    EXPECT_EQ(logic.OnCommand4(kForm3, kForm1), L"D:\\写真");
    EXPECT_EQ(logic.OnCommand4(kForm3, kForm1), std::nullopt);  // Cancel: Text2 keeps its text
    // Once the main window is gone the picker has no owner.
    EXPECT_EQ(logic.OnCommand4(kForm3, core::WindowRef::None), std::nullopt);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(shell.pickerOwners, (std::vector<core::WindowRef>{kForm1, kForm1, core::WindowRef::None}));
    logic.OnCommand1(kForm3);
    EXPECT_EQ(shell.listings, listings);  // choosing a path reads nothing again: only add and delete do
}

TEST_F(Form3LogicTest, AFolderWhosePathCannotBeHadWholeIsRefusedAndText2KeepsItsText) {
    shell.pickerAnswers = {{sendto::FolderChoice::Outcome::PathUnavailable, L""}};
    EXPECT_EQ(logic.OnCommand4(kForm3, kForm1), std::nullopt);
    EXPECT_EQ(prompts.messages, std::vector<Message>{Error(L"ショートカットを作成できませんでした。")});
    EXPECT_TRUE(shell.written.empty());
}

TEST_F(Form3LogicTest, DeleteRemovesExactlyTheFolderBackslashAndName) {
    EXPECT_TRUE(logic.OnCommand5(kForm3, L"メモ帳.lnk"));
    EXPECT_EQ(shell.deleted, Names{L"C:\\users\\太郎\\SendTo\\メモ帳.lnk"});
    EXPECT_EQ(logic.Entries(), Names{L"B.lnk"});
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Form3LogicTest, DeleteDoesNothingWithoutASelectionAndRefusesNamesTheListDoesNotShow) {
    const int listings = shell.listings;
    EXPECT_FALSE(logic.OnCommand5(kForm3, L""));
    EXPECT_EQ(shell.listings, listings);  // not even read again

    for (const std::wstring name : {L"readme.txt", L"a.lnkx", L"..\\x.lnk", L"C:\\other.lnk", L"ない.lnk"})
        logic.OnCommand5(kForm3, name);
    EXPECT_TRUE(shell.deleted.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Form3LogicTest, DeleteRefusesAListedNameThatIsNotAPlainFileName) {
    // A shell that lists paths: the list shows them, yet none may reach outside the folder.
    const Names paths{L"..\\x.lnk", L"sub\\x.lnk", L"C:\\x.lnk"};
    shell.files[kFolder] = paths;
    logic.Load(kForm3);
    ASSERT_EQ(logic.Entries().size(), paths.size());
    for (const std::wstring& name : paths) logic.OnCommand5(kForm3, name);
    EXPECT_EQ(shell.deleted, Names{});
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Form3LogicTest, DeleteTakesOnlyAnEntryWhoseContentIsAShortcut) {
    struct Case {
        const char* what;
        bool shortcut;
        std::optional<std::wstring> readFailure;
        std::vector<Message> messages;
    };
    const std::wstring path = kFolder + L"\\B.lnk";
    const Case cases[] = {
        {"a shortcut", true, std::nullopt, {}},
        {"another file", false, std::nullopt, {Error(L"項目を削除できませんでした。\r\nショートカットではありません。")}},
        {"unreadable", true, L"アクセスが拒否されました。",
         {Error(L"項目を削除できませんでした。\r\nアクセスが拒否されました。")}},
    };
    for (const Case& c : cases) {
        fakes::FakePrompts prompts;
        fakes::FakeSendToShell shell;
        shell.files[kFolder] = {L"B.lnk"};
        if (!c.shortcut) shell.notShortcuts.insert(path);
        shell.readFailure = c.readFailure;
        sendto::Form3Logic logic(prompts, shell);
        logic.Load(kForm3);

        EXPECT_TRUE(logic.OnCommand5(kForm3, L"B.lnk")) << c.what;  // the list is read again either way
        EXPECT_EQ(shell.read, Names{path}) << c.what;
        EXPECT_EQ(shell.deleted, c.messages.empty() ? Names{path} : Names{}) << c.what;
        EXPECT_EQ(prompts.messages, c.messages) << c.what;
    }
}

TEST_F(Form3LogicTest, AFailedDeleteGivesTheReasonAndTheListIsReadAgain) {
    shell.deleteFailure = L"アクセスが拒否されました。";
    shell.files[kFolder].push_back(L"新しい.lnk");  // from outside: shows only after the refresh
    EXPECT_TRUE(logic.OnCommand5(kForm3, L"B.lnk"));
    EXPECT_EQ(prompts.messages,
              std::vector<Message>{Error(L"項目を削除できませんでした。\r\nアクセスが拒否されました。")});
    EXPECT_EQ(logic.Entries(), (Names{L"B.lnk", L"メモ帳.lnk", L"新しい.lnk"}));
}

}  // namespace
