// Drive letters of the Wine prefix, defined the way Wine's own configuration tool does,
// through the mount manager's Wine extension: how a test gets a drive that Windows calls
// a network drive (DRIVE_REMOTE) over a local folder, which no share could give under Wine.
#pragma once

#include <string>

namespace e2e {

class MappedDrive {
public:
    // letter: over folder (a path of the prefix), of the type GetDriveTypeW answers for it
    // (DRIVE_REMOTE, ...). ok() is false if Wine refused, or this is not Wine.
    MappedDrive(wchar_t letter, const std::wstring& folder, unsigned driveType);
    MappedDrive(const MappedDrive&) = delete;
    MappedDrive& operator=(const MappedDrive&) = delete;
    ~MappedDrive();  // the letter undefined again

    bool ok() const { return ok_; }
    std::wstring root() const { return std::wstring(1, letter_) + L":\\"; }

private:
    wchar_t letter_;
    bool ok_ = false;
};

}  // namespace e2e
