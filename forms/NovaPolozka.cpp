/*
 * Opens the right form for a new item from its component code. UrcitFormularPolozky makes the
 * choice without side effects, from the code's digits, the calculation method and whether a
 * relation is given; OtevritNovouPolozku checks the engine's state, finds the relation and starts
 * the chosen form. A result of 0 can mean that no form was opened.
 */
#include "forms/NovaPolozka.h"

#include "forms/CUiKDanpojDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKPojZaklDlg.h"
#include "forms/CUiKSoczdrDlg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/NeprOtevreni.h"
#include "forms/SpustitFormular.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

using V = Vypocet;

bool jeDavka09(quint8 vypocet)
{
    return vypocet == V::INT_NES07_MINZK || IsVypocet(vypocet, VypocetSkupina::Davka09);
}

} // namespace

NovaPolozkaFormular UrcitFormularPolozky(quint16 kod, quint8 vypocet, bool sPomerem)
{
    using F = NovaPolozkaFormular;
    // The thousands give the group and the hundreds digit refines it: 2650 gives group 2 and digit
    // 6, which is a wage form unless its method is a 2009 benefit.
    const int skupina = kod / 1000;
    const int stovky = (kod / 100) % 10;
    switch (skupina) {
    case 1:
    case 6:
        return F::Mzda;
    case 2:
        // The method goes before the digits, so a 2009 benefit opens as an absence even with a
        // code such as 23xx, which would otherwise have no form.
        if (jeDavka09(vypocet))
            return F::Nepritomnost;
        if (stovky >= 6)
            return F::Mzda;
        return stovky == 3 ? F::Zadny : F::Nepritomnost;
    case 3:
        if (kod == 3013)
            return F::RocniZuctovani;
        // These two must precede the switch. Without a relation DANE_POJISTENI falls through to
        // the DanPoj form, and DANE_POJZAKLAD ends with no form.
        if (vypocet == V::DANE_POJISTENI && sPomerem)
            return F::PojistnePomeru;
        if (vypocet == V::DANE_POJZAKLAD && sPomerem)
            return F::ZakladPomeru;
        switch (vypocet) {
        case V::DANE_ZALOHA:
        case V::DANE_POJISTENI:
        case V::DANE_ZADANADAN:
        case V::DANE_ZVLASTNIDAN:
        case V::DANE_NATPRIJEM:
        case V::DANE_SNIZENI_POJ:
        case V::DANE_PRIJEM_POJ:
        case Vypocet::DANE_DOPLAT_DANPOJ:
            return F::DanPoj;
        case V::DANE_PRIJEM:
            return kod == 3004 ? F::DanPoj : F::Zadny;
        default:
            return F::Zadny;
        }
    case 4:
    case 5:
        return F::Srazka;
    default:
        return F::Zadny;
    }
}

int OtevritNovouPolozku(quint16 kod, quint16 cisloPp, QWidget* parent,
                        const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav || !stav->GetMzdyStrojRef().IsOtevren())
        return 0;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    CBoPracMes* mesic = stroj.GetPracMes();
    if (!mesic)
        return 0;
    // With relation number 0 the iterator is the end of the list and must not be dereferenced. The
    // two forms that receive it are chosen only when `sPomerem` is true.
    const auto pomer = cisloPp != 0 ? stroj.FindPomer(cisloPp) : stroj.m_pomery.end();
    const bool sPomerem = cisloPp != 0 && stroj.IsPomerPos(pomer);
    // A relation the engine does not hold is not guessed at.
    if (cisloPp != 0 && !sPomerem)
        return 0;
    switch (UrcitFormularPolozky(kod, kontext.GetSlozkyStav().GetVypocet(kod), sPomerem)) {
    case NovaPolozkaFormular::Mzda: {
        CUiKMzdaDlg dlg(cisloPp, kod, mesic, kontext, parent);
        // The one-off benefit prints its attachment from the item it stores, so printing
        // stores it as the confirmation does.
        dlg.SetPriloha(CBoSlozkyStav::IsKod2800(kod));
        const int vysledek = SpustitFormular(dlg, 0);
        // kKodBezZpravy marks a failure that is not to be shown here. The returned value remains
        // the attachment code whether or not the commit succeeded.
        if (vysledek == CUiXKontrolaDlg::kIdPriloha && dlg.IsPriloha())
            if (const int chyba = dlg.CommitData(); chyba != 0 && chyba != kKodBezZpravy)
                dlg.GetKontroler().ShowError(chyba);
        return vysledek;
    }
    case NovaPolozkaFormular::Nepritomnost:
        return OtevriNepritomnost(stroj, kod, cisloPp, nullptr, false, parent, kontext);
    case NovaPolozkaFormular::PojistnePomeru: {
        CUiKSoczdrDlg dlg(&stroj.m_pomery, pomer, kod, kontext, parent);
        return SpustitFormular(dlg, 0);
    }
    case NovaPolozkaFormular::ZakladPomeru: {
        CUiKPojZaklDlg dlg(&stroj.m_pomery, pomer, kod, kontext, parent);
        return SpustitFormular(dlg, 0);
    }
    case NovaPolozkaFormular::DanPoj: {
        CUiKDanpojDlg dlg(kod, kontext, parent);
        return SpustitFormular(dlg, 0);
    }
    case NovaPolozkaFormular::Srazka:
        return CUiKSrazkaPsh::OtevritNovou(kod, mesic, parent, kontext);
    case NovaPolozkaFormular::RocniZuctovani:
        return CUiKZuctRokPsh::OtevritNovou(kod, parent, kontext);
    case NovaPolozkaFormular::Zadny:
        break;
    }
    return 0;
}
