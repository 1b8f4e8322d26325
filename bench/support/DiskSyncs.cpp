#include "DiskSyncs.h"

#include <atomic>
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/types.h>

namespace {
std::atomic<std::uint64_t> syncs{0};

// The C library's own definition of name, looked up once.
template <class Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

std::uint64_t DiskSyncs::count()
{
    return syncs.load(std::memory_order_relaxed);
}

// These replace the C library's for every library of the process (the binary exports them), so
// SQLite's and Qt's waits for the disk are counted wherever they are made.
extern "C" {
int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    syncs.fetch_add(1, std::memory_order_relaxed);
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    syncs.fetch_add(1, std::memory_order_relaxed);
    return real(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t bytes, unsigned int flags)
{
    static const auto real = next<int (*)(int, off64_t, off64_t, unsigned int)>("sync_file_range");
    syncs.fetch_add(1, std::memory_order_relaxed);
    return real(fd, offset, bytes, flags);
}

int msync(void* address, size_t length, int flags)
{
    static const auto real = next<int (*)(void*, size_t, int)>("msync");
    if (flags & MS_SYNC)
        syncs.fetch_add(1, std::memory_order_relaxed);
    return real(address, length, flags);
}

int syncfs(int fd)
{
    static const auto real = next<int (*)(int)>("syncfs");
    syncs.fetch_add(1, std::memory_order_relaxed);
    return real(fd);
}
}
