// A move-only owner of one COM interface pointer.
#pragma once

#include <unknwn.h>

#include <utility>

namespace platform {

template <typename Interface>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(ComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            reset();
            ptr_ = std::exchange(other.ptr_, nullptr);
        }
        return *this;
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() { reset(); }

    Interface* get() const noexcept { return ptr_; }
    Interface* operator->() const noexcept { return ptr_; }
    explicit operator bool() const noexcept { return ptr_ != nullptr; }

    // The out-parameter of a call that hands over a new reference (CoCreateInstance,
    // QueryInterface, SHGetDesktopFolder); whatever was held before is released first.
    Interface** put() noexcept {
        reset();
        return &ptr_;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    void reset() noexcept {
        if (Interface* old = std::exchange(ptr_, nullptr)) old->Release();
    }

private:
    Interface* ptr_ = nullptr;
};

}  // namespace platform
