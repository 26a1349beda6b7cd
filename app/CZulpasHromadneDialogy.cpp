#include "app/CZulpasHromadneDialogy.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CUiKDanPPomDlg.h"
#include "forms/CUiKDanpojDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKPojZaklDlg.h"
#include "forms/CUiKPracPojZaklDlg.h"
#include "forms/CUiKSnizdetiDlg.h"
#include "forms/CUiKSocSlevaDlg.h"
#include "forms/CUiKSoczdrDlg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKZdravpojPsh.h"
#include "forms/NeprOtevreni.h"
#include "forms/NovaPolozka.h"
#include "forms/SpustitFormular.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "ui/AskDelete.h"

#include <list>
#include <optional>

namespace {

constexpr quint8 kHromadneZruseni = 5;
constexpr quint8 kHromadneProhlizeni = 6;
constexpr int kOtazkaArchivovat = 10223;

// The relation's records of the insurance kept apart, the only tax and insurance items of a
// relation that its list removes.
bool jeOdstranitelnaPomeru(quint16 kod)
{
    return kod == 3017 || kod == 3020 || kod == 3026;
}

// The engine of the context's period state while it holds an open employee, else null.
CBoMzdyStroj* otevrenyStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav || !stav->GetMzdyStrojRef().IsOtevren())
        return nullptr;
    return &stav->GetMzdyStrojRef();
}

// Absence codes entered as intervals; the other codes of group 2 are wage-like items.
bool hromadneIntervaly(quint16 kod)
{
    return (kod / 1000 == 2 && (kod % 1000) / 100 < 6) || kod == 2900 || kod == 2904;
}

// The premium reliefs: their form only shows how the relief follows from its base.
bool jeSlevaPojistneho(quint16 kod)
{
    return kod == 3100 || kod == 3105;
}

bool hromadneSrazka(quint16 kod)
{
    return kod / 1000 == 4 || kod / 1000 == 5;
}

// The list of the relation month that holds the code's items.
std::list<CBoMzdaS>* seznamPomeru(CBoPomerMes& pomer, quint16 kod)
{
    switch (kod / 1000) {
    case 1:
    case 2:
        return &pomer.m_mzdy;
    case 3:
        return &pomer.m_vysledky;
    case 6:
        return &pomer.m_polozky;
    default:
        return nullptr;
    }
}

bool jeKonecVykonan(int vysledek)
{
    return vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
           vysledek == CUiXKontrolaDlg::kIdPredchozi ||
           vysledek == CUiXKontrolaDlg::kVysledekSmazat;
}

} // namespace

CZulpasHromadneDialogy::CZulpasHromadneDialogy(const CAoHromadneParam& param,
                                               const CBoFormKontext& kontext,
                                               std::function<QWidget*()> okno)
    : m_param(param), m_kontext(kontext), m_okno(std::move(okno))
{
}

bool CZulpasHromadneDialogy::IsPolozkaPracovnika(quint16 kod, bool pomerovy)
{
    return hromadneSrazka(kod) || (kod / 1000 == 3 && !pomerovy);
}

QList<quint16> CZulpasHromadneDialogy::GetPomery(bool preskocit)
{
    if (IsPolozkaPracovnika(m_param.m_nKod, m_param.m_nPomer != 0))
        return {0};
    CBoMzdyStroj* stroj = otevrenyStroj(m_kontext);
    if (!stroj)
        return {};
    const CAoObdobi obdobi = m_kontext.GetObdobi();
    const COleDateTime prvniDen(obdobi.rok, obdobi.mesic, 1, 0, 0, 0);
    QList<quint16> pomery;
    for (const CAoPracPomerS& pomer : stroj->m_pomery) {
        const bool ukonceny =
            pomer.prackon.GetStatus() == COleDateTime::valid && pomer.prackon < prvniDen;
        if (preskocit && ukonceny)
            continue;
        pomery.append(pomer.cislo_pp);
    }
    return pomery;
}

QList<CZulpasHromadneDialogy::Klic> CZulpasHromadneDialogy::najitPolozky(quint16 kod,
                                                                         quint16 pomer) const
{
    QList<Klic> klice;
    CBoMzdyStroj* stroj = otevrenyStroj(m_kontext);
    CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr;
    if (!mesic)
        return klice;
    const auto pridat = [&klice, kod](const auto& seznam) {
        for (const CBoMzdaS& p : seznam)
            if (p.kod == kod)
                klice.append(Klic{p.odkud, p.kod, p.cislo, 0});
    };
    if (pomer == 0) {
        if (kod / 1000 == 3)
            pridat(mesic->m_dane);
        else if (kod / 1000 == 4)
            pridat(mesic->m_zalohy);
        else if (kod / 1000 == 5)
            pridat(mesic->m_srazky);
        return klice;
    }
    CBoPomerMes* pomerMes = mesic->FindPomer(pomer);
    if (!pomerMes)
        return klice;
    // The relation's tax and insurance as a whole is its header, which every relation has.
    if (kod == 0) {
        klice.append(Klic{});
        return klice;
    }
    if (hromadneIntervaly(kod)) {
        for (const CBoNeprS& n : pomerMes->m_neprit)
            if (n.kod == kod)
                klice.append(Klic{n.odkud, n.kod, n.cislo, GetDatumInt(n.zacatek)});
        return klice;
    }
    if (std::list<CBoMzdaS>* seznam = seznamPomeru(*pomerMes, kod))
        pridat(*seznam);
    return klice;
}

bool CZulpasHromadneDialogy::MaPolozku(quint16 kod, quint16 pomer)
{
    return !najitPolozky(kod, pomer).isEmpty();
}

int CZulpasHromadneDialogy::NovaPolozka(quint16 kod, quint16 pomer)
{
    OtevritNovouPolozku(kod, pomer, m_okno ? m_okno() : nullptr, m_kontext);
    // A cancelled form passes on to the next employee; the bar's toggle stops the run.
    return 0;
}

int CZulpasHromadneDialogy::ExistujiciPolozky(quint8 operace, quint16 kod, quint16 pomer)
{
    // The keys are taken first: a changed or removed item moves the others in their lists.
    for (const Klic& klic : najitPolozky(kod, pomer)) {
        if (!m_param.m_bAktivni)
            break;
        otevritPolozku(klic, operace, pomer);
    }
    return 0;
}

int CZulpasHromadneDialogy::otevritPolozku(const Klic& klic, quint8 operace, quint16 pomer)
{
    CBoMzdyStroj* stroj = otevrenyStroj(m_kontext);
    CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr;
    if (!mesic)
        return 0;
    QWidget* okno = m_okno ? m_okno() : nullptr;
    const CBoFormKontext& kontext = m_kontext;
    const bool smazat = operace == kHromadneZruseni;
    const bool jenCteni = operace == kHromadneProhlizeni;
    const int pristup = jenCteni ? 1 : 0;
    const quint16 kod = klic.kod;

    // A removal shows the item's form in delete mode and removes the item as its list does.
    // The run walks the items itself: the forms' record buttons are off.
    const auto spustit = [smazat, pristup](auto& dlg, auto odstranit) {
        dlg.SetNavigace(false);
        return smazat ? SmazatFormularem(dlg, odstranit) : SpustitFormular(dlg, pristup);
    };
    // A relief's form changes nothing: whatever it ends with, the run goes on.
    const auto ukazatSlevu = [pristup](CUiKSocSlevaDlg& dlg) {
        dlg.SetNavigace(false);
        SpustitFormular(dlg, pristup);
        return 0;
    };

    if (pomer == 0) {
        if (hromadneSrazka(kod)) {
            CBoSrazkaS* p = mesic->FindSrazkaPodleKodu(klic.odkud, kod, klic.cislo);
            return p ? CUiKSrazkaPsh::OtevritZeSeznamu(p, mesic, smazat, false, jenCteni, okno,
                                                       kontext)
                     : 0;
        }
        CBoMzdaS* p = mesic->FindPolozka(klic.odkud, kod, klic.cislo);
        if (!p)
            return 0;
        const auto odstranit = [stroj, klic](bool kontrola) {
            return stroj->RemoveMzdaKlic(klic.odkud, klic.kod, klic.cislo, kontrola);
        };
        // The employee's health insurance is kept by the insurer sheet: its insurer, the
        // insured number and a change of insurer. Its removal shows the item alone.
        if (kod == 3025 && !smazat)
            return CUiKZdravpojPsh::Otevrit(stroj, jenCteni, okno, kontext);
        if (kod == 3016 || kod == 3019) {
            CUiKSoczdrDlg dlg(p, kontext, okno);
            return spustit(dlg, odstranit);
        }
        if (kod == 3027) {
            CUiKPracPojZaklDlg dlg(p, kontext, okno);
            return spustit(dlg, odstranit);
        }
        // A relief is the tax computation's own: whatever the operation, its detail is shown,
        // to be confirmed only outside viewing, and nothing is written.
        if (CUiKSnizdetiDlg::JeKodUlevy(kod)) {
            CUiKSnizdetiDlg dlg(*stroj, *p, kod, kontext, okno);
            dlg.SetNavigace(false);
            SpustitFormular(dlg, pristup);
            return 0;
        }
        if (jeSlevaPojistneho(kod)) {
            CUiKSocSlevaDlg dlg(p, kontext, okno);
            return ukazatSlevu(dlg);
        }
        CUiKDanpojDlg dlg(p, kontext, okno);
        return spustit(dlg, odstranit);
    }

    const auto pomerPos = stroj->FindPomer(pomer);
    CBoPomerMes* pomerMes = stroj->IsPomerPos(pomerPos) ? mesic->FindPomer(pomer) : nullptr;
    if (!pomerMes)
        return 0;
    if (kod == 0) {
        // The relation's tax and insurance as a whole is never removed.
        if (smazat)
            return 0;
        CUiKDanPPomDlg dlg(*stroj, pomer, mesic, kontext, okno);
        dlg.SetNavigace(false);
        return SpustitFormular(dlg, pristup);
    }
    if (hromadneIntervaly(kod)) {
        for (CBoNeprS& n : pomerMes->m_neprit)
            if (n.MatchKlic(klic.odkud, kod, klic.cislo) && GetDatumInt(n.zacatek) == klic.zacatek)
                return smazat ? SmazatNepritomnostFormularem(*stroj, kod, pomer, n, okno, kontext)
                              : OtevriNepritomnost(*stroj, kod, pomer, &n, jenCteni, okno, kontext);
        return 0;
    }
    if (kod / 1000 == 3) {
        CBoMzdaS* p = pomerMes->FindMzdaPolozka(klic.odkud, kod, klic.cislo);
        // Of a relation's tax and insurance items the list removes only the records of the
        // insurance kept apart, after advising to archive the data first.
        if (!p || (smazat && !jeOdstranitelnaPomeru(kod)))
            return 0;
        const auto odstranit = [stroj, pomer, klic, okno](bool kontrola) -> qint32 {
            if (kontrola && !AskDelete(okno, platform::tr(kOtazkaArchivovat)))
                return kKodBezZpravy;
            return stroj->DeleteMzdaKlic(pomer, klic.odkud, klic.kod, klic.cislo, kontrola);
        };
        if (kod == 3016 || kod == 3019 || kod == 3025) {
            CUiKSoczdrDlg dlg(&stroj->m_pomery, pomerPos, p, kontext, okno);
            return spustit(dlg, odstranit);
        }
        if (jeSlevaPojistneho(kod)) {
            CUiKSocSlevaDlg dlg(&stroj->m_pomery, pomerPos, p, kontext, okno);
            return ukazatSlevu(dlg);
        }
        CUiKPojZaklDlg dlg(&stroj->m_pomery, pomerPos, p, kontext, okno);
        return spustit(dlg, odstranit);
    }
    CBoMzdaS* p = pomerMes->FindMzdaPolozka(klic.odkud, kod, klic.cislo);
    if (!p)
        return 0;
    if (jenCteni) {
        CUiKMzdaDlg dlg(pomer, p, mesic, kontext, okno);
        return SpustitFormular(dlg, 1);
    }
    const int vysledek =
        CUiKMzdaDlg::OtevritZeSeznamu(pomer, p, mesic, smazat, false, kontext, okno);
    return jeKonecVykonan(vysledek) ? vysledek : 0;
}
