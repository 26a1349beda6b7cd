#pragma once

#include "platform/CodePage.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The lines written to `cesta` as the exchange and bank files come: in Windows-1250, each
// ended by CR LF. Call it under ASSERT_NO_FATAL_FAILURE where the file must be there.
inline void ZapsatRadky1250(const QString& cesta, const QStringList& radky)
{
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    soubor.write(
        platform::encode(QString(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                         platform::CodePage::Windows1250));
}
