/*
 * Writes a user report to a delimited text file, one line per row. OpenFile clears the old file
 * and opens the new one, WriteRadek formats, joins and encodes the cells, and Finish commits the
 * result. The calls have to come in that order, since the last two return false while no file is
 * open.
 */
#include "reports/CBoUzivSestSoubor.h"

#include "common/NazevSouboru.h"
#include "common/OddelovacMedia.h"

#include <QFile>
#include <QStringEncoder>

QString CBoUzivSestSoubor::GetOddelovac(quint16 kod)
{
    // The same codes as the media's item separators.
    return OddelovacMedia(kod);
}

QString CBoUzivSestSoubor::GetCesta(const QString& slozka, const QString& nazevSestavy)
{
    const QString nazev = nazevSestavy.section(QLatin1Char('\n'), 0, 0).trimmed();
    return NazevSouboru::VeSlozce(slozka, nazev, QStringLiteral(".txt"));
}

CBoUzivSestSoubor::CBoUzivSestSoubor(const QString& cesta, const QString& oddelovac,
                                     std::vector<CAoUSestSloupec> sloupce)
    : m_cesta(cesta), m_oddelovac(oddelovac), m_sloupce(std::move(sloupce))
{
}

bool CBoUzivSestSoubor::OpenFile()
{
    if (m_cesta.isEmpty())
        return false;
    // The old output of the report goes first: a run that fails then leaves no file.
    if (QFile::exists(m_cesta) && !QFile::remove(m_cesta))
        return false;
    m_soubor = std::make_unique<platform::PrivateFile>(m_cesta);
    if (!m_soubor->Open()) {
        // Dropping the object keeps IsOpen false after a failed start.
        m_soubor.reset();
        return false;
    }
    return true;
}

bool CBoUzivSestSoubor::WriteRadek(const QStringList& bunky)
{
    if (!IsOpen())
        return false;
    QString radek;
    for (qsizetype i = 0; i < bunky.size(); ++i) {
        QString text = bunky[i];
        // Cells beyond the known columns are written as they are. Padding comes before quoting, so
        // the quotes add to the width: "ab" at width 5 becomes 7 characters.
        if (i < qsizetype(m_sloupce.size())) {
            const CAoUSestSloupec& s = m_sloupce[size_t(i)];
            // Fixed length: the export width, cut or padded; alignment 1 to the right.
            if (s.GetInfoBit3() && s.sirka_exp > 0) {
                text = text.left(s.sirka_exp);
                text = s.GetInfoPole6() == 1 ? text.rightJustified(s.sirka_exp, QLatin1Char(' '))
                                             : text.leftJustified(s.sirka_exp, QLatin1Char(' '));
            }
            if (s.GetInfoBit13())
                text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                       QLatin1Char('"');
        }
        if (i > 0)
            radek += m_oddelovac;
        radek += text;
    }
    radek += QStringLiteral("\r\n");
    QStringEncoder kodovani("windows-1250");
    const QByteArray bajty = kodovani.encode(radek);
    // The count is in encoded bytes; a short or failed write gives false.
    return m_soubor->write(bajty) == bajty.size();
}

bool CBoUzivSestSoubor::Finish()
{
    if (!IsOpen())
        return false;
    const bool hotovo = m_soubor->Commit();
    // The file is let go whether or not the commit worked, so a second Finish returns false.
    m_soubor.reset();
    return hotovo;
}
