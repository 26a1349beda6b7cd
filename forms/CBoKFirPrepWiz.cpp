/*
 * Runs the firm-wide recalculations behind the buttons of a page. Prepocet is the entry: it checks
 * that a firm is open, picks the job by button, and turns a failure into a text for the caller,
 * with m_zruseno telling a cancelled run apart. The income jobs run as one transaction for all
 * employees, the sickness job saves employee by employee, and others are handed to the document or
 * to a separate class.
 */
#include "forms/CBoKFirPrepWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPrepocet.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CBoPreplatkyDanePrepocet.h"
#include "forms/IFirPrepoctyDokument.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "payroll/jobs/CBoPruchodPracovniku.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

#include <exception>
#include <optional>
#include <vector>

CBoKFirPrepWiz::CBoKFirPrepWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
}

int CBoKFirPrepWiz::ClearResults()
{
    const int kod = CAoKontrolaData::ClearResults();
    SetDefaults();
    return kod;
}

std::unique_ptr<CDaoProgress> CBoKFirPrepWiz::newProgress() const
{
    // A factory, when set, supplies the progress object in place of the dialog. The cast below
    // lets an object of another kind pass without the Cancel setting.
    std::unique_ptr<CDaoProgress> progress =
        m_progressFactory ? m_progressFactory() : std::make_unique<CZulpasProgDlg>();
    // The window's Cancel rolls back a run in one transaction and stops a walk that saves each
    // employee, keeping those done.
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(progress.get()))
        okno->SetShowCancel(true);
    return progress;
}

QString CBoKFirPrepWiz::Prepocet(int tlacitko)
{
    // The results of the run before are wiped first, so an early return does not report an old
    // cancellation or message.
    m_zruseno = false;
    m_zpravaPruchodu.clear();
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // With no firm open nothing runs and the empty text is returned, the same as after a run
    // without an error.
    if (!stav || !stav->GetData<CDaoZulpasDataPracovnik>() || GetKontext().GetFirmaId() == 0)
        return {};
    try {
        switch (tlacitko) {
        case kIdNemocenske: {
            std::unique_ptr<CDaoProgress> progress = newProgress();
            // The walk returns true when it ran to the end, hence the negation.
            m_zruseno = !PrepocetNemocenskych(*progress);
            break;
        }
        case kIdDanAktualni:
        case kIdDanMinuly:
        case kIdSsp:
            prepocetPrijmu(tlacitko);
            break;
        case kIdPreplatky: {
            std::unique_ptr<CDaoProgress> progress = newProgress();
            PrepocetPreplatkuDane(*progress);
            break;
        }
        case kIdPritomnost:
            // Without a document the button does nothing, and m_zruseno stays false.
            if (IFirPrepoctyDokument* dokument = GetFirPrepoctyDokument())
                m_zruseno = !dokument->ComputePracovnici(0);
            break;
        case kIdMinulost:
            if (IFirPrepoctyDokument* dokument = GetFirPrepoctyDokument()) {
                CAoPracPrMinVse pozadavek;
                m_zruseno = !dokument->ComputePracovniciZmena(pozadavek);
            }
            break;
        default: // the spare rows
            break;
        }
    } catch (const CDaoProgramEnd&) {
        // Kept ahead of the handler for std::exception so that the end of the program travels on
        // to the caller instead of becoming a message.
        throw;
    } catch (const CBoPraceZrusena& zruseni) {
        // Cancelling arrives here as an exception from the jobs; it gives a text like a failure
        // does, but also sets the flag.
        m_zruseno = true;
        return QString::fromUtf8(zruseni.what());
    } catch (const std::exception& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    return {};
}

void CBoKFirPrepWiz::prepocetPrijmu(int tlacitko)
{
    CBoCasovyStav& stav = *GetKontext().GetCasovyStav();
    CDaoZulpasDataPracovnik& data = *stav.GetData<CDaoZulpasDataPracovnik>();
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    std::unique_ptr<CDaoProgress> progress = newProgress();
    // One transaction for the whole walk: a failure or the clerk's Cancel at any employee
    // leaves every one as it was.
    ProvestPruchodVJedneTransakci(stav, *progress, [&](const std::function<void(int)>& poKroku) {
        // poKroku is handed down into both jobs, so the wrapper that owns the transaction is
        // called from inside their walk over the employees.
        if (tlacitko == kIdSsp) {
            data.PrepocetPrijmuSSP(stroj, *progress, poKroku);
        } else {
            // Left empty for the current-period button, so no start is given. For the other one
            // the start is January of the year before: a processed period in 2024 gives 1/2023.
            std::optional<CAoObdobi> od;
            if (tlacitko == kIdDanMinuly)
                od = CAoObdobi(1, quint16(stav.GetAktualni().rok - 1));
            data.PrepocetPrijmuDan(stroj, *progress, od, poKroku);
        }
    });
}

bool CBoKFirPrepWiz::PrepocetNemocenskych(CDaoProgress& progress)
{
    CBoCasovyStav& stav = *GetKontext().GetCasovyStav();
    CDaoZulpasDataPracovnik& data = *stav.GetData<CDaoZulpasDataPracovnik>();
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    // The engine is shared through the period state and may still have an employee open from other
    // work; he is closed before the walk opens its own.
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    progress.Create(kTitul, stav.GetFirmaNazev());
    QList<qint32> pracovnici;
    data.LoadPracovnikIdList(stav.GetAktualni(), pracovnici, false, false, false);
    progress.SetMessage(platform::tr(kText));
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(&progress))
        okno->SetStep(1);
    // The range and the step count both come from the list loaded above, so the list must be
    // complete before either is set.
    progress.SetRange(0, int(pracovnici.size()));
    CBoZruseniPrubehu zruseni(progress);
    zruseni.SetKroku(int(pracovnici.size()));
    // Each employee is saved as he is closed: a Cancel keeps those done. An employee another
    // user holds keeps his month; so does one the engine cannot open for the current period.
    CBoPruchodPracovniku pruchod(stav, progress, zruseni);
    pruchod.Projit(std::vector<qint32>(pracovnici.begin(), pracovnici.end()), [&] {
        progress.SetMessageLazy(stroj.ZpravaPracovnika(kPracovnik));
        // An employee without a month in the engine is passed over and the walk goes on. Absences
        // are split first, so that the month is then computed from the divided ones.
        if (CBoPracMes* mesic = stroj.GetPracMes()) {
            stroj.RozdelitNepritomnosti(*mesic);
            stroj.PrepocitatMesic(*mesic);
        }
        return true;
    });
    // Read after the walk has ended, since the message describes its outcome; Prepocet has emptied
    // it beforehand.
    m_zpravaPruchodu = pruchod.Zprava();
    return !pruchod.IsZruseno();
}

void CBoKFirPrepWiz::PrepocetPreplatkuDane(CDaoProgress& progress)
{
    // The period state is dereferenced without a test here. Prepocet has made that test; a direct
    // caller must make sure itself that a state is set.
    CBoPreplatkyDanePrepocet(*GetKontext().GetCasovyStav()).Run(progress);
}
