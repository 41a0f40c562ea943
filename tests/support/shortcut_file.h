// Shortcut files made from the test's side, through the system's shortcut object.
#pragma once

#include <string>

namespace e2e {

// Writes a shortcut file at path that leads to target; false if it could not.
bool MakeShortcut(const std::wstring& path, const std::wstring& target);

}  // namespace e2e
