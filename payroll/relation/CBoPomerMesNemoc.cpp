// Sickness look-ups of a relation month (its last sickness, the start of a continuous sickness
// that may have begun in an earlier month, the sickness days of a range) and the automatic
// public-holiday compensations 2001.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/PoziceIntervalu.h"
#include "platform/COleDateTimeInline.h"

#include <vector>

namespace {

CBoNeprS nemocPrazdna()
{
    CBoNeprS n;
    n.odkud = 100;
    n.kod = 6920;
    n.zacatek = InitDatumNull();
    n.konec = InitDatumNull();
    n.minzac = -1;
    n.minkon = -1;
    n.zapvyd = -1;
    n.zapdes = 0;
    n.doklad_cislo = 0;
    return n;
}

// Moves the copy's start back to the earlier part's, with the part's automatic flags: a case
// whose first day was partly worked really begins the day after (GetSkutecnyZacatek).
void zacatekZ(CBoNeprS& c, const CBoNeprS& drivejsi)
{
    c.zacatek = drivejsi.zacatek;
    c.infoauto = drivejsi.infoauto;
}

} // namespace

CBoNeprS CBoPomerMes::GetPosledniNemoc(const CAoObdobi& obdobi) const
{
    const CBoNeprS* posledni = nullptr;
    for (const CBoNeprS* n : PomerMesNeprit::GetPoradi(m_neprit)) {
        if (PomerMesNeprit::IsNemoc(FindKontext(), *n) && IsDatumInObdobi(n->zacatek, obdobi))
            posledni = n;
    }
    return posledni ? *posledni : nemocPrazdna();
}

CBoNeprS CBoPomerMes::GetZacatekNemoci(const CBoNeprS& neprit) const
{
    CBoNeprS c(neprit);
    const std::vector<const CBoNeprS*> poradi = PomerMesNeprit::GetPoradi(m_neprit);
    bool zmena = true;
    while (zmena) {
        zmena = false;
        for (const CBoNeprS* x : poradi) {
            if (PomerMesNeprit::IsNemoc(FindKontext(), *x) &&
                PomerMesNeprit::IsNavazujiciNemoc(*x, c)) {
                zacatekZ(c, *x);
                zmena = true;
                break;
            }
        }
    }
    if (m_pNavazNepr && PomerMesNeprit::IsNavazujiciNemoc(*m_pNavazNepr, c))
        zacatekZ(c, *m_pNavazNepr);
    return c;
}

quint16 CBoPomerMes::GetDnyNemoci(const CAoObdobi& obdobi, const COleDateTime& od,
                                  const COleDateTime& do_, quint16 kod) const
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const bool do2008 = !PomerMesNeprit::IsPlatne(do_) || do_.GetYear() < 2009;
    quint32 dny = 0;
    for (const CBoNeprS& n : m_neprit) {
        if (!IsDatumInObdobi(n.zacatek, obdobi) || !(slozky.GetInfSumace(n.kod) & 0x20) ||
            !PomerMesNeprit::IsNemoc(FindKontext(), n) || (kod != 0 && n.kod != kod))
            continue;
        if (kod == 0 && do2008 && slozky.GetVypocet(n.kod) == Vypocet::INT_DAV_MINZ &&
            (n.kod == 2402 || n.kod == 2404 || n.kod == 2405))
            continue;
        if (GetPoziceUsekuPrazdne(od, do_, n.zacatek, n.konec) < 0)
            continue;
        const COleDateTime& prvni = IsDatumGreaterOd(od, n.zacatek) ? od : n.zacatek;
        const COleDateTime& posledni = IsDatumLessDo(do_, n.konec) ? do_ : n.konec;
        // An absence open at both ends of the range has no day count.
        if (!PomerMesNeprit::IsPlatne(prvni) || !PomerMesNeprit::IsPlatne(posledni))
            continue;
        dny += quint32(GetRozdilDnu(posledni, prvni) + 1);
    }
    return quint16(dny);
}

void CBoPomerMes::VytvorNahradySvatku(CBoPracMes& pracMes, const CAoObdobi& obdobi)
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    for (bool znovu = true; znovu;) {
        znovu = false;
        for (auto it = m_neprit.begin(); it != m_neprit.end() && it->odkud == 0; ++it) {
            if (slozky.GetVypocet(it->kod) != Vypocet::INT_SV_MINZK || !(it->informace & 0x4000))
                continue;
            // An item without an interval number is not found by its interval: it goes alone,
            // else the walk would find it again and again.
            if (it->cislo_obj == 0)
                m_neprit.erase(it);
            else
                OdeberNepr(pracMes, *it, nullptr, false);
            znovu = true;
            break;
        }
    }
    if (!IsNahradaSvatek() || !m_pomer || m_pomer->GetStavObdobi(obdobi) < 0)
        return;
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext)
        return;
    std::vector<CAoIntervalSvatku> svatky;
    kontext->GetCasovyStav().GetSvatkyMesice(svatky, obdobi, false, false);
    const quint16 procento =
        GetKontext().GetStavDefault().GetProcNahrSv(obdobi.rok, CBoStavDefault::kProcNahrSv);
    for (const CAoIntervalSvatku& svatek : svatky) {
        const COleDateTime& od = svatek.first.datum;
        const COleDateTime& do_ = svatek.second.datum;
        qint16 prvniCelkem = 0, posledniCelkem = 0, prvniZbyva = 0, posledniZbyva = 0;
        const qint32 vysledek = KontrolaIntervalu(pracMes, obdobi, 2001, 0, od, do_, prvniCelkem,
                                                  posledniCelkem, prvniZbyva, posledniZbyva);
        if (vysledek >= 14991 || prvniCelkem == 0)
            continue;
        CBoMzdaS hodnoty;
        hodnoty.sazba = procento;
        hodnoty.cislo_obj = PomerMesNeprit::GetNoveCisloObj(*this);
        hodnoty.informace = 0x4008;
        PridejNepr(od, -1, do_, -1, -1, -1, 0, 10000, hodnoty, 0, 0, 0, 0, QString(), 0, 2001, 0);
    }
}
