#pragma once

#include <QString>
#include <functional>

// How an archive page reaches the data set of the command that opened its sheet: the data set
// is closed while the page shows, archived while it is closed, and opened again when the clerk
// leaves the page. A sheet without these has no archive step.
struct ArchivaceSady
{
    // Closes the data set (the open employee, stored by the command before the sheet, closed
    // first).
    std::function<void()> zavrit;
    // Archives the closed data set into the folder, split over media when `rozdelit`: 1, or -1
    // when the archive failed (said once the data set is open again).
    std::function<int(const QString& slozka, bool rozdelit)> archivovat;
    // Opens the data set and the firm again; `konec` 1 when the sheet ends, 0 when it goes on
    // to its next page. False when the firm could not be opened again (said).
    std::function<bool(int konec)> otevrit;

    explicit operator bool() const { return zavrit && archivovat && otevrit; }
};
