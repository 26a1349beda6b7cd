#include "forms/CAoImportLog.h"

#include <QIODevice>
#include <QStringBuilder>
#include <QStringView>
#include <utility>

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
        // A log that keeps no lines (a line for every record) gathers them into pieces: handed
        // over one by one, a line cost more in the device's write than in its encoding.
        m_bajty.resize(m_zapsano + zacatekRadku.size() + m_kodovac.requiredSpace(text.size()) + 2);
        char* const zacatek = m_bajty.data();
        char* konec = m_kodovac.appendToBuffer(ascii(zacatek + m_zapsano, zacatekRadku), text);
        *konec++ = '\r';
        *konec++ = '\n';
        m_zapsano = konec - zacatek;
        constexpr qsizetype kKus = 16384;
        if (m_drzetRadky || m_zapsano >= kKus)
            Flush();
    }
    if (m_drzetRadky)
        m_radky.append(zacatekRadku % text);
}

CAoImportLog::CAoImportLog(CAoImportLog&& jiny) noexcept
    : m_pZarizeni(jiny.m_pZarizeni), m_drzetRadky(jiny.m_drzetRadky),
      m_kodovac(std::move(jiny.m_kodovac)), m_bajty(std::move(jiny.m_bajty)),
      m_zapsano(std::exchange(jiny.m_zapsano, 0)), m_radky(std::move(jiny.m_radky)),
      m_pocetRadku(jiny.m_pocetRadku)
{
}

CAoImportLog& CAoImportLog::operator=(CAoImportLog&& jiny) noexcept
{
    if (this == &jiny)
        return *this;
    Flush();
    m_pZarizeni = jiny.m_pZarizeni;
    m_drzetRadky = jiny.m_drzetRadky;
    m_kodovac = std::move(jiny.m_kodovac);
    m_bajty = std::move(jiny.m_bajty);
    m_zapsano = std::exchange(jiny.m_zapsano, 0);
    m_radky = std::move(jiny.m_radky);
    m_pocetRadku = jiny.m_pocetRadku;
    return *this;
}

void CAoImportLog::Flush()
{
    if (m_pZarizeni && m_zapsano > 0)
        m_pZarizeni->write(m_bajty.constData(), m_zapsano);
    m_zapsano = 0;
}
