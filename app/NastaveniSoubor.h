#pragma once

#include <QString>

namespace platform {
class SettingsStore;
}

// The program's settings key with all its subkeys and values written to a file of our own
// text format and restored from it. Every line of the file is read and checked before the key
// is replaced, so a file that cannot be read, holds a faulty line or nothing at all leaves the
// settings as they were; texts escape the backslash, the tab and line breaks, so they come
// back equal.

// False with the reason when the file cannot be written.
bool ExportNastaveni(const platform::SettingsStore& store, const QString& key, const QString& path,
                     QString* chyba = nullptr);
// False with the reason (the faulty line's number among it) when nothing was restored.
bool ImportNastaveni(platform::SettingsStore& store, const QString& key, const QString& path,
                     QString* chyba = nullptr);
