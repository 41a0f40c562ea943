#include "platform/single_instance.h"

#include "core/program_identity.h"

namespace platform {

bool SingleInstance::Acquire() {
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, core::kSingleInstanceName);
    const DWORD error = ::GetLastError();
    mutex_.reset(mutex);
    if (mutex_) return error != ERROR_ALREADY_EXISTS;
    // The guard exists but may not be opened: a copy runs as administrator, whose object
    // a normal user cannot open. That is a running copy as well.
    if (error == ERROR_ACCESS_DENIED) return false;
    // Any other failure to create the object at all must not keep the program from starting.
    return true;
}

}  // namespace platform
