#pragma once

#include <string>
#include <string_view>

// Writes bytes to path through a temporary file in the same folder, flushed to
// disk and renamed over the target only when complete: a failure leaves an
// existing file as it was and no partial file behind. On failure returns false
// and sets error to the system's reason.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);
