/*
 * Rebuilds the monthly overpayment rows of taxes and insurance from the employees' stored months,
 * from the first available month up to, but not including, the current one. Run goes through the
 * months in order inside one transaction and calls cast once or twice for each. Each cast prepares
 * the tax rows, adds the amounts of one employee after another and then settles the totals, with
 * an inner transaction scope around each of these writes. The shared payroll engine has one
 * employee open at a time, so each is closed before the next is opened.
 */
#include "forms/CBoPreplatkyDanePrepocet.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/Datum.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/PreplatkyDaneSumy.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/StavTabulky.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

#include <array>

CAoObdobi CBoPreplatkyDanePrepocet::GetPrvniMesic() const
{
    // When no month before the current one is available, the search stops at the current one and
    // the loop in Run has nothing to do.
    CAoObdobi mesic = m_stav.GetObdobiOdRoku();
    while (mesic.IsBefore(m_stav.GetAktualni()) && !m_stav.IsObdobiDostupne(mesic))
        mesic.Next();
    return mesic;
}

void CBoPreplatkyDanePrepocet::Run(CDaoProgress& progress)
{
    const CBoFormKontext kontext(m_stav);
    CDaoZulpasDataMedia& data = *kontext.GetData<CDaoZulpasDataMedia>();
    CBoPlatbyKonfig platby;
    data.LoadPlatbyKonfig(platby);
    CBoMzdyStroj& stroj = m_stav.GetMzdyStrojRef();
    // The months of the open employee are read from the database below.
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    progress.Create(kTitul, m_stav.GetFirmaNazev());
    // The step and caption calls exist only on the dialog; another progress object goes without
    // them.
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(&progress))
        okno->SetStep(1);
    CBoZruseniPrubehu zruseni(progress);
    ProvestVJedneTransakci(
        m_stav,
        [&] {
            for (CAoObdobi mesic = GetPrvniMesic(); mesic.IsBefore(m_stav.GetAktualni());
                 mesic.Next()) {
                // A month with a valid advance settlement date gets two passes, the advance one
                // first; the other months get only the regular pass.
                if (kontext.GetStavMes().GetDatumVyuctPredRef(mesic).GetStatus() ==
                    COleDateTime::valid)
                    cast(progress, zruseni, mesic, true, platby);
                cast(progress, zruseni, mesic, false, platby);
            }
        },
        [&kontext] {
            // The rows in memory follow the database again.
            CBoStavMes& mesice = kontext.GetStavMes();
            // Cleared first, so that the load fills an empty table and no row from before the run
            // remains.
            mesice.Clear();
            StavTabulky::LoadStavMes(mesice);
        });
}

void CBoPreplatkyDanePrepocet::cast(CDaoProgress& progress, CBoZruseniPrubehu& zruseni,
                                    const CAoObdobi& mesic, bool predem,
                                    const CBoPlatbyKonfig& platby)
{
    const CBoFormKontext kontext(m_stav);
    CDaoZulpasDataMedia& data = *kontext.GetData<CDaoZulpasDataMedia>();
    CBoStavMes& mesice = kontext.GetStavMes();
    CBoMzdyStroj& stroj = m_stav.GetMzdyStrojRef();
    // The advance pass posts into the month itself, the regular pass into the next one: for March
    // the rows go to March and then to April.
    const CAoObdobi cil = predem ? mesic : mesic.GetNext();
    const quint16 kod = GetObdobiKod(cil);

    const COleDateTime& datum =
        predem ? mesice.GetDatumVyuctPredRef(mesic) : mesice.GetDatumVyuctRef(mesic);
    const QString text = platform::tr(kText) + QStringLiteral(", ") + mesic.FormatNazevMesice() +
                         QStringLiteral("( ") + FormatDatum(datum) + QStringLiteral(" )");
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(&progress))
        okno->SetCaption(0, text);
    progress.SetMessage(text);

    {
        // Must precede the employees' amounts, which are added to the rows of the target month.
        CDaoTransScopeGuard scope(data.GetTransScope());
        if (predem)
            mesice.UzavritDanePred(true, mesic);
        else
            mesice.PrenestDane(true, cil);
        scope.Commit();
    }

    QList<qint32> pracovnici;
    // The last two flags are opposites, so each pass asks for its own selection of employees.
    data.LoadPracovnikIdList(mesic, pracovnici, false, predem, !predem);
    progress.SetRange(0, int(pracovnici.size()));
    zruseni.SetKroku(int(pracovnici.size()));
    const qint32 finUrad = m_stav.GetKonfigRef().fin_urad;
    // The steps match the range set above because a skipped employee counts as well.
    for (const qint32 id : pracovnici) {
        // An employee another user holds is passed over.
        if (stroj.OpenPracovnik(id) != 0) {
            progress.StepIt();
            ZrusitPoKroku(zruseni);
            continue;
        }
        progress.SetMessageLazy(stroj.ZpravaPracovnika(kPracovnik));
        qint32 socialni = 0;
        qint32 zdravotni = 0;
        // The two insurance offices come from the engine's selected month, while the amounts below
        // come from the month being recalculated. Without a selected month both offices stay 0.
        if (const CBoPracMes* vybrany = stroj.GetPracMes(true)) {
            vybrany->GetZarazeniUcet(socialni);
            QString cislo;
            bool druh = false;
            vybrany->GetZarazeniInfo(zdravotni, cislo, druh);
        }
        CBoPracMes e;
        stroj.LoadPracMes(e, mesic);
        const qint32 utvar = e.GetUtvar();
        // The sums and the department are taken out before the month is cleared; nothing below
        // reads it again.
        const PreplatkyDaneSumy s = SectiPreplatkyDane(e);
        e.Clear();

        CDaoTransScopeGuard scope(data.GetTransScope());
        // The items' sums are whole crowns, the tax rows keep hundredths.
        const auto sr = [&](qint32 urad, quint8 druh, qint32 koruny) {
            // 150 crowns are stored as 15000.
            const qint32 castka = CBoStavMes::NaHalere(koruny);
            if (predem)
                mesice.AddPreplatekSr(true, kod, urad, druh, castka);
            else
                mesice.AddPreplatekSrPo1(true, kod, urad, druh, castka);
        };
        // One nonzero amount is enough for both calls, so the other may be made with 0.
        if (s.socialni != 0 || s.zdravotni != 0) {
            sr(socialni, kDruhSprava, s.socialni);
            sr(zdravotni, kDruhPojistovna, s.zdravotni);
        }
        if (s.IsDan() || s.srazkova != 0) {
            // Advance tax and withholding tax can belong to different offices, each looked up by
            // the employee's department, with the firm's own tax office passed along.
            const qint32 urad = platby.GetOrgZalohoveDane(utvar, finUrad);
            const qint32 uradSrazkove = platby.GetOrgSrazkoveDane(utvar, finUrad);
            const std::array<qint32, 4> dan = CBoStavMes::NaHalere(s.dan);
            if (predem)
                mesice.AddPreplatky(true, kod, urad, kDruhDanovyUrad, dan);
            else
                mesice.AddPreplatkyPo1(true, kod, urad, kDruhDanovyUrad, dan);
            sr(uradSrazkove, kDruhDanovyUrad, s.srazkova);
        }
        scope.Commit();
        // Nothing of the employee changed: it is released at once, not left locked.
        stroj.ClosePracovnik();
        progress.StepIt();
        // Cancelling is looked at only here and after a skipped employee, when the inner scope is
        // committed and this employee is closed.
        ZrusitPoKroku(zruseni);
    }

    // Settling needs the complete sums, so it waits until the last employee has been added. In the
    // advance pass mesic and cil are the same month.
    CDaoTransScopeGuard scope(data.GetTransScope());
    if (predem)
        mesice.VyrovnatPreplatky(true, mesic);
    else
        mesice.VyrovnatPreplatkyPo1(true, cil);
    scope.Commit();
}
