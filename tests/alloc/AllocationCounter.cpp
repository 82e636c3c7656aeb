// Replaces the global allocation functions of this test binary (operator new and
// the C allocator) so allocations made on a thread can be counted.
#include "tests/alloc/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Forwards the C and C++ allocation functions defined here to glibc's own `__libc_` entry points,
// adding one to a per-thread count on the way in while that thread is between `start` and `stop`.
// Frees pass straight through uncounted. The operators call glibc directly instead of the `malloc`
// below, so one `new` counts once and not twice.
extern "C" void* __libc_malloc (std::size_t);
extern "C" void* __libc_calloc (std::size_t, std::size_t);
extern "C" void* __libc_realloc (void*, std::size_t);
extern "C" void* __libc_memalign (std::size_t, std::size_t);
extern "C" void __libc_free (void*);

namespace
{
// Both variables have constant initialisers, so reading them inside `malloc` needs no set-up code
// that might itself allocate.
thread_local bool counting = false;
thread_local std::size_t count = 0;

inline void note() noexcept
{
    if (counting)
        ++count;
}
} // namespace

namespace Kstr::AllocationCounter
{
void start() noexcept
{
    count = 0;
    counting = true;
}
std::size_t stop() noexcept
{
    counting = false;
    return count;
}
} // namespace Kstr::AllocationCounter

extern "C" void* malloc (std::size_t n)
{
    note();
    return __libc_malloc (n);
}
extern "C" void* calloc (std::size_t a, std::size_t b)
{
    note();
    return __libc_calloc (a, b);
}
extern "C" void* realloc (void* p, std::size_t n)
{
    // A resize counts as one allocation, whether or not glibc can grow the memory in place.
    note();
    return __libc_realloc (p, n);
}
extern "C" void free (void* p)
{
    __libc_free (p);
}

namespace
{
void* allocate (std::size_t n)
{
    note();
    // A request for 0 bytes becomes 1, so a null result can only mean failure and an empty `new`
    // still gets a unique address.
    if (auto* p = __libc_malloc (n == 0 ? 1 : n))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t n, std::align_val_t a)
{
    note();
    if (auto* p = __libc_memalign ((std::size_t) a, n == 0 ? 1 : n))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t n)
{
    return allocate (n);
}
void* operator new[] (std::size_t n)
{
    return allocate (n);
}
void* operator new (std::size_t n, const std::nothrow_t&) noexcept
{
    note();
    // The nothrow forms return null on failure, so they can't share `allocate`, which throws.
    return __libc_malloc (n == 0 ? 1 : n);
}
void* operator new[] (std::size_t n, const std::nothrow_t&) noexcept
{
    note();
    return __libc_malloc (n == 0 ? 1 : n);
}
void* operator new (std::size_t n, std::align_val_t a)
{
    return allocateAligned (n, a);
}
void* operator new[] (std::size_t n, std::align_val_t a)
{
    return allocateAligned (n, a);
}
void operator delete (void* p) noexcept
{
    __libc_free (p);
}
void operator delete[] (void* p) noexcept
{
    __libc_free (p);
}
void operator delete (void* p, std::size_t) noexcept
{
    __libc_free (p);
}
void operator delete[] (void* p, std::size_t) noexcept
{
    __libc_free (p);
}
void operator delete (void* p, std::align_val_t) noexcept
{
    // `__libc_free` also takes memory from `__libc_memalign`, so the alignment isn't needed here.
    __libc_free (p);
}
void operator delete[] (void* p, std::align_val_t) noexcept
{
    __libc_free (p);
}
void operator delete (void* p, std::size_t, std::align_val_t) noexcept
{
    __libc_free (p);
}
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept
{
    __libc_free (p);
}
