// Runs over all employees of the processed month that the payroll engine carries out one
// employee at a time: the recalculation of the incomes and the setting of the holiday
// entitlement.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoMzdyStroj.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/NarokDovolene.h"
#include "platform/StringTable.h"

#include <QList>

namespace {

constexpr int kTitulekPrepocet = 6560;
constexpr int kZpravaPrepocet = 5155;
constexpr int kZpravaPracovnik = 5382;
// A relation with this holiday flag gets no entitlement.
constexpr quint16 kBezNarokuDovolene = 0x01;
// SetNarokDovolene passes over a relation in this state for the processed period, so both its
// stored entitlement values stay as they were.
constexpr qint8 kPomerUkoncen = -1;

} // namespace

// The loop shared by the three runs below. Each employee is opened, handed to prace and closed
// before the next one is opened, so prace can count on stroj holding exactly the employee it is to
// work on. prace takes no argument; the callers reach the engine through their captures.
void CDaoZulpasDataPracovnik::projitPracovniky(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                                               const QList<qint32>& pracovnici,
                                               const std::function<void()>& prace,
                                               bool zavritVRozsahu,
                                               const std::function<void(int)>& poKroku)
{
    progress.Create(kTitulekPrepocet, casovyStav().GetFirmaNazev());
    progress.SetMessage(platform::tr(kZpravaPrepocet));
    progress.SetRange(0, int(pracovnici.size()));
    for (const qint32 pracovnik : pracovnici) {
        // Zero means opened. After any other result neither prace nor the close runs, yet the step
        // below still counts, so the progress reaches its end.
        if (stroj.OpenPracovnik(pracovnik, false) == 0) {
            progress.SetMessageLazy(stroj.ZpravaPracovnika(kZpravaPracovnik));
            prace();
            if (zavritVRozsahu) {
                // The scope covers one employee, not the loop. An exception from ClosePracovnik
                // skips the Commit.
                CDaoTransScopeGuard scope(GetTransScope());
                stroj.ClosePracovnik();
                scope.Commit();
            } else {
                stroj.ClosePracovnik();
            }
        }
        progress.StepIt();
        if (poKroku)
            poKroku(int(pracovnici.size()));
    }
}

void CDaoZulpasDataPracovnik::PrepocetPrijmuSSP(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                                                const std::function<void(int)>& poKroku)
{
    QList<qint32> pracovnici;
    LoadPracovnikIdList(casovyStav().GetAktualniObdobi(), pracovnici, false, true, true);
    projitPracovniky(
        stroj, progress, pracovnici,
        [&stroj] {
            stroj.PrepocetMesicuOkna();
            stroj.ComputeMzda();
        },
        true, poKroku);
}

void CDaoZulpasDataPracovnik::PrepocetPrijmuDan(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                                                std::optional<CAoObdobi> od,
                                                const std::function<void(int)>& poKroku)
{
    QList<qint32> pracovnici;
    LoadPracovnikIdList(casovyStav().GetAktualniObdobi(), pracovnici, false, true, true);
    projitPracovniky(
        stroj, progress, pracovnici,
        [&stroj, &od] {
            // An empty od is passed on as it is. Capturing by reference holds because
            // projitPracovniky runs the lambda before it returns.
            stroj.PrepocetMesicuOd(od);
            stroj.ComputeMzda();
        },
        true, poKroku);
}

void CDaoZulpasDataPracovnik::SetNarokDovolene(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                                               const std::set<qint32>* vyber, qint16 narok,
                                               qint16 druhaHodnota,
                                               const std::function<bool(const QString&)>& ask,
                                               const std::function<bool()>& smiZmenit,
                                               const std::function<void(int)>& poKroku)
{
    // Asked once, before any employee is opened; a refusal changes nothing.
    if (!ask(FormatNarokDovoleneDotaz(vyber != nullptr, narok)))
        return;
    const CAoObdobi obdobi = casovyStav().GetAktualniObdobi();
    QList<qint32> pracovnici;
    // A null selection means everyone the period's list gives, an empty set means nobody. The set
    // has no duplicates, so no employee is opened twice.
    if (vyber)
        pracovnici = QList<qint32>(vyber->begin(), vyber->end());
    else
        LoadPracovnikIdList(obdobi, pracovnici, false, true, true);
    projitPracovniky(
        stroj, progress, pracovnici,
        [&] {
            // Asked again for each opened employee. A refusal leaves only the lambda: the employee
            // is still closed and the run goes on. An empty function counts as consent.
            if (smiZmenit && !smiZmenit())
                return;
            for (CAoPracPomerS* pomer : stroj.GetPomeryMes()) {
                if (pomer->GetStavObdobi(obdobi) == kPomerUkoncen)
                    continue;
                // Only the one bit is tested, as others may be set beside it: flags 0x05 & 0x01
                // give 1 and both values become 0, while 0x04 keeps the values passed in.
                const bool bezNaroku = (pomer->flg_dovolena & kBezNarokuDovolene) != 0;
                const qint16 novyNarok = bezNaroku ? 0 : narok;
                const qint16 novaDruha = bezNaroku ? 0 : druhaHodnota;
                pomer->narokdovol = quint16(novyNarok);
                pomer->narokzakld = quint16(novaDruha);
                stroj.PrepocetDovolene(*pomer, novyNarok, novaDruha);
            }
        },
        false, poKroku);
}
