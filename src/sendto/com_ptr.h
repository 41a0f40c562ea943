// A move-only owner of one COM interface pointer.
#pragma once

#include <unknwn.h>

#include <utility>

namespace sendto {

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
    // QueryInterface); whatever was held before is released first.
    void** put_void() noexcept {
        reset();
        return reinterpret_cast<void**>(&ptr_);
    }

    void reset() noexcept {
        if (Interface* old = std::exchange(ptr_, nullptr)) old->Release();
    }

private:
    Interface* ptr_ = nullptr;
};

}  // namespace sendto
