#include "sendto/link_name.h"

#include <array>

#include "sendto/send_to_listing.h"

namespace sendto {

namespace {

// The longest path the shell's shortcut object and DeleteFileW accept, without its NUL.
constexpr std::size_t kMaxPathLength = 259;
// The longest name of one file the file systems take, in UTF-16 units.
constexpr std::size_t kMaxFileNameLength = 255;

bool IsForbiddenCharacter(wchar_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // control characters
    switch (c) {
    case L'\\': case L'/': case L':': case L'*': case L'?':
    case L'"': case L'<': case L'>': case L'|':
        return true;
    default:
        return false;
    }
}

wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; }

bool EqualsIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

// Windows opens the device for these whatever follows the first dot, and blanks before
// that dot do not count: "nul.txt" and "AUX .lnk" are devices too.
bool IsDeviceName(std::wstring_view name) {
    std::wstring_view stem = name.substr(0, name.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') stem.remove_suffix(1);

    static constexpr std::array<std::wstring_view, 4> kFixed = {L"CON", L"PRN", L"AUX", L"NUL"};
    for (const auto device : kFixed)
        if (EqualsIgnoringAsciiCase(stem, device)) return true;

    if (stem.size() != 4) return false;
    const std::wstring_view port = stem.substr(0, 3);
    if (!EqualsIgnoringAsciiCase(port, L"COM") && !EqualsIgnoringAsciiCase(port, L"LPT")) return false;
    const wchar_t digit = stem[3];
    // The superscript digits one to three name the same ports.
    return (digit >= L'1' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' ||
           digit == L'\u00B3';
}

}  // namespace

bool IsPlainFileName(std::wstring_view name) {
    if (name.empty()) return false;
    for (const wchar_t c : name)
        if (IsForbiddenCharacter(c)) return false;
    // The system drops a trailing dot or blank, so the file made would not be the one named
    // (and "." and ".." end in a dot).
    if (name.back() == L'.' || name.back() == L' ') return false;
    return !IsDeviceName(name);
}

bool IsAcceptableLinkName(std::wstring_view folder, std::wstring_view name) {
    if (folder.empty() || !IsPlainFileName(name)) return false;
    if (name.size() + kShortcutSuffix.size() > kMaxFileNameLength) return false;
    // Without a separator or a dot name the file cannot leave the folder; what remains
    // is the length of the whole path.
    return ShortcutPathFor(folder, name).size() <= kMaxPathLength;
}

}  // namespace sendto
