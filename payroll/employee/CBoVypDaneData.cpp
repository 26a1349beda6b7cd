// The texts of the annual income-tax computation sheet of the open employee.

#include "payroll/employee/CBoVypDaneData.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/DanoveSlevy.h"

#include <algorithm>

namespace {

// The basic taxpayer credit of the year, whole crowns.
qint32 vypDaneSlevaPoplatnika(quint16 rok)
{
    // Returns before the monthly credit is looked up, so years before 2006 have no basic credit
    // here.
    if (rok < 2006)
        return 0;
    return 12 * GetMesicniSleva(CAoSubjektSlevy::Poplatnik, rok);
}

// An empty text still produces its line end, which keeps every later line at its fixed position.
void vypDaneRadek(QString& text, const QString& radek)
{
    text += radek;
    text += u'\n';
}

// A difference as the tax still owed ("- "), the tax to give back ("+ ") or "  0".
QString vypDaneJakoDan(qint64 d)
{
    if (d > 0)
        return QStringLiteral("- ") + FormatCastka(d);
    if (d < 0)
        return QStringLiteral("+ ") + FormatCastka(-d);
    return QStringLiteral("  0");
}

// A difference as the bonus still to pay ("+ "), the bonus overpaid ("- ") or "  0".
QString vypDaneJakoBonus(qint64 d)
{
    if (d > 0)
        return QStringLiteral("+ ") + FormatCastka(d);
    if (d < 0)
        return QStringLiteral("- ") + FormatCastka(-d);
    return QStringLiteral("  0");
}

// Hundredths shown as whole crowns (truncated), -1 for a negative amount.
QString vypDaneKoruny(qint64 halere)
{
    // The -1 is a marker, not an amount: 12399 gives 123, while -50 and -50000 both give -1.
    return FormatCastka(halere < 0 ? -1 : halere / 100);
}

// Hundredths with two decimals; a negative amount shows as -1 crowns and 0 hundredths.
QString vypDaneHalere64(qint64 halere)
{
    return halere < 0 ? FormatCastkaHal2(-100) : FormatCastkaHal2Int64(halere);
}

} // namespace

bool CBoVypDaneData::FillRok(quint16 rok, bool vynutit)
{
    // Set before any check, so without an engine the year is the only thing that changes.
    m_rok = rok;
    if (!m_stroj)
        return false;
    CBoMzdyStroj& stroj = *m_stroj;
    m_jmeno = FormatJmenoPracovnika(stroj.m_pracovnik);
    const CAoDanRok* radek = stroj.GetDanRokPlatce(rok, 1);
    if (!radek)
        return false;
    if (radek->mesic_zuctovani != 0) {
        // Cleared first, so a date from an earlier fill cannot remain when there is no context or
        // no pay-out date for the settlement month.
        m_datumZuctovani = InitDatumNull();
        if (const CBoMesicKontext* kontext = stroj.FindKontext()) {
            const COleDateTime* datum =
                kontext->GetStavMes().GetDatumVyuct(ObdobiFromKod(radek->mesic_zuctovani));
            if (datum)
                m_datumZuctovani = *datum;
        }
    }
    if (radek->mesic_zuctovani == 0 || vynutit) {
        const CBoPracMes* mesic = stroj.GetPracMes();
        // A missing month counts the same as a month without the item.
        const bool maPolozku =
            mesic && std::any_of(mesic->m_dane.begin(), mesic->m_dane.end(),
                                 [](const CBoMzdaS& p) { return p.kod == 3013; });
        if (!maPolozku)
            return false;
    }

    CBoRocniZuctovani q;
    const qint32 vysledek = stroj.ComputeRocniZuctovani(rok, q, nullptr);
    // The bonus counts only from an income of six times the minimum wage valid on 1 January. With
    // a wage of 8000 the limit is 48000, and exactly 48000 qualifies.
    const bool bonusovaHranice =
        qint64(q.prijem) >= 6 * qint64(GetMinimalniMzda(InitDatum(rok, 1, 1)));
    // A positive basic credit for the year is enough to switch the credit lines on, even if the
    // settlement holds no other credit.
    const bool slevy = vypDaneSlevaPoplatnika(rok) > 0 || q.slevaManzel || q.slevaInvalidita ||
                       q.slevaPlnaInvalidita || q.slevaZtpp || q.slevaStudent || q.slevyCelkem ||
                       q.mesicniSlevy;
    // Chooses between the two layouts below: some lines are filled only with child amounts, others
    // only without them.
    const bool deti = q.slevaDeti || q.mesicniSlevyDeti || q.mesicniBonusy;

    // The taxpayer: name, birth number (or birth date), permanent address and postal code.
    m_poplatnik.clear();
    vypDaneRadek(m_poplatnik, stroj.m_pracovnik.FormatJmenoTituly());
    vypDaneRadek(m_poplatnik, stroj.m_pracovnik.nema_rodcis != 0
                                  ? FormatDatum(stroj.m_pracovnik.datum_narozeni)
                                  : GetRodneCisloText(stroj.m_pracovnik.rodne_cislo, false));
    const auto adresa = stroj.FindAdresaTrvalaPos();
    if (adresa != stroj.m_adresy.end()) {
        vypDaneRadek(m_poplatnik, adresa->FormatRadek(true));
        vypDaneRadek(m_poplatnik, FormatPsc(adresa->GetPsc()));
    } else {
        // Two empty lines replace street and postal code, so the taxpayer block always has four
        // lines.
        vypDaneRadek(m_poplatnik, {});
        vypDaneRadek(m_poplatnik, {});
    }

    QString& t = m_castky;
    t.clear();
    const QString prazdny;
    auto castka = [&](qint64 v) { vypDaneRadek(t, FormatCastka(v)); };
    // A line that does not apply is written empty rather than skipped, since readers find the
    // amounts by line number.
    auto kdyz = [&](bool podminka, qint64 v) {
        vypDaneRadek(t, podminka ? FormatCastka(v) : prazdny);
    };
    castka(q.prijem); // 1
    vypDaneRadek(t, rok == 2008 ? FormatCastkaHal2(q.pojistne) : vypDaneKoruny(q.pojistne));
    vypDaneRadek(t, rok == 2008 ? vypDaneHalere64(q.zakladDane) : vypDaneKoruny(q.zakladDane));
    // The order of this list is the order of the printed lines.
    for (qint32 v : {q.nezdanPoplatnik, q.nezdanDeti, q.nezdanManzel, q.nezdanInvalidita,
                     q.nezdanPlnaInvalidita, q.nezdanZtpp, q.nezdanStudent}) // 4 to 10
        castka(v);
    castka(qint64(q.dary) + q.daryPovodne); // 11
    castka(q.hypoteka);
    castka(q.penzijni);
    castka(q.zivotni);
    castka(q.odbory); // 15
    castka(q.nezdanCelkem);
    castka(q.zakladZaokrouhleny);
    castka(q.slevaPoplatnik);
    kdyz(deti, q.slevaDeti); // 19
    for (qint32 v : {q.slevaManzel, q.slevaInvalidita, q.slevaPlnaInvalidita, q.slevaZtpp,
                     q.slevaStudent, q.slevyCelkem}) // 20 to 25
        kdyz(slevy, v);
    castka(q.dan); // 26
    kdyz(slevy && !deti, q.slevaUplatnena);
    kdyz(deti, q.slevaDetiUplatnena);
    kdyz(slevy || deti, q.danPoSlevach);
    kdyz(deti, q.danPoSlevaDeti); // 30
    kdyz(deti, q.bonusDeti);
    castka(q.zalohy);
    castka(q.mesicniSlevy);
    castka(q.mesicniSlevyDeti);
    castka(q.zalohyBezSlev); // 35
    castka(q.zalohyBezSlevDeti);
    kdyz(deti, q.mesicniBonusy);
    const qint64 rozdilDane = q.danPoSlevaDeti - q.zalohyBezSlevDeti;
    vypDaneRadek(t, deti ? prazdny : vypDaneJakoDan(rozdilDane)); // 38
    vypDaneRadek(t, slevy && !deti ? vypDaneJakoDan(q.danPoSlevach - q.zalohyBezSlev) : prazdny);
    vypDaneRadek(t, deti ? vypDaneJakoDan(rozdilDane) : prazdny); // 40
    if (!deti)
        vypDaneRadek(t, prazdny);
    else if (!bonusovaHranice)
        vypDaneRadek(t, QStringLiteral("0"));
    else
        vypDaneRadek(t, vypDaneJakoBonus(qint64(q.bonusDeti) - q.mesicniBonusy));
    // Joins tax and bonus in one figure. With tax 1000, advances 3000, yearly bonus 500 and
    // monthly bonuses 200 it is -2300, shown with "+ ": 2000 of tax and 300 of bonus to pay out.
    const qint64 celkem =
        bonusovaHranice ? q.danPoSlevaDeti + q.mesicniBonusy - q.zalohyBezSlevDeti - q.bonusDeti
                        : rozdilDane;
    vypDaneRadek(t, deti ? vypDaneJakoDan(celkem) : prazdny); // 42
    castka(q.zkousky);
    const qint64 vratitDan = rozdilDane < 0 ? rozdilDane : 0;
    const qint64 bonusRozdil = bonusovaHranice ? qint64(q.mesicniBonusy) - q.bonusDeti : 0;
    qint64 radek44 = 0;
    if (vysledek < 0 && vratitDan < 0 && bonusRozdil <= 0)
        radek44 = -vratitDan;
    else if (vysledek < 0 && bonusRozdil > 0)
        radek44 = -qint64(vysledek);
    const qint64 radek45 = vysledek < 0 && bonusRozdil < 0 ? -bonusRozdil : 0;
    kdyz(deti, radek44); // 44
    kdyz(deti, radek45);

    // Written only on success, unlike m_rok, so after a failed fill the two may name different
    // years.
    m_rokText = QString::number(rok);
    return true;
}
