#include "app/CBoKLoginWiz.h"
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoSestavyVyplatyZdroje.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/stores/CDBSestavy.h"
#include "ui/CUiJmenoVyplnovateleDlg.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/UiServices.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr int kVyplataJinyUzivatel = 15501;
constexpr int kVyplataVyuctovani = 6841;
constexpr int kVyplataZalohy = 6842;
constexpr int kVyplataZalohyText = 6844;
// A step of the pay-out failed; the period state has read the firm's tables again.
constexpr int kVyplataChyba = 15000;
constexpr int kVyplataPohledVyber = 44132;
// What a pay-out did, said when it is done.
constexpr int kVyplataHotovo = 47931;
constexpr int kZalohyHotovo = 47932;

QString textObdobi(const CAoObdobi& obdobi)
{
    return FormatObdobiDatumu(COleDateTime(obdobi.rok, obdobi.mesic, 1, 0, 0, 0)).trimmed();
}

} // namespace

int CZulpas40Doc::RunVyplata(bool vyuctovani)
{
    if (!m_vyplataDialog || m_kontext.GetFirmaId() == 0)
        return kLoginZrusen;
    if (GetVyplataPristup() != 0) {
        OdmitnoutPrikaz();
        return kLoginZrusen;
    }
    // The pay-out closes the open employee: the form that shows him is stored first, as on
    // leaving it, so that nothing typed is lost; one refused keeps the month open.
    CBoMzdyStroj& otevreny = m_stav->GetMzdyStrojRef();
    if (otevreny.IsOtevren() && !m_appStav.CanLeaveView())
        return kLoginZrusen;
    // A data set whose archives are its administrator's is opened anew instead of the
    // sheet's archive page.
    if (GetData<CDaoZulpasDataZaklad>().GetDatabaseKind() == 6 && !OtevritSaduZnovu())
        return kLoginZrusen;
    // The pay-out changes every employee's month: nobody else may work with the firm.
    if (m_stav->LockFirmaExclusive() == 0) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(kVyplataJinyUzivatel);
        return kVyplataJinyUzivatel;
    }
    QWidget* hlavni = GetAppMainWnd();
    const CAoObdobi vyplacene = m_stav->GetAktualni();
    int vysledek = 0;
    // Closing the data set ends this run's holds in it: the archive page gives the exclusive
    // one back first and takes it again once the firm is open, unless somebody came in
    // meanwhile.
    // The archive holds the whole data set: the sheet offers it only to who may archive every
    // firm of it (asked while the data set is open), and the step asks the open firm's right
    // again where it runs.
    ArchivaceKrok archivace;
    if (m_login && m_regData && IsPrikazPovolen(kPrikazArchivace) &&
        !FindFirmaBezPrava(kPrikazArchivace)) {
        archivace = KrokArchivace(hlavni);
        archivace.zavrit = [this, zavrit = std::move(archivace.zavrit)] {
            m_stav->UnlockFirmaExclusive();
            zavrit();
        };
        archivace.archivovat = [this, archivovat = std::move(archivace.archivovat)](
                                   const QString& slozka, bool rozdelit) {
            return OveritPrikaz(kPrikazArchivace) ? archivovat(slozka, rozdelit) : -1;
        };
        archivace.otevrit = [this, otevrit = std::move(archivace.otevrit)](int konec) {
            const bool otevreno = otevrit(konec);
            if (otevreno && m_kontext.GetFirmaId() != 0)
                m_stav->LockFirmaExclusive();
            return otevreno;
        };
    }
    const std::optional<COleDateTime> datum =
        m_vyplataDialog(vyuctovani ? 1 : 0, GetArchivSlozka(), archivace);
    const bool drzi = m_stav->HasSemafor(CBoCasovyStav::kSemaforExkluzivni);
    if (!datum) {
        vysledek = kLoginZrusen;
    } else if (!drzi || m_kontext.GetFirmaId() == 0) {
        // The firm could not be had alone again after the archive: nothing is paid out.
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(kVyplataJinyUzivatel);
        vysledek = kVyplataJinyUzivatel;
    } else {
        CBoMzdyStroj& mzdy = m_stav->GetMzdyStrojRef();
        if (mzdy.IsOtevren()) {
            // No view keeps showing the closed employee: the selection list replaces it
            // without storing the form again.
            mzdy.ClosePracovnik();
            m_appStav.ShowViewWithoutSaving(kVyplataPohledVyber);
        }
        // The settlement's own reports of the month, the quarter and the year may name the
        // clerk who made them (a form's contact, a confirmation's "vyhotovil"): one without a
        // name is asked for it before they are made, as before the report list's outputs.
        if (vyuctovani) {
            CBoUzivatel& uzivatel = m_stav->GetUzivatelRef();
            uzivatel.LoadNastaveni(0);
            if (CBoSestavyTovarna::Vychozi().JmenujeVyplnovateleVyplaty(uzivatel.GetNastaveni()))
                ZjistitJmenoVyplnovatele(hlavni, uzivatel,
                                         [this](const QString& jmeno, const QString& prijmeni) {
                                             return UlozitJmenoPrihlaseneho(jmeno, prijmeni);
                                         });
        }
        std::unique_ptr<CDaoProgress> progress = NewProgress();
        // The job's walk over the employees stops after the employee at work when the clerk
        // presses Cancel; the job goes on from there when the pay-out is run again.
        if (auto* okno = dynamic_cast<CZulpasProgDlg*>(progress.get()))
            okno->SetShowCancel(true);
        progress->Create(vyuctovani ? kVyplataVyuctovani : kVyplataZalohy, QString());
        if (!vyuctovani)
            progress->SetMessage(platform::tr(kVyplataZalohyText));
        // The job's report steps create the reports marked for them, with the firm's bank
        // connections and payment configuration: the payments made by the settlement go to
        // the payees, by the methods and from the accounts the configuration names.
        CDBSestavy sestavy;
        sestavy.Init(GetData(), *m_stav);
        CBoZdrojeMzdyStroj zdrojeStroj(mzdy);
        CBoSestavyVyplatyZdroje behSestav(*m_stav, &sestavy, zdrojeStroj);
        // The reports of the job's steps move the same window, and its Cancel stops them.
        behSestav.SetPrubeh(dynamic_cast<CBoPrubehSeZrusenim*>(progress.get()));
        try {
            if (vyuctovani)
                m_stav->RunVyuctovani(mzdy, *progress, *datum, &behSestav);
            else
                m_stav->RunZalohy(mzdy, *progress, *datum, &behSestav);
        } catch (const std::runtime_error& chyba) {
            if (m_pLoginZpravy)
                m_pLoginZpravy->ShowMessage(0, {QString::fromUtf8(chyba.what())});
            vysledek = kVyplataChyba;
        }
    }
    if (drzi)
        m_stav->UnlockFirmaExclusive();
    // A job stopped after the month was closed leaves the firm in the next month, whose
    // employees the selection lists.
    if (vysledek == kVyplataChyba && !m_stav->GetAktualni().IsEqual(vyplacene))
        NacistVyber();
    // The settlement moves the firm to the next month, whose employees the selection lists
    // anew: the employees taken on since the login included.
    if (vysledek == 0 && datum) {
        NacistVyber();
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowInformation(
                0,
                {platform::formatPrintf(platform::tr(vyuctovani ? kVyplataHotovo : kZalohyHotovo),
                                        {platform::PrintfArg(textObdobi(vyplacene)),
                                         platform::PrintfArg(textObdobi(m_stav->GetAktualni()))})});
    }
    return vysledek;
}
