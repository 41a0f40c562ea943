// What both editor windows do alike. Each is a modeless dialog, made empty and laid out by
// its own class, owned by a hidden window of its own (so it has no taskbar button and
// outlives the main window), counted as a window the process lives for, with its keyboard
// routed by the message loop. A window that cannot be made is reported.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "core/window_ref.h"
#include "platform/unique_handle.h"
#include "platform/window_ref_cast.h"
#include "ui/dialog_class.h"
#include "ui/dialog_font.h"
#include "ui/dropped_files.h"
#include "ui/window_layout.h"

namespace ui {

class EditorWindow : public DialogBase<EditorWindow> {
public:
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Opens the window; when it is open already, brings it to the front as it is,
    // unsaved edits and all.
    void Show(HINSTANCE instance);

protected:
    explicit EditorWindow(std::wstring_view caption) : caption_(caption) {}
    virtual ~EditorWindow();

    // The window was made: lay it out, fill it, set the focus. False when it cannot be
    // used; it then goes again and Show reports the failure.
    virtual bool OnLoad() = 0;
    // A control's notification.
    virtual void OnControl(int id, int code) = 0;
    // The close box; Escape (IDCANCEL) is a control notification like any other.
    virtual void OnCloseBox() { Unload(); }
    // Files dropped on a window that asked for them (DragAcceptFiles). Not while the window
    // waits in a modal prompt of its own: it is disabled then, as the shell sees it too, and
    // a second conversation must not start under the first.
    virtual void OnDropFiles(const DroppedFiles&) {}

    void Unload();

    // Places the window and makes its controls from the tables, at the window's DPI; they
    // are laid out again from the same tables when that DPI changes. False if a control
    // could not be made. The tables must outlive the window.
    bool LayOut(const WindowLayout& window, std::span<const ControlLayout> controls);

    HWND Control(int id) const { return ::GetDlgItem(hwnd_, id); }
    std::wstring ControlText(int id) const;
    // Set only while the window that started the running handler is still open.
    void SetControlText(int id, std::wstring_view text);
    // Through the dialog manager, which also moves the default-button look.
    void FocusControl(int id);

    // The window the running handler started in, as the owner of its prompts.
    core::WindowRef HandlerWindow() const noexcept {
        return platform::ToWindowRef(handlerWindow_);
    }
    // Whether that window is still open: a handler that waited in a prompt this window
    // does not own may find it closed, or closed and opened again.
    bool HandlerWindowOpen() const noexcept {
        return hwnd_ != nullptr && handlerOpening_ == openings_;
    }

private:
    friend class DialogBase<EditorWindow>;
    class HandlerScope;

    INT_PTR HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void OnDpiChanged(platform::ScreenDpi dpi, const RECT& suggested);

    std::wstring_view caption_;
    platform::UniqueWindow owner_;  // hidden; keeps the window off the taskbar
    unsigned openings_ = 0;
    unsigned handlerOpening_ = 0;  // the opening the running handler started in
    HWND handlerWindow_ = nullptr;
    // Set while this base is destroyed: what derived from it is gone, and the window's
    // last messages must not reach it.
    bool destroying_ = false;

    // What LayOut was given, and the DPI it last laid the window out at.
    const WindowLayout* layout_ = nullptr;
    std::span<const ControlLayout> controls_;
    platform::ScreenDpi dpi_;
    // The controls' font once the DPI has changed; before that, the dialog's own.
    platform::UniqueFont font_;
};

}  // namespace ui
