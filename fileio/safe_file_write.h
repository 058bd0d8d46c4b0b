#pragma once

#include <functional>
#include <string>
#include <string_view>

// Writes bytes to the file at path, exactly and nothing else. Returns 0, or
// the system's error number (errno) that says why it could not.
//
// - A regular file, new or existing, also one reached through symbolic links
//   (the links stay, the file they lead to is replaced), is replaced
//   atomically: the bytes go to a temporary file with a short name in the
//   file's folder, are flushed to disk, and the temporary is renamed over the
//   file only once complete. A replaced file keeps its permissions (and its
//   owner where the process may keep it); a new one gets those of the umask.
// - A path that names something other than a regular file (a device, a FIFO,
//   a terminal) is written to directly, never replaced.
// - A folder, or a name ending in '/', is refused with EISDIR. A file the
//   user may not write is refused with the system's reason and left alone.
// - Where the folder lets no temporary be made (or, sticky, none replace the
//   file) even though the file itself may be written, the file is left as it
//   was and kFolderTakesNoNewFile returned: rewriting it in place would lose
//   it to a failure part-way (a full disk, the file-size limit, Ctrl-C).
// - Any other failure leaves an existing file as it was and no temporary
//   behind. Going over the file-size limit fails with EFBIG rather than
//   ending the process, and an interrupt (Ctrl-C) removes the temporary.
//
// Writes are serialised: the temporary's clean-up on interrupt is process-wide.
int WriteFileSafely(const std::string& path, std::string_view bytes);

// The same for bytes made as they are written, so that a document of hundreds
// of megabytes is never held whole: source is called once and hands each
// piece to write, which returns false once writing has failed (source should
// then stop). A source that throws leaves what an interrupted write leaves:
// the existing file as it was, no temporary; the exception goes on.
using ByteWriter = std::function<bool(std::string_view piece)>;
using ByteSource = std::function<void(const ByteWriter& write)>;
int WriteFileSafely(const std::string& path, const ByteSource& source);

// What WriteFileSafely returns where an existing file cannot be replaced
// safely because its folder takes no new file. No errno has this value, and
// it fits an exit status.
inline constexpr int kFolderTakesNoNewFile = 250;
