#include "forms/CAoImportLog.h"

#include <QIODevice>
#include <QStringBuilder>
#include <QStringView>

namespace {

// The UTF-8 of an ASCII text: its characters' bytes.
char* ascii(char* out, QStringView text)
{
    for (const QChar znak : text) {
        Q_ASSERT(znak.unicode() < 0x80);
        *out++ = char(znak.unicode());
    }
    return out;
}

} // namespace

void CAoImportLog::WriteLine(const char16_t* prefix, const QString& text)
{
    // An import logs every record: the file's line is encoded part after part into a buffer
    // the log keeps for all of them, with no text of the whole line made for it. The parts
    // give the same UTF-8 as the line at once: the prefix and the line's end are ASCII, and the
    // encoder keeps no state between the text and what follows it.
    ++m_pocetRadku;
    const QStringView zacatekRadku(prefix);
    if (m_pZarizeni) {
        m_bajty.resize(zacatekRadku.size() + m_kodovac.requiredSpace(text.size()) + 2);
        char* const zacatek = m_bajty.data();
        char* konec = m_kodovac.appendToBuffer(ascii(zacatek, zacatekRadku), text);
        *konec++ = '\r';
        *konec++ = '\n';
        m_pZarizeni->write(zacatek, konec - zacatek);
    }
    if (m_drzetRadky)
        m_radky.append(zacatekRadku % text);
}
