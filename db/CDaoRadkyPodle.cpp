/*
 * Composes one update and one delete for a table whose rows are chosen by a given set of columns,
 * and runs them with new values at each call. The constructor checks the columns against the
 * schema and works out which bound columns an update writes; the writes then only arrange values
 * in the order of the statement. Open goes another way: it turns the choosing values into typed
 * conditions and leaves the statement to CDaoRowMapper.
 */
#include "db/CDaoRadkyPodle.h"

#include "db/CDaoRowMapper.h"
#include "db/CDaoZapisRadku.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoValues.h"
#include "db/recordsets/Schema.h"

#include <stdexcept>
#include <utility>

namespace {

[[noreturn]] void chybaRadkuPodle(const QString& tabulka, const QString& duvod)
{
    throw std::logic_error(QStringLiteral("table %1: %2").arg(tabulka, duvod).toStdString());
}

} // namespace

CDaoRadkyPodle::CDaoRadkyPodle(const QString& tabulka, const QStringList& podle,
                               const QStringList& sloupce)
    : m_tabulka(tabulka, sloupce), m_nazev(tabulka), m_podle(podle)
{
    // The binding's table was found in the schema above.
    const SchemaTable* popis = CurrentSchema().table(tabulka);
    // An empty list is refused before the two statements are composed, as no column would be left
    // to narrow them to some rows.
    if (podle.isEmpty())
        chybaRadkuPodle(tabulka, QStringLiteral("rows chosen by no column"));
    for (const QString& sloupec : podle) {
        const CDaoColumnInfo* sloupecPopis = popis->column(sloupec);
        if (!sloupecPopis)
            chybaRadkuPodle(tabulka, QStringLiteral("no column ") + sloupec);
        m_popisyPodle.push_back(sloupecPopis);
    }
    // A bound column that also chooses is not assigned. With the binding a, b, c chosen by a,
    // m_zapsane is b, c and m_zapsaneVRadku is 1, 2; the two lists run in step.
    for (qsizetype i = 0; i < sloupce.size(); ++i) {
        if (!podle.contains(sloupce[i])) {
            m_zapsane.append(sloupce[i]);
            m_zapsaneVRadku.push_back(i);
        }
    }
    m_zmena =
        std::make_unique<CDaoZapisRadku>(CDaoZapisRadku::Druh::Update, tabulka, m_zapsane, podle);
    m_mazani = std::make_unique<CDaoZapisRadku>(CDaoZapisRadku::Druh::Delete, tabulka,
                                                QStringList(), podle);
}

// Defined here, where CDaoZapisRadku is complete, as std::unique_ptr needs it to destroy the two
// statements.
CDaoRadkyPodle::~CDaoRadkyPodle() = default;

void CDaoRadkyPodle::overitPodle(const QVariantList& podle) const
{
    if (podle.size() != m_podle.size())
        chybaRadkuPodle(
            m_nazev,
            QStringLiteral("%1 values choose by %2 columns").arg(podle.size()).arg(m_podle.size()));
}

void CDaoRadkyPodle::Update(CDaoZulpasDataZaklad& data, const QVariantList& podle,
                            const QVariantList& radek) const
{
    UpdateTypove(data, podle, RadekZapisu(radek));
}

void CDaoRadkyPodle::UpdateTypove(CDaoZulpasDataZaklad& data, const QVariantList& podle,
                                  const CDaoRadekZapisu& radek) const
{
    overitPodle(podle);
    if (m_zapsane.isEmpty())
        return;
    // The assigned values come first, picked from the row by index, then the choosing ones. With
    // indexes 1, 2 the row 7, x, y chosen by 7 gives x, y, 7. `radek` has to hold a value for each
    // bound column in the binding's order.
    CDaoRadekZapisu hodnoty;
    hodnoty.reserve(m_zapsaneVRadku.size() + std::size_t(podle.size()));
    for (const qsizetype i : m_zapsaneVRadku)
        hodnoty.push_back(radek[std::size_t(i)]);
    for (const QVariant& hodnota : podle)
        hodnoty.emplace_back(hodnota);
    data.zapisTypovehoRadku(*m_zmena, std::move(hodnoty));
}

void CDaoRadkyPodle::Delete(CDaoZulpasDataZaklad& data, const QVariantList& podle) const
{
    overitPodle(podle);
    data.zapisRadek(*m_mazani, podle);
}

void CDaoRadkyPodle::Open(CDaoZulpasDataZaklad& data, CDaoODBCRecordset& rs,
                          const QVariantList& podle, const QString& razeni) const
{
    overitPodle(podle);
    CDaoRowValues hodnoty;
    for (qsizetype i = 0; i < podle.size(); ++i) {
        const CDaoColumnInfo& popis = *m_popisyPodle[std::size_t(i)];
        const QVariant& hodnota = podle[i];
        // The schema's type of the column decides, not the type the QVariant carries, so the text
        // "12" given for a Long column is compared as the number 12.
        switch (popis.type) {
        case CDaoColumnType::Text:
        case CDaoColumnType::Memo:
            hodnoty.Text(popis.name, hodnota.toString());
            break;
        case CDaoColumnType::DateTime: {
            // A value the binding would not write (neither a date nor NULL) chooses no row.
            COleDateTime datum;
            if (!DateFromVariant(hodnota, datum))
                datum.SetStatus(COleDateTime::invalid);
            hodnoty.Date(popis.name, datum);
            break;
        }
        case CDaoColumnType::Double:
            hodnoty.Double(popis.name, hodnota.toDouble());
            break;
        case CDaoColumnType::Long:
        case CDaoColumnType::Short:
        case CDaoColumnType::Byte:
        case CDaoColumnType::Bool:
        case CDaoColumnType::Currency:
        case CDaoColumnType::Binary:
            // As the bound writes give a number of these columns.
            hodnoty.Long(popis.name, qint32(hodnota.toLongLong()));
            break;
        }
    }
    CDaoRowMapper(data).Open(rs, hodnoty, razeni);
}
