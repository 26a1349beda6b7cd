// Recording the changes of a relation month: as rows of its month for the open employee, or
// as correction items of an earlier month carried into the engine's current month.

#include "common/CAoPracPomerS.h"
#include "common/SaveMzdyRozdil.h"
#include "db/CDaoMzdyZapis.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoZapisPolozek.h"
#include "payroll/relation/CBoMzdyZapis.h"
#include "payroll/rules/RozdilPolozek.h"

namespace {

// Absence items go as rows of NEPRIT, or as correction items into the absences of the
// current month's relation month, by the rules that the wage-item writer follows.
class ZapisPomerMesNeprit : private CBoZapisPolozek
{
public:
    ZapisPomerMesNeprit(const CBoMesicKontext* kontext, qint32 pracovnik, quint16 mesic,
                        quint8 odkud, quint16 cisloPp, std::list<CBoNeprS>* opravy)
        : CBoZapisPolozek(pracovnik, mesic, odkud, cisloPp, kontext), m_opravy(opravy)
    {
    }

    void Insert(const CBoNeprS& neprit)
    {
        if (cesta() == Cesta::Radek) {
            zapisRadku([&](CDaoMzdyZapis& radky) { radky.Insert(neprit); });
        } else if (cesta() == Cesta::Oprava) {
            CBoNeprS oprava = neprit;
            oprava.informace |= kZapisOprava;
            vloz(oprava);
        }
    }
    void Update(const CBoNeprS& neprit, const CBoNeprS& stara)
    {
        if (cesta() == Cesta::Radek) {
            zapisRadku([&](CDaoMzdyZapis& radky) { radky.Update(neprit, stara); });
        } else if (cesta() == Cesta::Oprava) {
            CBoNeprS oprava = RozdilNepritomnosti(neprit, stara);
            oprava.informace |= kZapisOprava;
            vloz(oprava);
        }
    }
    void Delete(const CBoNeprS& stara)
    {
        if (cesta() == Cesta::Radek) {
            zapisRadku([&](CDaoMzdyZapis& radky) { radky.Delete(stara); });
        } else if (cesta() == Cesta::Oprava) {
            CBoNeprS oprava = ZapornaNepritomnost(stara);
            oprava.informace &= quint16(~kZapisOprava);
            vloz(oprava);
        }
    }

private:
    void vloz(CBoNeprS oprava)
    {
        if (!m_opravy)
            return;
        oprava.odkud = odkud();
        InsertMzda(*m_opravy, oprava);
    }

    std::list<CBoNeprS>* m_opravy;
};

// Calendar records have no corrections: only rows of UVAZEK are written.
class ZapisPomerMesKalendar : private CBoZapisPolozek
{
public:
    ZapisPomerMesKalendar(const CBoMesicKontext* kontext, qint32 pracovnik, quint16 mesic,
                          quint8 odkud, quint16 cisloPp)
        : CBoZapisPolozek(pracovnik, mesic, odkud, cisloPp, kontext), m_pracovnik(pracovnik),
          m_cisloPp(cisloPp)
    {
    }

    // A record marked as not stored has no row: it is never written, and a record that
    // changes between stored and not stored gains or loses its row.
    void Insert(const CAoPomerKalendarS& k)
    {
        if (k.neukladat)
            return;
        zapis([&](CDaoZulpasDataPracovnik& d, qint32 f, quint16 m) {
            d.InsertUvazek(f, m_pracovnik, m, m_cisloPp, k);
        });
    }
    void Update(const CAoPomerKalendarS& k, const CAoPomerKalendarS& stary)
    {
        if (k.neukladat && stary.neukladat)
            return;
        if (k.neukladat) {
            Delete(stary);
            return;
        }
        if (stary.neukladat) {
            Insert(k);
            return;
        }
        zapis([&](CDaoZulpasDataPracovnik& d, qint32 f, quint16 m) {
            d.UpdateUvazek(f, m_pracovnik, m, m_cisloPp, k);
        });
    }
    void Delete(const CAoPomerKalendarS& k)
    {
        if (k.neukladat)
            return;
        zapis([&](CDaoZulpasDataPracovnik& d, qint32 f, quint16 m) {
            d.DeleteUvazek(f, m_pracovnik, m, m_cisloPp, k);
        });
    }

private:
    template <class F> void zapis(F&& f) const
    {
        if (cesta() != Cesta::Radek)
            return;
        CDaoZulpasDataPracovnik& data = *kontext().GetData<CDaoZulpasDataPracovnik>();
        CDaoTransScopeGuard scope(data.GetTransScope());
        f(data, kontext().GetFirmaId(), obdobiKod());
        scope.Commit();
    }

    qint32 m_pracovnik;
    quint16 m_cisloPp;
};

// The relation month of the engine's current month that receives the correction items; null
// outside a correction or without one.
CBoPomerMes* zapisCilOprav(CBoMzdyStroj* stroj, quint8 mesic, quint16 cisloPp)
{
    if (mesic == 0 || mesic > 12 || !stroj)
        return nullptr;
    return stroj->m_mesic.FindPomer(cisloPp);
}

// Both months of the same relation against each other; one of them may stand for an empty
// month.
void zapisPomerMes(const CBoMesicKontext* kontext, const CBoPomerMes& nova,
                   const CBoPomerMes& stara, quint16 cisloPp, quint16 obdobiKod, quint8 mesic,
                   CBoMzdyStroj* stroj)
{
    if (!stroj)
        stroj = nova.FindStroj();
    const qint32 pracovnik = stroj ? stroj->GetPracovnikId() : 0;
    CBoPomerMes* cil = zapisCilOprav(stroj, mesic, cisloPp);
    // A correction without the current month's relation month has nowhere to go.
    if (mesic != 0 && obdobiKod == 0 && !cil)
        return;
    const auto pisMzdy = [&](const std::list<CBoMzdaS>& n, const std::list<CBoMzdaS>& s,
                             std::list<CBoMzdaS>* opravy) {
        CBoMzdyZapis zapis(pracovnik, obdobiKod, mesic, cisloPp, opravy, kontext);
        zapis.UlozitRozdil(n, s);
    };
    pisMzdy(nova.m_mzdy, stara.m_mzdy, cil ? &cil->m_mzdy : nullptr);
    pisMzdy(nova.m_vysledky, stara.m_vysledky, cil ? &cil->m_vysledky : nullptr);
    pisMzdy(nova.m_polozky, stara.m_polozky, cil ? &cil->m_polozky : nullptr);
    ZapisPomerMesNeprit neprit(kontext, pracovnik, obdobiKod, mesic, cisloPp,
                               cil ? &cil->m_neprit : nullptr);
    SaveMzdyRozdil(nova.m_neprit, stara.m_neprit, neprit);
    ZapisPomerMesKalendar kalendar(kontext, pracovnik, obdobiKod, mesic, cisloPp);
    CBoPomerMes::ZapisRozdilyKalendaru(nova.m_kalendare, stara.m_kalendare, kalendar, 0);
}

} // namespace

void CBoPomerMes::ZapisRozdily(const CBoPomerMes& starsi, quint16 obdobiKod, quint8 mesic,
                               CBoMzdyStroj* stroj) const
{
    zapisPomerMes(FindKontext(), *this, starsi, GetCisloPomeru(), obdobiKod, mesic, stroj);
}

void CBoPomerMes::ZapisPridani(quint16 obdobiKod, quint8 mesic, CBoMzdyStroj* stroj) const
{
    zapisPomerMes(FindKontext(), *this, CBoPomerMes(), GetCisloPomeru(), obdobiKod, mesic, stroj);
}

void CBoPomerMes::ZapisOdebrani(quint16 obdobiKod, quint8 mesic, CBoMzdyStroj* stroj) const
{
    zapisPomerMes(FindKontext(), CBoPomerMes(), *this, GetCisloPomeru(), obdobiKod, mesic, stroj);
}
