/*
 * Works out the figures of one employment relation in a month: insured-day coefficients, special
 * participation, absence and benefit sums, and the daily wage base. The coefficients walk the
 * month day by day and put each day to the shared helpers for health or sickness insurance, so a
 * change to an interval rule there reaches all of them. The sums read the item lists of the
 * relation month and leave them unchanged.
 */
#include "reports/variables/HodnotaSlozkyPomeru.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"
#include "reports/SumaSlozky.h"

#include <QDate>
#include <cmath>
#include <ranges>
#include <vector>

namespace {

// Any status but valid becomes an invalid QDate, which the callers read in two ways: no start
// means not insured, no end means still working.
QDate naDatum(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return {};
    return QDate(datum.GetYear(), datum.GetMonth(), datum.GetDay());
}

// Whether the relation is health insured on the day: inside its interval from the start of
// health insurance to the end of work, and taking part in the employee month.
bool isPojistenDne(const CAoPracPomerS& pomer, const CBoPracMes& mesic, const QDate& den)
{
    const QDate od = naDatum(pomer.GetZdrpzac());
    if (!od.isValid() || den < od)
        return false;
    const QDate konec = naDatum(pomer.prackon);
    // The last day of work itself still counts as insured; only later days drop out.
    if (konec.isValid() && konec < den)
        return false;
    return mesic.IsPomerUcastZdr(pomer);
}

// Whether the relation is sickness insured on the day.
bool isPojistenSocDne(const CAoPracPomerS& pomer, const CBoPracMes& mesic, const QDate& den)
{
    const QDate od = naDatum(pomer.GetNempzac());
    if (!od.isValid() || den < od)
        return false;
    const QDate konec = naDatum(pomer.prackon);
    if (konec.isValid() && konec < den)
        return false;
    // Participation is decided for the whole relation month, not by day, and a relation without a
    // month record counts as not insured.
    const CBoPomerMes* mes = mesic.FindPomer(pomer.cislo_pp);
    return mes && mes->IsPojSoc();
}

// The insured days of the month, with the last day counted apart.
int pojisteneDny(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, CBoMzdyStroj::PomerPos pomer,
                 bool prvni, bool zdravotni, bool bezPosledniho)
{
    // The position is dereferenced in the loop below, so it has to be checked before any day is
    // tested.
    if (!stroj.IsOtevren() || !stroj.IsPomerPos(pomer))
        return 0;
    const CBoPracMes* mesic = stroj.GetPracMes(prvni);
    if (!mesic)
        return 0;
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    int pojistenych = 0;
    for (int d = 1; d <= dnu - (bezPosledniho ? 1 : 0); ++d) {
        const QDate den(obdobi.rok, obdobi.mesic, d);
        const bool pojisten =
            zdravotni ? isPojistenDne(*pomer, *mesic, den) : isPojistenSocDne(*pomer, *mesic, den);
        pojistenych += pojisten ? 1 : 0;
    }
    return pojistenych;
}

} // namespace

qint32 GetKoefPojisteni(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, CBoMzdyStroj::PomerPos pomer,
                        bool prvni, bool zdravotni)
{
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    // With 15 insured days of 31 the result is 1500 / 31 = 48.39, rounded to 48.
    return static_cast<qint32>(
        std::lround(100.0 * pojisteneDny(stroj, obdobi, pomer, prvni, zdravotni, false) / dnu));
}

// A relation that starts on the last day of a 31-day month gets 0 here, although GetKoefPojisteni
// gives it 3.
qint32 GetKoefDnu(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, CBoMzdyStroj::PomerPos pomer,
                  bool prvni, bool zdravotni)
{
    return pojisteneDny(stroj, obdobi, pomer, prvni, zdravotni, true) > 0 ? 100 : 0;
}

bool IsZvlastniUcastSoc(const CBoPomerMes& pomerMes)
{
    const CBoMzdaS* p = pomerMes.FindPolozka6000();
    // The two flags sit in different words of the item: informace grants the participation and
    // infoauto takes it back. Without an item 6000 there is none.
    return p && (p->informace & 0x0200) != 0 && (p->infoauto & 0x01) == 0;
}

bool IsZvlastniUcastDuch(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    return IsZvlastniUcastSoc(pomerMes) && pomerMes.IsUcastJenDuchodove(obdobi);
}

qint32 GetKoefPojisteniZdr(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, qint32 zdravpoj,
                           CBoMzdyStroj::PomerPos pomer, bool prvni, int desetinnych)
{
    if (!stroj.IsOtevren() || !stroj.IsPomerPos(pomer))
        return 0;
    const CBoPracMes* mesic = stroj.GetPracMes(prvni);
    if (!mesic)
        return 0;
    qint32 pojistovna = 0;
    QString cislo;
    bool druh = false;
    // The insurer is read from the employee month, not from the relation, so one comparison
    // settles it for all days.
    if (!mesic->GetZarazeniInfo(pojistovna, cislo, druh) || pojistovna != zdravpoj)
        return 0;
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    double podil = 0.0;
    for (int d = 1; d <= dnu; ++d) {
        const QDate den(obdobi.rok, obdobi.mesic, d);
        if (!isPojistenDne(*pomer, *mesic, den))
            continue;
        // Each day is split evenly among the relations insured on it. In a 30-day month, a
        // relation insured throughout beside one insured for the last 10 days gets 20 + 10 / 2 =
        // 25 days, or 83 with two decimals; the other gets 5 days, or 17.
        int pojistenych = 0;
        for (const CAoPracPomerS& jiny : stroj.m_pomery)
            pojistenych += isPojistenDne(jiny, *mesic, den) ? 1 : 0;
        podil += 1.0 / pojistenych;
    }
    // Rounding happens once per relation, so the shares of one person need not add up to exactly
    // 100: three equal relations get 33 each.
    return static_cast<qint32>(std::lround(podil * std::pow(10.0, desetinnych) / dnu));
}

bool IsZvlastniUcastZdr(const CBoPomerMes& pomerMes)
{
    const CBoMzdaS* p = pomerMes.FindPolozka6000();
    return p && (p->informace & 0x0400) != 0 && pomerMes.IsUcastZdr() && (p->infoauto & 0x02) == 0;
}

qint32 SumaDnuNepritomnosti(const std::list<CBoNeprS>& neprit, quint16 od, quint16 do_)
{
    // Only absences lacking flag 0x04, with an amount and a day count (above 65535).
    auto sDny = neprit | std::views::filter([](const CBoNeprS& n) {
                    // A second count of 65535 or less has nothing in its high half and so holds no
                    // days. The view is not declared const because a filter view can be iterated
                    // only when non-const.
                    return (n.informace & 0x04) == 0 && n.hodnota != 0 && n.pocdal > 0xFFFF;
                });
    return SumaSlozky(CAoObdobi(), static_cast<quint8>(DruhSumy::PocDalHorni), sDny, od, do_, 2, 0,
                      0, 0, 0, 0, 0);
}

qint32 SumaCastekNepritomnosti(const std::list<CBoNeprS>& neprit, quint16 od, quint16 do_,
                               bool jenVlastni)
{
    // The month's own items are those of origin 0 (origin class 2).
    return SumaSlozky(CAoObdobi(), static_cast<quint8>(DruhSumy::Hodnota), neprit, od, do_, 2, 0, 0,
                      jenVlastni ? 2 : 0, 0, 0, 0);
}

qint32 SumaDavekMetod(const CBoPomerMes& mes, const CBoSlozkyStav& slozky)
{
    // The catalogue decides by calculation method, so a code given one of these methods is counted
    // without a change here.
    const auto davka = [&slozky](quint16 kod) {
        const quint8 v = slozky.GetVypocet(kod);
        return v == 29 || v == 61 || v == 62;
    };
    qint32 suma = 0;
    for (const CBoNeprS& n : mes.m_neprit)
        if (davka(n.kod))
            suma += n.hodnota;
    // Wage items need a code from 2000 to 2999 as well as the method, while absence items are
    // taken by method alone.
    for (const CBoMzdaS& p : mes.m_mzdy)
        if (p.kod >= 2000 && p.kod < 3000 && davka(p.kod))
            suma += p.hodnota;
    return suma;
}

qint64 GetDenniZakladPomeru(const CBoPomerMes& mes, const CAoObdobi& obdobi, double pomer,
                            qint32 dny)
{
    // The day count is checked before it is used as a divisor; -1 keeps "no result" apart from a
    // base of 0.
    const CBoMesicKontext* kontext = mes.FindKontext();
    if (!kontext || dny <= 0)
        return -1;
    const qint64 zaklad = mes.ZakladPrescas2003(kontext->GetSlozkyStav(), obdobi, 1.0);
    // The factor 100 turns hundredths into ten-thousandths: a base of 3000000 (30000.00), ratio
    // 1.0 and 30 days give 10000000, which is 1000.0000 a day.
    return std::llround(static_cast<double>(zaklad) * pomer * 100.0 / dny);
}
