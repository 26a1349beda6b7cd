#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class StringTables;
}

// Makes the program's number and date texts Czech: the default locale of Qt becomes Czech
// (used by widgets that show numbers or dates themselves). The C library's locale is left
// alone on purpose: every number text of the program is made by its own routines with the
// decimal comma, so nothing depends on a Czech locale being installed.
void SetCzechLocale();
// True when the default locale of Qt is Czech, as SetCzechLocale leaves it.
bool IsCzechLocale();

// The string-table text of `id` in a language: 1 the program's own texts, 2 English, any other
// code German. A text that the language (or the given module's tables) lacks falls back to the
// program's own text; when that is missing too, `text` is left unchanged and false returned.
// Language 1 ignores the module.
bool LoadStringJazyk(QString& text, int id, quint8 jazyk,
                     const platform::StringTables* modul = nullptr);
