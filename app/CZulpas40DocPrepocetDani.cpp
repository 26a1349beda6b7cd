// The recomputation of all employees over the months of the year with the firm's monthly tax
// rows carried again from month to month first.

#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/StavTabulky.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

#include <QScopeGuard>

namespace {

constexpr int kDaneTitul = 6560;
constexpr int kDaneText = 5155;
constexpr int kDanePracovnik = 5382;

} // namespace

void CZulpas40Doc::PrenestDaneOdRoku(const CAoObdobi& od, const CAoObdobi& aktualni)
{
    CBoStavMes& mesice = m_kontext.GetStavMes();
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
    if (m_kontext.GetFirmaId() == 0 ||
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
    // The period in use comes back however the run ends.
    const auto obdobi = qScopeGuard([&] {
        if (puvodni.rok != 0)
            stav.SetObdobi(puvodni);
        else
            stav.ResetObdobi();
    });

    std::unique_ptr<CDaoProgress> progress = NewProgress();
    CZulpasZruseniPrubehu zruseni(*progress);
    progress->Create(kDaneTitul, stav.GetFirmaNazev());
    auto* okno = dynamic_cast<CZulpasProgDlg*>(progress.get());
    if (okno)
        okno->SetStep(1);
    progress->SetMessage(platform::tr(kDaneText));
    // The carried tax rows and the months computed on them stand or fall together: a Cancel
    // or a failure leaves both as they were.
    try {
        ProvestVJedneTransakci(
            stav,
            [&] {
                PrenestDaneOdRoku(od, aktualni);
                for (CAoObdobi mesic = od; !mesic.IsAfter(aktualni); mesic.Next()) {
                    // A month the period state does not offer (before the data, or selected
                    // already and so not selectable) is computed only when it is the period in
                    // use.
                    if (!stav.SetObdobi(mesic))
                        continue;
                    if (okno)
                        okno->SetCaption(0, platform::tr(kDaneText) + QStringLiteral(", ") +
                                                mesic.FormatNazevMesice(1, 1));
                    QList<qint32> pracovnici;
                    DataCast<CDaoZulpasDataPracovnik>(m_data.get())
                        ->LoadPracovnikIdList(mesic, pracovnici, false, false, false);
                    progress->SetRange(0, int(pracovnici.size()));
                    zruseni.SetKroku(int(pracovnici.size()));
                    for (qint32 pracovnik : pracovnici) {
                        if (stroj.OpenPracovnik(pracovnik) == 0) {
                            progress->SetMessageLazy(stroj.ZpravaPracovnika(kDanePracovnik));
                            stroj.ComputeMzda();
                            stroj.ClosePracovnik();
                        }
                        progress->StepIt();
                        ZrusitPoKroku(zruseni);
                    }
                }
            },
            [&stav] {
                // The month rows in memory follow the database again.
                CBoStavMes& mesice = stav.GetStavMes();
                mesice.Clear();
                StavTabulky::LoadStavMes(mesice);
            });
    } catch (const CBoPraceZrusena&) {
        return false;
    }
    return true;
}
