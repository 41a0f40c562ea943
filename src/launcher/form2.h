// The launcher editor window: modeless, without the main window as its owner, so it
// stays usable after the main window's unload.
#pragma once

#include <windows.h>

#include <optional>

#include "core/prompts.h"
#include "core/system.h"
#include "launcher/launcher_editor.h"
#include "launcher/launcher_storage.h"
#include "platform/dialog_class.h"
#include "platform/unique_handle.h"

namespace launcher {

class Form2 final : public LauncherEditorView, public platform::DialogBase<Form2> {
public:
    Form2(core::Prompts& prompts, core::System& system, LauncherStorage& storage)
        : prompts_(prompts), system_(system), storage_(storage) {}
    ~Form2() override;
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    // Opens and loads the window; when it is open already, brings it to the front as
    // it is, unsaved edits and all.
    void Show(HINSTANCE instance);

    // The handlers' view of the window.
    std::wstring Name(std::size_t slot) const override;
    void SetName(std::size_t slot, std::wstring_view name) override;
    void Unload() override;

private:
    friend class platform::DialogBase<Form2>;
    INT_PTR HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    bool OnInitDialog();
    void OnCommand(int id, int code);
    void OnDestroyed();

    core::Prompts& prompts_;
    core::System& system_;
    LauncherStorage& storage_;
    platform::UniqueWindow owner_;  // hidden; keeps the window off the taskbar
    std::optional<LauncherEditor> editor_;  // one per opening: its own paths and dialog memory
};

}  // namespace launcher
