// A file or folder dropped on an editor window, as the editor takes it: a shortcut stands
// for its target, as the Open dialog gives a chosen shortcut's target.
#pragma once

#include <string>

namespace core {

struct DroppedItem {
    enum class Kind { File, Folder };
    Kind kind = Kind::File;
    std::wstring path;  // full path; a shortcut's target
};

}  // namespace core
