#include "launcher/launcher_editor.h"

#include <optional>

#include "launcher/launcher_menu.h"
#include "launcher/launcher_texts.h"

namespace launcher {

namespace {

// The control arrays have eight elements; nothing else reaches the handlers.
std::optional<std::size_t> Slot(std::int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kSlotCount) return std::nullopt;
    return static_cast<std::size_t>(index);
}

}  // namespace

void LauncherEditor::Load() {
    SlotNames names;
    for (std::size_t i = 0; i < kSlotCount; ++i) names[i] = kUnregisteredName;
    read_ = storage_.ReadLauncherFile();
    ApplyLauncherFile(read_, names, paths_);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        view_.SetName(i, names[i]);
        // What the box shows, which may differ from the text read (a box ends its text at
        // a NUL): the name counts as changed only when the user changes what is shown.
        shownNames_[i] = view_.Name(i);
    }
}

KeptFileLines LauncherEditor::UnchangedLines() const {
    KeptFileLines kept;
    for (std::size_t k = 0; k < read_.size() && k < kSlotCount; ++k) {
        if (view_.Name(k) == shownNames_[k]) kept[k].name = read_[k].lines.name;
        if (paths_[k] == read_[k].entry.path) kept[k].path = read_[k].lines.path;
    }
    return kept;
}

void LauncherEditor::OnEditAdd(std::int16_t index) {
    const auto slot = Slot(index);
    if (!slot) return;
    const std::optional<std::wstring> chosen =
        prompts_.ChooseFileToOpen(window_, kProgramFilter, openDialog_);
    if (!chosen) return;  // Cancel or a failed dialog: the slot stays as it was
    paths_[*slot] = *chosen;
    // Cancel gives the empty name; the new path stays.
    view_.SetName(*slot, prompts_.AskText(window_, kNamePrompt, kNameTitle));
}

void LauncherEditor::OnRunAdd(std::int16_t index) {
    const auto slot = Slot(index);
    if (!slot) return;
    const std::wstring& path = paths_[*slot];
    if (path.empty()) {
        prompts_.ShowMessage(window_, kNotRegisteredText, core::MessageIcon::None,
                             core::kProgramTitle);
        return;
    }
    if (!system_.StartProgram(path))
        prompts_.ShowMessage(window_, kStartFailedText, core::MessageIcon::Error, kStartFailedTitle);
}

void LauncherEditor::OnAddFormat(std::int16_t index) {
    const auto slot = Slot(index);
    if (!slot) return;
    view_.SetName(*slot, kUnregisteredName);
    paths_[*slot].clear();
}

void LauncherEditor::OnCommand3() {
    LauncherList list;
    for (std::size_t i = 0; i < kSlotCount; ++i) list[i] = {view_.Name(i), paths_[i]};
    if (const auto failure = storage_.WriteLauncherFile(list, UnchangedLines())) {
        // The old file is as it was and the window stays open with everything in it,
        // so the user can try again or note the entries down.
        std::wstring text(kSaveFailedText);
        text += L"\r\n";
        text += *failure;
        prompts_.ShowMessage(window_, text, core::MessageIcon::Error, kErrorTitle);
        return;
    }
    view_.Unload();
}

void LauncherEditor::OnCommand1() { view_.Unload(); }

}  // namespace launcher
