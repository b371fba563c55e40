#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace kunimor {

// A record's field values of one kind. Up to N values live inside the
// record itself, so that a dictionary of a few hundred thousand records
// loads without an allocation per record; longer arrays (a collocation's
// thirty fields) go to the heap, and the pointer to them takes the room the
// inline values would have used. The size is set once, when the record is
// made, and copies and moves keep it.
template <class T, std::size_t N>
class SlotArray {
    static_assert(N * sizeof(T) >= sizeof(T*), "the inline room must hold the heap pointer");

public:
    SlotArray() = default;
    SlotArray(const SlotArray& other) { CopyFrom(other); }
    SlotArray(SlotArray&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { MoveFrom(other); }
    SlotArray& operator=(const SlotArray& other) {
        if (this != &other) {
            SlotArray copy(other);
            Clear();
            MoveFrom(copy);
        }
        return *this;
    }
    SlotArray& operator=(SlotArray&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            Clear();
            MoveFrom(other);
        }
        return *this;
    }
    ~SlotArray() { Clear(); }

    // n values, each a copy of value; whatever was held goes.
    void assign(std::size_t n, const T& value) {
        Clear();
        std::uninitialized_fill_n(Allocate(n), n, value);
        size_ = static_cast<uint32_t>(n);
    }
    // n values as T() makes them (numbers 0, strings empty); whatever was held goes.
    void resize(std::size_t n) {
        Clear();
        std::uninitialized_value_construct_n(Allocate(n), n);
        size_ = static_cast<uint32_t>(n);
    }

    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return Data()[i]; }
    const T& operator[](std::size_t i) const { return Data()[i]; }

private:
    T* Inline() { return std::launder(reinterpret_cast<T*>(room_.inline_)); }
    const T* Inline() const { return std::launder(reinterpret_cast<const T*>(room_.inline_)); }
    static bool OnHeap(std::size_t n) { return n > N; }
    T* Data() { return OnHeap(size_) ? room_.heap : Inline(); }
    const T* Data() const { return OnHeap(size_) ? room_.heap : Inline(); }

    // Room for n values; size_ must be set to n once they are made.
    T* Allocate(std::size_t n) {
        if (!OnHeap(n)) return Inline();
        room_.heap = std::allocator<T>().allocate(n);
        return room_.heap;
    }

    void Clear() {
        T* data = Data();
        std::destroy_n(data, size_);
        if (OnHeap(size_)) std::allocator<T>().deallocate(data, size_);
        size_ = 0;
    }

    void CopyFrom(const SlotArray& other) {
        T* to = Allocate(other.size_);
        try {
            std::uninitialized_copy_n(other.Data(), other.size_, to);
        } catch (...) {
            if (OnHeap(other.size_)) std::allocator<T>().deallocate(to, other.size_);
            throw;
        }
        size_ = other.size_;
    }

    // Leaves other empty.
    void MoveFrom(SlotArray& other) {
        if (OnHeap(other.size_)) {
            room_.heap = other.room_.heap;
        } else {
            std::uninitialized_move_n(other.Inline(), other.size_, Inline());
            std::destroy_n(other.Inline(), other.size_);
        }
        size_ = other.size_;
        other.size_ = 0;
    }

    uint32_t size_ = 0;
    union Room {
        T* heap;
        alignas(T) unsigned char inline_[N * sizeof(T)];
    } room_;
};

}  // namespace kunimor
