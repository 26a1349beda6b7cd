// The sickness-benefit claim data: the header from the open employee and the relation, the
// first day of the incapacity, and the decisive period walked over the employee's real
// relations and their months.

#include "payroll/absence/CBoNemDavkyRozh.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <list>

namespace {

bool rozhPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool rozhVMesici(const COleDateTime& datum, const CAoObdobi& mesic)
{
    return rozhPlatne(datum) && datum.GetYear() == mesic.GetRok() &&
           datum.GetMonth() == mesic.GetMesic();
}

// Values 50 apart give the same kind: 57 and 7 both give 7.
quint8 rozhDruh09(const CAoPracPomerS& pomer)
{
    return quint8(pomer.druh07 % 50);
}

// The relation is judged by the rules from 2009 for the month.
bool rozhPravidla09(const CAoPracPomerS& pomer, const CAoObdobi& mesic)
{
    const quint8 druh = rozhDruh09(pomer);
    // A relation with druh07 of 61 has kind 11 and falls under these rules in January 2009, but
    // not in December 2008.
    return mesic.GetRok() > 2008 && ((druh >= 7 && druh <= 17) || druh == 21 || druh == 40);
}

// Kinds 1 to 6 form one group, and 7 to 16 with 40 another. A kind outside both, such as 17 or 21,
// matches only itself.
bool rozhStejnaSkupina(quint8 a, quint8 b)
{
    const auto skupina = [](quint8 d) {
        if (d >= 1 && d <= 6)
            return 1;
        if ((d >= 7 && d <= 16) || d == 40)
            return 2;
        return 0;
    };
    return a == b || (skupina(a) != 0 && skupina(a) == skupina(b));
}

// The decisive-period walk's view of one of the open employee's relations: its month rows,
// the engine's excluded days and the relation it continues.
class RozhPomerSkutecny : public NemDavkyRozhPomer
{
public:
    // Holds references only, so the engine, the month, the relation and the list must all outlive
    // the view. A std::list is needed because views already handed out by pointer must stay in
    // place when further ones are added.
    RozhPomerSkutecny(CBoMzdyStroj& stroj, CBoPracMes& pracMes, CAoPracPomerS& pomer,
                      std::list<RozhPomerSkutecny>& ostatni)
        : m_stroj(stroj), m_pracMes(pracMes), m_pomer(pomer), m_ostatni(ostatni)
    {
    }

    COleDateTime GetZacatek() const override { return m_pomer.praczac; }
    // The test is on the value of GetPlatovyZakon, not on the kind taken from druh07.
    bool IsDruh7() const override { return m_pomer.GetPlatovyZakon() == 7; }
    qint32 GetVydelek(const CAoObdobi& mesic) const override
    {
        return m_pomer.SumMesRadky(12, mesic, mesic);
    }
    qint32 GetVyloucDny(const CAoObdobi& mesic) const override
    {
        return m_stroj.GetVyloucDny(m_pomer.cislo_pp, mesic);
    }
    COleDateTime GetZacatekVObdobi(const CAoObdobi& mesic) const override
    {
        return m_pomer.GetZacatekVObdobi(mesic);
    }
    // Returns the first relation that qualifies, as a new view stored in the shared list. The
    // pointer is valid as long as that list, and the view can be asked for its own predecessor in
    // turn, which is how a chain of relations is followed.
    const NemDavkyRozhPomer* GetPredchudce(const CAoObdobi& rozhodnyMesic) const override
    {
        for (CAoPracPomerS& p : m_stroj.m_pomery)
            if (IsPredchudce(p, rozhodnyMesic))
                return &m_ostatni.emplace_back(m_stroj, m_pracMes, p, m_ostatni);
        return nullptr;
    }

private:
    bool IsPredchudce(const CAoPracPomerS& p, const CAoObdobi& m) const
    {
        // A relation cannot precede itself, and without a valid end of the one and start of the
        // other the dates cannot be compared.
        if (p.cislo_pp == m_pomer.cislo_pp || !rozhPlatne(p.prackon) ||
            !rozhPlatne(m_pomer.praczac))
            return false;
        // Under the rules from 2009 a relation that ended before 2009 is not joined on.
        if (rozhPravidla09(m_pomer, m) && p.prackon.GetYear() < 2009)
            return false;
        const CBoPomerMes* predMes = m_pracMes.FindPomer(p.cislo_pp);
        const CBoPomerMes* vlastniMes = m_pracMes.FindPomer(m_pomer.cislo_pp);
        if (!predMes || !predMes->IsUcastSocBezVyjimky(m))
            return false;
        // From 2009 a small-scope relation on either side breaks the chain. If the own relation is
        // missing from the month, only the predecessor is tested.
        if (m.GetRok() > 2008 &&
            (predMes->IsMalyRozsah(m) || (vlastniMes && vlastniMes->IsMalyRozsah(m))))
            return false;
        // The new relation must start on the very next day: an end on 31 March and a start on 1
        // April differ by 1. A gap or an overlap is refused.
        if (GetRozdilDnu(m_pomer.praczac, p.prackon) != 1)
            return false;
        return rozhStejnaSkupina(rozhDruh09(m_pomer), rozhDruh09(p));
    }

    CBoMzdyStroj& m_stroj;
    CBoPracMes& m_pracMes;
    CAoPracPomerS& m_pomer;
    std::list<RozhPomerSkutecny>& m_ostatni;
};

} // namespace

CBoNemDavkyRozh::CBoNemDavkyRozh(CBoPracMes* pracMes) : m_pracMes(pracMes)
{
    m_datumDuchodu = InitDatumNull();
    m_zacatekNeschopnosti = InitDatumNull();
    m_zacatekZamestnani = InitDatumNull();
    m_konecZamestnani = InitDatumNull();
    m_obdobiOd = InitDatumNull();
    m_obdobiDo = InitDatumNull();
}

// Goes through the shorter constructor first, so the dates start as null here too. Without an
// engine there is no employee either, and the header is then refused.
CBoNemDavkyRozh::CBoNemDavkyRozh(CBoMzdyStroj* stroj, CAoPracPomerS* pomer, CBoInterval09* interval,
                                 CBoPracMes* pracMes)
    : CBoNemDavkyRozh(pracMes)
{
    m_stroj = stroj;
    m_pomer = pomer;
    m_interval = interval;
    m_pracovnik = stroj ? &stroj->m_pracovnik : nullptr;
}

// A month given to the constructor takes precedence over the engine's own. The result is null when
// there is neither.
CBoPracMes* CBoNemDavkyRozh::pracovniMesic() const
{
    if (m_pracMes)
        return m_pracMes;
    return m_stroj ? &m_stroj->m_mesic : nullptr;
}

// Fills the fields common to the ways of making a claim. With sMesicemPomeru the relation must
// also be present in the month, which callers that go on to use its month row rely on.
bool CBoNemDavkyRozh::naplnHlavicku(const CAoObdobi& mesic, bool sMesicemPomeru)
{
    Q_UNUSED(mesic);
    if (!m_pomer || !m_stroj)
        return false;
    CBoPracMes* pracMes = pracovniMesic();
    if (sMesicemPomeru && (!pracMes || !pracMes->FindPomer(m_pomer->cislo_pp)))
        return false;
    if (m_pracovnik) {
        const CAoPracovnik& p = *m_pracovnik;
        m_prijmeni = p.prijmeni;
        m_jmeno = p.jmeno;
        // Each of the four fields ends with a line break, so an empty title still keeps its line
        // and the positions do not shift.
        m_uplneJmeno =
            p.prijmeni + u'\n' + p.jmeno + u'\n' + p.titul_pred + u'\n' + p.titul_za + u'\n';
        // The ten characters the month's item 6101 keeps (the number the clerk entered on
        // the social-security page); the birth number where that text is empty.
        QString cislo;
        if (pracMes)
            pracMes->GetCisloPojistenceSoc(cislo);
        m_cisloSocPoj = cislo.isEmpty() ? p.GetRodneCisloText() : cislo;
        m_druhDuchodu = p.duchod_kod;
        m_datumDuchodu = p.duchod_pob;
    }
    m_zacatekZamestnani = m_pomer->praczac;
    // An end that is not valid is stored as a null date, whatever its status was.
    m_konecZamestnani = rozhPlatne(m_pomer->prackon) ? m_pomer->prackon : InitDatumNull();
    m_druhCinnosti = rozhDruh09(*m_pomer);
    return true;
}

// Makes the claim from an absence item. The item must start in the given month and on the same day
// as the interval, because the times of the first day are read from the interval.
bool CBoNemDavkyRozh::NaplnZNepr(const CBoNeprS* neprit, const CAoObdobi& mesic)
{
    if (!neprit || !m_pomer || !m_interval)
        return false;
    if (!rozhVMesici(neprit->zacatek, mesic) || !rozhPlatne(m_interval->m_zacatek) ||
        !IsDatumEqual(m_interval->m_zacatek, neprit->zacatek))
        return false;
    if (!naplnHlavicku(mesic, true))
        return false;
    const CBoInterval09& i = *m_interval;
    m_zacatekNeschopnosti = i.m_zacatek;
    m_kodNepritomnosti = i.m_kod;
    m_pracovniDny = neprit->prac_dny;
    m_cisloRozhodnuti = i.m_rozhodnuti;

    // The first day: the time free of other absences and what the absence leaves of it.
    m_smenaZacatek = std::max<qint16>(0, i.m_casyDne[1]);
    // With 480 in m_casyDne[1] and 300 in m_minZac, 180 is left. The value -1 means a whole day
    // away and leaves 0.
    m_zbyvaZacatek =
        i.m_minZac == -1 ? qint16(0) : qint16(i.m_casyDne[1] - std::max<qint16>(0, i.m_minZac));
    // A whole first day may hide a part of the same day that belongs to the previous run, so the
    // remainder is then worked out from that run's values.
    if (i.m_minZac == -1 && i.m_predchozi.IsPlatna())
        m_zbyvaZacatek =
            i.m_predchozi.minZac == -1
                ? qint16(0)
                : qint16(i.m_predchozi.casyDne[1] - std::max<qint16>(0, i.m_predchozi.minZac));

    // The earlier part of the same sickness, in this month or carried into it.
    const CBoPomerMes* pomerMes = pracovniMesic()->FindPomer(m_pomer->cislo_pp);
    // The relation month is certain to exist here, since naplnHlavicku was called with the check
    // for it.
    const CBoNeprS zacatek = pomerMes->GetZacatekNemoci(*neprit);
    // Flag 0x0002 marks an item that does not continue an earlier one. Without it, a valid and
    // earlier start makes this item a continuation.
    const bool navazuje = !(neprit->informace & 0x0002) && rozhPlatne(zacatek.zacatek) &&
                          zacatek.zacatek < neprit->zacatek;
    // A sickness that only goes on, its first day not worked, is no new claim; the engine
    // shows a whole day away as -1, which is nothing worked as well.
    if (navazuje && i.GetOdpracZac() <= 0)
        return false;
    const COleDateTime referencni =
        navazuje ? zacatek.GetSkutecnyZacatek() : neprit->GetSkutecnyZacatek();
    // Normally the month of the reference day decides. If the relation ended before it, the month
    // of the day after the end is taken: an end on 31 March with a reference day in May gives
    // April, an end on 15 March gives March.
    CAoObdobi rozhodny = CAoObdobi::InitFromDatum(referencni);
    if (rozhPlatne(m_pomer->prackon) && m_pomer->prackon < referencni)
        rozhodny = CAoObdobi::InitFromDatum(PlusDny(m_pomer->prackon, 1));
    return SpoctiRozhodneObdobi(rozhodny, SubtractDny(referencni, 1));
}

// A wage item brings no start date here, so the first day of the month stands in for the start of
// the incapacity, and the first-day times are 0.
bool CBoNemDavkyRozh::NaplnZMzdy(const CBoMzdaS* mzda, const CAoObdobi& mesic)
{
    if (!mzda || !naplnHlavicku(mesic, true))
        return false;
    const COleDateTime prvni = InitDatum(mesic.GetRok(), mesic.GetMesic(), 1);
    m_zacatekNeschopnosti = prvni;
    m_kodNepritomnosti = mzda->kod;
    m_pracovniDny = m_zbyvaZacatek = m_smenaZacatek = 0;
    m_cisloRozhodnuti.clear();
    // A claim made from a wage item carries no decisive-period months: the walk starts from
    // an empty month.
    return SpoctiRozhodneObdobi(CAoObdobi(), SubtractDny(prvni, 1));
}

// Works from the stored absence record without the interval, so the first-day times and the
// decision number are emptied. The header is filled without asking for the relation in the month;
// SpoctiRozhodneObdobi tests that afterwards, so a false result can leave header fields already
// set.
bool CBoNemDavkyRozh::NaplnZNeprit(const CAoPracNepritS* zaznam, const CAoObdobi& mesic)
{
    if (!zaznam || !rozhVMesici(zaznam->zacat, mesic) || !naplnHlavicku(mesic, false))
        return false;
    m_zacatekNeschopnosti = zaznam->zacat;
    m_kodNepritomnosti = zaznam->kod;
    m_pracovniDny = m_zbyvaZacatek = m_smenaZacatek = 0;
    m_cisloRozhodnuti.clear();
    CAoObdobi rozhodny = CAoObdobi::InitFromDatum(zaznam->zacat);
    if (rozhPlatne(m_pomer->prackon) && m_pomer->prackon < zaznam->zacat)
        rozhodny = CAoObdobi::InitFromDatum(PlusDny(m_pomer->prackon, 1));
    return SpoctiRozhodneObdobi(rozhodny, SubtractDny(zaznam->zacat, 1));
}

// Differs from NaplnZMzdy in computing one month of earnings instead of none. If the relation
// ended before that month, the month of the day after its end is used.
bool CBoNemDavkyRozh::NaplnMesicZMzdy(const CBoMzdaS* mzda, const CAoObdobi& mesic)
{
    if (!mzda || !naplnHlavicku(mesic, true))
        return false;
    const COleDateTime prvni = InitDatum(mesic.GetRok(), mesic.GetMesic(), 1);
    m_zacatekNeschopnosti = prvni;
    m_kodNepritomnosti = mzda->kod;
    m_pracovniDny = m_zbyvaZacatek = m_smenaZacatek = 0;
    m_cisloRozhodnuti.clear();
    CAoObdobi obdobi = mesic;
    if (rozhPlatne(m_pomer->prackon) && m_pomer->prackon < prvni)
        obdobi = CAoObdobi::InitFromDatum(PlusDny(m_pomer->prackon, 1));
    return SpoctiJedenMesic(obdobi);
}

bool CBoNemDavkyRozh::SpoctiRozhodneObdobi(const CAoObdobi& mesic, const COleDateTime& predDnem)
{
    CBoPracMes* pracMes = pracovniMesic();
    const CBoPomerMes* pomerMes =
        pracMes && m_pomer ? pracMes->FindPomer(m_pomer->cislo_pp) : nullptr;
    if (!pomerMes || !m_stroj)
        return false;
    m_malyRozsah = pomerMes->IsMalyRozsah(mesic) ? 1 : 0;
    m_prijemMalyRozsah = qint32(pomerMes->SumaZakladObdobi(mesic, 3015));
    // Cleared before the walk so that a repeated call does not mix in months or earlier
    // incapacities of the previous one.
    m_mesice.clear();
    m_predchozi.clear();

    // Year 0 is the empty month: the walk is skipped and the period dates become null, while the
    // earlier incapacities are still gathered below.
    if (mesic.GetRok() != 0) {
        // The list has to be declared before the first view and live through the whole walk,
        // because the views of preceding relations are stored in it.
        std::list<RozhPomerSkutecny> ostatni;
        const RozhPomerSkutecny vlastni(*m_stroj, *pracMes, *m_pomer, ostatni);
        const NemDavkyRozhObdobi obdobi = SpoctiRozhodneObdobiNemoc(
            vlastni, mesic, rozhPravidla09(*m_pomer, mesic), predDnem,
            m_stroj->GetKontext().GetCasovyStav().GetObdobiZacatekZpracovani());
        m_mesice = obdobi.mesice;
        m_obdobiOd = obdobi.od;
        m_obdobiDo = obdobi.doDne;
        // For relations started from 2009 on, the start found by the walk replaces the one the
        // header took from praczac, unless GetPlatovyZakon is 7.
        if (rozhPlatne(m_pomer->praczac) && m_pomer->praczac.GetYear() > 2008 &&
            m_pomer->GetPlatovyZakon() != 7)
            m_zacatekZamestnani = obdobi.zacatekZamestnani;
    } else {
        m_obdobiOd = InitDatumNull();
        m_obdobiDo = InitDatumNull();
    }

    std::vector<CAoPracNepritS> zaznamy;
    for (const CAoPracNepritS* z : m_stroj->GetPracNepritKlice())
        zaznamy.push_back(*z);
    const CBoSlozkyStav& slozky = m_stroj->GetKontext().GetSlozkyStav();
    m_predchozi =
        SpoctiPredchoziNeschopnosti(zaznamy, predDnem, m_zacatekNeschopnosti,
                                    [&slozky](quint16 kod) { return slozky.GetNazev(kod); });
    return true;
}

// Builds a period of one whole calendar month with a single entry, without looking at preceding
// relations. The list of earlier incapacities is left as it was.
bool CBoNemDavkyRozh::SpoctiJedenMesic(const CAoObdobi& mesic)
{
    CBoPracMes* pracMes = pracovniMesic();
    const CBoPomerMes* pomerMes =
        pracMes && m_pomer ? pracMes->FindPomer(m_pomer->cislo_pp) : nullptr;
    if (!pomerMes || !m_stroj)
        return false;
    m_malyRozsah = pomerMes->IsMalyRozsah(mesic) ? 1 : 0;
    m_prijemMalyRozsah = qint32(pomerMes->SumaZakladObdobi(mesic, 3015));
    m_obdobiOd = InitDatum(mesic.GetRok(), mesic.GetMesic(), 1);
    m_obdobiDo = InitDatum(mesic.GetRok(), mesic.GetMesic(),
                           quint16(GetPocetDnuMesice(mesic.GetRok(), mesic.GetMesic())));
    CAoRozhObdMes e;
    e.vydelek = m_pomer->SumMesRadky(12, mesic, mesic);
    e.vylouceno1 = qint16(m_stroj->GetVyloucDny(m_pomer->cislo_pp, mesic));
    // Calendar days less the excluded ones, never below zero: 30 days with 12 excluded give 18.
    e.dny = qint16(std::max(0, GetPocetDnuMesice(mesic.GetRok(), mesic.GetMesic()) - e.vylouceno1));
    m_mesice.clear();
    m_mesice.emplace(GetObdobiKod(mesic), e);
    return true;
}
