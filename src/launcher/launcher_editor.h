// The launcher editor's handlers, apart from its window: the window shows the names in
// its text boxes and hands every click here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompts.h"
#include "core/system.h"
#include "launcher/launcher_list.h"
#include "launcher/launcher_storage.h"

namespace launcher {

// What the handlers need of the window. The text boxes hold the names: the user may
// type into them at any time.
class LauncherEditorView {
public:
    virtual ~LauncherEditorView() = default;
    virtual std::wstring Name(std::size_t slot) const = 0;
    virtual void SetName(std::size_t slot, std::wstring_view name) = 0;
    virtual void Unload() = 0;
};

class LauncherEditor {
public:
    LauncherEditor(core::Prompts& prompts, core::System& system, LauncherStorage& storage,
                   LauncherEditorView& view, core::WindowRef window)
        : prompts_(prompts), system_(system), storage_(storage), view_(view), window_(window) {}

    // Every name "*****", then the file's pairs.
    void Load();

    void OnEditAdd(std::int16_t index);    // 変更: choose a program, then its name
    void OnRunAdd(std::int16_t index);     // 実行: try the slot's program out
    void OnAddFormat(std::int16_t index);  // 初期化: clear the slot
    void OnCommand3();                     // OK: save, then close
    void OnCommand1();                     // キャンセル and the close box: close unsaved

    const LaunchPaths& paths() const noexcept { return paths_; }

private:
    // The lines of the file that the user left as they were read: written back as their
    // own bytes, whatever the code page makes of them.
    KeptFileLines UnchangedLines() const;

    core::Prompts& prompts_;
    core::System& system_;
    LauncherStorage& storage_;
    LauncherEditorView& view_;
    core::WindowRef window_;
    LaunchPaths paths_;
    std::vector<StoredEntry> read_;  // what the load found
    SlotNames shownNames_;           // what the boxes showed right after the load
    core::OpenDialogMemory openDialog_;  // lives as long as the window is open
};

}  // namespace launcher
