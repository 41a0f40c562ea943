#include "sendto/form3_logic.h"

#include <algorithm>

#include "sendto/link_name.h"
#include "sendto/send_to_listing.h"
#include "sendto/send_to_texts.h"
#include "sendto/shell_link_header.h"

namespace sendto {

void Form3Logic::Load(core::WindowRef form3) {
    openDialog_ = {};
    ResolveSendToPath(form3);
    Refresh();
}

std::optional<std::wstring> Form3Logic::OnCommand1(core::WindowRef form3) {
    return prompts_.ChooseFileToOpen(form3, kOpenFilter, openDialog_);
}

std::optional<std::wstring> Form3Logic::OnCommand4(core::WindowRef form3, core::WindowRef pickerOwner) {
    FolderChoice choice = shell_.ChooseFolder(pickerOwner);
    switch (choice.outcome) {
    case FolderChoice::Outcome::Chosen:
        if (!choice.path.empty()) return std::move(choice.path);
        break;
    case FolderChoice::Outcome::PathUnavailable:
        // A shortened path would name another folder, or none; better no path at all.
        ShowError(form3, kCannotCreate);
        break;
    case FolderChoice::Outcome::Cancelled:
        break;
    }
    return std::nullopt;
}

bool Form3Logic::AddShortcut(core::WindowRef form3, const std::wstring& target) {
    ResolveSendToPath(form3);
    if (sendToPath_.empty()) {
        ShowError(form3, kNoSendToFolder);
        return false;
    }

    const std::wstring name = prompts_.AskText(form3, kLinkNamePrompt, kLinkNameTitle);
    // Cancel and an empty answer alike: the user chose to make nothing.
    if (!name.empty()) {
        // The name decides which file is written, so it must name one file in the folder.
        if (!IsAcceptableLinkName(sendToPath_, name)) {
            ShowError(form3, kBadLinkName);
        } else if (target.empty() || !shell_.WriteShortcut(sendToPath_, name, target, L"")) {
            ShowError(form3, kCannotCreate);
        }
    }
    Refresh();
    return true;
}

bool Form3Logic::OnCommand5(core::WindowRef form3, const std::wstring& selected) {
    if (selected.empty()) return false;

    ResolveSendToPath(form3);
    if (sendToPath_.empty()) {
        // Joined to nothing, the name would point at the root of the current drive.
        ShowError(form3, kNoSendToFolder);
        return false;
    }

    // Only a shortcut the list shows, and only by its plain name, is ever deleted.
    const bool listed = std::find(entries_.begin(), entries_.end(), selected) != entries_.end();
    if (listed && IsPlainFileName(selected) && HasShortcutSuffix(selected)) {
        const std::wstring path = EntryPath(sendToPath_, selected);
        // A name ending in ".lnk" proves nothing: the entry may be any file, or a link to
        // a file elsewhere that the delete would remove. Only a shortcut's content goes.
        std::vector<std::uint8_t> start;
        if (const auto reason = shell_.ReadEntryStart(path, kShellLinkSignatureSize, start)) {
            ShowDeleteError(form3, *reason);
        } else if (!IsShellLinkHeader(start)) {
            ShowDeleteError(form3, kNotAShortcut);
        } else if (const auto failure = shell_.DeleteEntry(path)) {
            ShowDeleteError(form3, *failure);
        }
    }
    Refresh();
    return true;
}

void Form3Logic::ResolveSendToPath(core::WindowRef form3) { sendToPath_ = shell_.SendToFolder(form3); }

void Form3Logic::Refresh() {
    entries_ = sendToPath_.empty() ? std::vector<std::wstring>{}
                                   : ShortcutNames(shell_.FileNamesIn(sendToPath_));
}

void Form3Logic::ShowError(core::WindowRef form3, std::wstring_view text) {
    prompts_.ShowMessage(form3, text, core::MessageIcon::Error, kErrorTitle);
}

void Form3Logic::ShowDeleteError(core::WindowRef form3, std::wstring_view reason) {
    std::wstring text(kCannotDelete);
    text += L"\r\n";
    text += reason;
    ShowError(form3, text);
}

}  // namespace sendto
