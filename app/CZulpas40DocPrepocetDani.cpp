// The recomputation of all employees over the months of the year with the firm's monthly tax
// rows carried again from month to month first.

#include "app/CZulpas40Doc.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavMes.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

namespace {

constexpr int kDaneTitul = 6560;
constexpr int kDaneText = 5155;
constexpr int kDanePracovnik = 5382;

} // namespace

void CZulpas40Doc::PrenestDaneOdRoku(const CAoObdobi& od, const CAoObdobi& aktualni)
{
    CBoStavMes& mesice = CBoCasovyStav::GetStavMes();
    // A refused write ends the program (the data-access object's report); the scope then
    // leaves the database as it was.
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetTransScope());
    for (CAoObdobi mesic = od; mesic.IsBefore(aktualni); mesic.Next()) {
        const COleDateTime* predem = mesice.GetDatumVyuctPred(mesic);
        if (predem && predem->GetStatus() == COleDateTime::valid)
            mesice.UzavritDanePred(true, mesic);
        mesice.PrenestDane(true, mesic.GetNext());
    }
    scope.Commit();
}

bool CZulpas40Doc::ComputePracovniciDane()
{
    if (CBoCasovyStav::GetFirmaId() == 0 ||
        !DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        return false;
    CBoCasovyStav& stav = *m_stav;
    const CAoObdobi aktualni = stav.GetAktualni();
    const CAoObdobi od = stav.GetObdobiOdRoku();
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    // The open employee is saved before the months it belongs to change under it.
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    const CAoObdobi puvodni = stav.GetMinuleObdobi();
    if (puvodni.rok != 0)
        stav.ResetObdobi();
    PrenestDaneOdRoku(od, aktualni);

    std::unique_ptr<CDaoProgress> progress = NewProgress();
    progress->Create(kDaneTitul, stav.GetFirmaNazev());
    auto* okno = dynamic_cast<CZulpasProgDlg*>(progress.get());
    if (okno)
        okno->SetStep(1);
    progress->SetMessage(platform::tr(kDaneText));
    for (CAoObdobi mesic = od; !mesic.IsAfter(aktualni); mesic.Next()) {
        // A month the period state does not offer (before the data, or selected already and
        // so not selectable) is computed only when it is the period in use.
        if (!stav.SetObdobi(mesic))
            continue;
        if (okno)
            okno->SetCaption(0, platform::tr(kDaneText) + QStringLiteral(", ") +
                                    mesic.FormatNazevMesice(1, 1));
        QList<qint32> pracovnici;
        DataCast<CDaoZulpasDataPracovnik>(m_data.get())
            ->LoadPracovnikIdList(mesic, pracovnici, false, false, false);
        progress->SetRange(0, int(pracovnici.size()));
        for (qint32 pracovnik : pracovnici) {
            if (stroj.OpenPracovnik(pracovnik) == 0) {
                progress->SetMessageLazy(stroj.ZpravaPracovnika(kDanePracovnik));
                stroj.ComputeMzda();
                stroj.ClosePracovnik();
            }
            progress->StepIt();
        }
    }
    if (puvodni.rok != 0)
        stav.SetObdobi(puvodni);
    else
        stav.ResetObdobi();
    return true;
}
