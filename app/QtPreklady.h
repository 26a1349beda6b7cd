#pragma once

#include <QString>

class QTranslator;

// Qt's own texts (the buttons of message boxes and dialogs, the file picker, the context menus
// of edit fields) in the program's language: the Qt translations of the system, installed for
// the application. False, and the texts stay English, when the system has none for the language.
bool InstallQtPreklady(QTranslator& translator, const QString& jazyk = QStringLiteral("cs"));
