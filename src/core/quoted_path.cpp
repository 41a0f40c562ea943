#include "core/quoted_path.h"

namespace core {

std::optional<std::wstring> PathInQuotes(std::wstring_view path) {
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
    if (path.find(L'"') != std::wstring_view::npos) return std::nullopt;
    return std::wstring(path);
}

}  // namespace core
