// The screen-saver items "オン" / "オフ": their check marks and switching the setting.
// Starting the screen saver ("スクリーンセーバーの実行", "スタンバイ") is the system's own
// request, made by Form1.
#pragma once

#include <optional>

#include "core/prompts.h"
#include "core/system.h"

namespace commands {

// Which of the two items carries the check mark; the other never does.
enum class ScreenSaverMark { On, Off };

// The mark that shows the system's setting now; an unreadable setting shows as off.
ScreenSaverMark CurrentScreenSaverMark(core::System& system);

// Switches the setting for the whole desktop. On success the mark follows the request
// (not read back); a refusal is reported and leaves the marks as they are (nothing).
std::optional<ScreenSaverMark> SwitchScreenSaver(core::Prompts& prompts, core::System& system,
                                                 bool active);

}  // namespace commands
