#include "commands/windows_requests.h"

#include "commands/home_page_address.h"

namespace commands {

// Without the privilege enabled first, Windows refuses both requests and the items
// would never work; a refusal for any other reason stays silent.
void RestartWindows(core::System& system) {
    system.EnableShutdownPrivilege();
    system.RestartWindows();
}

void ShutDownWindows(core::System& system) {
    system.EnableShutdownPrivilege();
    system.ShutDownWindows();
}

void OpenHomePage(core::System& system, core::WindowRef form1) {
    system.OpenWebAddress(form1, kHomePageAddress);
}

}  // namespace commands
