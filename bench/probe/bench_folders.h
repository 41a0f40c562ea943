// The folders the probe runs its targets from: each target's exe alone with a Data.dat,
// and a second Data.dat of random bytes waiting beside it to be switched in.
#pragma once

#include <string>

namespace bench {

// Makes root\name\ afresh holding a copy of exe, a normal Data.dat and big.dat (a copy of
// bigFile). The copy's full path, or empty with the reason in `why`.
std::wstring PrepareTargetFolder(const std::wstring& root, const std::wstring& name,
                                 const std::wstring& exe, const std::wstring& bigFile,
                                 std::wstring& why);

// Writes `megabytes` MB of pseudo-random bytes (a fixed seed, so every run reads the same).
bool WriteRandomFile(const std::wstring& path, unsigned megabytes);

// Puts big.dat in Data.dat's place (and the normal file aside), or back.
bool SwitchToBigDataFile(const std::wstring& folder);
bool SwitchToNormalDataFile(const std::wstring& folder);

std::wstring FolderOf(const std::wstring& path);
std::wstring FileNameOf(const std::wstring& path);
// Z:\... for a Unix path (Wine maps drive Z: to the Unix root); a Windows path as it is.
std::wstring ToWindowsPath(const std::wstring& path);

}  // namespace bench
