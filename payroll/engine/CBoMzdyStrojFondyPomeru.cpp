// The working-time funds of a relation month as the forms and lists ask the engine for them:
// the relation month of the chosen employee month, read from its item 6000 ("Pracovní režim a
// úvazek"), its time summary 6001 and its shift calendar.

#include "common/CAoObdobi.h"
#include "common/CAoPomerKalendarS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/PracovniDoba.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>

namespace {

struct FondyPomUvazek
{
    // Selects the branch in each fund function; it stays 0 when the month has no item 6000, which
    // leads to the default branches.
    int druh = 0;
    qint32 rezim = 0;  // regime daily minutes (month minutes for kinds 40 and 41)
    qint32 uvazek = 0; // agreed daily minutes (month minutes for kinds 40 and 41)
};

const CAoPomerKalendarS* fondyPomKalendar(const CBoPomerMes& mes)
{
    for (const CAoPomerKalendarS& k : mes.m_kalendare) {
        // The first calendar with odkud 0 and kod 1 wins. The result points into mes.m_kalendare,
        // so it is valid only while that container is unchanged.
        if (k.odkud == 0 && k.kod == 1)
            return &k;
    }
    return nullptr;
}

// Item 6000 as the funds read it; an individual week without its own agreed time takes a
// fifth of the shift calendar's first week.
FondyPomUvazek fondyPomUvazek(const CBoPomerMes& mes)
{
    FondyPomUvazek u;
    const CBoMzdaS* p = mes.FindPolozka6000();
    if (!p)
        return u;
    // The kind sits in bits 16 to 23 of pocjed: 0x000A0000 gives 10. The unsigned cast keeps the
    // sign bit out of the shift.
    u.druh = int((quint32(p->pocjed) >> 16) & 0xFF);
    u.rezim = p->hodnota;
    u.uvazek = p->sazba;
    const CAoPomerKalendarS* kalendar = fondyPomKalendar(mes);
    if (u.druh == 2 && u.uvazek == 0 && kalendar) {
        qint32 tyden = 0;
        for (int i = 0; i < 7; ++i)
            tyden += kalendar->minsmena[i];
        // A week of 2250 minutes gives 450 a day; the integer division drops any remainder.
        u.uvazek = tyden / 5;
    }
    return u;
}

// The month's own time summary 6001 number 1; null without one.
const CBoMzdaS* fondyPomSouhrn(const CBoPomerMes& mes)
{
    for (const CBoMzdaS& m : mes.m_polozky) {
        // The search ends at the first item with a nonzero odkud, so it relies on the items with
        // odkud 0 standing first in m_polozky.
        if (m.odkud != 0)
            break;
        if (m.kod == 6001 && m.cislo == 1)
            return &m;
    }
    return nullptr;
}

// The calendar's stored days with minutes and their sum.
void fondyPomKalendarFond(const CAoPomerKalendarS& k, qint32& minuty, quint8& dny)
{
    minuty = 0;
    dny = 0;
    // The length is capped at kDnuMesice, so a larger delkames cannot carry the loop past that
    // many days.
    for (int i = 0; i < std::min<int>(k.delkames, CAoPomerKalendarS::kDnuMesice); ++i) {
        if (k.minden[i] > 0) {
            minuty += k.minden[i];
            ++dny;
        }
    }
}

// The regime fund, chosen by the kind in item 6000. Both outputs start at zero, so a missing
// calendar or summary yields 0 minutes and 0 days.
void fondyPomRezimu(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32& minuty, quint8& dny)
{
    minuty = 0;
    dny = 0;
    const FondyPomUvazek u = fondyPomUvazek(mes);
    const CAoPomerKalendarS* kalendar = fondyPomKalendar(mes);
    switch (u.druh) {
    case 10:
        if (kalendar)
            fondyPomKalendarFond(*kalendar, minuty, dny);
        return;
    case 11:
        if (kalendar) {
            // Kind 11 needs a calendar to exist but does not read its minutes: 21 working days at
            // 480 minutes give 10080.
            dny = quint8(GetPocetPracovnichDnu(obdobi));
            minuty = dny * u.rezim;
        }
        return;
    case 40:
    case 41:
        // The item already holds the month's minutes, so nothing is multiplied and the days stay
        // 0.
        minuty = u.rezim;
        return;
    case 50:
        if (const CBoMzdaS* souhrn = fondyPomSouhrn(mes)) {
            minuty = souhrn->hodnota;
            const int pulDny = qint16(quint32(souhrn->pocdal) >> 16);
            // The upper 16 bits of pocdal count half-days, and an odd count rounds away from zero:
            // 41 becomes 42 / 2 = 21, while 40 becomes 41 / 2 = 20.
            dny = quint8((pulDny + (pulDny < 0 ? -1 : 1)) / 2);
        }
        return;
    default:
        // Kind 2 and a month without item 6000 also end here; the latter still gets its working
        // days, but with 0 minutes.
        dny = quint8(GetPocetPracovnichDnu(obdobi));
        minuty = dny * u.rezim;
        return;
    }
}

// The agreed-time counterpart of fondyPomRezimu: it multiplies uvazek instead of rezim, and kinds
// 2 and 11 take the calendar's stored days.
void fondyPomUvazku(const CBoPomerMes& mes, const CAoObdobi& obdobi, qint32& minuty, quint8& dny)
{
    minuty = 0;
    dny = 0;
    const FondyPomUvazek u = fondyPomUvazek(mes);
    const CAoPomerKalendarS* kalendar = fondyPomKalendar(mes);
    switch (u.druh) {
    case 2:
    case 10:
    case 11:
        if (kalendar)
            fondyPomKalendarFond(*kalendar, minuty, dny);
        return;
    case 40:
    case 41:
        minuty = u.uvazek;
        return;
    case 50:
        if (const CBoMzdaS* souhrn = fondyPomSouhrn(mes)) {
            minuty = souhrn->sazba;
            // Here the count is the low byte of pocdal, and halving it drops an odd half: 41 gives
            // 20.
            dny = quint8((quint32(souhrn->pocdal) & 0xFF) / 2);
        }
        return;
    default:
        dny = quint8(GetPocetPracovnichDnu(obdobi));
        minuty = dny * u.uvazek;
        return;
    }
}

void fondyPomKalendare(const CBoPomerMes& mes, qint32& minuty, quint8& dny)
{
    minuty = 0;
    dny = 0;
    // A calendar takes precedence whatever the kind. Without one, only the month-minute kinds 40
    // and 41 give minutes, and the days stay 0.
    if (const CAoPomerKalendarS* kalendar = fondyPomKalendar(mes)) {
        fondyPomKalendarFond(*kalendar, minuty, dny);
        return;
    }
    const FondyPomUvazek u = fondyPomUvazek(mes);
    if (u.druh == 40 || u.druh == 41)
        minuty = u.uvazek;
}

qint32 fondyPomMinutyDne(const CBoPomerMes& mes, const COleDateTime& den)
{
    const int denMesice = den.GetDay();
    // Rejecting invalid dates and days below 1 keeps the index denMesice - 1 from going negative.
    if (den.GetStatus() != COleDateTime::valid || denMesice < 1)
        return 0;
    const FondyPomUvazek u = fondyPomUvazek(mes);
    switch (u.druh) {
    case 10:
    case 11: {
        const CAoPomerKalendarS* kalendar = fondyPomKalendar(mes);
        // The calendar counts days from 0, so the 1st of the month is minden[0]. Only the day
        // number is used; the caller must pass a date from the relation's month.
        return kalendar ? kalendar->minden[denMesice - 1] : 0;
    }
    case 40:
    case 41:
    case 50:
        // These kinds carry only month totals, so no single day has minutes of its own.
        return 0;
    default: {
        const int tyden = den.GetDayOfWeek(); // Sunday 1 ... Saturday 7
        // Monday to Friday each get the agreed daily minutes, with no check for holidays. Kind 2
        // comes here too, so its uvazek may be the fifth of the calendar week.
        return tyden >= 2 && tyden <= 6 ? u.uvazek : 0;
    }
    }
}

} // namespace

void CBoMzdyStroj::GetPomerFondRezimuIt(PomerPos pomer, qint32& minuty, quint8& dny, bool prvni,
                                        CBoPracMes* dany)
{
    // Zeroing first means a relation missing from the chosen month reads as an empty fund, not as
    // the caller's old values.
    minuty = 0;
    dny = 0;
    CBoPracMes* mesic = GetPracMes(prvni, dany);
    if (const CBoPomerMes* pomerMes = FindPomerMes(pomer, prvni, dany))
        fondyPomRezimu(*pomerMes, mesic->GetObdobi(), minuty, dny);
}

qint16 CBoMzdyStroj::GetPomerOdpracovaneDny(PomerPos pomer, bool prvni, CBoPracMes* dany)
{
    const CBoMesicKontext* kontext = FindKontext();
    const CBoPomerMes* pomerMes = FindPomerMes(pomer, prvni, dany);
    // The component state comes from the context, so without one the result is 0 even when the
    // relation month exists.
    if (!kontext || !pomerMes)
        return 0;
    return pomerMes->GetOdpracovaneDny(kontext->GetSlozkyStav(),
                                       GetPracMes(prvni, dany)->GetObdobi());
}

void CBoMzdyStroj::GetPomerFondRezimu(const CAoPracPomerS& pomer, qint32& minuty, quint8& dny,
                                      bool prvni, CBoPracMes* dany)
{
    minuty = 0;
    dny = 0;
    CBoPracMes* mesic = GetPracMes(prvni, dany);
    // Same fund as GetPomerFondRezimuIt, but the relation month is looked up by the record's
    // address instead of by position.
    if (const CBoPomerMes* pomerMes = FindPomerMesZaznam(&pomer, prvni, dany))
        fondyPomRezimu(*pomerMes, mesic->GetObdobi(), minuty, dny);
}

void CBoMzdyStroj::GetPomerFondUvazku(PomerPos pomer, qint32& minuty, quint8& dny, bool prvni,
                                      CBoPracMes* dany)
{
    minuty = 0;
    dny = 0;
    CBoPracMes* mesic = GetPracMes(prvni, dany);
    // The same prvni and dany go to both lookups, so the relation month and the period used for
    // its working days come from one employee month.
    if (const CBoPomerMes* pomerMes = FindPomerMes(pomer, prvni, dany))
        fondyPomUvazku(*pomerMes, mesic->GetObdobi(), minuty, dny);
}

qint32 CBoMzdyStroj::GetPomerMinutyDne(PomerPos pomer, const COleDateTime& den, bool prvni,
                                       CBoPracMes* dany)
{
    const CBoPomerMes* pomerMes = FindPomerMes(pomer, prvni, dany);
    // A relation missing from the month gives 0, the same answer as for a day without minutes.
    return pomerMes ? fondyPomMinutyDne(*pomerMes, den) : 0;
}

void CBoMzdyStroj::GetPomerFondKalendareIt(PomerPos pomer, qint32& minuty, quint8& dny, bool prvni,
                                           CBoPracMes* dany)
{
    minuty = 0;
    dny = 0;
    // No period is needed here, because the calendar holds its own month length.
    if (const CBoPomerMes* pomerMes = FindPomerMes(pomer, prvni, dany))
        fondyPomKalendare(*pomerMes, minuty, dny);
}

void CBoMzdyStroj::GetPomerFondKalendare(const CAoPracPomerS& pomer, qint32& minuty, quint8& dny,
                                         bool prvni, CBoPracMes* dany)
{
    minuty = 0;
    dny = 0;
    if (const CBoPomerMes* pomerMes = FindPomerMesZaznam(&pomer, prvni, dany))
        fondyPomKalendare(*pomerMes, minuty, dny);
}
