#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

// The guided new-firm sequence and what the firm's forms ask of the document.

namespace {

constexpr int kDocPrihlasit = 44040;

} // namespace

bool CZulpas40Doc::PokracovatKrok()
{
    if (!m_appStav.IsStepMode())
        return false;
    const int aktivni = m_appStav.GetActiveView();
    const int dalsi = GetNextStepView(aktivni);
    if (!m_appStav.CanLeaveView() || !OveritDuplicitu())
        return false;
    m_appStav.ReadStepCode();
    if (dalsi == 0)
        return UlozitNovehoPracovnika() && UkoncitKroky();
    // The next step works on what this one made: the relation created by the relation form
    // is the one whose holiday, working time and pay follow.
    // A step without a parameter of its own (the average earnings) passes on the one it was
    // shown with.
    if (m_stepParam) {
        const qint16 vlastni = m_stepParam();
        m_appStav.SetViewParamOf(dalsi, vlastni != 0 ? vlastni : m_appStav.GetViewParam());
    }
    m_appStav.ShowViewWithoutSaving(dalsi);
    return true;
}

bool CZulpas40Doc::UlozitNovehoPracovnika()
{
    // A new employee is entered into the engine step by step and stored once the clerk has
    // finished the steps (or saved them): the engine then takes him as complete.
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return true;
    // A stored employee's new relation is stored with him at the end of its steps.
    if (stroj.GetStav() == CBoMzdyStroj::kStavHotovo) {
        if (m_krok != kKrokNovyPomer)
            return true;
        if (!stroj.SavePracovnik())
            return false;
        // The list offers the new relation's row at once.
        NacistVyber();
        return true;
    }
    // A relation entered now that began in an earlier month lacks its working time and the
    // assignments there: they are carried back from this month (from the relation the
    // working-time step worked on, else the first) before the employee is stored.
    const qint16 krokPomer = stroj.GetKrokPomer();
    stroj.FillMinuleUvazky(stroj.m_mesic.GetObdobi(), krokPomer > 0
                                                          ? stroj.FindPomer(quint16(krokPomer))
                                                          : stroj.m_pomery.begin());
    stroj.SetStav(CBoMzdyStroj::kStavHotovo);
    if (!stroj.SavePracovnik())
        return false;
    // One entered a month ahead is let go once stored: the lists, the reports and the pay-out
    // go on in the firm's own month.
    if (stroj.IsObdobiPosunuto())
        stroj.ResetPracovnik();
    // The stored employee joins the selection, so that the list offers him at once.
    NacistVyber();
    return true;
}

bool CZulpas40Doc::UlozitZmeny()
{
    if (!m_appStav.CanLeaveView())
        return false;
    // The payment medium form is saved and stays shown: a new medium has its id now, which
    // its filters need.
    if (m_appStav.GetActiveView() == 44098) {
        UpdateAllViews();
        return true;
    }
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    if (m_appStav.IsStepMode())
        return UlozitNovehoPracovnika() && UkoncitKroky();
    if (stroj.IsOtevren() && !stroj.SavePracovnik())
        return false;
    UpdateAllViews();
    return true;
}

bool CZulpas40Doc::UkoncitKroky()
{
    if (!m_appStav.IsStepMode())
        return false;
    m_krok = 'e';
    m_appStav.ReadStepCode();
    // The steps' parameters belong to the sequence: outside it the views take their group's.
    for (const int krok : std::as_const(m_dalsiKrok))
        m_appStav.ClearViewParamOf(krok);
    m_appStav.SetViewMode(CUiAppStav::kModeBrowse);
    m_appStav.ClearBackStack();
    m_appStav.ShowViewWithoutSaving(0);
    UpdateAllViews();
    return true;
}

void CZulpas40Doc::NotifyFirmaChanged()
{
    UpdateAllViews();
}

void CZulpas40Doc::ImportDatFirmy(const QString& cesta)
{
    // A new firm takes the whole file as the firm import takes it, with its log beside it.
    ImportFirmaFile(cesta);
}

void CZulpas40Doc::PrihlasitZnovu()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
            if (!doc)
                return;
            if (doc->m_kontext.GetFirmaId() != 0) {
                doc->OnCmdMsg(kDocPrihlasit);
                return;
            }
            // With no firm open (a data set that could not be opened again) the menu offers
            // no command, and the login is the clerk's only way back to his firm.
            if (const auto it = doc->m_handlers.constFind(kDocPrihlasit);
                it != doc->m_handlers.constEnd())
                (*it)();
        },
        Qt::QueuedConnection);
}
