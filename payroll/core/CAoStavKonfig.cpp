/*
 * Works out the firm's working days and pay dates from its settings and its list of public
 * holidays. The list is the shared state: a pay date takes a configured day, fits it into the
 * month and steps back over weekends and the holidays held at that moment, so the holidays have to
 * be in place first. Replacing a year's holidays changes the list in memory and then writes its
 * differences to the firm's rows, while AddSvatek changes memory only.
 */
#include "payroll/core/CAoStavKonfig.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/Svatky.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

COleDateTime neplatneDatum()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::invalid);
    return datum;
}

} // namespace

// Only the settings part is assigned, so the holidays, the form parameters and the bound period
// state stay. SetInformace then applies its rule to the bits just copied: bits 0x01 with
// rozobdob_ppv 3 end with rozobdob_ppv 0.
void CAoStavKonfig::SetAll(const CAoStavKonfigHodnoty& hodnoty)
{
    static_cast<CAoStavKonfigHodnoty&>(*this) = hodnoty;
    SetInformace(hodnoty.informace);
}

void CAoStavKonfig::SetInformace(qint32 bity)
{
    informace = bity;
    if (!(informace & kJineRozhodneObdobi))
        rozobdob_ppv = 0;
}

void CAoStavKonfig::AddSvatek(const COleDateTime& datum, quint8 velikonoce)
{
    auto misto = m_svatky.begin();
    while (misto != m_svatky.end() && misto->datum < datum)
        ++misto;
    // The merge in SaveSvatky relies on each date being held once.
    if (misto != m_svatky.end() && misto->datum == datum)
        return;
    m_svatky.Insert(misto, CAoSvatek{datum, velikonoce});
}

bool CAoStavKonfig::GenerujSvatkyRoku(int rok, bool vzdy)
{
    // The copy must precede the change: the save compares the list with it and returns to it on
    // failure.
    const CBoSez1<CAoSvatek> reference = m_svatky;
    if (!GenerujSvatkyRokuVSeznamu(m_svatky, rok, vzdy))
        return false;
    ulozitZmenySvatku(reference);
    return true;
}

void CAoStavKonfig::PrevezmiSvatkyRoku(int rok)
{
    const CBoSez1<CAoSvatek> reference = m_svatky;
    PrevezmiSvatkyRokuVSeznamu(m_svatky, rok);
    ulozitZmenySvatku(reference);
}

void CAoStavKonfig::ulozitZmenySvatku(const CBoSez1<CAoSvatek>& reference)
{
    try {
        SaveSvatky(reference, kSvatkyVse);
    } catch (...) {
        m_svatky = reference;
        throw;
    }
}

void CAoStavKonfig::SaveSvatky(const CBoSez1<CAoSvatek>& reference, int rezim) const
{
    CDaoZulpasDataFirma* data =
        m_vazba.stav ? DataCast<CDaoZulpasDataFirma>(m_vazba.stav->GetDataRef()) : nullptr;
    if (!data)
        throw std::logic_error("The holidays belong to no firm's data set to be saved in.");
    CDaoTransScopeGuard scope(data->GetTransScope());
    // Both lists are in date order and hold each date once.
    auto novy = m_svatky.begin();
    auto stary = reference.begin();
    while (novy != m_svatky.end() || stary != reference.end()) {
        // The earlier date is handled first, and a date on one side only is an insert or a delete.
        // Old 1 January and 1 May against new 1 May and 8 May delete 1 January, pass 1 May and
        // insert 8 May. The mode only holds back writes; the positions move on regardless.
        if (stary == reference.end() || (novy != m_svatky.end() && novy->datum < stary->datum)) {
            if (rezim != kSvatkyJenMazani)
                novy->DbInsert(*m_vazba.stav);
            ++novy;
        } else if (novy == m_svatky.end() || stary->datum < novy->datum) {
            if (rezim != kSvatkyBezMazani)
                stary->DbDelete(*m_vazba.stav);
            ++stary;
        } else {
            if (novy->velikonoce != stary->velikonoce && rezim != kSvatkyJenMazani)
                novy->DbUpdate(*m_vazba.stav);
            ++novy;
            ++stary;
        }
    }
    scope.Commit();
}

bool CAoStavKonfig::IsSvatek(const COleDateTime& datum) const
{
    return IsSvatekVSeznamu(m_svatky, datum);
}

quint32 CAoStavKonfig::GetSvatkyMesice(const CAoObdobi& obdobi) const
{
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    const COleDateTime prvni = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
    if (dnu == 0 || prvni.GetStatus() != COleDateTime::valid)
        return 0;
    // The month's midnights are the day numbers from its first on. IsSvatek of a day walks the
    // list until an entry later than the day: an entry is reached by its own day when no entry
    // before it is later (as in a list in date order), and then that day is a holiday.
    const double prvniDen = prvni.GetValue();
    const double posledniDen = prvniDen + (dnu - 1);
    quint32 dny = 0;
    double nejpozdejsi = -std::numeric_limits<double>::infinity();
    for (const CAoSvatek& svatek : m_svatky) {
        const double den = COleDateTime::toLinear(svatek.datum.GetValue());
        if (nejpozdejsi > posledniDen)
            break;
        // An entry at midnight of the 5th has poradi 4 and sets bit 0x10. One with a time of day
        // fails the equality below and sets nothing.
        if (den >= nejpozdejsi && den >= prvniDen && den <= posledniDen) {
            const auto poradi = static_cast<int>(den - prvniDen);
            if (svatek.datum.GetValue() == prvniDen + poradi)
                dny |= 1U << poradi;
        }
        nejpozdejsi = std::max(nejpozdejsi, den);
    }
    return dny;
}

// Passing the previous result as `po` steps through the holidays of the period until null comes
// back.
const CAoSvatek* CAoStavKonfig::FindSvatek(const CAoObdobi& obdobi, const CAoSvatek* po) const
{
    for (const CAoSvatek& svatek : m_svatky) {
        if (!CAoObdobi::InitFromDatum(svatek.datum).IsEqual(obdobi))
            continue;
        if (!po || svatek.IsAfter(*po))
            return &svatek;
    }
    return nullptr;
}

bool CAoStavKonfig::IsVsedniDen(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid && GetDenTydne(datum) <= 5;
}

bool CAoStavKonfig::IsPracovniDen(const COleDateTime& datum) const
{
    return IsVsedniDen(datum) && !IsSvatek(datum);
}

COleDateTime CAoStavKonfig::GetPredchoziPracovniDen(const COleDateTime& datum) const
{
    // A date that is not valid is never a working day, so it must not reach the loop.
    if (datum.GetStatus() != COleDateTime::valid)
        return neplatneDatum();
    COleDateTime den = datum;
    while (!IsPracovniDen(den))
        SubDny(den, 1);
    return den;
}

COleDateTime CAoStavKonfig::AddPracovniDny(const COleDateTime& datum, int n) const
{
    if (datum.GetStatus() != COleDateTime::valid)
        return datum;
    COleDateTime den = datum;
    const int krok = n < 0 ? -1 : 1;
    // Each round moves one day before it tests, so Friday plus 1 gives Monday, or Tuesday when
    // Monday is a holiday. With n 0 the date comes back as it is, even on a weekend.
    for (int zbyva = n < 0 ? -n : n; zbyva > 0; --zbyva) {
        do {
            AddDny(den, krok);
        } while (!IsPracovniDen(den));
    }
    return den;
}

// Day 31 in April becomes 30, and if the 30th is a Sunday the result is Friday the 28th, unless
// that is a holiday. The step back may leave the month: day 1 on a Sunday gives a date in the
// month before.
COleDateTime CAoStavKonfig::datumVMesici(const CAoObdobi& mesic, int den) const
{
    const int pocetDnu = GetPocetDnu(mesic.mesic, mesic.rok);
    if (den > pocetDnu)
        den = pocetDnu;
    if (den == 0)
        den = 1;
    return GetPredchoziPracovniDen(InitDatum(mesic.rok, mesic.mesic, quint16(den)));
}

COleDateTime CAoStavKonfig::GetDatumVyplaty(const CAoObdobi& obdobi) const
{
    return datumVMesici(vpocmesv ? obdobi : obdobi.GetNext(), denvyplaty);
}

COleDateTime CAoStavKonfig::GetDatumVyplatyPred(const CAoObdobi& obdobi) const
{
    // A preliminary day of 0 takes the regular pay day, but vpocmesvpred still chooses the month.
    const int den = denvyplpred ? denvyplpred : denvyplaty;
    return datumVMesici(vpocmesvpred ? obdobi : obdobi.GetNext(), den);
}

COleDateTime CAoStavKonfig::GetDatumZalohy(const CAoObdobi& obdobi) const
{
    int den = denzaloh;
    if (den == 0)
        den = denvyplpred ? denvyplpred : denvyplaty;
    // The advance moves to the next month only when wages are paid there and its day comes before
    // the pay day. With pay day 15 of the next month, an advance day 10 falls in the next month
    // and 25 in the period's own.
    const bool pristi = !vpocmesv && den < denvyplaty;
    return datumVMesici(pristi ? obdobi.GetNext() : obdobi, den);
}

// The parameter type picks the overload that takes a period, so the getters without one can pass
// their own name here.
COleDateTime CAoStavKonfig::vAktualnimObdobi(COleDateTime (CAoStavKonfig::*datum)(const CAoObdobi&)
                                                 const) const
{
    if (!m_vazba.stav)
        return neplatneDatum();
    return (this->*datum)(m_vazba.stav->GetAktualni());
}

COleDateTime CAoStavKonfig::GetDatumVyplaty() const
{
    return vAktualnimObdobi(&CAoStavKonfig::GetDatumVyplaty);
}

COleDateTime CAoStavKonfig::GetDatumVyplatyPred() const
{
    return vAktualnimObdobi(&CAoStavKonfig::GetDatumVyplatyPred);
}

COleDateTime CAoStavKonfig::GetDatumZalohy() const
{
    return vAktualnimObdobi(&CAoStavKonfig::GetDatumZalohy);
}

QString CAoStavKonfig::FormatDenVyplaty() const
{
    return platform::formatPrintf(platform::tr(vpocmesv ? 7772 : 7773), {qint64(denvyplaty)});
}

// Shows the configured day itself, so an unset day appears as 0 although GetDatumVyplatyPred would
// use the regular pay day.
QString CAoStavKonfig::FormatDenVyplatyPred() const
{
    return platform::formatPrintf(platform::tr(vpocmesvpred ? 7772 : 7773), {qint64(denvyplpred)});
}
