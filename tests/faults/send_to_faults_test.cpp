// The Send To editor when the ground moves under it: its folder gone while it is open, a
// shortcut that is read-only or already deleted. Each time the user gets the editor's
// message, and nothing outside the Send To folder is touched.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "running_copy.h"
#include "send_to_editor_driver.h"
#include "support/pokomaru.h"
#include "support/process_windows.h"
#include "support/files.h"
#include "support/unix_link.h"

namespace faults {
namespace {

using Names = std::vector<std::wstring>;

class SendToFaults : public ::testing::Test {
protected:
    void SetUp() override {
        folder = e2e::SendToFolder();
        ASSERT_FALSE(folder.empty()) << "the prefix has no Send To folder";
        e2e::EmptyFolder(folder);
    }
    void TearDown() override {
        ::CreateDirectoryW(folder.c_str(), nullptr);  // back, if a test took it away
        e2e::EmptyFolder(folder);
    }
    std::wstring folder;
};

// The box of the editor with the error title; its text, and the icon checked. Empty if
// none came.
std::wstring ErrorBoxText(e2e::Pokomaru& app, HWND form3) {
    const HWND box = e2e::WaitForDialogTitled(app.pid(), L"エラー", e2e::kDefaultTimeout, form3);
    if (!box) {
        ADD_FAILURE() << "no error box";
        return {};
    }
    const auto facts = app.ReadMessageBox(box);
    if (!facts) return {};
    EXPECT_EQ(facts->icon, L"error");
    EXPECT_TRUE(e2e::PressOk(box));
    EXPECT_TRUE(e2e::WaitUntil([&] { return !::IsWindow(box); }));
    return facts->text;
}

bool StartsWith(const std::wstring& text, const std::wstring& head) { return text.compare(0, head.size(), head) == 0; }

const std::wstring kCannotDelete = L"項目を削除できませんでした。\r\n";
const std::wstring kNoFolder = L"「送る」フォルダが見つかりません。";

TEST_F(SendToFaults, TheFolderGoneWhileTheEditorIsOpenIsReportedAndNothingElseIsTouched) {
    ASSERT_TRUE(e2e::MakeFile(folder, L"消す.lnk"));
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    // Files of the same name where a path built without the folder would land: the root
    // of the current drive, the program's own (current) folder, the folder's parent.
    const std::wstring parent = folder.substr(0, folder.rfind(L'\\'));
    const std::vector<std::wstring> outside{L"C:\\消す.lnk", app->folder() + L"\\消す.lnk", parent + L"\\消す.lnk"};
    for (const std::wstring& path : outside) ASSERT_TRUE(e2e::MakeFile(path.substr(0, path.rfind(L'\\')), L"消す.lnk"));

    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);
    ASSERT_EQ(e2e::ListedNames(form3), Names{L"消す.lnk"});
    e2e::EmptyFolder(folder);
    ASSERT_TRUE(::RemoveDirectoryW(folder.c_str()));

    // The shell no longer resolves the folder: the delete of an entry the list still
    // shows, and an add, each say so before anything else and change nothing.
    ASSERT_TRUE(e2e::SelectListed(form3, L"消す.lnk"));
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND5));
    EXPECT_EQ(ErrorBoxText(*app, form3), kNoFolder) << "the delete";
    e2e::SetControlText(form3, IDC_FORM3_TEXT1, app->exePath());
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND2));
    EXPECT_EQ(ErrorBoxText(*app, form3), kNoFolder) << "the add";
    EXPECT_FALSE(e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::milliseconds{500}, form3))
        << "the add asked for a name it cannot use";
    EXPECT_EQ(e2e::ListedNames(form3), Names{L"消す.lnk"});

    for (const std::wstring& path : outside) EXPECT_TRUE(e2e::FileExists(path)) << "deleted outside the folder";
    EXPECT_FALSE(e2e::FileExists(folder)) << "something made the folder again";
    EXPECT_TRUE(::IsWindow(form3));
    for (const std::wstring& path : outside) ::DeleteFileW(path.c_str());
}

// A file outside the Send To folder that someone with the Unix side of the prefix links
// into it; what the editor does to the link must leave the file as it was.
class PlantedLink : public SendToFaults {
protected:
    void SetUp() override {
        SendToFaults::SetUp();
        outside = folder.substr(0, folder.rfind(L'\\')) + L"\\日記.txt";
        ASSERT_TRUE(e2e::WriteBytes(outside, kDiary));
    }
    void TearDown() override {
        ::DeleteFileW(outside.c_str());
        SendToFaults::TearDown();
    }
    std::string OutsideText() const { return e2e::FileExists(outside) ? e2e::ReadBytes(outside) : "(gone)"; }
    static constexpr char kDiary[] = "dear diary";
    std::wstring outside;
};

TEST_F(PlantedLink, TheDeleteOfALinkToAnotherFileIsRefusedAndTheFileKept) {
    ASSERT_TRUE(e2e::MakeUnixLink(folder + L"\\罠.lnk", outside)) << "could not plant the link";
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);
    ASSERT_EQ(e2e::ListedNames(form3), Names{L"罠.lnk"});

    ASSERT_TRUE(e2e::SelectListed(form3, L"罠.lnk"));
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND5));
    EXPECT_EQ(ErrorBoxText(*app, form3), kCannotDelete + L"ショートカットではありません。");

    EXPECT_EQ(OutsideText(), kDiary);
    EXPECT_TRUE(e2e::FileExists(folder + L"\\罠.lnk"));
    EXPECT_EQ(e2e::ListedNames(form3), Names{L"罠.lnk"});
}

TEST_F(PlantedLink, AShortcutOfTheLinksNameReplacesTheLinkAndKeepsTheFile) {
    ASSERT_TRUE(e2e::MakeUnixLink(folder + L"\\罠.lnk", outside)) << "could not plant the link";
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);

    e2e::SetControlText(form3, IDC_FORM3_TEXT1, app->exePath());
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND2));
    const HWND box = e2e::WaitForDialogTitled(app->pid(), L"ファイル名", e2e::kDefaultTimeout, form3);
    ASSERT_TRUE(box);
    ASSERT_TRUE(e2e::AnswerInputBox(box, L"罠"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return !e2e::ShortcutTarget(folder + L"\\罠.lnk").empty(); }));

    EXPECT_EQ(OutsideText(), kDiary) << "the shortcut was written through the link";
    EXPECT_EQ(_wcsicmp(e2e::ShortcutTarget(folder + L"\\罠.lnk").c_str(), app->exePath().c_str()), 0);
    EXPECT_FALSE(e2e::WaitForDialogTitled(app->pid(), L"エラー", e2e::milliseconds{300}, form3));
}

struct BadLink {
    const char* name;
    bool readOnly;  // otherwise deleted from outside after the list was read
};

class SendToBadLink : public SendToFaults, public ::testing::WithParamInterface<BadLink> {};

TEST_P(SendToBadLink, TheDeleteSaysWhyAndTouchesNothingElse) {
    const BadLink& bad = GetParam();
    ASSERT_TRUE(e2e::MakeFile(folder, L"対象.lnk"));
    ASSERT_TRUE(e2e::MakeFile(folder, L"隣.lnk"));
    const std::wstring target = folder + L"\\対象.lnk";
    if (bad.readOnly) {
        ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    auto app = e2e::Pokomaru::Start();
    ASSERT_TRUE(app);
    const HWND form3 = e2e::OpenSendToEditor(*app);
    ASSERT_TRUE(form3);
    ASSERT_EQ(e2e::ListedNames(form3), (Names{L"対象.lnk", L"隣.lnk"}));
    if (!bad.readOnly) {
        ASSERT_TRUE(::DeleteFileW(target.c_str()));
    }

    ASSERT_TRUE(e2e::SelectListed(form3, L"対象.lnk"));
    ASSERT_TRUE(e2e::ClickButton(form3, IDC_FORM3_COMMAND5));
    const std::wstring text = ErrorBoxText(*app, form3);
    EXPECT_TRUE(StartsWith(text, kCannotDelete)) << "not the delete's failure box";
    EXPECT_GT(text.size(), kCannotDelete.size()) << "the system's reason is missing";
    std::printf("%s: \"%s\"\n", bad.name, Utf8(text).c_str());

    EXPECT_TRUE(e2e::FileExists(folder + L"\\隣.lnk"));
    EXPECT_EQ(e2e::FileExists(target), bad.readOnly);
    const Names expected = bad.readOnly ? Names{L"対象.lnk", L"隣.lnk"} : Names{L"隣.lnk"};
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::ListedNames(form3) == expected; })) << "the list was not read again";
    if (bad.readOnly) ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Links, SendToBadLink,
                         ::testing::Values(BadLink{"read-only", true}, BadLink{"already deleted", false}),
                         [](const ::testing::TestParamInfo<BadLink>& info) {
                             return info.param.readOnly ? std::string("ReadOnly") : std::string("AlreadyDeleted");
                         });

}  // namespace
}  // namespace faults
