// What the Send To editor's buttons do, apart from the window: the folder, the list it
// shows, the conversations and the checks. The window hands in its texts and selection
// and shows what comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompts.h"
#include "sendto/send_to_shell.h"

namespace sendto {

class Form3Logic {
public:
    Form3Logic(core::Prompts& prompts, SendToShell& shell) : prompts_(prompts), shell_(shell) {}

    // The window was loaded: everything starts afresh, the Open dialog remembers no file,
    // the Send To folder is resolved and read.
    void Load(core::WindowRef form3);

    // The names File1 shows, as read at load or after the last add or delete.
    const std::vector<std::wstring>& Entries() const { return entries_; }
    // The Send To folder as last resolved; empty when it could not be.
    const std::wstring& SendToPath() const { return sendToPath_; }

    // 参照 of the file frame: the chosen file for Text1, nothing on Cancel (the box keeps
    // what the user typed).
    std::optional<std::wstring> OnCommand1(core::WindowRef form3);
    // 送るに追加する of either frame, target being the text of Text1 or Text2. True when
    // the list was read again.
    bool OnCommand2(core::WindowRef form3, const std::wstring& text1) { return AddShortcut(form3, text1); }
    bool OnCommand3(core::WindowRef form3, const std::wstring& text2) { return AddShortcut(form3, text2); }
    // 参照 of the folder frame: the picker, owned by the main window while it exists and by
    // nothing once it is gone. The chosen folder for Text2; nothing on Cancel, and nothing
    // (after a box on form3) for a folder whose whole path the shell cannot give.
    std::optional<std::wstring> OnCommand4(core::WindowRef form3, core::WindowRef pickerOwner);
    // 項目を削除する with the selected entry, empty when none. True when the list was read
    // again.
    bool OnCommand5(core::WindowRef form3, const std::wstring& selected);

private:
    bool AddShortcut(core::WindowRef form3, const std::wstring& target);
    void ResolveSendToPath(core::WindowRef form3);
    void Refresh();
    void ShowError(core::WindowRef form3, std::wstring_view text);
    void ShowDeleteError(core::WindowRef form3, std::wstring_view reason);

    core::Prompts& prompts_;
    SendToShell& shell_;
    core::OpenDialogMemory openDialog_;
    std::wstring sendToPath_;
    std::vector<std::wstring> entries_;
};

}  // namespace sendto
