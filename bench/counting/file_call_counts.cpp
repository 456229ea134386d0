// The sync calls and folder listings a benchmark's process makes, whoever
// makes them (the program's code, Qt, the C library's callers): the program's
// code and Qt call these through the dynamic linker, which finds the
// executable's definitions first; each counts and hands on to the C
// library's own. Kept apart from the benchmarks so that nothing here calls
// into the program.
#include "counting/file_call_counts.h"

#include <dirent.h>
#include <dlfcn.h>

namespace {
long gSyncs = 0;
long gListings = 0;

template <typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" int fsync(int fd)
{
    ++gSyncs;
    static const auto next = Next<int (*)(int)>("fsync");
    return next(fd);
}

extern "C" int fdatasync(int fd)
{
    ++gSyncs;
    static const auto next = Next<int (*)(int)>("fdatasync");
    return next(fd);
}

extern "C" DIR* opendir(const char* name)
{
    ++gListings;
    static const auto next = Next<DIR* (*)(const char*)>("opendir");
    return next(name);
}

extern "C" DIR* fdopendir(int fd)
{
    ++gListings;
    static const auto next = Next<DIR* (*)(int)>("fdopendir");
    return next(fd);
}

long SyncCalls() { return gSyncs; }
long FolderListings() { return gListings; }
