#pragma once

#include <new>
#include <stdexcept>
#include <utility>

// Runs work and returns whether it finished; false when it ran out of memory:
// std::bad_alloc, or std::length_error from a container asked to grow past
// its limit, as a very long schedule can. Work that runs out of memory has
// not finished, so whatever it was filling must not be used.
template <class Work> bool RunWithinMemory(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return false;
}
