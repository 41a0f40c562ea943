#include "commands/recycle_bin_commands.h"

#include "commands/recycle_bin_report.h"

namespace commands {

void ReportRecycleBins(core::Prompts& prompts, core::System& system) {
    const core::RecycleBinCounts counts = system.QueryRecycleBins();
    prompts.ShowMessage(core::WindowRef::None,
                        RecycleBinReport(counts.totalBytes, counts.itemCount),
                        core::MessageIcon::None, core::kProgramTitle);
}

}  // namespace commands
