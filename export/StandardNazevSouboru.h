#pragma once

#include <QString>

// The standard name of an export file: the base name, "-" and the selection when there is
// one, and the extension; "; " becomes "-", " - " "_", blanks and "/" "_", and what could
// still leave the folder or trouble a file system is cleaned away.
QString StandardNazevSouboru(const QString& zaklad, const QString& vyber, const QString& pripona);
