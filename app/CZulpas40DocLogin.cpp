#include "app/CAoZulRegData.h"
#include "app/CBoKLoginWiz.h"
#include "app/CBoLoginSluzby.h"
#include "app/CBoZulKonverze.h"
#include "app/CUiAppStav.h"
#include "app/CUiKLoginDlg.h"
#include "app/CZulpas40Doc.h"
#include "app/ZulFirmaStav.h"
#include "db/CDaoProgress.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "platform/StringTable.h"
#include "reports/CBoSestavyVyplatyZdroje.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/stores/CDBSestavy.h"
#include "ui/CZulpasProgDlg.h"

#include <stdexcept>

namespace {

// The data version this program reads and writes.
constexpr int kLoginVerzeDat = 1000;
constexpr int kLoginJinyUzivatel = 15501;
constexpr int kLoginVyuctovani = 6841;
constexpr int kLoginZalohy = 6842;
constexpr int kLoginVyuctovaniText = 6843;
constexpr int kLoginZalohyText = 6844;
// The employee selection list.
constexpr int kLoginPohledVyber = 44132;

// Answers the login's messages with nothing when no one shows them.
class LoginTicheZpravy : public CBoLoginZpravy
{
public:
    void ShowMessage(int, const QStringList&) override {}
    bool AskQuestion(int) override { return false; }
};

} // namespace

int CZulpas40Doc::LoginFirma(qint32 firma, const QString& jmeno, const QString& heslo)
{
    if (!m_regData)
        return kLoginZrusen;
    static LoginTicheZpravy tiche;
    CBoLoginZpravy& zpravy = m_pLoginZpravy ? *m_pLoginZpravy : tiche;
    if (!m_upgrade)
        m_upgrade = std::make_unique<CBoZulKonverze>(*m_stav);
    m_login = std::make_unique<CBoKLoginWiz>(*m_data, *m_regData, *m_stav, zpravy, *m_upgrade,
                                             kLoginVerzeDat);
    m_login->SetFirma(firma);
    m_login->SetJmeno(jmeno);
    m_login->SetHeslo(heslo);
    switch (m_login->Login()) {
    case CBoKLoginWiz::Vysledek::Prihlasen:
        break;
    case CBoKLoginWiz::Vysledek::NoveHeslo:
        return kLoginNoveHeslo;
    case CBoKLoginWiz::Vysledek::Odmitnut:
        return kLoginZrusen;
    }
    m_krok = 'e';
    DokoncitZpracovani(m_login->GetFazeZpracovani());
    NacistVyber();
    return 0;
}

int CZulpas40Doc::LoginDialog(QWidget* parent)
{
    if (!m_regData)
        return kLoginZrusen;
    // Whoever logs in next may not be allowed the employee the last user left open: his work
    // is saved under his own login and no view keeps showing the employee.
    if (CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef(); stroj.IsOtevren()) {
        stroj.ClosePracovnik();
        m_appStav.ShowViewWithoutSaving(kLoginPohledVyber);
    }
    if (!m_upgrade)
        m_upgrade = std::make_unique<CBoZulKonverze>(*m_stav);
    int faze = 0;
    const int vysledek = RunLoginDialog(*m_data, *m_regData, *m_stav, *m_upgrade, kLoginVerzeDat,
                                        parent, m_user, this, &faze);
    if (vysledek == CUiKLoginDlg::kNovaFirma)
        return kLoginNovaFirma;
    if (vysledek == CUiKLoginDlg::kObnova)
        return kLoginObnova;
    if (vysledek != CUiKLoginDlg::kPrihlaseno)
        return kLoginZrusen;
    // The document keeps the login of the form, for the archive and a login again.
    static LoginTicheZpravy tiche;
    CBoLoginZpravy& zpravy = m_pLoginZpravy ? *m_pLoginZpravy : tiche;
    m_login = std::make_unique<CBoKLoginWiz>(*m_data, *m_regData, *m_stav, zpravy, *m_upgrade,
                                             kLoginVerzeDat);
    m_login->PrevzitPrihlaseni();
    m_krok = 'e';
    DokoncitZpracovani(faze);
    NacistVyber();
    return 0;
}

void CZulpas40Doc::DokoncitZpracovani(int faze)
{
    if (faze != CBoCasovyStav::kZpracovaniZaloh && faze != CBoCasovyStav::kZpracovaniVyuctovani)
        return;
    CBoLoginZpravy* zpravy = m_pLoginZpravy;
    if (m_stav->LockFirmaExclusive() == 0) {
        if (zpravy)
            zpravy->ShowMessage(kLoginJinyUzivatel);
        return;
    }
    const bool vyuctovani = faze == CBoCasovyStav::kZpracovaniVyuctovani;
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    // The resumed job stops at the clerk's Cancel as the command's run does, and goes on from
    // there the next time.
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(progress.get()))
        okno->SetShowCancel(true);
    progress->Create(vyuctovani ? kLoginVyuctovani : kLoginZalohy, QString());
    progress->SetMessage(platform::tr(vyuctovani ? kLoginVyuctovaniText : kLoginZalohyText));
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // The resumed job's report steps pay as the uninterrupted run pays: to the payees, by the
    // methods and from the accounts of the firm's payment configuration.
    CDBSestavy sestavy;
    sestavy.Init(GetData(), *m_stav);
    CBoZdrojeMzdyStroj zdrojeStroj(m_stav->GetMzdyStrojRef());
    CBoSestavyVyplatyZdroje behSestav(*m_stav, &sestavy, zdrojeStroj);
    behSestav.SetPrubeh(dynamic_cast<CBoPrubehSeZrusenim*>(progress.get()));
    try {
        m_stav->DokoncitZpracovani(stroj, *progress, &behSestav);
    } catch (const std::runtime_error& chyba) {
        // The period state has read its tables again; the job stays pending for the next
        // login.
        if (zpravy)
            zpravy->ShowMessage(0, {QString::fromUtf8(chyba.what())});
    }
    progress.reset();
    m_stav->UnlockFirmaExclusive();
}

int CZulpas40Doc::ReloadFirma()
{
    ReloadCasovyStav(GetData<CDaoZulpasDataPrihlaseni>(), *m_stav);
    NacistVyber();
    UpdateAllViews();
    return 0;
}
