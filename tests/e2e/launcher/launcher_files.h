// Data.dat and the marker program of the launcher's end-to-end tests.
#pragma once

#include <string>
#include <utility>

#include "support/files.h"

namespace launcher_e2e {

// Files as tests/support reads and writes them.
using e2e::ReadBytes;
using e2e::WriteBytes;
using e2e::WriteBytesThenGrow;

// Sixteen CR LF lines of the pairs given, "*****" and an empty path for the rest.
std::string DataDat(std::initializer_list<std::pair<std::string, std::string>> pairs);

// Copies the marker program (beside this test) to path; it leaves "<path>.ran" when run.
bool PlaceMarkerProgram(const std::wstring& path);
// Polls for the marker; false if the program did not run within the timeout.
bool MarkerProgramRan(const std::wstring& path);
// The current folder the marker program at path was started in; empty if it did not run.
std::wstring MarkerCurrentFolder(const std::wstring& path);

}  // namespace launcher_e2e
