#include "launcher/launcher_menu.h"

#include <string>

#include "launcher/launcher_texts.h"

namespace launcher {

void ApplyLauncherFile(const std::vector<StoredEntry>& read, SlotNames& names,
                       LaunchPaths& paths) {
    for (std::size_t k = 0; k < read.size() && k < kSlotCount; ++k) {
        names[k] = read[k].entry.name;
        paths[k] = read[k].entry.path;
    }
}

void LoadLauncherMenu(LauncherStorage& storage, LauncherMenu& menu) {
    for (auto& caption : menu.captions) caption = kUnregisteredName;
    ApplyLauncherFile(storage.ReadLauncherFile(), menu.captions, menu.paths);
}

void StartLauncherEntry(core::Prompts& prompts, core::System& system, core::WindowRef owner,
                        const LauncherMenu& menu, std::int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kSlotCount) return;
    const std::wstring& path = menu.paths[static_cast<std::size_t>(index)];
    if (path.empty()) {
        prompts.ShowMessage(owner, kNotRegisteredText, core::MessageIcon::Error, kErrorTitle);
        return;
    }
    if (!system.StartProgram(path))
        prompts.ShowMessage(owner, kStartFailedText, core::MessageIcon::Error, kStartFailedTitle);
}

}  // namespace launcher
