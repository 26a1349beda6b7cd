#include "forms/CAoImportLog.h"

#include <QIODevice>
#include <QStringBuilder>
#include <QStringView>
#include <utility>

void CAoImportLog::WriteLine(const char16_t* prefix, const QString& text)
{
    // One text for the line, its CR LF only for the file: an import logs every record. The
    // line's UTF-8 is made in a buffer the log keeps for all of them.
    ++m_pocetRadku;
    QString radek = QStringView(prefix) % text % QStringView(u"\r\n");
    if (m_pZarizeni) {
        m_bajty.resize(m_kodovac.requiredSpace(radek.size()));
        char* const zacatek = m_bajty.data();
        const char* const konec = m_kodovac.appendToBuffer(zacatek, radek);
        m_pZarizeni->write(zacatek, konec - zacatek);
    }
    if (m_drzetRadky) {
        radek.chop(2);
        m_radky.append(std::move(radek));
    }
}
