#pragma once

#include <cstddef>
#include <string>

// Reads what the path opens to (a file, a FIFO, a device) to its end, for
// documents a user hands the programs, such as scenario files.
struct WholeFile {
    std::string bytes;
    int error = 0; // 0, or the system's error number (errno) that says why not
};

// The bytes, or an error: the system's reason when the path cannot be opened
// or read (EISDIR for a folder), EFBIG when there are more than maxBytes, so
// that an endless device cannot exhaust the memory. Interrupted reads are
// retried.
WholeFile ReadWholeFile(const std::string& path, std::size_t maxBytes);
