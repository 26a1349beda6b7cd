#include "reports/stores/SestavyTabulka.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZdrojRadku.h"
#include "db/DaoValues.h"
#include "db/TextWidthRule.h"
#include "db/recordsets/Schema.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace SestavyVazba {

void Hodnoty::operator()(const char*, const QString& text)
{
    if (!text.isEmpty())
        hodnoty(text);
    else if (druhDatabaze == 1)
        hodnoty(); // NULL, as the null text is bound
    else
        hodnoty(QVariant(QMetaType::fromType<QString>()));
}

void Hodnoty::operator()(const char*, const COleDateTime& datum)
{
    // The desktop kind takes a date as its ISO text, composed from the date's parts as it is
    // bound: the way through a QDateTime of the local time and back gave the same text and
    // cost more than all the row's other values together.
    if (CDaoDenZapisu den; druhDatabaze == 1 && DateToWriteDay(datum, den)) {
        hodnoty(den);
        return;
    }
    hodnoty(ToDatabaseValue(DateToVariant(datum), druhDatabaze));
}

} // namespace SestavyVazba

void PozadovatZapis(const CDaoODBCRecordset& slot)
{
    if (!slot.CanUpdate())
        throw CDaoException(CDaoException::kNotUpdatable, slot.GetDefaultSQL(),
                            QStringLiteral("Cannot update. Database or object is read-only."));
}

SestavyVlozeni::SestavyVlozeni(const QString& tabulka, const QStringList& sloupce)
    : m_tabulka(tabulka), m_sloupce(sloupce),
      m_zapis(CDaoZapisRadku::Druh::Insert, tabulka, sloupce)
{
    const SchemaTable* popis = CurrentSchema().table(tabulka);
    if (!popis)
        throw std::logic_error(
            QStringLiteral("table %1: not in the schema").arg(tabulka).toStdString());
    for (const QString& sloupec : sloupce) {
        if (!popis->column(sloupec))
            throw std::logic_error(
                QStringLiteral("table %1: no column %2").arg(tabulka, sloupec).toStdString());
        // The widths are the schema's, the same for every row written.
        m_sirky.push_back(TextColumnWidth(tabulka, sloupec));
    }
    slozit();
}

SestavyVlozeni::SestavyVlozeni(const QString& tabulka, const QStringList& sloupce,
                               std::vector<int> sirky)
    : m_tabulka(tabulka), m_sloupce(sloupce), m_sirky(std::move(sirky)),
      m_zapis(CDaoZapisRadku::Druh::Insert, tabulka, sloupce)
{
    slozit();
}

void SestavyVlozeni::slozit()
{
    for (std::size_t i = 0; i < m_sirky.size() && qsizetype(i) < m_sloupce.size(); ++i)
        if (m_sirky[i] > 0)
            m_sirokeSloupce.push_back(qsizetype(i));
    QStringList otazniky;
    for (qsizetype i = 0; i < m_sloupce.size(); ++i)
        otazniky.append(QStringLiteral("?"));
    m_hlava = QStringLiteral("INSERT INTO ") + m_tabulka + QStringLiteral(" (") +
              m_sloupce.join(u',') + QStringLiteral(") VALUES (");
    const QString radek = otazniky.join(u',');
    m_prikaz = m_hlava + radek + u')';
    // SQLite takes at least 999 parameters in one statement, whatever its version.
    constexpr std::size_t kNejviceParametru = 999;
    constexpr std::size_t kNejviceRadku = 32;
    if (!m_sloupce.isEmpty())
        m_radkuDavky = std::clamp<std::size_t>(kNejviceParametru / std::size_t(m_sloupce.size()), 1,
                                               kNejviceRadku);
    if (m_radkuDavky > 1) {
        m_prikazDavky = m_prikaz;
        for (std::size_t i = 1; i < m_radkuDavky; ++i)
            m_prikazDavky += QStringLiteral(",(") + radek + u')';
    }
}

void SestavyVlozeni::Zapsat(CDaoODBCDatabase& database, const CDaoRadekZapisu& hodnoty) const
{
    if (database.GetDatabaseKind() == 1) {
        // The same text row after row: the database finds its prepared statement by the
        // text's characters, without composing or comparing the text again. A block of
        // employees read ahead takes the row's employee from the value bound: reading it back
        // from SQLite's record of the row cost a tenth of the row's insertion.
        const CDaoOhlasenyZapis ohlaseni(database.GetZdrojRadku(), m_zapis, hodnoty);
        database.RunWriteTyped(m_prikaz, hodnoty);
        return;
    }
    CDaoSqlText sql(m_hlava);
    for (std::size_t i = 0; i < hodnoty.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(",");
        sql.appendValue(hodnoty[i].JakoVariant());
    }
    sql += QStringLiteral(")");
    database.Execute(sql);
}

void SestavyVlozeni::zkontrolovatSirky(const CDaoRadekZapisu& hodnoty) const
{
    if (m_sirokeSloupce.empty())
        return;
    const std::size_t sloupcu = std::size_t(m_sloupce.size());
    // Row by row, the columns in their order: the first text too wide is the one refused.
    for (std::size_t radek = 0; radek < hodnoty.size(); radek += sloupcu) {
        for (const qsizetype sloupec : m_sirokeSloupce) {
            const std::size_t i = radek + std::size_t(sloupec);
            if (i >= hodnoty.size())
                break;
            // A date is stored as its text, which a text column holds as any other.
            const CDaoHodnotaZapisu& hodnota = hodnoty[i];
            const int sirka = m_sirky[std::size_t(sloupec)];
            QString textDne;
            const QString* text = hodnota.TextJakkoli();
            if (text) {
                // A text of no more units than the column holds characters fits, as the rule
                // finds it: the rule's call is left to the few that may not.
                if (text->size() <= sirka)
                    continue;
            } else if (const CDaoDenZapisu* den = hodnota.Den()) {
                textDne = den->IsoText();
                text = &textDne;
            } else {
                continue;
            }
            const QString duvod = CheckTextWidth(m_tabulka, m_sloupce[sloupec], *text, sirka);
            if (!duvod.isEmpty())
                throw TextTooLong(m_tabulka, duvod);
        }
    }
}

void SestavyVlozeni::ZapsatVeSirce(CDaoODBCDatabase& database, const CDaoRadekZapisu& hodnoty) const
{
    zkontrolovatSirky(hodnoty);
    Zapsat(database, hodnoty);
}

void SestavyVlozeni::ZapsatDavkuVeSirce(CDaoODBCDatabase& database,
                                        const CDaoRadekZapisu& hodnoty) const
{
    if (m_radkuDavky < 2 || database.GetDatabaseKind() != 1 ||
        hodnoty.size() != m_radkuDavky * std::size_t(m_sloupce.size()))
        throw std::logic_error(
            QStringLiteral("table %1: not a batch of rows").arg(m_tabulka).toStdString());
    zkontrolovatSirky(hodnoty);
    database.RunWriteTyped(m_prikazDavky, hodnoty);
}
