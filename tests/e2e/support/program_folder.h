// Each test runs its own copy of the exe in a folder of its own, so that what the
// program keeps beside itself (Data.dat) belongs to that test alone.
#pragma once

#include <string>

namespace e2e {

// Copies program into C:\e2e\<folderName>\ (made empty first) under the exe's own file
// name; the copy's full path, or empty if the copy failed.
std::wstring CopyProgramToFreshFolder(const std::wstring& program, const std::wstring& folderName);

// The folder part of a full path, without the trailing backslash.
std::wstring FolderOf(const std::wstring& path);

}  // namespace e2e
