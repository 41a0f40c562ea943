#include "platform/single_instance.h"

namespace platform {

bool SingleInstance::Acquire() {
    // Local\ keeps the guard per logon session, so two users on one machine each get a copy.
    mutex_.reset(::CreateMutexW(nullptr, FALSE, L"Local\\ぽこ丸.SingleInstance.6f1c2a7e"));
    // A failure to create the object at all must not keep the program from starting.
    return !(mutex_ && ::GetLastError() == ERROR_ALREADY_EXISTS);
}

}  // namespace platform
