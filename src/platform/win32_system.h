// The system actions as real Windows calls.
#pragma once

#include "core/system.h"

namespace platform {

class Win32System final : public core::System {
public:
};

}  // namespace platform
