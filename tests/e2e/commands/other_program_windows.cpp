#include "other_program_windows.h"

namespace commands_e2e {

namespace {

constexpr wchar_t kClass[] = L"OtherProgramWindow";
constexpr DWORD kThreadTimeoutMs = 10000;

// The counter of an answering window rides in its user data; a silent window has none.
LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* changes = reinterpret_cast<std::atomic<int>*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_SETTINGCHANGE && wParam == SPI_SETSCREENSAVEACTIVE && changes) ++*changes;
    if (message == WM_DESTROY && changes) ::PostQuitMessage(0);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND MakeWindow(void* changes) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    ::RegisterClassW(&windowClass);  // fails harmlessly once the class exists
    return ::CreateWindowExW(0, kClass, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                             windowClass.hInstance, changes);
}

// A thread that makes its windows and says so before it goes on.
HANDLE StartThread(LPTHREAD_START_ROUTINE routine, void* self, HANDLE ready) {
    HANDLE thread = ::CreateThread(nullptr, 0, routine, self, 0, nullptr);
    if (thread) ::WaitForSingleObject(ready, kThreadTimeoutMs);
    return thread;
}

}  // namespace

AnsweringWindow::AnsweringWindow() : ready_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (ready_) thread_.reset(StartThread(&Run, this, ready_.get()));
}

AnsweringWindow::~AnsweringWindow() {
    if (!thread_) return;
    if (hwnd_) ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
    ::WaitForSingleObject(thread_.get(), kThreadTimeoutMs);
}

DWORD WINAPI AnsweringWindow::Run(void* self) {
    auto* window = static_cast<AnsweringWindow*>(self);
    window->hwnd_ = MakeWindow(&window->changes_);
    window->made_ = window->hwnd_ != nullptr;
    ::SetEvent(window->ready_.get());
    MSG msg;
    while (window->made_ && ::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
    return 0;
}

SilentWindows::SilentWindows()
    : ready_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      release_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (ready_ && release_) thread_.reset(StartThread(&Run, this, ready_.get()));
}

SilentWindows::~SilentWindows() {
    if (!thread_) return;
    ::SetEvent(release_.get());
    ::WaitForSingleObject(thread_.get(), kThreadTimeoutMs);
}

DWORD WINAPI SilentWindows::Run(void* self) {
    auto* windows = static_cast<SilentWindows*>(self);
    const HWND first = MakeWindow(nullptr);
    const HWND second = MakeWindow(nullptr);
    windows->made_ = first && second;
    ::SetEvent(windows->ready_.get());
    ::WaitForSingleObject(windows->release_.get(), INFINITE);
    if (first) ::DestroyWindow(first);
    if (second) ::DestroyWindow(second);
    return 0;
}

}  // namespace commands_e2e
