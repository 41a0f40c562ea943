// The guard that keeps a second copy of the program from starting.
#pragma once

#include "platform/unique_handle.h"

namespace platform {

class SingleInstance {
public:
    // Creates the session's named mutex; false when another copy already holds it, or
    // holds it out of this copy's reach (an elevated first copy).
    bool Acquire();

private:
    UniqueKernelHandle mutex_;
};

}  // namespace platform
