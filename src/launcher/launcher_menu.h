// The launcher submenu of the main window: its eight entries and their start.
#pragma once

#include <cstdint>

#include "core/prompts.h"
#include "core/system.h"
#include "launcher/launcher_list.h"
#include "launcher/launcher_storage.h"

namespace launcher {

// The main window's own copy of the list: the captions of Adress(0) to Adress(7) and
// its LaunchPaths.
struct LauncherMenu {
    SlotNames captions;  // what the menu items show, applied by the window
    LaunchPaths paths;   // empty until the first reload
};

// Every caption back to "*****", then the file's pairs over them. Slots the file does
// not reach keep their old paths.
void LoadLauncherMenu(LauncherStorage& storage, LauncherMenu& menu);

// The click of Adress(index): starts the slot's program, or says why not.
void StartLauncherEntry(core::Prompts& prompts, core::System& system, core::WindowRef owner,
                        const LauncherMenu& menu, std::int16_t index);

// The file's pairs into a window's names and paths, slot by slot.
void ApplyLauncherFile(const std::vector<StoredEntry>& read, SlotNames& names,
                       LaunchPaths& paths);

}  // namespace launcher
