#include "launcher/launcher_editor.h"

#include <optional>

#include "launcher/launcher_slots.h"
#include "launcher/launcher_texts.h"
#include "launcher/program_file.h"

namespace launcher {

namespace {

// The control arrays have eight elements; nothing else reaches the handlers.
std::optional<std::size_t> Slot(std::int16_t row) {
    if (row < 0 || static_cast<std::size_t>(row) >= kSlotCount) return std::nullopt;
    return static_cast<std::size_t>(row);
}

}  // namespace

void LauncherEditor::Load() {
    SlotNames names;
    for (std::size_t i = 0; i < kSlotCount; ++i) names[i] = kUnregisteredName;
    read_ = storage_.ReadLauncherFile();
    ApplyLauncherFile(read_, names, paths_);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        view_.SetText(NameBox{i}, names[i]);
        // What the box shows, which may differ from the text read (a box ends its text at
        // a NUL): the name counts as changed only when the user changes what is shown.
        shownNames_[i] = view_.Text(NameBox{i});
    }
}

KeptFileLines LauncherEditor::UnchangedLines() const {
    KeptFileLines kept;
    for (std::size_t k = 0; k < read_.size() && k < kSlotCount; ++k) {
        const FilePair& lines = read_[k].lines;
        if (view_.Text(NameBox{k}) == shownNames_[k]) {
            kept[k].name = lines.name;
            kept[k].nameCut = lines.nameCut;
        }
        if (paths_[k] == read_[k].entry.path) {
            kept[k].path = lines.path;
            kept[k].pathCut = lines.pathCut;
        }
    }
    return kept;
}

void LauncherEditor::OnChooseProgram(std::int16_t row) {
    const auto slot = Slot(row);
    if (!slot) return;
    const std::optional<std::wstring> chosen =
        prompts_.ChooseFileToOpen(view_.Window(), kProgramFilter, openDialog_);
    if (!chosen) return;  // Cancel or a failed dialog: the slot stays as it was
    TakeProgram(*slot, *chosen);
}

void LauncherEditor::OnProgramDropped(std::int16_t row, const core::DroppedItem& item) {
    const auto slot = Slot(row);
    if (!slot || item.kind != core::DroppedItem::Kind::File) return;
    TakeProgram(*slot, item.path);
}

void LauncherEditor::TakeProgram(std::size_t slot, const std::wstring& path) {
    paths_[slot] = path;
    // Cancel gives the empty name; the new path stays.
    view_.SetText(NameBox{slot}, prompts_.AskText(view_.Window(), kNamePrompt, kNameTitle));
}

void LauncherEditor::OnTryProgram(std::int16_t row) {
    const auto slot = Slot(row);
    if (!slot) return;
    const std::wstring& path = paths_[*slot];
    if (path.empty()) {
        prompts_.ShowMessage(view_.Window(), kNotRegisteredText, core::MessageIcon::None,
                             core::kProgramTitle);
        return;
    }
    if (!StartProgramOf(system_, path))
        prompts_.ShowMessage(view_.Window(), kStartFailedText, core::MessageIcon::Error, kStartFailedTitle);
}

void LauncherEditor::OnClearRow(std::int16_t row) {
    const auto slot = Slot(row);
    if (!slot) return;
    view_.SetText(NameBox{*slot}, kUnregisteredName);
    paths_[*slot].clear();
}

void LauncherEditor::OnSave() {
    LauncherList list;
    for (std::size_t i = 0; i < kSlotCount; ++i) list[i] = {view_.Text(NameBox{i}), paths_[i]};
    if (const auto failure = storage_.WriteLauncherFile(list, UnchangedLines())) {
        // The old file is as it was and the window stays open with everything in it,
        // so the user can try again or note the entries down.
        std::wstring text(kSaveFailedText);
        text += L"\r\n";
        text += *failure;
        prompts_.ShowMessage(view_.Window(), text, core::MessageIcon::Error, kErrorTitle);
        return;
    }
    view_.Close();
}

void LauncherEditor::OnCloseUnsaved() { view_.Close(); }

}  // namespace launcher
