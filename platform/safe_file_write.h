#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_error.h"

// Writes bytes to path, exactly and nothing else, through a temporary file in
// the same folder that replaces the target only once every byte is written and
// flushed to disk. A failure leaves an existing file as it was and no partial
// file behind. Returns FileErrorCause::None on success, else the cause.
FileErrorCause WriteFileSafely(const QString& path, const QByteArray& bytes);
