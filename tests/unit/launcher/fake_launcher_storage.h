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
    // The bytes of those lines, where a test gives them; otherwise each unit's low byte.
    std::vector<launcher::FilePair> fileLines;
    int reads = 0;
    std::vector<launcher::LauncherList> written;
    std::vector<launcher::KeptFileLines> kept;  // what each write was told to keep
    std::optional<std::wstring> writeFailure;   // set: every write fails with this reason

    std::vector<launcher::StoredEntry> ReadLauncherFile() override {
        ++reads;
        std::vector<launcher::StoredEntry> read;
        for (std::size_t k = 0; k < file.size(); ++k) {
            const launcher::FilePair lines =
                k < fileLines.size() ? fileLines[k] : launcher::FilePair{LowBytes(file[k].name), LowBytes(file[k].path)};
            read.push_back({file[k], lines});
        }
        return read;
    }
    std::optional<std::wstring> WriteLauncherFile(const launcher::LauncherList& list,
                                                  const launcher::KeptFileLines& keep) override {
        if (writeFailure) return writeFailure;
        written.push_back(list);
        kept.push_back(keep);
        file.assign(list.begin(), list.end());
        fileLines.clear();
        return std::nullopt;
    }

private:
    static std::string LowBytes(const std::wstring& text) {
        std::string bytes;
        for (wchar_t c : text) bytes += static_cast<char>(c & 0xFF);
        return bytes;
    }
};

}  // namespace fakes
