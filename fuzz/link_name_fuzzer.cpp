// Names typed into the Send To editor, as any UTF-16 the keyboard, the clipboard or an
// input method could produce. Whatever the check lets through must, by the way Windows
// resolves a path, name one entry directly inside the folder: not a file elsewhere, not a
// stream of another file, not a device. The resolution below is written from those
// rules, not from the check.
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "sendto/link_name.h"
#include "sendto/send_to_listing.h"

namespace {

// Send To folders as the shell reports them; a drive root keeps its backslash; and none,
// when the shell could not name the folder.
constexpr std::array<std::wstring_view, 4> kFolders = {
    L"C:\\Users\\\u592a\u90ce\\AppData\\Roaming\\Microsoft\\Windows\\SendTo",
    L"C:\\f",
    L"D:\\",
    L"",
};

// The longest path the system takes, without its NUL.
constexpr std::size_t kMaxPath = 259;
// The longest name of one entry the file systems store, in UTF-16 units.
constexpr std::size_t kMaxEntryName = 255;

using Components = std::vector<std::wstring>;

// The components of a full path after the system's own clean-up: either slash separates,
// doubled separators and "." vanish, ".." climbs (never above the drive), and trailing
// dots and blanks fall off each component. A NUL ends the path where it stands.
Components Resolve(std::wstring_view path) {
    path = path.substr(0, path.find(L'\0'));
    Components parts;
    std::wstring part;
    auto finish = [&parts](std::wstring component) {
        while (!component.empty() && (component.back() == L'.' || component.back() == L' '))
            component.pop_back();
        if (component.empty()) return;  // "", "." and runs of dots name no new component
        parts.push_back(std::move(component));
    };
    for (std::size_t i = 0; i <= path.size(); ++i) {
        const bool separator = i == path.size() || path[i] == L'\\' || path[i] == L'/';
        if (!separator) {
            part.push_back(path[i]);
            continue;
        }
        if (part == L"..") {
            if (parts.size() > 1) parts.pop_back();
        } else {
            finish(part);
        }
        part.clear();
    }
    return parts;
}

std::wstring AsciiUpper(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}

const std::set<std::wstring>& DeviceNames() {
    static const std::set<std::wstring> names = [] {
        std::set<std::wstring> all = {L"CON", L"PRN", L"AUX", L"NUL"};
        for (const std::wstring port : {L"COM", L"LPT"})
            for (const wchar_t digit : std::wstring(L"123456789\u00B9\u00B2\u00B3")) all.insert(port + digit);
        return all;
    }();
    return names;
}

// Windows opens a device for a last component whose part before the first dot, blanks
// at its end dropped, is a device name in any case.
bool NamesDevice(const std::wstring& component) {
    std::wstring stem = component.substr(0, component.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') stem.pop_back();
    return DeviceNames().count(AsciiUpper(stem)) != 0;
}

// What the file system takes for a shortcut's name: ".lnk" at the end, letters in any case.
bool EndsInLnk(const std::wstring& name) {
    return name.size() >= 4 && AsciiUpper(name.substr(name.size() - 4)) == L".LNK";
}

// The file the path names is entry, directly inside folder, and nothing but that entry.
void CheckNamesOneEntry(std::wstring_view folder, std::wstring_view path, const std::wstring& entry) {
    Components expected = Resolve(folder);
    expected.push_back(entry);
    FUZZ_CHECK(Resolve(path) == expected);
    FUZZ_CHECK(entry.find(L':') == std::wstring::npos);  // no stream of another file, no drive
    FUZZ_CHECK(!NamesDevice(entry));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::wstring_view folder = kFolders[data[0] % kFolders.size()];
    // The rest is the typed text in UTF-16 code units, as Windows hands it over.
    std::wstring name;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        name.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));

    const bool plain = sendto::IsPlainFileName(name);
    if (folder.empty()) {
        // Without a folder, "\" + name is a file at the root of whatever drive is current.
        FUZZ_CHECK(!sendto::IsAcceptableLinkName(folder, name));
        return 0;
    }
    // Only a shortcut is ever listed, and so deleted.
    FUZZ_CHECK(sendto::HasShortcutSuffix(name) == EndsInLnk(name));
    if (plain) {
        // The delete of a listed entry: folder + "\" + name.
        CheckNamesOneEntry(folder, sendto::EntryPath(folder, name), name);
    }
    if (sendto::IsAcceptableLinkName(folder, name)) {
        FUZZ_CHECK(plain);
        const std::wstring path = sendto::ShortcutPathFor(folder, name);
        CheckNamesOneEntry(folder, path, name + L".lnk");
        FUZZ_CHECK(path.size() <= kMaxPath);
        FUZZ_CHECK(Resolve(path).back().size() <= kMaxEntryName);
    }
    return 0;
}
