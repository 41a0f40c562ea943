// A Data.dat in memory: reads give the scripted pairs, writes are kept or refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/launcher_storage.h"

namespace fakes {

class FakeLauncherStorage final : public launcher::LauncherStorage {
public:
    std::vector<launcher::LauncherEntry> file;  // what a read finds
    int reads = 0;
    std::vector<launcher::LauncherList> written;
    std::optional<std::wstring> writeFailure;  // set: every write fails with this reason

    std::vector<launcher::LauncherEntry> ReadLauncherFile() override {
        ++reads;
        return file;
    }
    std::optional<std::wstring> WriteLauncherFile(const launcher::LauncherList& list) override {
        if (writeFailure) return writeFailure;
        written.push_back(list);
        file.assign(list.begin(), list.end());
        return std::nullopt;
    }
};

}  // namespace fakes
