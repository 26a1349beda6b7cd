/*
 * Drives the recalculation after an upgrade as a loop over step codes, where each step stores the
 * code and employee to continue from. A starting step resets the position, a walk step handles the
 * employees one transaction at a time, and step 100 closes the run and sets the code to 0. Steps 2
 * and 22 just open and close the employees; step 42 also applies the data fixes and computes their
 * pay. A cancelled walk leaves its step and last employee in place, so a later run resumes there.
 */
#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include "db/CDaoException.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoZpracovaniChyba.h"
#include "payroll/jobs/CBoZpracovaniZapis.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "payroll/rules/CBoSlozkyKatalog.h"

#include <QList>
#include <array>

namespace {

constexpr int kPrepocetZpravaPracovnik = 5382;
constexpr quint16 kPrepocetSeznamZmen = 37;
constexpr quint16 kPrepocetDataZmen = 28;

struct PrepocetOprava
{
    qint32 pod; // runs when the old version is below this
    CBoKonverzeStroj::Oprava oprava;
};

using O = CBoKonverzeStroj::Oprava;
// The fixes run in this order, which is not sorted by version. From old version 904, for example,
// 904 itself is skipped and K906A, K908A, K906B, K908B, K910 and K1000 run. Adding an entry means
// raising the array size too.
constexpr std::array<PrepocetOprava, 24> kPrepocetOpravy{{
    {700, O::K700A}, {800, O::K800A}, {806, O::K806A}, {900, O::K900A},  {902, O::K902A},
    {904, O::K904A}, {906, O::K906A}, {908, O::K908A}, {800, O::K800B},  {802, O::K802},
    {502, O::K502},  {504, O::K504},  {600, O::K600},  {604, O::K604},   {700, O::K700B},
    {800, O::K800C}, {806, O::K806B}, {900, O::K900B}, {902, O::K902B},  {904, O::K904B},
    {906, O::K906B}, {908, O::K908B}, {910, O::K910},  {1000, O::K1000},
}};

QString prepocetTraceSoubor()
{
    // Gives "konvp1000.txt".
    return QString::asprintf("konvp%d.txt", 1000);
}

} // namespace

CBoPrepocetZpracovani::CBoPrepocetZpracovani(CBoCasovyStav& stav, CBoKonverzeStroj& stroj,
                                             quint8 typ, qint32 pracovnik)
    : m_stav(stav), m_stroj(stroj), m_krok(typ), m_pracovnik(pracovnik)
{
}

int CBoPrepocetZpracovani::Run(CDaoProgress& progress, qint32 staraVerze, qint32 novaVerze)
{
    m_staraVerze = staraVerze;
    m_novaVerze = novaVerze;
    // The quota year starts from 2006 for new versions 700 to 999 and from 2007 otherwise, then
    // moves up to the year the window begins if that is later. Version 900 with a window from 2005
    // gives 2006; version 1000 with a window from 2009 gives 2009.
    m_rokZps = (novaVerze >= 700 && novaVerze <= 999) ? 2006 : 2007;
    const quint16 rokOkna = m_stav.GetObdobiOd12().rok;
    if (rokOkna > m_rokZps)
        m_rokZps = rokOkna;

    CDaoZulpasDataPracovnik& data = *m_stav.GetData<CDaoZulpasDataPracovnik>();
    // The employees are recomputed in the firm's current month whatever past period the clerk
    // has selected; the selection stays as it is.
    CBoMzdyStroj::KontextUlohy kontext(m_stav);
    while (m_krok != 0) {
        // Kept because the steps change m_krok before their commit; an error must name the step
        // that was running, not the next one.
        const quint8 krok = m_krok;
        try {
            switch (m_krok) {
            case 1:
            case 21: {
                CDaoTransScopeGuard scope(data.GetTransScope());
                m_pracovnik = 0;
                m_krok = quint8(m_krok + 1);
                uloz();
                scope.Commit();
                break;
            }
            case 2:
            case 22:
                if (!pruchod(progress, false))
                    return 1;
                break;
            case 41: {
                CDaoTransScopeGuard scope(data.GetTransScope());
                // Switches on the tariff comparison in prepocetPracovnika.
                m_zpravaTarif = kZpravaTarif;
                m_pracovnik = 0;
                m_krok = 42;
                uloz();
                scope.Commit();
                break;
            }
            case 42:
                if (!pruchod(progress, true))
                    return 1;
                break;
            case 100:
                konec();
                break;
            default:
                // A damaged step code: nothing is touched and the run says so.
                throw CBoZpracovaniChyba(m_krok, QStringLiteral("neznámý krok přepočtu"));
            }
        } catch (const CBoZpracovaniChyba&) {
            // This error already carries its step, so it is not wrapped again below.
            throw;
        } catch (const CDaoProgramEnd&) {
            // The database error ends the program; its step was rolled back, and the log
            // keeps which step it was.
            m_stav.WriteLog(QStringLiteral("Krok %1 %2 se nezdařil.")
                                .arg(krok)
                                .arg(QStringLiteral("přepočtu")));
            throw;
        } catch (const std::exception& e) {
            throw CBoZpracovaniChyba(krok, QString::fromStdString(e.what()));
        }
    }
    return 0;
}

// Opens no transaction itself. Call it inside the caller's scope, before the commit, so that the
// position and the data it describes are stored together or not at all.
void CBoPrepocetZpracovani::uloz()
{
    CBoZpracovaniZapis::SavePrepocetZpracovani(*m_stav.GetData<CDaoZulpasDataPracovnik>(),
                                               m_stav.GetFirma(), m_krok, m_pracovnik);
}

bool CBoPrepocetZpracovani::pruchod(CDaoProgress& progress, bool prepocet)
{
    CDaoZulpasDataPracovnik& data = *m_stav.GetData<CDaoZulpasDataPracovnik>();
    // A nonzero employee means an earlier walk was broken off. The change list, the trace and the
    // quota year are then told to continue instead of starting anew.
    const bool pokracovani = m_pracovnik != 0;
    if (prepocet) {
        data.BeginVyuctZmeny(kPrepocetSeznamZmen, kPrepocetDataZmen, !pokracovani);
        if (m_staraVerze < 1000)
            data.OpenTrace(prepocetTraceSoubor(), !pokracovani);
        if (m_staraVerze < 800)
            zalozitRokZps(!pokracovani);
    }

    QList<qint32> pracovnici;
    data.LoadPracovnikIdList(m_stav.GetAktualni(), pracovnici, false, false, false);
    progress.SetRange(0, int(pracovnici.size()));
    CBoZruseniPrubehu zruseni(progress);
    zruseni.SetKroku(int(pracovnici.size()));

    for (const qint32 id : pracovnici) {
        // Since m_pracovnik moves along with the loop, the list has to come in ascending order:
        // after 120, an id of 118 further on would be skipped as finished.
        if (id <= m_pracovnik)
            continue; // finished before the run was broken off
        CDaoTransScopeGuard scope(data.GetTransScope());
        if (m_stroj.OpenPracovnik(id, false) != 0) {
            // Passed over; its place is not recorded, so a later run tries it again.
            progress.StepIt();
            scope.Commit();
            continue;
        }
        m_pracovnik = id;
        progress.SetMessageLazy(m_stroj.ZpravaPracovnika(kPrepocetZpravaPracovnik));
        if (prepocet)
            prepocetPracovnika();
        progress.StepIt();
        // Closing stays inside the scope, so whatever it writes is committed together with the
        // employee's position.
        m_stroj.ClosePracovnik();
        uloz();
        scope.Commit();
        // Looked at after the commit: the employee just finished stays stored and the next run
        // goes on behind him.
        if (zruseni.PoKroku())
            return false;
    }

    CDaoTransScopeGuard scope(data.GetTransScope());
    m_pracovnik = 0;
    m_krok = 100;
    uloz();
    scope.Commit();
    return true;
}

// The order matters: tariffs are read before the fixes and again after the computation, so the log
// shows the effect of both.
void CBoPrepocetZpracovani::prepocetPracovnika()
{
    const bool tarify = m_zpravaTarif == kZpravaTarif;
    if (tarify)
        m_tarifyPred = m_stroj.GetTarifniPlaty();
    for (const PrepocetOprava& o : kPrepocetOpravy) {
        if (m_staraVerze >= o.pod)
            continue;
        m_stroj.KonvPrac(o.oprava);
        // Fix 5.02 has a second part that needs a starting period, here 1/2005; it follows
        // directly, before the later fixes.
        if (o.oprava == O::K502)
            m_stroj.KonvPrac502Obdobi(CAoObdobi(1, 2005));
    }
    if (m_staraVerze < 800 && m_rokZpsRadek)
        m_stroj.PricistZps(*m_rokZpsRadek, CAoObdobi(1, m_rokZps));
    // From version 702 up the month is computed; for 701 and below the months from 1/2007 are
    // prepared instead.
    if (m_staraVerze > 701)
        m_stroj.ComputeMzda();
    else
        m_stroj.PripravitMesiceOd(CAoObdobi(1, 2007));
    if (!tarify)
        return;

    m_tarifyPo = m_stroj.GetTarifniPlaty();
    CDaoZulpasDataPrihlaseni& data = *m_stav.GetData<CDaoZulpasDataPrihlaseni>();
    const CBoSlozkyKatalog katalog(m_stav.GetSlozkyStav(), data, m_stav.GetFirmaId(),
                                   m_stav.GetUzivatel().GetJazyk());
    data.LogZmenyTarifu(m_tarifyPred, m_tarifyPo, katalog);
}

// Called before the loop over employees, so this transaction is finished before the first
// employee's begins.
void CBoPrepocetZpracovani::zalozitRokZps(bool obnovit)
{
    CDaoTransScopeGuard scope(m_stav.GetData<CDaoZulpasDataPracovnik>()->GetTransScope());
    m_rokZpsRadek = m_stav.GetStavZps().ResetRok(true, m_rokZps, obnovit);
    scope.Commit();
}

void CBoPrepocetZpracovani::konec()
{
    CDaoZulpasDataPracovnik& data = *m_stav.GetData<CDaoZulpasDataPracovnik>();
    CDaoTransScopeGuard scope(data.GetTransScope());
    // The quota year filled by the walk is recomputed and saved, then forgotten.
    if (m_staraVerze < 800 && m_rokZpsRadek)
        m_rokZpsRadek->Recompute(true);
    m_rokZpsRadek = nullptr;
    if (m_staraVerze < 1000)
        data.CloseTrace();
    data.EndVyuctZmeny(kPrepocetDataZmen);
    m_pracovnik = 0;
    // Code 0 ends the loop in Run. It is saved in the same transaction as the closing work, so a
    // failure here rolls back both.
    m_krok = 0;
    uloz();
    scope.Commit();
}
