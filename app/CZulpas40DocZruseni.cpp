#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CUiKPpredDlg.h"
#include "app/CZulpas40Doc.h"
#include "common/CAoIdPracPomer.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CItemSink.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CUiKZppomDlg.h"
#include "forms/CUiKZpracDlg.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"

#include <QList>
#include <cstdlib>

namespace {

// The rights byte: a clerk of own departments, an administrator.
constexpr quint8 kPravoUtvary = 0x02;
constexpr quint8 kPravoSprava = 0x04;
// The view of the employee selection that follows a hand-over.
constexpr int kPohledVyber = 44132;

// Keeps the ids of a fill.
class ZruseniIds : public CItemSink
{
public:
    int AddItem(const QString&, quint32 code) override
    {
        ids.append(qint32(code));
        return 1;
    }
    void ResetContent() override { ids.clear(); }
    QList<qint32> ids;
};

// The removal dialog of the kind, run modally; its end code, and the removal's result when it
// was confirmed (the dialog's CommitData; 0 when the form was read-only and removed nothing).
template <class Dialog> int zruseniSpustit(Dialog& dialog, int& vysledek, bool& odstraneno)
{
    const int konec = dialog.exec();
    odstraneno = false;
    vysledek = 0;
    if (konec != CUiXKontrolaDlg::kIdOk || dialog.GetKontroler().IsReadOnly())
        return konec;
    vysledek = dialog.CommitData();
    odstraneno = vysledek == 0;
    return konec;
}

} // namespace

bool CZulpas40Doc::IsZruseniPovoleno(bool pomer) const
{
    if (m_kontext.GetFirmaId() == 0 || m_appStav.IsStepMode() || GetZapisPracovnikuPristup() != 0)
        return false;
    const std::optional<CAoIdPracPomer> klic = m_vyber.GetCurrentKey();
    return klic && klic->GetPracId() != 0 && (!pomer || klic->GetPomer() != 0);
}

void CZulpas40Doc::ZrusitVybrane(bool pomer, QWidget* parent)
{
    const std::optional<CAoIdPracPomer> klic = m_vyber.GetCurrentKey();
    if (!klic) {
        UpdateAllViews();
        return;
    }
    // The rights are asked here, where the removal runs, not of the view in front.
    if (!IsZruseniPovoleno(pomer)) {
        OdmitnoutPrikaz();
        return;
    }
    // A form of an employee's data does not stay over the employee while he is removed: the
    // selection view takes its place first (leaving the form saves it, or keeps it on a refusal).
    if (GetDruhPohledu(m_appStav.GetActiveView()) == DruhPohledu::Zamestnanec &&
        !m_appStav.SwitchView(0, kPohledVyber))
        return;
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (const int kod = stroj.OpenPracovnik(std::abs(klic->GetPracId()), false); kod != 0) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(kod);
        stroj.ClosePracovnik();
        UpdateAllViews();
        return;
    }
    // A clerk of own units removes only employees of his units.
    if (const CBoPracMes* mesic = stroj.GetPracMes();
        !IsUtvarUzivatele(mesic ? mesic->GetUtvar() : 0)) {
        stroj.ClosePracovnik();
        OdmitnoutPrikaz();
        UpdateAllViews();
        return;
    }
    int vysledek = 0;
    bool odstraneno = false;
    if (pomer) {
        CUiKZppomDlg dialog(stroj, klic->GetPomer(), GetKontext(), parent);
        zruseniSpustit(dialog, vysledek, odstraneno);
    } else {
        CUiKZpracDlg dialog(stroj, GetKontext(), parent);
        zruseniSpustit(dialog, vysledek, odstraneno);
    }
    if (odstraneno) {
        // The list's entries of what is gone: all of the employee, or the relation's one.
        m_vyber.RemoveRows(*klic, CAoIdPracPomer(klic->GetPracId(), pomer ? klic->GetPomer() : 0));
    } else if (vysledek != 0 && vysledek != kKodBezZpravy && m_pLoginZpravy) {
        // The engine refused: the clerk is told, and the entries stay.
        m_pLoginZpravy->ShowMessage(vysledek);
    }
    // A removed relation is written with the employee; a removed employee is gone already.
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    UpdateAllViews();
}

bool CZulpas40Doc::IsPredaniPovoleno() const
{
    const qint32 firma = m_kontext.GetFirmaId();
    if (firma == 0 || !m_data || m_appStav.IsStepMode() ||
        m_appStav.GetActiveView() != kPohledPracovnik)
        return false;
    const quint8 prava = GetPrava();
    if (!(prava & kPravoUtvary) || (prava & kPravoSprava) || m_stav->GetMinuleObdobi().rok != 0)
        return false;
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren() || stroj.GetPracovnikId() <= 0)
        return false;
    const CBoPracMes* mesic = stroj.GetPracMes();
    const qint32 utvar = mesic ? mesic->GetUtvar() : 0;
    const CAoUtvaryInfo* info =
        utvar != 0 ? DataCast<CDaoZulpasDataFirma>(m_data.get())->FindUtvar(utvar) : nullptr;
    if (utvar != 0 && !info)
        info = DataCast<CDaoZulpasDataFirma>(m_data.get())->LoadUtvarToCache(utvar);
    const qint32 uzivatel = m_stav->GetUzivatelRef().GetId();
    if (!info || info->vlastnik_id != uzivatel)
        return false;
    ZruseniIds ucetni;
    DataCast<CDaoZulpasDataPrihlaseni>(m_data.get())
        ->FillComboUzivatelFunkce(&ucetni, firma, kPravoUtvary, kPravoUtvary);
    for (const qint32 jiny : ucetni.ids)
        if (jiny != uzivatel &&
            DataCast<CDaoZulpasDataZaklad>(m_data.get())->CountUtvaryUzivatele(firma, jiny) > 0)
            return true;
    return false;
}

void CZulpas40Doc::PredatPracovnika(QWidget* parent)
{
    // The rights are asked again here, not only when the menu entry is drawn.
    if (!IsPredaniPovoleno()) {
        OdmitnoutPrikaz();
        return;
    }
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // What the form holds is stored first, so that "Storno" leaves nothing half done.
    if (!SaveActiveView() || !stroj.SavePracovnik())
        return;
    CUiKPpredDlg dialog(stroj, GetKontext(), parent);
    if (dialog.exec() != CUiXKontrolaDlg::kIdOk || dialog.GetKontroler().IsReadOnly())
        return;
    if (const int kod = dialog.CommitData(); kod != 0) {
        if (kod != kKodBezZpravy && m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(kod);
        return;
    }
    if (!stroj.SavePracovnik())
        return;
    // The employee is no longer the clerk's: he leaves the engine and the selection, and the
    // form that showed him is left without saving it again.
    stroj.ClosePracovnik();
    UpdateAllViews();
    NacistVyber();
    m_appStav.ShowViewWithoutSaving(kPohledVyber);
}
