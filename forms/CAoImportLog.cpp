#include "forms/CAoImportLog.h"

#include <QIODevice>

void CAoImportLog::WriteLine(const char16_t* prefix, const QString& text)
{
    const QString radek = QString::fromUtf16(prefix) + text;
    m_radky.append(radek);
    if (m_pZarizeni)
        m_pZarizeni->write((radek + u"\r\n").toUtf8());
}
