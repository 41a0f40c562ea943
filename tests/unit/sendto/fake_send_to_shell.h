// A sendto::SendToShell over a folder held in memory: it writes down every shortcut
// written and every path deleted, and answers from what the test scripted.
#pragma once

#include <algorithm>
#include <deque>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sendto/send_to_shell.h"

namespace fakes {

class FakeSendToShell final : public sendto::SendToShell {
public:
    struct Shortcut {
        std::wstring folder, linkName, target, arguments, workingFolder;
        bool operator==(const Shortcut&) const = default;
    };

    // Scripted state: the folder the shell resolves, the files of each folder.
    std::wstring sendToFolder = L"C:\\users\\太郎\\SendTo";
    std::map<std::wstring, std::vector<std::wstring>> files;
    bool writerSucceeds = true;
    std::wstring writerReason;  // what a failed write says, if anything
    std::optional<std::wstring> deleteFailure;  // the reason a delete gives, if it fails
    std::optional<std::wstring> readFailure;    // the reason reading an entry gives, if it fails
    // Every file starts like a shortcut unless its path is here; these start like a program.
    std::set<std::wstring> notShortcuts;
    std::deque<sendto::FolderChoice> pickerAnswers;  // none left: the picker is cancelled

    // What was asked.
    std::vector<core::WindowRef> pickerOwners;
    std::vector<Shortcut> written;
    std::vector<std::wstring> read;
    std::vector<std::wstring> deleted;
    int listings = 0;

    std::wstring SendToFolder(core::WindowRef) override { return sendToFolder; }

    std::vector<std::wstring> FileNamesIn(const std::wstring& folder) override {
        ++listings;
        const auto it = files.find(folder);
        return it == files.end() ? std::vector<std::wstring>{} : it->second;
    }

    sendto::FolderChoice ChooseFolder(core::WindowRef owner) override {
        pickerOwners.push_back(owner);
        if (pickerAnswers.empty()) return {};
        sendto::FolderChoice answer = pickerAnswers.front();
        pickerAnswers.pop_front();
        return answer;
    }

    sendto::ShortcutWrite WriteShortcut(const std::wstring& folder, const std::wstring& linkName,
                                        const std::wstring& target, const std::wstring& arguments,
                                        const std::wstring& workingFolder) override {
        written.push_back({folder, linkName, target, arguments, workingFolder});
        if (!writerSucceeds) return {false, writerReason};
        auto& names = files[folder];
        const std::wstring file = linkName + L".lnk";
        if (std::find(names.begin(), names.end(), file) == names.end()) names.push_back(file);
        return {true, {}};
    }

    std::optional<std::wstring> ReadEntryStart(const std::wstring& path, std::size_t count,
                                               std::vector<std::uint8_t>& bytes) override {
        read.push_back(path);
        bytes.clear();
        if (readFailure) return readFailure;
        bytes = notShortcuts.count(path) ? std::vector<std::uint8_t>{'M', 'Z', 0x90, 0x00}
                                         : std::vector<std::uint8_t>{0x4C, 0x00, 0x00, 0x00, 0x01, 0x14, 0x02, 0x00,
                                                                     0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00,
                                                                     0x00, 0x00, 0x00, 0x46, 0x81, 0x00, 0x00, 0x00};
        if (bytes.size() > count) bytes.resize(count);
        return std::nullopt;
    }

    std::vector<std::wstring> removedLeftovers;
    void RemoveLeftoverTemporary(const std::wstring& path) override {
        removedLeftovers.push_back(path);
        const auto slash = path.rfind(L'\\');
        std::erase(files[path.substr(0, slash)], path.substr(slash + 1));
    }

    std::optional<std::wstring> DeleteEntry(const std::wstring& path) override {
        deleted.push_back(path);
        if (deleteFailure) return deleteFailure;
        const auto slash = path.rfind(L'\\');
        auto& names = files[path.substr(0, slash)];
        std::erase(names, path.substr(slash + 1));
        return std::nullopt;
    }
};

}  // namespace fakes
