/*
 * Gives the indicator lists their access to the document and lets the document build the user
 * indicators on demand. The document owns one CBoUzivUkazatele and hands it a factory that wraps
 * the current time state in a source object; the host forwards to that same instance through
 * GetUzivUkazatele. Access queries, warning resets and view updates go straight to the document,
 * while commands for the view are queued through the event loop. A recomputation takes its periods
 * from the month context and leaves the choice of the start to a dialog.
 */
#include "app/CZulpasUkazateleHost.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasItem.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "platform/StringTable.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoUUZdrojeSestav.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "ui/CZulpasProgDlg.h"

#include <QApplication>
#include <QMetaObject>
#include <memory>

namespace {

constexpr int kTitulek = 5237;        // "Uživatelské ukazatele"
constexpr int kPopisekRozsahu = 6674; // "Sestava bude zobrazena za období od ... do"

// The indicator sources of the program's report runs over the document's payroll engine.
class UkazateleZdroje : public CBoUUZdroje
{
public:
    // The engine wrapper must be declared before m_zdroje, because members are built in
    // declaration order and m_zdroje receives m_stroj in its constructor.
    explicit UkazateleZdroje(CBoCasovyStav& stav)
        : m_stroj(stav.GetMzdyStrojRef()), m_zdroje(stav, nullptr, m_stroj)
    {
    }
    CBoCasovyStav& GetCasovyStav() const override { return m_zdroje.GetCasovyStav(); }
    const CBoVector<CAoUSestSloupec>* GetSloupce(quint16 kodData) const override
    {
        return m_zdroje.GetSloupce(kodData);
    }
    quint16 GetKodLst(quint16 kodData) const override { return m_zdroje.GetKodLst(kodData); }
    void SetRozsah(quint16 kodData, const CAoObdobi& od, const CAoObdobi& po) override
    {
        m_zdroje.SetRozsah(kodData, od, po);
    }
    void SetObdobiDo(quint16 kodData, const CAoObdobi& po) override
    {
        m_zdroje.SetObdobiDo(kodData, po);
    }
    void RunOtevreny() override { m_zdroje.RunOtevreny(); }
    void RunFirma() override
    {
        CZulpasProgDlg okno(0, QString(), QApplication::activeWindow(), true);
        // The run holds a plain pointer to a local window, so it is cleared again before the
        // window goes out of scope.
        m_zdroje.GetBeh().SetPrubeh(&okno);
        m_zdroje.RunFirma();
        m_zdroje.GetBeh().SetPrubeh(nullptr);
    }

private:
    CBoZdrojeMzdyStroj m_stroj;
    CBoUUZdrojeSestav m_zdroje;
};

} // namespace

CBoUzivUkazatele& CZulpas40Doc::GetUzivUkazatele()
{
    if (!m_ukazatele) {
        m_ukazatele = std::make_unique<CBoUzivUkazatele>();
        // The factory reads m_stav when it is called, not when it is registered, so it picks up
        // the state of whichever firm is open then. With no state it returns null. It captures
        // this, which holds because the document owns the indicators.
        m_ukazatele->SetTvurceZdroju([this]() -> std::unique_ptr<CBoUUZdroje> {
            if (!m_stav)
                return nullptr;
            return std::make_unique<UkazateleZdroje>(*m_stav);
        });
    }
    // Made once per firm: the firm's closing releases it.
    if (!m_ukazatele->HasBeh())
        m_ukazatele->InitZdroje();
    return *m_ukazatele;
}

// Runs InitZdroje again for sources that already exist, for instance after the items of a filter
// were saved. Indicators not yet made, or without a run, are left alone: the next GetUzivUkazatele
// initialises them anyway.
void CZulpas40Doc::ObnovitZdrojeUkazatelu()
{
    if (m_ukazatele && m_ukazatele->HasBeh())
        m_ukazatele->InitZdroje();
}

CBoUzivUkazatele& CZulpasUkazateleHost::GetUkazatele()
{
    return m_doc.GetUzivUkazatele();
}

bool CZulpasUkazateleHost::IsHromadne() const
{
    return m_doc.IsHromadneAktivni();
}

int CZulpasUkazateleHost::GetInsertAccess(quint16 kod, bool pane) const
{
    return m_doc.GetInsertAccess(kod, pane);
}

int CZulpasUkazateleHost::GetEditAccess(bool pane) const
{
    // The lists ask about indicators in general, not about one record, so the record arguments are
    // zero or null and only pane carries information.
    return m_doc.GetEditAccess(0, nullptr, 0, 0, 0, 0, pane);
}

int CZulpasUkazateleHost::GetDeleteAccess(bool pane) const
{
    return m_doc.GetDeleteAccess(0, nullptr, 0, 0, 0, 0, pane);
}

bool CZulpasUkazateleHost::IsReturnMode() const
{
    return GetAppStav().IsReturnMode();
}

void CZulpasUkazateleHost::SetLokator(int viewId, const QString& text, qint32 id)
{
    GetZulpasItem().SetLookForText(viewId, text, id);
}

void CZulpasUkazateleHost::ResetAcceptedWarnings()
{
    m_doc.ResetAcceptedWarnings();
    m_doc.ResetAcceptedWarnings2();
}

void CZulpasUkazateleHost::UpdateAllViews()
{
    m_doc.UpdateAllViews();
}

void CZulpasUkazateleHost::PrepocetUkazatelu()
{
    CBoCasovyStav* stav = m_doc.GetKontext().GetCasovyStav();
    if (!stav)
        return;
    const CAoObdobiZdroje obdobi = CAoObdobiZdroje::ZKontextu(CBoMesicKontext::VUziti(*stav));
    QWidget* okno = m_view.data();
    // The callback captures locals by reference and is therefore valid only while this function
    // runs. It reports three outcomes: not offered, confirmed or cancelled.
    const auto zadat = [&](CAoObdobi& od, CAoObdobi& po) {
        const std::vector<CAoObdobi> nabidka = obdobi.NabizenaObdobi();
        // No dialog opens while processing is running or when there is no period to choose from.
        if (obdobi.zpracovaniBezi || nabidka.empty())
            return CBoUzivUkazatele::Volba::Nenabidnuto;
        CUiVolbaObdobi volba(okno);
        // Only the start is chosen: the end stays the current period.
        return volba.Zvolit(nabidka, platform::tr(kTitulek), kPopisekRozsahu, od, po, false,
                            true) == 1
                   ? CBoUzivUkazatele::Volba::Potvrzeno
                   : CBoUzivUkazatele::Volba::Zruseno;
    };
    GetUkazatele().PrepocetZaObdobi(zadat, obdobi.aktualni);
}

void CZulpasUkazateleHost::PostCommand(int prikaz)
{
    if (!m_view)
        return;
    // The queued call runs after control returns to the event loop, so the view is not re-entered
    // from inside its own handler. The lambda carries its own QPointer, because the view may be
    // destroyed before the call is delivered.
    QMetaObject::invokeMethod(
        m_view.data(),
        [view = m_view, prikaz] {
            if (view)
                view->OnCommand(prikaz);
        },
        Qt::QueuedConnection);
}

void CZulpasUkazateleHost::Navrat()
{
    m_doc.OnCmdMsg(CUiSeznUkaView::kCmdNavrat);
}
