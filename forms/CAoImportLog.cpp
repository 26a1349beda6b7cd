#include "forms/CAoImportLog.h"

#include <QIODevice>
#include <QStringView>
#include <utility>

void CAoImportLog::WriteLine(const char16_t* prefix, const QString& text)
{
    // One text for the line, its CR LF only for the file: an import logs every record.
    const QStringView predpona(prefix);
    QString radek;
    radek.reserve(predpona.size() + text.size() + 2);
    radek.append(predpona).append(text);
    if (m_pZarizeni) {
        radek.append(u"\r\n");
        m_pZarizeni->write(radek.toUtf8());
        radek.chop(2);
    }
    m_radky.append(std::move(radek));
}
