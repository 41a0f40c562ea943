// "ごみ箱を空にする" and "ごみ箱の状態を調べる".
#pragma once

#include "core/prompts.h"
#include "core/system.h"

namespace commands {

// The shell's own confirmation and progress are the only feedback; nothing of ours follows.
void EmptyRecycleBins(core::System& system, core::WindowRef form1);

// The size and item count of all recycle bins in a box with the program's title.
void ReportRecycleBins(core::Prompts& prompts, core::System& system);

}  // namespace commands
