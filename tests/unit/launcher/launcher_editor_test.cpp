#include "launcher/launcher_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/additions.h"
#include "fakes/fake_prompts.h"
#include "fakes/fake_system.h"
#include "launcher/fake_launcher_storage.h"

namespace launcher {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Message = fakes::FakePrompts::Message;

constexpr auto kForm2 = static_cast<core::WindowRef>(0x2222);
const std::wstring kFilter =
    L"実行ファイル（*.exe）|*.exe|その他の実行ファイル（*.scr;*.bat;*.com）|*.scr;*.bat;*.com";
const std::wstring kPrompt =
    L"登録するソフトの名称を教えてください\r\n（後から直接テキストボックスに入力する事もできます。）";

class FakeView final : public LauncherEditorView {
public:
    SlotNames names;
    bool unloaded = false;
    core::WindowRef Window() const override { return kForm2; }
    std::wstring Text(NameBox box) const override { return names[box.row]; }
    // As a text box does, the text ends at a NUL.
    void SetText(NameBox box, std::wstring_view text) override {
        names[box.row] = text.substr(0, text.find(L'\0'));
    }
    void SetLines(NameBox, const std::vector<std::wstring>&) override { ADD_FAILURE() << "no list"; }
    void Close() override { unloaded = true; }
};

class LauncherEditorTest : public ::testing::Test {
protected:
    LauncherEditorTest() {
        storage.file = {{L"メモ帳", L"C:\\windows\\notepad.exe"}, {L"電卓", L"C:\\calc.exe"}};
        editor.Load();
    }

    LauncherList Expected(std::initializer_list<LauncherEntry> first) const {
        LauncherList list;
        list.fill({L"*****", L""});
        std::copy(first.begin(), first.end(), list.begin());
        return list;
    }

    fakes::FakePrompts prompts;
    fakes::FakeSystem system;
    fakes::FakeLauncherStorage storage;
    FakeView view;
    LauncherEditor editor{prompts, system, storage, view};
};

TEST_F(LauncherEditorTest, LoadShowsTheFileAndStarsForTheRest) {
    EXPECT_THAT(view.names, ElementsAre(L"メモ帳", L"電卓", L"*****", L"*****", L"*****", L"*****",
                                        L"*****", L"*****"));
    EXPECT_EQ(editor.paths()[1], L"C:\\calc.exe");
    EXPECT_EQ(editor.paths()[2], L"");
}

TEST_F(LauncherEditorTest, ChooseProgramAsksForAProgramThenItsName) {
    prompts.openAnswers = {L"C:\\a\\My Dir\\p.exe"};
    prompts.textAnswers = {L"ぷ"};
    editor.OnChooseProgram(3);

    EXPECT_THAT(prompts.openDialogs, ElementsAre(fakes::FakePrompts::OpenDialog{kForm2, kFilter, L""}));
    EXPECT_THAT(prompts.textQuestions,
                ElementsAre(fakes::FakePrompts::TextQuestion{kForm2, kPrompt, L"ソフトの名称"}));
    EXPECT_EQ(view.names[3], L"ぷ");
    EXPECT_EQ(editor.paths()[3], L"C:\\a\\My Dir\\p.exe");
    EXPECT_THAT(prompts.messages, IsEmpty());

    // The dialog starts from the file chosen last while the window is open.
    editor.OnChooseProgram(4);
    EXPECT_EQ(prompts.openDialogs.at(1).startFile, L"C:\\a\\My Dir\\p.exe");
}

TEST_F(LauncherEditorTest, CancelInTheOpenDialogChangesNothing) {
    editor.OnChooseProgram(0);  // no answer scripted: cancelled
    EXPECT_EQ(view.names[0], L"メモ帳");
    EXPECT_EQ(editor.paths()[0], L"C:\\windows\\notepad.exe");
    EXPECT_THAT(prompts.textQuestions, IsEmpty());
    EXPECT_THAT(prompts.messages, IsEmpty());
}

TEST_F(LauncherEditorTest, CancelInTheInputBoxKeepsTheNewPathWithAnEmptyName) {
    prompts.openAnswers = {L"C:\\new.exe"};  // and no text answer: the input box is cancelled
    editor.OnChooseProgram(0);
    EXPECT_EQ(view.names[0], L"");
    EXPECT_EQ(editor.paths()[0], L"C:\\new.exe");

    editor.OnSave();
    ASSERT_EQ(storage.written.size(), 1u);
    EXPECT_EQ(storage.written[0], Expected({{L"", L"C:\\new.exe"}, {L"電卓", L"C:\\calc.exe"}}));
}

TEST_F(LauncherEditorTest, TryProgramReportsAsTheEditorDoes) {
    const Message notRegistered{kForm2, L"ソフトが登録されていません。", core::MessageIcon::None,
                                std::wstring(core::kProgramTitle)};
    const Message startFailed{
        kForm2, L"ファイルが見つかりません。または設定が不正です。\r\n設定をやり直すことをお勧めします。",
        core::MessageIcon::Error, L"エラーです"};

    editor.OnTryProgram(2);  // never registered
    EXPECT_THAT(prompts.messages, ElementsAre(notRegistered));
    EXPECT_THAT(system.calls, IsEmpty());

    editor.OnTryProgram(1);
    EXPECT_THAT(system.calls, ElementsAre(L"StartProgram C:\\calc.exe"));
    EXPECT_EQ(prompts.messages.size(), 1u);

    system.programStartSucceeds = false;
    editor.OnTryProgram(0);
    EXPECT_THAT(prompts.messages, ElementsAre(notRegistered, startFailed));
    EXPECT_FALSE(view.unloaded);

    editor.OnClearRow(1);  // cleared: not registered any more
    EXPECT_EQ(view.names[1], L"*****");
    editor.OnTryProgram(1);
    EXPECT_EQ(prompts.messages.back(), notRegistered);
}

TEST_F(LauncherEditorTest, TryProgramStartsTheEditorsCopyBeforeSaving) {
    prompts.openAnswers = {L"C:\\fresh.exe"};
    prompts.textAnswers = {L"新"};
    editor.OnChooseProgram(6);
    editor.OnTryProgram(6);
    EXPECT_THAT(system.calls, ElementsAre(L"StartProgram C:\\fresh.exe"));
    EXPECT_THAT(storage.written, IsEmpty());
}

TEST_F(LauncherEditorTest, OKWritesTheTextBoxesAsTheyStandThenUnloads) {
    editor.OnClearRow(0);
    view.names[1] = L"  打ち直した名前 ";  // typed by the user
    editor.OnSave();
    ASSERT_EQ(storage.written.size(), 1u);
    EXPECT_EQ(storage.written[0], Expected({{L"*****", L""}, {L"  打ち直した名前 ", L"C:\\calc.exe"}}));
    EXPECT_TRUE(view.unloaded);
}

TEST_F(LauncherEditorTest, OKWithoutChangesWritesTheSameList) {
    editor.OnSave();
    ASSERT_EQ(storage.written.size(), 1u);
    EXPECT_EQ(storage.written[0],
              Expected({{L"メモ帳", L"C:\\windows\\notepad.exe"}, {L"電卓", L"C:\\calc.exe"}}));
}

TEST_F(LauncherEditorTest, AFailedWriteSaysWhyAndKeepsTheEditorAndItsContents) {
    storage.writeFailure = L"アクセスが拒否されました。";
    prompts.openAnswers = {L"C:\\new.exe"};
    prompts.textAnswers = {L"新しい"};
    editor.OnChooseProgram(2);

    editor.OnSave();

    EXPECT_THAT(prompts.messages,
                ElementsAre(Message{kForm2, L"登録内容を保存できませんでした。\r\nアクセスが拒否されました。",
                                    core::MessageIcon::Error, L"エラー"}));
    EXPECT_FALSE(view.unloaded);
    EXPECT_EQ(view.names[2], L"新しい");
    EXPECT_EQ(editor.paths()[2], L"C:\\new.exe");
    EXPECT_EQ(storage.file.size(), 2u);  // the old file as it was

    storage.writeFailure.reset();  // the user frees the folder and presses OK again
    editor.OnSave();
    EXPECT_TRUE(view.unloaded);
    EXPECT_EQ(storage.written.at(0)[2], (LauncherEntry{L"新しい", L"C:\\new.exe"}));
}

// A file from another program: the lines the user leaves alone go back as their bytes.
TEST(LauncherEditorKeptLinesTest, OKKeepsTheBytesOfEveryLineTheUserLeftAlone) {
    fakes::FakePrompts prompts;
    fakes::FakeSystem system;
    fakes::FakeLauncherStorage storage;
    FakeView view;
    storage.file = {{L"a", L"C:\\a.exe"}, {std::wstring(L"b\0c", 3), L"C:\\b.exe"}, {L"c", L"C:\\c.exe"},
                    {L"d", L""}};
    storage.fileLines = {{"\xef\xbb\xbf" "a", "C:\\a.exe"}, {std::string("b\0c", 3), "C:\\b.exe"},
                         {"c\x81", "C:\\c\x85\x7f.exe"}, {"d", ""}};
    LauncherEditor editor{prompts, system, storage, view};
    editor.Load();
    ASSERT_EQ(view.names[1], L"b");  // what the box shows of a name with a NUL

    view.names[0] = L"typed";                     // the name changed, the path not
    prompts.openAnswers = {L"C:\\new.exe"};
    prompts.textAnswers = {L"c"};                 // a new path, the same name again
    editor.OnChooseProgram(2);
    view.names[5] = L"new";                       // beyond the file: nothing to keep
    editor.OnSave();

    ASSERT_EQ(storage.kept.size(), 1u);
    KeptFileLines expected;
    expected[0] = {std::nullopt, "C:\\a.exe"};
    expected[1] = {std::string("b\0c", 3), "C:\\b.exe"};
    expected[2] = {"c\x81", std::nullopt};
    expected[3] = {"d", ""};
    EXPECT_EQ(storage.kept[0], expected);
    EXPECT_EQ(storage.written[0][0], (LauncherEntry{L"typed", L"C:\\a.exe"}));
    EXPECT_EQ(storage.written[0][2], (LauncherEntry{L"c", L"C:\\new.exe"}));
}

// A line the read had to cut is kept with that mark, so the save can refuse it; once the
// user changes it, it is the new text that goes.
TEST(LauncherEditorKeptLinesTest, ALineCutOnReadingIsKeptMarkedUntilTheUserChangesIt) {
    fakes::FakePrompts prompts;
    fakes::FakeSystem system;
    fakes::FakeLauncherStorage storage;
    FakeView view;
    storage.file = {{L"long", L"C:\\long"}, {L"name", L"C:\\b.exe"}};
    storage.fileLines = {{"long", "C:\\long", true, true}, {"name", "C:\\b.exe", true, false}};
    LauncherEditor editor{prompts, system, storage, view};
    editor.Load();
    view.names[1] = L"typed";
    editor.OnSave();

    ASSERT_EQ(storage.kept.size(), 1u);
    KeptFileLines expected;
    expected[0] = {"long", "C:\\long", true, true};
    expected[1] = {std::nullopt, "C:\\b.exe", false, false};
    EXPECT_EQ(storage.kept[0], expected);
}

// A dropped file goes the way a file chosen in the row's Open dialog goes; the dialog
// itself is not shown and keeps the file it remembered.
TEST_F(LauncherEditorTest, ADroppedFileIsTakenAsTheOpenDialogsChoiceOfThatRow) {
    if (!core::kDroppedFiles) GTEST_SKIP() << "skipped: built without dropped files";
    using Kind = core::DroppedItem::Kind;
    using Question = fakes::FakePrompts::TextQuestion;
    struct Case {
        const char* what;
        std::int16_t row;
        core::DroppedItem item;
        std::optional<std::wstring> answer;  // nothing: the input box is cancelled
        bool taken;
    };
    const Case cases[] = {
        {"a file, named", 3, {Kind::File, L"C:\\a b\\dropped.exe"}, L"落とした", true},
        {"a file, the name cancelled", 1, {Kind::File, L"C:\\other.bat"}, std::nullopt, true},
        {"a folder", 0, {Kind::Folder, L"C:\\windows"}, L"unused", false},
        {"past the last row", 8, {Kind::File, L"C:\\x.exe"}, L"unused", false},
        {"before the first row", -1, {Kind::File, L"C:\\x.exe"}, L"unused", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakePrompts prompts;
        FakeView view;
        LauncherEditor editor{prompts, system, storage, view};
        editor.Load();
        const SlotNames namesBefore = view.names;
        const LaunchPaths pathsBefore = editor.paths();
        if (c.answer) prompts.textAnswers = {*c.answer};

        editor.OnProgramDropped(c.row, c.item);

        SlotNames names = namesBefore;
        LaunchPaths paths = pathsBefore;
        if (c.taken) {
            names[static_cast<std::size_t>(c.row)] = c.answer.value_or(L"");
            paths[static_cast<std::size_t>(c.row)] = c.item.path;
            EXPECT_THAT(prompts.textQuestions, ElementsAre(Question{kForm2, kPrompt, L"ソフトの名称"}));
        } else {
            EXPECT_THAT(prompts.textQuestions, IsEmpty());
        }
        EXPECT_EQ(view.names, names);
        EXPECT_EQ(editor.paths(), paths);
        EXPECT_THAT(prompts.openDialogs, IsEmpty());
        EXPECT_THAT(prompts.messages, IsEmpty());

        // The Open dialog still starts from what was chosen in it: nothing here.
        editor.OnChooseProgram(5);
        ASSERT_EQ(prompts.openDialogs.size(), 1u);
        EXPECT_EQ(prompts.openDialogs[0].startFile, L"");
    }
}

TEST_F(LauncherEditorTest, CancelUnloadsWithoutWriting) {
    editor.OnClearRow(0);
    editor.OnCloseUnsaved();
    EXPECT_TRUE(view.unloaded);
    EXPECT_THAT(storage.written, IsEmpty());
}

}  // namespace
}  // namespace launcher
