#pragma once

#include <QtGlobal>

namespace platform {

// Asks the system to start writing the file's given bytes to the disk now, without waiting
// for them: a long file written in pieces is then mostly on the disk when it is synced at
// its end, its writing overlapped with the making of the rest. Only a hint: where the system
// has no such call, or it refuses, nothing happens and the final sync writes it all.
void startWriteback(int fd, qint64 offset, qint64 length);

} // namespace platform
