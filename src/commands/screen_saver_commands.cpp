#include "commands/screen_saver_commands.h"

#include "commands/commands_texts.h"

namespace commands {

ScreenSaverMark CurrentScreenSaverMark(core::System& system) {
    return system.IsScreenSaverActive() ? ScreenSaverMark::On : ScreenSaverMark::Off;
}

std::optional<ScreenSaverMark> SwitchScreenSaver(core::Prompts& prompts, core::System& system,
                                                 bool active) {
    if (!system.SetScreenSaverActive(active)) {
        prompts.ShowMessage(core::WindowRef::None, kScreenSaverFailedText, core::MessageIcon::None,
                            core::kProgramTitle);
        return std::nullopt;
    }
    return active ? ScreenSaverMark::On : ScreenSaverMark::Off;
}

}  // namespace commands
