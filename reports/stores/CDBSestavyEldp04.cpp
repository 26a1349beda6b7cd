// The pension-record sheet work table: emptied for the report user and opened before the
// sheet builder appends the lines of a run through the table's binding.

#include "reports/stores/CDBSestavyEldp04.h"

#include "db/CDaoException.h"
#include "db/CDaoSqlText.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "reports/stores/CAoEldp04Zaznam.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyUloziste.h"

namespace {

// The month columns of a line, months 1 to 12.
constexpr const char* kDnyMesicu[12] = {"eldpDnyM01", "eldpDnyM02", "eldpDnyM03", "eldpDnyM04",
                                        "eldpDnyM05", "eldpDnyM06", "eldpDnyM07", "eldpDnyM08",
                                        "eldpDnyM09", "eldpDnyM10", "eldpDnyM11", "eldpDnyM12"};
constexpr const char* kZakladyMesicu[12] = {"zaklVym01", "zaklVym02", "zaklVym03", "zaklVym04",
                                            "zaklVym05", "zaklVym06", "zaklVym07", "zaklVym08",
                                            "zaklVym09", "zaklVym10", "zaklVym11", "zaklVym12"};

struct VazbaEldp04
{
    static constexpr const char* kTabulka = "ZSEST_ELDP2004";
    using Zapis = CAoEldp04Zaznam;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", r.pracovnik);
        p("pomer_id", r.pomer);
        p("rodne_cislo", r.rodne_cislo);
        p("rodne_prijmeni", r.rodne_prijmeni);
        p("uplne_jmeno", r.uplne_jmeno);
        p("misto_narozeni", r.misto_narozeni);
        p("posledni_prijmeni", r.posledni_prijmeni);
        p("adresa1_3", r.adresa1_3);
        p("eldpRok", r.eldpRok);
        p("eldpTyp", r.eldpTyp);
        p("eldpOd", r.eldpOd);
        p("eldpDo", r.eldpDo);
        p("eldpPoj", r.eldpPoj);
        p("eldpVCM", r.eldpVCM);
        p("datum_narozeni", r.datum_narozeni);
        p("eldpKod", r.eldpKod);
        p("eldpPgn", r.eldpPgn);
        p("zacatek", r.zacatek);
        p("eldpOprZeDne", r.eldpOprZeDne);
        for (int mesic = 0; mesic < 12; ++mesic)
            p(kDnyMesicu[mesic], r.eldpDny[mesic]);
        for (int mesic = 0; mesic < 12; ++mesic)
            p(kZakladyMesicu[mesic], r.zaklVym[mesic]);
    }
};

} // namespace

void CDBSestavyEldp04::OpenEldp04Radky(quint16 rok)
{
    openEldp04(std::nullopt, rok);
}

void CDBSestavyEldp04::OpenEldp04RadkyPrac(qint32 pracovnik, quint16 rok)
{
    openEldp04(pracovnik, rok);
}

std::unique_ptr<CDaoODBCRecordset>& CDBSestavyEldp04::slot() const
{
    return m_rozsah->GetSlot("ZSEST_ELDP2004");
}

CDaoSestEldp04* CDBSestavyEldp04::GetEldp04() const
{
    return static_cast<CDaoSestEldp04*>(slot().get());
}

void CDBSestavyEldp04::CloseEldp04Radky()
{
    slot().reset();
}

void CDBSestavyEldp04::openEldp04(std::optional<qint32> pracovnik, quint16 rok)
{
    std::unique_ptr<CDaoODBCRecordset>& zapis = slot();
    zapis = std::make_unique<CDaoSestEldp04>(m_rozsah->GetDatabase());
    CDaoSqlText filtr("[firma_id]=");
    filtr.appendValue(m_rozsah->GetFirmaId());
    filtr += " AND [uzivatel_id]=";
    filtr.appendValue(m_rozsah->GetUzivatelId());
    if (pracovnik) {
        filtr += " AND [pracovnik_id]=";
        filtr.appendValue(*pracovnik);
    }
    if (pracovnik || rok != 0) {
        filtr += " AND [eldpRok]=";
        filtr.appendValue(rok);
    }
    zapis->m_strFilter = filtr;
    zapis->m_strSort = QStringLiteral("eldpPgn,eldpOd,eldpKod");
    // A failed delete is shown by the recordset; the table is opened all the same.
    zapis->DeleteByFilter();
    try {
        zapis->Open();
    } catch (const CDaoException& chyba) {
        ReportDaoError(chyba, __func__, __FILE__, __LINE__, zapis->GetTableName());
    }
}

void CDBSestavyEldp04::InsertEldp04(const CAoEldp04Zaznam& radek)
{
    // Without an open table the write fails with a database error that goes to the caller.
    std::unique_ptr<CDaoODBCRecordset>& zapis = slot();
    if (!zapis)
        zapis = std::make_unique<CDaoSestEldp04>(m_rozsah->GetDatabase());
    static const SestavyTabulka<VazbaEldp04> tabulka;
    PozadovatZapis(*zapis);
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadekVTransakci(tabulka, radek);
}
