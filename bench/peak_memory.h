#pragma once

#include <sys/resource.h>

// The most resident memory the process has held so far, in megabytes.
inline long PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
