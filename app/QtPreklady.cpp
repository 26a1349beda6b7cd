/*
 * Loads the qtbase translation for the language, "qtbase_cs" for "cs", and installs it; the
 * translator must outlive its use.
 */
#include "app/QtPreklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtPreklady(QTranslator& translator, const QString& jazyk)
{
    const QString slozka = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator.load(QStringLiteral("qtbase_") + jazyk, slozka))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
