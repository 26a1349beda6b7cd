// Batches of the record sheets valid to 2008: the sheets printed or exported are kept under a
// batch number, each work-table line as a sheet row with its line.

#include "db/CDaoException.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestEldp04.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <cstddef>
#include <ctime>
#include <set>
#include <utility>

namespace {

// A new sheet of a batch of the older sheets (PRAC_RELDP_LISTEK): one line's person, year and
// kind, issued at `vydano` for the report user.
struct NovyListekReldp
{
    qint32 davka = 0;
    qint32 uzivatel = 0;
    COleDateTime vydano;
    const CAoEldp04Zaznam* r = nullptr;
};

// The walk that lists a binding's columns hands a row without a record: it binds an empty one.
const CAoEldp04Zaznam& zaznamRadku(const CAoEldp04Zaznam* r)
{
    static const CAoEldp04Zaznam prazdny;
    return r != nullptr ? *r : prazdny;
}

struct VazbaNovehoListkuReldp
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& l) const
    {
        const CAoEldp04Zaznam& r = zaznamRadku(l.r);
        p("pracovnik_id", r.pracovnik);
        p("eldppgn", r.eldpPgn);
        p("davka_reldp_id", l.davka);
        p("logicky_zrusen", quint8(0));
        p("eldprok", r.eldpRok);
        p("datum_narozeni", r.datum_narozeni);
        p("rodne_cislo", r.rodne_cislo);
        p("rodne_prijmeni", r.rodne_prijmeni);
        p("uplne_jmeno", r.uplne_jmeno);
        p("misto_narozeni", r.misto_narozeni);
        p("posledni_prijmeni", r.posledni_prijmeni);
        p("adresa1_3", r.adresa1_3);
        p("eldptyp", r.eldpTyp);
        p("zacatek", r.zacatek);
        p("eldpvydzedne", l.vydano);
        p("eldpoprzedne", r.eldpOprZeDne);
        p("info_eldp", qint32(0));
        p("uzivatel_id", l.uzivatel);
    }
};

// The month columns of a sheet row, months 1 to 12.
constexpr const char* kDnyReldp[12] = {"eldpdnym01", "eldpdnym02", "eldpdnym03", "eldpdnym04",
                                       "eldpdnym05", "eldpdnym06", "eldpdnym07", "eldpdnym08",
                                       "eldpdnym09", "eldpdnym10", "eldpdnym11", "eldpdnym12"};
constexpr const char* kZakladyReldp[12] = {"zaklvym01", "zaklvym02", "zaklvym03", "zaklvym04",
                                           "zaklvym05", "zaklvym06", "zaklvym07", "zaklvym08",
                                           "zaklvym09", "zaklvym10", "zaklvym11", "zaklvym12"};

// The line of a sheet (PRAC_RELDP_DATA) under its sheet.
struct VazbaDatReldp
{
    static constexpr const char* kTabulka = "PRAC_RELDP_DATA";
    struct Zapis
    {
        qint32 listek = 0;
        const CAoEldp04Zaznam* r = nullptr;
    };
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoEldp04Zaznam& r = zaznamRadku(z.r);
        p("firma_id", k.firmaId);
        p("pracovnik_id", r.pracovnik);
        p("listek_reldp_id", z.listek);
        p("eldppgn", r.eldpPgn);
        p("pomer_id", r.pomer);
        p("eldpkod", r.eldpKod);
        p("eldpod", r.eldpOd);
        p("eldpdo", r.eldpDo);
        p("eldppoj", r.eldpPoj);
        for (std::size_t m = 0; m < 12; ++m)
            p(kDnyReldp[m], r.eldpDny[m]);
        for (std::size_t m = 0; m < 12; ++m)
            p(kZakladyReldp[m], r.zaklVym[m]);
        p("eldpvcm", r.eldpVCM);
    }
};

} // namespace

qint32 CDBSestavyEldp04::CreateDavkaReldp04(qint32 infoDavka)
{
    // The older sheets' batches are rows of the same table as the 2009 ones, written alike.
    return CDBSestavyReldp09(*m_rozsah).CreateDavkaReldp09(infoDavka);
}

void CDBSestavyEldp04::StoreReldp04Radek(qint32 davka, const CAoEldp04Zaznam& r)
{
    using Novy = CDaoNovyRadek<NovyListekReldp>;
    const Novy listek{0, {davka, m_rozsah->GetUzivatelId(), COleDateTime(std::time(nullptr)), &r}};
    const qint32 id =
        TabulkaRadku<Novy, CDaoVazbaNovehoRadku<"llistek_reldp_id", VazbaNovehoListkuReldp>,
                     "PRAC_RELDP_LISTEK">()
            .InsertSId(*m_rozsah->GetData<CDaoZulpasDataZaklad>(), {m_rozsah->GetFirmaId()}, listek,
                       true);
    static const SestavyTabulka<VazbaDatReldp> data;
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadekVTransakci(data, {id, &r});
}

void CDBSestavyEldp04::StoreEldp04Pracovnik(qint32 davka, qint32 pracovnik, quint16 rok)
{
    std::vector<CAoEldp04Zaznam> radky;
    ReadEldp04Zaznamy(pracovnik, rok, radky);
    for (const CAoEldp04Zaznam& r : radky)
        StoreReldp04Radek(davka, r);
}

qint32 CDBSestavyEldp04::UlozitDavkuReldp04(qint32 infoDavka,
                                            const std::set<std::pair<qint32, quint16>>& vybrane)
{
    try {
        std::vector<ListEldp04> listy;
        ListListyEldp(false, 0, std::nullopt, listy);
        std::erase_if(listy, [&vybrane](const ListEldp04& l) {
            return !vybrane.contains({l.pracovnik, l.rok});
        });
        if (listy.empty())
            return 0;
        CDaoTransScopeGuard transakce(m_rozsah->GetData<CDaoZulpasDataZaklad>()->GetTransScope());
        const qint32 davka = CreateDavkaReldp04(infoDavka);
        // Every line of each printed employee's year, the unchosen ones too, as the sheet
        // reader keeps them.
        std::set<std::pair<qint32, quint16>> ulozeno;
        for (const ListEldp04& l : listy) {
            if (ulozeno.insert({l.pracovnik, l.rok}).second)
                StoreEldp04Pracovnik(davka, l.pracovnik, l.rok);
        }
        transakce.Commit();
        return davka;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, QStringLiteral("PRAC_RELDP_LISTEK"));
        return 0;
    }
}
