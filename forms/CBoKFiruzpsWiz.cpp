/*
 * Shows and recomputes one year's quota record, which belongs to the period state and is only
 * pointed to here. LoadYear gets the record ready, recomputes it and copies its groups and results
 * into the fields; Save puts the three inputs into the record and reads the results back.
 * PrepocetRoku rebuilds the year from the employees through the payroll engine and ends with
 * LoadYear. The record counts in hundredths and the form in doubles, so values cross through
 * zpsCislo and zpsSetiny.
 */
#include "forms/CBoKFiruzpsWiz.h"

#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/OdvodOZP.h"
#include "payroll/core/StavTabulky.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/StringTable.h"

#include <cmath>

namespace {

// Hundredths as a number, and a number as hundredths half away from zero.
double zpsCislo(qint64 setiny)
{
    return double(setiny) / 100.0;
}

qint32 zpsSetiny(double cislo)
{
    // 0.125 gives 12.5 and is stored as 13, -0.125 as -13. Plain truncation would lose a hundredth
    // on values that binary fractions hold slightly too low. The result must fit qint32, that is
    // up to 21474836.47.
    return qint32(std::llround(cislo * 100.0));
}

CAoObdobi zpsPosun(const CAoObdobi& obdobi, int mesicu)
{
    // Counts months from year 0 with January as 0, so year borders need no special case: March
    // 2024 less 11 months is 24290 - 11 = 24279, which is April 2023.
    const int index = obdobi.rok * 12 + (obdobi.mesic - 1) + mesicu;
    return CAoObdobi(quint8(index % 12 + 1), quint16(index / 12));
}

bool zpsPred(const CAoObdobi& a, const CAoObdobi& b)
{
    return a.rok != b.rok ? a.rok < b.rok : a.mesic < b.mesic;
}

} // namespace

CBoKFiruzpsWiz::CBoKFiruzpsWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKFiruzpsWiz::SetDefaults();
}

CAoObdobi CBoKFiruzpsWiz::GetObdobiOdLedna(const CAoObdobi& aktualni, const CAoObdobi& datZacatek)
{
    // For March 2024 the candidates are January 2024 and the window start April 2023, and January
    // wins as the later one. For January 2024 they are January 2023 and February 2023, so the
    // result is February 2023.
    const CAoObdobi leden(1, aktualni.mesic == 1 ? quint16(aktualni.rok - 1) : aktualni.rok);
    CAoObdobi okno = zpsPosun(aktualni, -11);
    // Year 0 means that no first period is known. Otherwise data starting in February 2024 moves
    // the March 2024 result from January to February.
    if (datZacatek.rok != 0 && zpsPred(okno, datZacatek))
        okno = datZacatek;
    return zpsPred(okno, leden) ? leden : okno;
}

// Clears only what is computed or shown. The selected group, the period and the record pointer
// stay, which lets LoadYear set the first two before calling it.
void CBoKFiruzpsWiz::Vycistit()
{
    m_maxSkupina = 0;
    for (qint32& hodnota : m_skupinaHodnoty)
        hodnota = 0;
    for (qint32& soucet : m_soucty)
        soucet = 0;
    m_prumerVse = m_prumerZps = m_prumerZtp = 0;
    m_povinnyPocet = 0;
    m_podil = 0;
    m_podilText.clear();
    m_bodyA = m_bodyB = m_nakupyKc = m_bodyC = m_prumMzda = m_odvod = 0;
}

void CBoKFiruzpsWiz::SetDefaults()
{
    m_skupina = 0;
    m_pRok = nullptr;
    Vycistit();
}

int CBoKFiruzpsWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

bool CBoKFiruzpsWiz::IsZakonnaMzda() const
{
    return GetZakladOdvoduOsobRoku(m_obdobi.rok) != 0;
}

void CBoKFiruzpsWiz::SelectGroup(qint32 skupina)
{
    m_skupina = skupina;
    // Zeroed before the search, so a negative index, an index past the last group or a missing
    // record all show zeros.
    for (qint32& hodnota : m_skupinaHodnoty)
        hodnota = 0;
    if (!m_pRok || skupina < 0)
        return;
    qint32 index = 0;
    for (const CAoStavZpsSPD& polozka : m_pRok->items) {
        if (index++ != skupina)
            continue;
        const CAoStavZpsSPD::Hodiny& h = polozka.hodiny;
        // The order must match the enum Skupina, because the array is copied by position; a
        // swapped pair would appear under the wrong label without any error.
        const qint32 hodnoty[kPocetSkupina] = {
            polozka.key,    polozka.fpracdhod_fpd, h.odprachod_ph, h.neodovhod_ph, h.neoprehod_ph,
            h.neonemhod_ph, h.odpraczps_ph,        h.neodovzps_ph, h.neoprezps_ph, h.neonemzps_ph,
            h.odpracztp_ph, h.neodovztp_ph,        h.neopreztp_ph, h.neonemztp_ph};
        std::copy(std::begin(hodnoty), std::end(hodnoty), m_skupinaHodnoty);
        return;
    }
}

void CBoKFiruzpsWiz::PrevzitVysledky(const CAoStavZpsSum& rok)
{
    const CAoStavZpsSPD::Hodiny& h = rok.hodiny;
    // Same order as the group values from kOdpracVse on; the daily working time and the fund have
    // no yearly sum.
    const qint32 soucty[kPocetSouctu] = {h.odprachod_ph, h.neodovhod_ph, h.neoprehod_ph,
                                         h.neonemhod_ph, h.odpraczps_ph, h.neodovzps_ph,
                                         h.neoprezps_ph, h.neonemzps_ph, h.odpracztp_ph,
                                         h.neodovztp_ph, h.neopreztp_ph, h.neonemztp_ph};
    std::copy(std::begin(soucty), std::end(soucty), m_soucty);
    m_prumerVse = zpsCislo(rok.prumery.pocetzame_ppz);
    m_prumerZps = zpsCislo(rok.prumery.pocetzzps_ppz);
    m_prumerZtp = zpsCislo(rok.prumery.pocetzztp_ppz);
    m_povinnyPocet = zpsCislo(rok.GetRequiredCount());
    m_podil = rok.GetQuotaPercent();
    m_podilText = QString::asprintf("%.2f%%", m_podil);
    m_odvod = zpsCislo(rok.rplatbakc_kc);
    m_bodyA = zpsCislo(rok.pocetboda_bod);
    m_nakupyKc = zpsCislo(rok.pocetkcsb_bod);
    m_bodyB = zpsCislo(rok.pocetbodb_bod);
    m_bodyC = zpsCislo(rok.pocetbodc_bod);
    m_prumMzda = zpsCislo(rok.mzda1az3q_pm);
}

void CBoKFiruzpsWiz::LoadYear(qint32 skupina, const CAoObdobi& obdobi, bool)
{
    m_obdobi = obdobi;
    m_skupina = skupina;
    Vycistit();
    // Dropped before anything can return early, so a load without a period state leaves no pointer
    // to the previous year.
    m_pRok = nullptr;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return;
    // Made ready with its groups kept; a changed record is written at once, unless the form
    // only shows the year (then nothing is written, the year is computed in memory).
    const bool zapsat = !IsReadOnly();
    const auto pripravit = [&] {
        m_pRok = GetKontext().GetStavZps().ResetRok(zapsat, obdobi.rok, false);
        if (m_pRok)
            m_pRok->Recompute(zapsat);
        return true;
    };
    // The transaction is opened only when writing; a read-only form runs the same steps without it
    // and passes false to both calls.
    if (zapsat)
        ZapisVTransakci(*stav, pripravit);
    else
        pripravit();
    if (!m_pRok)
        return;
    // Index of the last group, hence -1 when the year has none.
    m_maxSkupina = qint32(m_pRok->items.GetCount()) - 1;
    SelectGroup(skupina);
    PrevzitVysledky(*m_pRok);
}

int CBoKFiruzpsWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    ZapisVTransakci(*stav, [&] {
        // The record is fetched again by year instead of relying on the pointer from the last
        // load.
        m_pRok = GetKontext().GetStavZps().ResetRok(true, m_obdobi.rok, false);
        if (m_pRok) {
            // The inputs go in before Recompute, since the levy results read back below depend on
            // them. The group values are not refreshed here; OnVstup calls LoadYear for that.
            m_pRok->SetPaymentParameters(true, zpsSetiny(m_prumMzda), zpsSetiny(m_nakupyKc),
                                         zpsSetiny(m_bodyB));
            m_pRok->Recompute(true);
        }
        return true;
    });
    if (m_pRok)
        PrevzitVysledky(*m_pRok);
    SetModified(false);
    return 0;
}

bool CBoKFiruzpsWiz::PrepocetRoku(CDaoProgress& progress)
{
    const CBoFormKontext& k = GetKontext();
    CBoCasovyStav* stav = k.GetCasovyStav();
    // Nothing to recompute counts as done; false is kept for a cancelled run.
    if (!stav || !stav->GetData<CDaoZulpasDataPracovnik>())
        return true;
    // Stores the entered inputs before the year is rebuilt. This happens outside the transaction
    // below, so cancelling the recomputation does not undo it.
    Save(1);
    CDaoZulpasDataPracovnik& data = *stav->GetData<CDaoZulpasDataPracovnik>();
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    // The walk opens the employees one after another in this same engine, so one left open has to
    // be closed first.
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    progress.Create(kTitulPrepoctu, stav->GetFirmaNazev());
    const quint16 rok = m_obdobi.rok;
    CBoZruseniPrubehu zruseni(progress);
    try {
        // One transaction: a failure or the clerk's Cancel rolls the year back whole, and the
        // year in memory is read again from the stored one.
        ProvestVJedneTransakci(
            *stav,
            [&] {
                // The year starts again without its groups; each employee brings its own.
                CAoStavZpsSum* zaznam = k.GetStavZps().ResetRok(true, rok, true);
                if (!zaznam)
                    return;
                progress.SetMessage(platform::tr(kZpravaPrepoctu));
                QList<qint32> pracovnici;
                data.LoadPracovnikIdList(stav->GetAktualni(), pracovnici, false, false, false);
                progress.SetRange(0, int(pracovnici.size()));
                zruseni.SetKroku(int(pracovnici.size()));
                for (const qint32 id : pracovnici) {
                    // An employee another user holds is passed over, as in the other walks.
                    if (stroj.OpenPracovnik(id) == 0) {
                        progress.SetMessageLazy(stroj.ZpravaPracovnika(kPracovnikPrepoctu));
                        // The pay runs keep the quota rows from 2007 on; earlier months are
                        // computed afresh.
                        if (rok >= 2007)
                            stroj.AddOzpRokZRadku(CAoObdobi(1, rok), *zaznam, true);
                        else
                            stroj.AddOzpRokVypoctem(CAoObdobi(1, rok), *zaznam, true);
                        // Closed before the cancel test, so a Cancel, which leaves the loop by an
                        // exception, finds no employee open.
                        stroj.ClosePracovnik();
                    }
                    // Skipped employees are counted too, otherwise the bar would not reach the
                    // range set from the whole list.
                    progress.StepIt();
                    ZrusitPoKroku(zruseni);
                }
                // Only after the last employee, because averages and the levy need the complete
                // sums.
                zaznam->Recompute(true);
            },
            [&] {
                // The rollback restores only the database, so the records in memory, already
                // partly filled, are emptied and loaded again.
                k.GetStavZps().Vyprazdnit();
                StavTabulky::LoadStavOzp(k.GetStavZps());
            });
    } catch (const CBoPraceZrusena&) {
        return false;
    }
    LoadYear(0, m_obdobi, false);
    return true;
}

int CBoKFiruzpsWiz::OnVstup(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    Save(1);
    // Saving first is essential: LoadYear clears the input fields and fills them from the record,
    // so an unsaved entry would be lost.
    LoadYear(m_skupina, m_obdobi, true);
    return 0;
}
