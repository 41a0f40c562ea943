// The guard that keeps a second copy of the program from starting.
#pragma once

#include "platform/unique_handle.h"

namespace platform {

// The guard's name. Local\ keeps it per logon session, so two users on one machine each
// get a copy.
inline constexpr wchar_t kSingleInstanceName[] = L"Local\\ぽこ丸.SingleInstance.6f1c2a7e";

class SingleInstance {
public:
    // Creates the session's named mutex; false when another copy already holds it, or
    // holds it out of this copy's reach (an elevated first copy).
    bool Acquire();

private:
    UniqueKernelHandle mutex_;
};

}  // namespace platform
