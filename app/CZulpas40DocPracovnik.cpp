#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "export/word/DokumentyPracovnika.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/CZulpasList.h"
#include "views/CUiVPracovView.h"

#include <algorithm>

void CZulpas40Doc::NovyPracovnik()
{
    if (m_kontext.GetFirmaId() == 0 || m_appStav.IsStepMode() || !m_appStav.CanLeaveView())
        return;
    // The new employee has no row until the master record form has been left: the step code
    // then stores it, or opens the existing employee with the same birth surname and number.
    m_stav->GetMzdyStrojRef().NovyPracovnikUrednika();
    m_duplicitaNovy = false;
    m_duplicitaPracovnik = 0;
    m_krok = 'e';
    m_appStav.ClearBackStack();
    m_appStav.SetViewMode(CUiAppStav::kModeStep);
    m_appStav.ReadStepCode();
    m_appStav.SwitchView(0, 44082);
}

void CZulpas40Doc::NovyPomer()
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (GetCommandState(kPrikazNovyPomer) != 1 || !m_appStav.CanLeaveView())
        return;
    // What the clerk changed before is stored first: "Storno" of the new relation's steps
    // then drops the new relation alone.
    if (!stroj.SavePracovnik())
        return;
    m_krok = kKrokNovyPomer;
    m_appStav.ClearBackStack();
    m_appStav.SetViewMode(CUiAppStav::kModeStep);
    m_appStav.ReadStepCode();
    m_appStav.SwitchView(0, 44139);
}

bool CZulpas40Doc::OveritDuplicitu()
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!m_duplicitaDialog || m_duplicitaNovy || m_appStav.GetActiveView() != kPohledPracovnik ||
        !stroj.IsOtevren() || stroj.GetStav() != 2 || stroj.m_pracovnik.rodne_cislo.isEmpty())
        return true;
    QList<qint32> ids;
    if (DataCast<CDaoZulpasDataPracovnik>(m_data.get())
            ->ListPracByRodneCislo(m_kontext.GetFirmaId(), stroj.GetPracovnikId(),
                                   stroj.m_pracovnik.rodne_cislo, ids) == 0)
        return true;
    qint32 vybrany = 0;
    switch (m_duplicitaDialog(stroj.m_pracovnik, stroj.FindAdresaTrvala(), ids, vybrany)) {
    case 1:
        m_duplicitaNovy = true;
        return true;
    case 7:
        if (vybrany <= 0)
            return false;
        m_duplicitaPracovnik = vybrany;
        return true;
    default:
        // Skipped: the step stays with what was typed, so that the birth number can be put right.
        return false;
    }
}

bool CZulpas40Doc::IsNovyPracovnikUplny() const
{
    // The working-time page stores the relation's working time when it is left.
    constexpr int kPohledUvazek = 44136;
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren() || stroj.GetPocetPomeru() == 0)
        return false;
    if (m_appStav.GetActiveView() == kPohledUvazek)
        return true;
    CBoPracMes* mesic = stroj.GetPracMes();
    if (!mesic)
        return false;
    return std::all_of(stroj.m_pomery.begin(), stroj.m_pomery.end(),
                       [mesic](const CAoPracPomerS& pomer) {
                           const CBoPomerMes* m = mesic->FindPomer(pomer.cislo_pp);
                           return m == nullptr || m->FindPolozka6000() != nullptr;
                       });
}

bool CZulpas40Doc::IsNovyPracovnikRozpracovan() const
{
    // A new employee has no id (-1) until he is stored.
    const CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    return stroj.IsOtevren() && stroj.GetPracovnikId() <= 0;
}

bool CZulpas40Doc::PustitPracovnikaPredPrikazem(int prikaz)
{
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // A guided sequence has its own ways out ("Storno", "Ulož změny"), both letting him go.
    if (!stroj.IsObdobiPosunuto() || m_appStav.IsStepMode())
        return true;
    // A view command, "Zpět" among them, is decided by the view it shows.
    constexpr int kPrikazZpet = 44245;
    if (m_appStav.FindRegistrace(prikaz) || m_appStav.IsGroupCommand(prikaz) ||
        prikaz == kPrikazZpet)
        return true;
    const int pohled = m_appStav.GetActiveView();
    if (IsPohledPracovnika(pohled)) {
        // The past period and bulk processing change what the views work on.
        const bool zobrazeni = IsCommandToggle(prikaz) && prikaz != 44035 && prikaz != 44441;
        if (zobrazeni || GetViewToolbar(pohled).contains(prikaz) || prikaz == kPrikazUlozZmeny ||
            prikaz == kPrikazTiskDokumentu || DokumentyPracovnika::IsPrikaz(prikaz) ||
            (prikaz >= CZulpasList::kCmdDelete && prikaz <= CZulpasList::kCmdEdit))
            return true;
    }
    if (!m_appStav.CanLeaveView())
        return false;
    stroj.ClosePracovnik();
    // No view keeps showing the closed employee: the selection list replaces it without
    // storing the form again.
    if (IsPohledPracovnika(pohled))
        m_appStav.ShowViewWithoutSaving(CUiVPracovView::kView);
    return true;
}

void CZulpas40Doc::ZahoditNovehoPracovnika()
{
    // An employee the sequence has not stored leaves the payroll engine with it, whichever
    // page the sequence was left on: no blank or half-made employee stays open to be shown,
    // saved or paid.
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (IsNovyPracovnikRozpracovan()) {
        stroj.ClosePracovnik(0);
    } else if (m_krok == kKrokNovyPomer && stroj.IsOtevren()) {
        // A new relation broken off: the employee is read again as he was stored before it.
        const qint32 id = stroj.GetPracovnikId();
        stroj.ResetPracovnik();
        stroj.OpenPracovnikUrednika(id);
    }
}
