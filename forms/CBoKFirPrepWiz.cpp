#include "forms/CBoKFirPrepWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPrepocet.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CBoPreplatkyDanePrepocet.h"
#include "forms/IFirPrepoctyDokument.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

#include <exception>
#include <optional>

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
    if (m_progressFactory)
        return m_progressFactory();
    return std::make_unique<CZulpasProgDlg>();
}

QString CBoKFirPrepWiz::Prepocet(int tlacitko)
{
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav || !stav->GetData<CDaoZulpasDataPracovnik>() || GetKontext().GetFirmaId() == 0)
        return {};
    try {
        switch (tlacitko) {
        case kIdNemocenske: {
            std::unique_ptr<CDaoProgress> progress = newProgress();
            PrepocetNemocenskych(*progress);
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
            if (IFirPrepoctyDokument* dokument = GetFirPrepoctyDokument())
                dokument->ComputePracovnici(0);
            break;
        case kIdMinulost:
            if (IFirPrepoctyDokument* dokument = GetFirPrepoctyDokument()) {
                CAoPracPrMinVse pozadavek;
                dokument->ComputePracovniciZmena(pozadavek);
            }
            break;
        default: // the spare rows
            break;
        }
    } catch (const CDaoProgramEnd&) {
        throw;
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
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    std::unique_ptr<CDaoProgress> progress = newProgress();
    // One scope around the whole walk: a failure at any employee leaves every one as it was.
    CDaoTransScopeGuard scope(data.GetTransScope());
    try {
        if (tlacitko == kIdSsp) {
            data.PrepocetPrijmuSSP(stroj, *progress);
        } else {
            std::optional<CAoObdobi> od;
            if (tlacitko == kIdDanMinuly)
                od = CAoObdobi(1, quint16(stav.GetAktualni().rok - 1));
            data.PrepocetPrijmuDan(stroj, *progress, od);
        }
    } catch (...) {
        if (stroj.IsOtevren())
            stroj.ResetPracovnik();
        throw;
    }
    scope.Commit();
}

void CBoKFirPrepWiz::PrepocetNemocenskych(CDaoProgress& progress)
{
    CBoCasovyStav& stav = *GetKontext().GetCasovyStav();
    CDaoZulpasDataPracovnik& data = *stav.GetData<CDaoZulpasDataPracovnik>();
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    progress.Create(kTitul, stav.GetFirmaNazev());
    QList<qint32> pracovnici;
    data.LoadPracovnikIdList(stav.GetAktualni(), pracovnici, false, false, false);
    progress.SetMessage(platform::tr(kText));
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(&progress))
        okno->SetStep(1);
    progress.SetRange(0, int(pracovnici.size()));
    CDaoTransScopeGuard scope(data.GetTransScope());
    try {
        for (const qint32 id : pracovnici) {
            // An employee another user holds keeps its month; so does one the engine cannot
            // open for the current period.
            if (stroj.OpenPracovnik(id) == 0) {
                progress.SetMessageLazy(stroj.ZpravaPracovnika(kPracovnik));
                if (CBoPracMes* mesic = stroj.GetPracMes()) {
                    stroj.RozdelitNepritomnosti(*mesic);
                    stroj.PrepocitatMesic(*mesic);
                }
                stroj.ClosePracovnik();
            }
            progress.StepIt();
        }
    } catch (...) {
        if (stroj.IsOtevren())
            stroj.ResetPracovnik();
        throw;
    }
    scope.Commit();
}

void CBoKFirPrepWiz::PrepocetPreplatkuDane(CDaoProgress& progress)
{
    CBoPreplatkyDanePrepocet(*GetKontext().GetCasovyStav()).Run(progress);
}
