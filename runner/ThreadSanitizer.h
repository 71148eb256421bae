#pragma once

// Qt's own locks and event queue live in a library ThreadSanitizer cannot
// see into: these tell it where they order memory, so it checks our data.
#if defined(__SANITIZE_THREAD__)
#define TARNWICK_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARNWICK_TSAN 1
#endif
#endif

#ifdef TARNWICK_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
inline void tsanAcquire(const void *addr)
{
    __tsan_acquire(const_cast<void *>(addr));
}
inline void tsanRelease(const void *addr)
{
    __tsan_release(const_cast<void *>(addr));
}
#else
inline void tsanAcquire(const void *) {}
inline void tsanRelease(const void *) {}
#endif
