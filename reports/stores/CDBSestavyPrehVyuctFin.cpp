/*
 * Keeps line descriptions, texts and values of a report in one table, told apart by which columns
 * an insert fills, and reads them back by data code and range of codes. The Insert methods each
 * fill a PrehVyuctFinZapis and hand it to vlozPrehVyuctFin. BeginPrehVyuctFin deletes the rows of
 * the data code, so it has to precede a run's inserts. The readers of lines and groups share one
 * filter, while ReadHodnVyuctFin and ReadCelkVyuctFin go through recordsets of their own into a
 * map by code.
 */
#include "reports/stores/CDBSestavyPrehVyuctFin.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"

CDBSestavyPrehVyuctFin::CDBSestavyPrehVyuctFin(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPrehVyuctFin::~CDBSestavyPrehVyuctFin() = default;

void CDBSestavyPrehVyuctFin::CreatePrehVyuctFin()
{
    VytvoritSlot(m_prehVyuctFin, m_zaklad.GetDatabase());
}

// An open recordset is closed first and the filter set before the delete, since the same filter
// limits the delete and the open that follows.
void CDBSestavyPrehVyuctFin::BeginPrehVyuctFin(quint16 kodData)
{
    CreatePrehVyuctFin();
    if (m_prehVyuctFin->IsOpen())
        m_prehVyuctFin->Close();
    m_prehVyuctFin->m_strFilter = m_zaklad.Filtr(static_cast<qint16>(kodData));
    // A failed delete is shown by the recordset; an exception of the open is passed on.
    m_prehVyuctFin->DeleteByFilter();
    m_prehVyuctFin->Open();
}

void CDBSestavyPrehVyuctFin::ClosePrehVyuctFin()
{
    ZavritSlot(m_prehVyuctFin);
}

// Writes a line's description and formats. Employee and month are left at the record's defaults,
// and prehVyuctFinFiltr finds the row only if both are stored as 0.
void CDBSestavyPrehVyuctFin::InsertPrehVyuctFinRadek(quint16 kodData, qint32 firmaId, qint32 poradi,
                                                     qint32 kod, const QString& popis,
                                                     qint16 formatRad, qint16 formatHod)
{
    PrehVyuctFinZapis z;
    z.firma = firmaId;
    z.popis = popis;
    z.formatHod = formatHod;
    z.formatRad = formatRad;
    z.poradi = poradi;
    z.kod = kod;
    vlozPrehVyuctFin(kodData, z);
}

// Writes a text with a value for a group. No row format is set here, though
// ReadPrehVyuctFinSkupiny selects by that column as well.
void CDBSestavyPrehVyuctFin::InsertPrehVyuctFinText(quint16 kodData, qint32 firmaId, qint32 poradi,
                                                    qint32 kod, qint16 skupina, const QString& text,
                                                    qint32 hodnota)
{
    PrehVyuctFinZapis z;
    z.firma = firmaId;
    z.hodnota = hodnota;
    z.text = text;
    z.skupina = skupina;
    z.poradi = poradi;
    z.kod = kod;
    vlozPrehVyuctFin(kodData, z);
}

// Writes a value of an employee and month. With employee 12 or month 3 the row is outside
// prehVyuctFinFiltr, so it does not turn up among the lines or groups.
void CDBSestavyPrehVyuctFin::InsertPrehVyuctFinHodnota(quint16 kodData, qint32 firmaId,
                                                       qint32 pracovnik, qint16 mesic, qint32 kod,
                                                       qint16 skupina, qint32 hodnota)
{
    PrehVyuctFinZapis z;
    z.firma = firmaId;
    z.mesic = mesic;
    z.pracovnik = pracovnik;
    z.hodnota = hodnota;
    z.skupina = skupina;
    z.kod = kod;
    vlozPrehVyuctFin(kodData, z);
}

void CDBSestavyPrehVyuctFin::vlozPrehVyuctFin(quint16 kodData, const PrehVyuctFinZapis& zapis)
{
    static const SestavyTabulka<VazbaPrehVyuctFin> tabulka;
    CreatePrehVyuctFin();
    m_zaklad.VlozitRadek(tabulka, zapis, kodData);
}

// `format` has to end in a comparison operator, because 200 is appended straight to it. For codes
// 10 to 20 and " AND format_rad<>" the added text is " AND pracovnik_id=0 AND kod BETWEEN 10 AND
// 20 AND format_rad<>200 AND mesic=0"; both ends of the range are included.
CDaoSqlText CDBSestavyPrehVyuctFin::prehVyuctFinFiltr(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                                      const char* format) const
{
    CDaoSqlText filtr = m_zaklad.Filtr(static_cast<qint16>(kodData));
    filtr += QStringLiteral(" AND pracovnik_id=0 AND kod BETWEEN ") + SqlCislo(kodOd) +
             QStringLiteral(" AND ") + SqlCislo(kodDo) + QString::fromLatin1(format) +
             QStringLiteral("200 AND mesic=0");
    return filtr;
}

void CDBSestavyPrehVyuctFin::ctiPrehVyuctFinRadky(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                                  const char* format,
                                                  std::vector<CAoPrehVyuctFinRadek>& radky) const
{
    std::vector<PrehVyuctFinZapis> zapisy;
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaPrehVyuctFin>(m_zaklad.GetRozsah())
        .Cist(prehVyuctFinFiltr(kodData, kodOd, kodDo, format), QStringLiteral("poradi"), zapisy,
              false);
    // Lines are added in the order of poradi to what the caller's list already holds.
    for (const PrehVyuctFinZapis& z : zapisy)
        radky.push_back(
            {z.poradi, z.kod, z.popis, z.ucetMaDati, z.ucetDal, z.formatRad, z.formatHod});
}

// Together with ReadPrehVyuctFinRadky this splits a range of codes by format 200, so no row is
// returned by both. A row with a NULL format would match neither comparison.
void CDBSestavyPrehVyuctFin::ReadPrehVyuctFinRadky200(
    quint16 kodData, qint32 kodOd, qint32 kodDo, std::vector<CAoPrehVyuctFinRadek>& radky) const
{
    ctiPrehVyuctFinRadky(kodData, kodOd, kodDo, " AND format_rad=", radky);
}

void CDBSestavyPrehVyuctFin::ReadPrehVyuctFinRadky(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                                   std::vector<CAoPrehVyuctFinRadek>& radky) const
{
    ctiPrehVyuctFinRadky(kodData, kodOd, kodDo, " AND format_rad<>", radky);
}

void CDBSestavyPrehVyuctFin::ReadPrehVyuctFinSkupiny(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                                     PrehVyuctFinSkupiny& skupiny) const
{
    std::vector<PrehVyuctFinZapis> zapisy;
    SestavyUloziste<VazbaPrehVyuctFin>(m_zaklad.GetRozsah())
        .Cist(prehVyuctFinFiltr(kodData, kodOd, kodDo, " AND format_rad<>"),
              QStringLiteral("skupina"), zapisy, false);
    // Indexing by the group creates its entry on the first row, so a group without rows is missing
    // from the result and not present as an empty one.
    for (const PrehVyuctFinZapis& z : zapisy)
        skupiny[z.skupina].emplace(z.kod, CAoPrehVyuctFinHodnota(z.kod, z.text, z.hodnota));
}

// Neither employee nor month is limited here, only the data code, the range of codes and the
// group.
void CDBSestavyPrehVyuctFin::ReadHodnVyuctFin(quint16 kodData, qint16 skupina, qint32 kodOd,
                                              qint32 kodDo, std::map<qint32, qint32>& hodnoty) const
{
    CDaoSestHodnVyuctFin rs(m_zaklad.GetDatabase());
    CDaoSqlText filtr = m_zaklad.Filtr(static_cast<qint16>(kodData));
    filtr += QStringLiteral(" AND kod BETWEEN ") + SqlCislo(kodOd) + QStringLiteral(" AND ") +
             SqlCislo(kodDo) + QStringLiteral(" AND skupina=") + SqlCislo(skupina);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("kod");
    rs.Open();
    // A code already in the map keeps its value: with 5 mapped to 100, a row of code 5 and value
    // 250 changes nothing. The caller passes an empty map to get just the stored values.
    for (; !rs.IsEOF(); rs.MoveNext())
        hodnoty.emplace(rs.m_kod, rs.m_hodnota_numb);
}

// Reads as ReadHodnVyuctFin does but without a group condition and from a different recordset.
// Here too the first value of a code stays, including one the caller's map held before.
void CDBSestavyPrehVyuctFin::ReadCelkVyuctFin(quint16 kodData, qint32 kodOd, qint32 kodDo,
                                              std::map<qint32, qint32>& hodnoty) const
{
    CDaoSestCelkVyuctFin rs(m_zaklad.GetDatabase());
    CDaoSqlText filtr = m_zaklad.Filtr(static_cast<qint16>(kodData));
    filtr += QStringLiteral(" AND kod BETWEEN ") + SqlCislo(kodOd) + QStringLiteral(" AND ") +
             SqlCislo(kodDo);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("kod");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        hodnoty.emplace(rs.m_kod, rs.m_hodnota_numb);
}
