#include "platform/com_runtime.h"

#include <objbase.h>

#include "platform/library_export.h"
#include "platform/system_folder.h"
#include "platform/unique_handle.h"

namespace platform {

namespace {

using CoInitializeExEntry = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoUninitializeEntry = void(WINAPI*)();
using CoCreateInstanceEntry = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using CreateStreamOnHGlobalEntry = HRESULT(WINAPI*)(HGLOBAL, BOOL, LPSTREAM*);

class ComRuntime {
public:
    ComRuntime()
        : ole32_(LoadSystemLibrary(L"ole32.dll")) {
        if (!ole32_) return;
        const auto initialize = ExportOf<CoInitializeExEntry>(ole32_.get(), "CoInitializeEx");
        uninitialize_ = ExportOf<CoUninitializeEntry>(ole32_.get(), "CoUninitialize");
        createInstance_ = ExportOf<CoCreateInstanceEntry>(ole32_.get(), "CoCreateInstance");
        createStream_ = ExportOf<CreateStreamOnHGlobalEntry>(ole32_.get(), "CreateStreamOnHGlobal");
        if (!initialize || !uninitialize_ || !createInstance_) return;
        // S_FALSE (already entered) needs leaving as well; RPC_E_CHANGED_MODE does not.
        entered_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    }
    ~ComRuntime() {
        if (entered_) uninitialize_();
    }
    ComRuntime(const ComRuntime&) = delete;
    ComRuntime& operator=(const ComRuntime&) = delete;

    bool usable() const noexcept { return createInstance_ != nullptr && entered_; }
    HRESULT Create(REFCLSID clsid, REFIID iid, void** object) const {
        return createInstance_(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object);
    }
    HRESULT CreateStream(IStream** stream) const {
        return createStream_ ? createStream_(nullptr, TRUE, stream) : E_NOTIMPL;
    }

private:
    UniqueLibrary ole32_;
    CoUninitializeEntry uninitialize_ = nullptr;
    CoCreateInstanceEntry createInstance_ = nullptr;
    CreateStreamOnHGlobalEntry createStream_ = nullptr;
    bool entered_ = false;
};

const ComRuntime& Runtime() {
    // Made at the first use, gone after the message loop and every COM object with it.
    static const ComRuntime runtime;
    return runtime;
}

}  // namespace

bool EnsureComApartment() { return Runtime().usable(); }

HRESULT CreateInProcessInstance(REFCLSID clsid, REFIID iid, void** object) {
    *object = nullptr;
    if (!EnsureComApartment()) return CO_E_NOTINITIALIZED;
    return Runtime().Create(clsid, iid, object);
}

HRESULT CreateMemoryStream(IStream** stream) {
    *stream = nullptr;
    if (!EnsureComApartment()) return CO_E_NOTINITIALIZED;
    return Runtime().CreateStream(stream);
}

}  // namespace platform
