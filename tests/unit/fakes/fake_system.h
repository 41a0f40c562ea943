// A core::System that performs nothing: it writes down every request, in order, as one
// line with its arguments, and answers with what the test scripted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/system.h"

namespace fakes {

class FakeSystem final : public core::System {
public:
    // Every request so far, e.g. L"EmptyRecycleBins owner=4660".
    std::vector<std::wstring> calls;

    // Scripted answers.
    core::RecycleBinCounts recycleBins{};
    bool screenSaverActive = false;
    bool screenSaverSwitchSucceeds = true;

    void EmptyRecycleBins(core::WindowRef owner) override {
        calls.push_back(L"EmptyRecycleBins owner=" + Number(owner));
    }
    core::RecycleBinCounts QueryRecycleBins() override {
        calls.push_back(L"QueryRecycleBins");
        return recycleBins;
    }

    bool IsScreenSaverActive() override {
        calls.push_back(L"IsScreenSaverActive");
        return screenSaverActive;
    }
    bool SetScreenSaverActive(bool active) override {
        calls.push_back(std::wstring(L"SetScreenSaverActive ") + (active ? L"on" : L"off"));
        return screenSaverSwitchSucceeds;
    }
    void StartScreenSaver(core::WindowRef target) override {
        calls.push_back(L"StartScreenSaver target=" + Number(target));
    }

    void EnableShutdownPrivilege() override { calls.push_back(L"EnableShutdownPrivilege"); }
    void RestartWindows() override { calls.push_back(L"RestartWindows"); }
    void ShutDownWindows() override { calls.push_back(L"ShutDownWindows"); }

    void ClearRecentDocuments() override { calls.push_back(L"ClearRecentDocuments"); }
    void OpenWebAddress(core::WindowRef owner, std::wstring_view address) override {
        calls.push_back(L"OpenWebAddress owner=" + Number(owner) + L" address=" +
                        std::wstring(address));
    }

    // Programs: started paths are written down as they came.
    bool programStartSucceeds = true;
    bool StartProgram(std::wstring_view path) override {
        calls.push_back(L"StartProgram " + std::wstring(path));
        return programStartSucceeds;
    }

private:
    static std::wstring Number(core::WindowRef window) {
        return std::to_wstring(static_cast<std::uintptr_t>(window));
    }
};

}  // namespace fakes
