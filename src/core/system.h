// The actions on Windows itself that a handler asks for. Win32 implements them;
// tests hand in a recording fake, so nothing restarts the machine under test.
#pragma once

namespace core {

class System {
public:
    virtual ~System() = default;
};

}  // namespace core
