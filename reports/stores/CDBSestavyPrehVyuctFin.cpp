#include "reports/stores/CDBSestavyPrehVyuctFin.h"

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"

// A printed line (month 0, no employee), a firm-level value with a text, or a value of an
// employee and month.
struct CDBSestavyPrehVyuctFin::PrehVyuctFinZapis
{
    qint32 firma = 0;
    qint16 mesic = 0;
    qint32 pracovnik = 0;
    QString popis;
    qint16 formatHod = 0;
    qint16 formatRad = 0;
    qint32 hodnota = 0;
    QString text;
    qint16 skupina = 0;
    qint32 poradi = 0;
    qint32 kod = 0;
};

namespace {

struct VazbaPrehVyuctFin
{
    static constexpr const char* kTabulka = "ZSEST_PREHVYUCTFIN";
    using Zapis = CDBSestavyPrehVyuctFin::PrehVyuctFinZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", z.firma);
        p("kod_data", k.kodData);
        p("uzivatel_id", k.uzivatelId);
        p("mesic", z.mesic);
        p("pracovnik_id", z.pracovnik);
        p("pomer_id", 0);
        p("popis_text", z.popis);
        p("format_hod", z.formatHod);
        p("format_rad", z.formatRad);
        p("hodnota_numb", z.hodnota);
        p("hodnota_text", z.text);
        p("ucetmad_text", QString());
        p("ucetdal_text", QString());
        p("skupina", z.skupina);
        p("poradi", z.poradi);
        p("kod", z.kod);
    }
};

} // namespace

CDBSestavyPrehVyuctFin::CDBSestavyPrehVyuctFin(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPrehVyuctFin::~CDBSestavyPrehVyuctFin() = default;

void CDBSestavyPrehVyuctFin::CreatePrehVyuctFin()
{
    VytvoritSlot(m_prehVyuctFin, m_zaklad.GetDatabase());
}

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
    CDaoSestPrehVyuctFin rs(m_zaklad.GetDatabase());
    rs.m_strFilter = prehVyuctFinFiltr(kodData, kodOd, kodDo, format);
    rs.m_strSort = QStringLiteral("poradi");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back({rs.m_poradi, rs.m_kod, rs.m_popis_text, rs.m_ucetmad_text,
                         rs.m_ucetdal_text, rs.m_format_rad, rs.m_format_hod});
}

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
    CDaoSestPrehVyuctFin rs(m_zaklad.GetDatabase());
    rs.m_strFilter = prehVyuctFinFiltr(kodData, kodOd, kodDo, " AND format_rad<>");
    rs.m_strSort = QStringLiteral("skupina");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        skupiny[rs.m_skupina].emplace(
            rs.m_kod, CAoPrehVyuctFinHodnota(rs.m_kod, rs.m_hodnota_text, rs.m_hodnota_numb));
}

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
    for (; !rs.IsEOF(); rs.MoveNext())
        hodnoty.emplace(rs.m_kod, rs.m_hodnota_numb);
}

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
