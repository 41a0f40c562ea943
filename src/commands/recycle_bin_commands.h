// "ごみ箱の状態を調べる" ("ごみ箱を空にする" is the system's own request, made by Form1).
#pragma once

#include "core/prompts.h"
#include "core/system.h"

namespace commands {

// The size and item count of all recycle bins in a box with the program's title.
void ReportRecycleBins(core::Prompts& prompts, core::System& system);

}  // namespace commands
