/*
 * Passes the request on to Linux's sync_file_range and does nothing on other systems.
 */
#include "platform/FileWriteback.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace platform {

void startWriteback(int fd, qint64 offset, qint64 length)
{
#ifdef Q_OS_LINUX
    // To sync_file_range a length of 0 means "up to the end of the file", so an empty piece is
    // skipped.
    if (fd >= 0 && length > 0)
        (void)::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
}

} // namespace platform
