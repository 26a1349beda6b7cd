// The values of the fixed pay slip: the month's figures of the engine's open employee sorted by
// their wage-component codes, then written into the rows by the layout of the period's year.

#include "common/CAoDovZustatek.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganizace.h"
#include "common/CAoParamDDX.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/FormatPocty.h"
#include "common/Language.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "common/VypocetCisla.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/MesicniSouhrn.h"
#include "reports/CAoRadkyVLFix.h"
#include "reports/MesicniData.h"
#include "reports/OpravaPoVyplate.h"

#include <QDate>
#include <algorithm>
#include <initializer_list>

namespace {

// Integer division leaves the thousands digit: 2606 gives 2 and 1805 gives 1. The sorting methods
// use it as a coarse fallback, after the exact codes and ranges have had their turn.
int fixSkupina(quint16 kod)
{
    return kod / 1000;
}

// The remainder drops the thousands, then the division leaves the hundreds digit: 2606 becomes 606
// and then 6. The thousands are lost, so 1700 and 2700 both give 7, and a caller that must tell
// them apart has to test fixSkupina as well.
int fixStovky(quint16 kod)
{
    return (kod % 1000) / 100;
}

// Both ends belong to the range, so fixV(k, 1005, 1008) accepts 1005 and 1008 as well as the codes
// between them.
bool fixV(quint16 kod, quint16 od, quint16 do_)
{
    return kod >= od && kod <= do_;
}

bool fixJednaZ(int hodnota, std::initializer_list<int> hodnoty)
{
    return std::find(hodnoty.begin(), hodnoty.end(), hodnota) != hodnoty.end();
}

// These eight codes lie among others with the same thousands and hundreds digits. They therefore
// have to be tested before the fallbacks on fixStovky: 2030 would otherwise count as a plain code
// of hundreds 0, and 2230 as one of hundreds 2.
bool fixNahradaNemoc(quint16 kod)
{
    return fixV(kod, 2030, 2033) || fixV(kod, 2230, 2233);
}

// Holiday is recognised by the calculation method the catalogue gives the code, not by the code
// itself. A holiday component with a new code is sorted correctly as long as it uses one of these
// two methods.
bool fixMetodaDovolene(quint8 metoda)
{
    return metoda == Vypocet::INT_DOV_MINZKPUL || metoda == Vypocet::INT_KRATD_MINZKPUL;
}

// Napln uses this set both for the month's own tax and for the tax corrections.
// CAoRadkyVL::NaplnSouhrn tests the same three methods for the tax of earlier months, so a change
// here has to be made there too if both slips are to agree.
bool fixMetodaDane(quint8 metoda)
{
    return metoda == Vypocet::DANE_ZALOHA || metoda == Vypocet::DANE_ZADANADAN ||
           metoda == Vypocet::DANE_ZVLASTNIDAN;
}

// Absence codes whose time counts as time off sick: the employer's compensation and the
// sickness, care and maternity absences.
bool fixNemocenskaNepritomnost(quint16 kod)
{
    // The range is wider than the codes ZaradNahradu names one by one. The time of code 2310, for
    // example, counts as sick time although its amount goes to doplatekNemoc.
    return fixNahradaNemoc(kod) || fixV(kod, 2300, 2499);
}

// LoadStringJazyk hands the text back through its first argument. This wrapper returns it as a
// value, so that it can stand inside a larger string expression.
QString fixTextRes(int id)
{
    QString text;
    LoadStringJazyk(text, id, 1);
    return text;
}

// Days of the month from Monday to Friday.
int fixPracovniDny(const CAoObdobi& obdobi)
{
    // An invalid QDate reports month 0 and stays invalid after addDays, so without the check below
    // the loop's condition would hold for good. A month outside 1 to 12 therefore gives 0 days.
    const QDate prvni(obdobi.rok, obdobi.mesic, 1);
    if (!prvni.isValid())
        return 0;
    int dny = 0;
    // QDate numbers the days from 1 for Monday to 7 for Sunday. Public holidays are not taken off:
    // a 31-day month that begins on a Monday gives 4 × 5 + 3 = 23 days.
    for (QDate d = prvni; d.month() == prvni.month(); d = d.addDays(1))
        dny += d.dayOfWeek() <= 5 ? 1 : 0;
    return dny;
}

QString fixKc(qint64 koruny)
{
    return FormatCastka(koruny);
}

// The amount is narrowed to 32 bits before formatting, so it must not exceed 2 147 483 647
// hundredths, which is 21 474 836.47.
QString fixH2(qint64 halere)
{
    return FormatCastkaHal2(qint32(halere));
}

// QString::number writes a decimal point whatever the locale and adds no group separators, so the
// one point is all there is to replace: 7.5 with two places gives "7,50".
QString fixR(double hodnota, int mista)
{
    return QString::number(hodnota, 'f', mista).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Napln drops items with these methods before sorting them. In the absence list the test comes
// after the branch for codes from 2600 up, so those codes are sorted whatever their method.
bool CAoRadkyVLFix::IsVynechanaMetoda(quint8 metoda)
{
    return metoda == Vypocet::NEZADAN || metoda == Vypocet::PRUMER_VYDEL;
}

// The result says whether the amount was taken. Napln calls ZaradMzdu only when it is false, so an
// item is not counted twice. Only the hundreds digit is tested, so 1700 and 2700 both count as
// bonuses.
bool CAoRadkyVLFix::ZaradOdmenu(const CBoMzdaS& p, CAoHodnotyVLFix& h)
{
    if (fixStovky(p.kod) != 7)
        return false;
    h.odmeny += p.hodnota;
    return true;
}

// The first matching branch wins, so the order matters: exact codes and ranges first, then the
// calculation method, and last the group and hundreds. Code 1600 with an ordinary method falls
// through to ostatniMzdy. An item that matches nothing, such as 2100 with an ordinary method, adds
// to no total.
void CAoRadkyVLFix::ZaradMzdu(const CBoMzdaS& p, quint8 metoda, CAoHodnotyVLFix& h)
{
    const quint16 k = p.kod;
    const qint64 c = p.hodnota;
    if (k == 1001)
        h.osobniPriplatek += c;
    else if (k == 1002)
        h.tarif += c;
    else if (fixV(k, 1005, 1008) || fixV(k, 1504, 1507))
        h.prescas += c;
    else if (k == 1009)
        h.priplatekVedeni += c;
    else if (k == 1010)
        h.zastupne += c;
    else if (k == 1013)
        h.zvlastniPriplatek += c;
    else if (k == 1017)
        h.dalsiPlat += c;
    else if (k == 1500)
        h.priplatekSvatek += c;
    else if (k == 1501)
        h.soNe += c;
    else if (fixV(k, 1508, 1511))
        h.pohotovost += c;
    else if (fixV(k, 1800, 1803) || fixV(k, 1807, 1814))
        h.dohody += c;
    else if (k == 1805)
        h.odstupne += c;
    else if (k == 2000)
        return;
    else if (fixNahradaNemoc(k) || k == 2606)
        h.ostatniNahrady += c;
    else if (fixV(k, 2600, 2604) || fixV(k, 2910, 2912) || k == 2914)
        h.dovolenaProplacena += c;
    else if (fixV(k, 2607, 2614) || fixV(k, 2620, 2623))
        h.opravyNahradyNemoc += c;
    else if (k == 2800 || k == 2801) {
        // The amount goes into two totals on purpose. Row 22 of NaplnHodnoty2008 prints
        // opravyDavek from 2009 on and doplatekNemoc before, and the older layouts print only
        // doplatekNemoc, so one slip does not show it twice.
        h.doplatekNemoc += c;
        h.opravyDavek += c;
    } else if (fixMetodaDovolene(metoda))
        h.dovolena += c;
    else if (metoda == Vypocet::POHOTMI_PROC_PRUMV)
        h.pohotovost += c;
    else if (fixSkupina(k) == 1)
        h.ostatniMzdy += c;
    else if (fixSkupina(k) == 2 && (fixStovky(k) == 6 || fixStovky(k) == 9))
        h.ostatniNahrady += c;
    else if (fixSkupina(k) == 2 && fixStovky(k) == 8) {
        // Again two totals for two periods: slips up to 2008 read doplatekNemoc, those from 2009
        // on read nemocenskeDavky. The other codes of hundreds 8 come here, as 2800 and 2801 were
        // taken above with opravyDavek as their second total.
        h.doplatekNemoc += c;
        h.nemocenskeDavky += c;
    }
}

// Sorts an absence item of the month itself. Napln calls it only for codes below 2600 with odkud
// 0, after IsVynechanaMetoda has let the item through; corrections of earlier months are sorted in
// Napln directly.
void CAoRadkyVLFix::ZaradNahradu(const CBoMzdaS& p, quint8 metoda, CAoHodnotyVLFix& h)
{
    const quint16 k = p.kod;
    const qint64 c = p.hodnota;
    // Holiday pay is shown as holiday pay alone: sorted on by its code as well, the same
    // amount would show a second time among the other compensations.
    if (fixMetodaDovolene(metoda)) {
        h.dovolena += c;
        return;
    }
    // Code 2000 adds to no total. Without this return it would reach the fallback for hundreds 0
    // below and be shown among the other compensations.
    if (k == 2000)
        return;
    if (fixNahradaNemoc(k)) {
        // The general test for hundreds 0 and 2 below would also match these codes, so they are
        // taken out first. NaplnHodnoty2008 prints this total from 2009 on.
        h.nahradaNemoc += c;
    } else if (fixV(k, 2300, 2305) || fixV(k, 2400, 2405)) {
        // Slips up to 2008 show sickness, care and maternity in separate cells, while those from
        // 2009 on show one figure for them. That is why this branch and the next two add to their
        // own total and to nemocenskeDavky as well.
        h.nemoc += c;
        h.nemocenskeDavky += c;
    } else if (k == 2306 || k == 2406) {
        h.osetrovani += c;
        h.nemocenskeDavky += c;
    } else if (k == 2350 || k == 2450 || k == 2800 || k == 2801) {
        h.materska += c;
        h.nemocenskeDavky += c;
    } else if (fixSkupina(k) == 2 && fixJednaZ(fixStovky(k), {0, 1, 2, 6, 7, 9})) {
        // What is left of these hundreds once the special codes are gone: 2100 has hundreds 1 and
        // lands here, while 2030 and 2000 were handled above.
        h.ostatniNahrady += c;
    } else if (fixSkupina(k) == 2 && fixJednaZ(fixStovky(k), {3, 4, 5, 8})) {
        // The codes of these hundreds not named above, such as 2310 or 2500. The amount is kept in
        // two totals, of which a layout prints one according to the year.
        h.doplatekNemoc += c;
        h.opravyDavek += c;
    }
}

// Sorts by the code alone and does not look at odkud, so corrections of earlier months add to the
// same totals as the month's own items. The last branch takes every code not named before it, so
// no amount is lost.
void CAoRadkyVLFix::ZaradSrazku(const CBoSrazkaS& p, CAoHodnotyVLFix& h)
{
    const quint16 k = p.kod;
    const qint64 c = p.hodnota;
    if (fixV(k, 4000, 4004))
        h.zalohy += c;
    else if (fixV(k, 5000, 5003))
        h.zakonneSrazky += c;
    else if (k == 5005)
        h.pujcky += c;
    else if (k == 5006 || k == 5007)
        h.pujckyFksp += c;
    else if (k == 5009)
        h.jineSporeni += c;
    else if (k == 5011 || k == 5012)
        h.stravne += c;
    else if (fixV(k, 5013, 5015))
        h.odbory += c;
    else if (k == 5097 || k == 5098)
        h.kVyplate += c;
    else if (k == 5099) {
        // Several 5099 items add up in the amount, but the payout text is that of the last one.
        // The text number follows the payout kind: kind 3 loads 6981 + 3 = 6984.
        h.kVyplate += c;
        h.textZpusobuVyplaty = fixTextRes(6981 + p.zpusob);
    } else
        h.ostatniSrazky += c;
}

// Builds an empty first part, then the left, middle and right value, each ended by a line break.
// The whole text of the row is replaced, which is what lets a year's layout overwrite rows another
// one has filled. A row number that FindRadek does not know is passed over.
void CAoRadkyVLFix::nastavHodnoty(int radek, const QString& levy, const QString& stredni,
                                  const QString& pravy)
{
    if (CAoRadekVLFix* r = FindRadek(radek))
        r->textHodnot = QLatin1Char('\n') + levy + QLatin1Char('\n') + stredni + QLatin1Char('\n') +
                        pravy + QLatin1Char('\n');
}

// Works in two stages: all figures are first summed into one CAoHodnotyVLFix, then the layout of
// the period's year writes them into rows. The layouts only fill rows that already exist; the two
// header rows and the correction rows are added here.
void CAoRadkyVLFix::Napln(CBoMzdyStroj& stroj, CBoPracMes* vyberMesice)
{
    CBoPracMes* mesic = stroj.GetPracMes(false, vyberMesice);
    const CBoMesicKontext* kontext = stroj.FindKontext();
    if (mesic == nullptr || kontext == nullptr)
        return;
    const CAoObdobi obdobi = kontext->GetObdobiVUziti();
    const CBoSlozkyStav& katalog = kontext->GetSlozkyStav();
    CDaoZulpasDataFirma* data = kontext->GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext->GetFirmaId();
    // Has to be set before a layout runs, as FixFormaty formats the hours by a reference to this
    // member.
    m_ddx = kontext->GetKonfig().GetParamDDX();
    CAoHodnotyVLFix h;

    // The month summary: gross, net wage and what the month pays out.
    qint64 nahrady = 0;
    // The return value becomes the net income, while the gross wage, the compensations and the net
    // wage come back through the pointers. The compensations are needed only for the addition
    // below.
    h.cistyPrijem = GetMesicniSouhrn(stroj, &h.hruba, &nahrady, nullptr, &h.cista, nullptr, true,
                                     false, vyberMesice);
    // The wage compensations are taxed with the wage: the net wage counts them (as the
    // printed slip does).
    h.cista += nahrady;

    // Insurance, the tax and its reliefs from the employee month's tax and insurance items.
    for (const CBoMzdaS& p : mesic->m_dane) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        const qint64 c = p.hodnota;
        // This test and the two after it stand before the branch on odkud, so the premiums 3016
        // and 3025 and the item 3013 count both for the month itself and for corrections of
        // earlier months.
        if (p.kod == 3016)
            h.socPojisteni += c;
        if (p.kod == 3025)
            h.zdrPojisteni += c;
        if (p.kod == 3013)
            h.opravyDane += c;
        // An item carried from an earlier month may only enter the tax corrections. The continue
        // keeps it out of the month's tax, reliefs and bases below.
        if (p.odkud != 0) {
            if (metoda == Vypocet::DANE_DOPLAT_DANPOJ || fixMetodaDane(metoda) || p.kod == 3070 ||
                p.kod == 3075 || p.kod == 3076)
                h.opravyDane += c;
            continue;
        }
        if (fixV(p.kod, 3035, 3039))
            h.nezdanitelnaCast += c;
        if (fixMetodaDane(metoda))
            h.danMesicni += c;
        if (p.kod == 3070)
            h.slevaPoplatnik += c;
        // danMesicni, danPoSlevePoplatnik and danPoSleveDeti are successive sums over the same
        // items. The reliefs are added, so they lower the tax when their amounts are negative: 3
        // 000, then −2 070 and −500, give 3 000, 930 and 430.
        if (fixMetodaDane(metoda) || p.kod == 3070)
            h.danPoSlevePoplatnik += c;
        if (p.kod == 3065)
            h.danZvyhodneni += c;
        if (p.kod == 3075)
            h.slevaDeti += c;
        if (fixMetodaDane(metoda) || p.kod == 3070 || p.kod == 3075)
            h.danPoSleveDeti += c;
        // The bonus is kept apart and does not enter danPoSleveDeti; the layouts that print it
        // give it a cell of its own.
        if (p.kod == 3076)
            h.danovyBonus += c;
        // The super-gross wage and the employee's and employer's premiums, in hundredths.
        if (p.kod == 3004)
            h.superHrubaHal += qint64(p.pocjed) + p.pocdal;
        // One operand is widened to 64 bits first, so the addition of two 32-bit fields cannot
        // overflow. The premiums read sazba and pocdal, whereas the super-gross wage above reads
        // pocjed and pocdal.
        if (p.kod == 3005)
            h.socZamTelHal += qint64(p.sazba) + p.pocdal;
        if (p.kod == 3007)
            h.zdrZamTelHal += qint64(p.sazba) + p.pocdal;
    }

    // The header records: the user responsible for the department with its name, the cost
    // centre, the month; then the employee.
    QString uzivatel;
    QString utvar;
    QString stredisko;
    // Without a data source the names stay empty and the header rows are still added.
    if (data) {
        CDaoUtvarHodnoty u;
        // Number 0 means no department and is not looked up. The user's name is read only after
        // the department has been loaded, since its number comes from that record.
        if (const qint32 id = mesic->GetUtvar(); id != 0 && data->LoadUtvar(firma, id, &u) != 0) {
            utvar = u.utvnazev;
            if (u.uzivatel_id != 0)
                uzivatel = data->GetUzivatelJmeno(firma, u.uzivatel_id);
        }
        quint32 zdroj = 0;
        qint32 stred = 0;
        qint32 cinnost = 0;
        quint32 zakazka = 0;
        // The call fills four values, but the header uses only the cost centre; the other three
        // variables merely receive their results.
        mesic->GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
        CDaoStredCinnZakHodnoty s;
        // The name is cut or padded to 30 characters, so a name of 12 gets 18 spaces. A centre
        // that is not found leaves an empty text, not 30 spaces.
        if (stred != 0 && data->LoadStredCinnZak(firma, stred, &s) != 0)
            stredisko = s.nazev.left(30).leftJustified(30, QLatin1Char(' '));
    }
    // The slip built in the view (mode 1) names the organisation the standard month's
    // assignment names, as the free-form slip does.
    if (m_rezim == 1 && data) {
        qint32 organizace = 0;
        QString cislo;
        bool cizinec = false;
        // Called without arguments, this gives the standard month, which need not be the month
        // being printed. It can be null and is tested before use.
        const CBoPracMes* standardni = stroj.GetPracMes();
        if (standardni && standardni->GetZarazeniInfo(organizace, cislo, cizinec))
            data->GetOrganizaceNazevAdresa(organizace, m_textOrganizace);
    }
    const QString nazevMesice =
        QStringLiteral("%1 %2").arg(obdobi.FormatNazevMesice(0)).arg(obdobi.rok, 4);
    // The first part holds two names without a separator between them. Padding the user's name to
    // 20 characters makes the department start at the 21st, so the widths must not change on their
    // own.
    PridejRadekText(0, 1, {0, 0, 0},
                    uzivatel.left(20).leftJustified(20, QLatin1Char(' ')) +
                        utvar.left(20).leftJustified(20, QLatin1Char(' ')) + QLatin1Char('\n') +
                        stredisko + QLatin1Char('\n') + nazevMesice + QLatin1Char('\n'),
                    0);
    // In mode 1 the organisation was looked up just above and has to be in place by now. In other
    // modes m_textOrganizace is printed as it stands.
    PridejRadekText(0, 2, {0, 0, 0},
                    FormatJmenoPracovnika(stroj.m_pracovnik) + QLatin1Char('\n') +
                        stroj.m_pracovnik.osobni_cislo + QLatin1Char('\n') + m_textOrganizace,
                    0);

    // The health insurer: its short name and code.
    qint32 pojistovna = 0;
    QString cislo;
    bool druh = false;
    CAoOrganizace org;
    // The tests run from left to right, so data is checked before it is used and insurer number 0
    // is not looked up. If one of them fails, the text of the insurer stays as it was.
    if (mesic->GetZarazeniInfo(pojistovna, cislo, druh) && pojistovna != 0 && data &&
        data->LoadOrganizace(firma, pojistovna, &org) != 0)
        h.textPojistovny = org.zkratka + QStringLiteral(" - ") + org.ico_kod;

    for (CAoPracPomerS& pomer : stroj.m_pomery) {
        CBoPomerMes* pm = mesic->FindPomer(pomer.cislo_pp);
        // A relation without a month record, or one that does not belong on the slip, adds nothing
        // at all: no hours, no holiday and no wage items.
        if (pm == nullptr || !IsPomerNaVyplatnici(pomer, pm, obdobi))
            continue;
        // Starts at 0 for every relation, so that a relation without an average does not add the
        // previous one's again.
        qint32 prumer = 0;
        pm->FindMzdaPlat(true, &prumer, obdobi, false);
        h.prumerHal += prumer;
        // The working time: the days of the week of the last relation, the weekly hours summed.
        const qint32 tydne = pm->GetUvazekTydne();
        const qint32 denne = pm->GetUvazekDenne();
        // Minutes become hours here: 2 400 minutes a week are 40 hours. The divisor 60.0 keeps the
        // fraction, so 2 250 minutes give 37.5.
        h.uvazekHodiny += tydne / 60.0;
        // Weekly time divided by daily time gives the days: 2 400 / 480 = 5. A missing daily time
        // gives 0, which NaplnHodnoty2006 checks before it divides.
        h.uvazekDny = denne > 0 ? tydne / denne : 0;

        // Holiday: the largest figure of the relations, not their sum. The days taken are
        // those covered by every entitlement, the recognised leave of the year before too;
        // counting its paid-out days twice in their place would show days taken from it as
        // none.
        const qint16 narok = qint16(pomer.GetDovNarokLetosObd(obdobi) +
                                    pomer.GetDovLonskaObd(obdobi) + pomer.GetDovRokPole44(obdobi));
        // The balance is worked out afresh for every relation as of this period; the lines below
        // only read its fields.
        CAoDovZustatek z;
        z.SpoctiPomer(pomer, obdobi);
        // The figures are half days, as the layouts print them with FormatPulDny: 10 taken this
        // year, 4 from last year and 2 paid out make 16, which is 8 days. The cast back from int
        // is needed because std::max wants both arguments of one type.
        const qint16 cerpano = qint16(z.cerpLetos + z.cerpLoni + z.cerpUznana + z.proplLetos +
                                      z.proplLoni + z.proplUznana + z.kracLetos);
        // The maximum is taken for each figure separately, so with several relations the
        // entitlement, the days taken and the days left may come from different ones.
        h.dovNarok = std::max(h.dovNarok, narok);
        h.dovCerpano = std::max(h.dovCerpano, cerpano);
        h.dovZbyva = std::max(h.dovZbyva, qint16(z.zbLetos + z.zbLoni + z.zbUznana));
        h.dodatNarok = std::max(h.dodatNarok, pomer.GetDovNarokDodatObd(obdobi));
        h.dodatCerpano = std::max(h.dodatCerpano, z.cerpDodat);
        h.dodatZbyva = std::max(h.dodatZbyva, z.zbDodat);

        qint32 odpracovano = 0;
        qint32 neodpracovano = 0;
        pm->GetOdpracovano(&odpracovano, nullptr, &neodpracovano, nullptr, nullptr, nullptr);
        qint32 prescas = 0;
        qint32 prescasSazba = 0;
        qint32 prescasDalsi = 0;
        pm->GetPrescasy(&prescas, &prescasSazba, &prescasDalsi, nullptr);
        // Overtime counts as time worked: 9 600 minutes with 120 and 60 of overtime make 9 780, or
        // 163 hours. The first operand is widened, so the whole sum runs in 64 bits.
        h.odpracovanoMinut += qint64(odpracovano) + prescas + prescasDalsi;
        h.neodpracovanoMinut += neodpracovano;

        for (const CBoMzdaS& p : stroj.GetPomerMzdy(*pm)) {
            const quint8 metoda = katalog.GetVypocet(p.kod);
            if (IsVynechanaMetoda(metoda))
                continue;
            // Corrections of earlier months go into one total whatever their code. Only the
            // month's own items are sorted, with the bonuses tried first.
            if (p.odkud != 0)
                h.opravyMzdy += p.hodnota;
            else if (!ZaradOdmenu(p, h))
                ZaradMzdu(p, metoda, h);
        }

        // The relation month's absence list holds both the compensations and benefits
        // (2000 to 2599) and the other absence items (holiday paid out, corrections).
        for (const CBoNeprS& p : stroj.GetPomerNeprit(*pm)) {
            const quint8 metoda = katalog.GetVypocet(p.kod);
            // The valid start date tells a dated absence from the other items of the list. The low
            // 16 bits of pocjed hold its minutes, and the mask drops the upper half: a low half of
            // 0x01E0 adds 480 minutes, or 8 hours.
            if (p.odkud == 0 && p.zacatek.GetStatus() == COleDateTime::valid &&
                fixNemocenskaNepritomnost(p.kod))
                h.nemocMinut += p.pocjed & 0xFFFF;
            // Codes from 2600 up that belong to the month are sorted like wage items, so the two
            // lists share their totals. Their corrections are split by the hundreds below and do
            // not enter opravyMzdy.
            if (p.kod >= 2600) {
                if (p.odkud == 0) {
                    if (!ZaradOdmenu(p, h))
                        ZaradMzdu(p, metoda, h);
                } else if (fixSkupina(p.kod) == 1) {
                    h.ostatniMzdy += p.hodnota;
                } else if (fixSkupina(p.kod) == 2 && fixJednaZ(fixStovky(p.kod), {6, 7, 9})) {
                    // Corrections do not pass through ZaradOdmenu, which is why hundreds 7 appears
                    // here: 2700 of the month itself is a bonus, while a correction of it counts
                    // among the other compensations.
                    h.ostatniNahrady += p.hodnota;
                } else if (fixSkupina(p.kod) == 2 && fixStovky(p.kod) == 8) {
                    h.doplatekNemoc += p.hodnota;
                }
                continue;
            }
            if (IsVynechanaMetoda(metoda))
                continue;
            if (p.odkud == 0) {
                ZaradNahradu(p, metoda, h);
            } else if (fixNahradaNemoc(p.kod)) {
                // Has to come before the next branch, which would also match 2030 or 2230 by their
                // hundreds and move the correction to the wages.
                h.opravyNahradyNemoc += p.hodnota;
            } else if (fixSkupina(p.kod) == 2 && fixJednaZ(fixStovky(p.kod), {0, 1, 2, 6, 7, 9})) {
                // A correction is shown with the wage corrections although the same code of the
                // month itself is a compensation: 2100 with odkud 0 goes to ostatniNahrady, with
                // another odkud to opravyMzdy.
                h.opravyMzdy += p.hodnota;
            } else if (fixSkupina(p.kod) == 2 && fixJednaZ(fixStovky(p.kod), {3, 4, 5, 8})) {
                h.doplatekNemoc += p.hodnota;
                h.opravyDavek += p.hodnota;
            }
        }
    }

    // Advances and deductions belong to the employee's month, not to a relation. These loops
    // therefore stand outside the loop over the relations, where every amount would be added once
    // per relation.
    for (const CBoSrazkaS& p : mesic->m_zalohy)
        ZaradSrazku(p, h);
    for (const CBoSrazkaS& p : mesic->m_srazky)
        ZaradSrazku(p, h);

    // Rows 1 and 2 of every year: the personal number, the department and the month; the
    // name and the insurer.
    const QString utvarText = data ? mesic->GetNazevUtvaruText(*data, 0) : QString();
    nastavHodnoty(1, stroj.m_pracovnik.osobni_cislo, utvarText, nazevMesice);
    nastavHodnoty(2, FormatJmenoPracovnika(stroj.m_pracovnik), QString(), h.textPojistovny);

    // The years are tested from the newest down. 2008 and all later years share one method, which
    // itself switches some cells for 2009; 2006 and 2007 share another, and 2004 also serves
    // everything older.
    if (obdobi.rok >= 2008)
        NaplnHodnoty2008(h, obdobi);
    else if (obdobi.rok >= 2006)
        NaplnHodnoty2006(h, obdobi);
    else if (obdobi.rok == 2005)
        NaplnHodnoty2005(h, obdobi);
    else
        NaplnHodnoty2004(h, obdobi);

    // A closed month corrected after its payment: two rows below the frame, each a text in
    // the net wage's column (wide enough for it whole) and its amount in the payout's.
    if (const auto oprava = ZjistitOpravuPoVyplate(stroj, *mesic)) {
        // The text becomes the third part and the amount the fourth, the same places that
        // nastavHodnoty gives to the middle and right values.
        const auto pridat = [this](quint8 radek, int id, qint64 castka) {
            PridejRadekText(radek, kDruhRadku, {0, kBunkaText, kBunkaHodnota},
                            QStringLiteral("\n\n") + fixTextRes(id) + QStringLiteral("\n") +
                                fixKc(castka) + QLatin1Char('\n'),
                            0x40);
        };
        pridat(kRadekOpravy, kTextCistaVyplacena, oprava->cistaVyplacena);
        pridat(quint8(kRadekOpravy + 1), kTextOpravaPoVyplate, oprava->oprava);
    }
}

namespace {

// Short names for the number formats of the rows. It keeps only a reference to the format
// settings, so it must not outlive them; the layouts create it as a local over m_ddx. M0 and M1
// differ only in the flag they pass on, and both narrow the minutes to 32 bits.
struct FixFormaty
{
    const CAoParamDDX& ddx;

    QString D(qint32 dny) const { return FormatDny(dny); }
    QString PD(qint32 pulDny) const { return FormatPulDny(pulDny); }
    QString M0(qint64 minuty) const { return FormatMinutyHodiny(qint32(minuty), ddx, false, 0); }
    QString M1(qint64 minuty) const { return FormatMinutyHodiny(qint32(minuty), ddx, true, 0); }
};

} // namespace

// Writes rows 4 to 26, with the left, middle and right value of a row in one call. An empty string
// leaves a cell blank on purpose, while an amount of 0 still goes through the formatter.
void CAoRadkyVLFix::NaplnHodnoty2008(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi)
{
    const FixFormaty f{m_ddx};
    // From 2009 on the middle cells of rows 19 to 22 carry other totals: the employer's
    // compensation and its corrections, the benefits in one sum and their corrections, in place of
    // sickness, care, maternity and the top-up.
    const bool rok2009 = obdobi.rok >= 2009;
    const QString tab(QLatin1Char('\t'));
    nastavHodnoty(4, f.D(fixPracovniDny(obdobi)), fixKc(h.hruba), fixKc(h.stravne));
    nastavHodnoty(5, f.M0(h.odpracovanoMinut), FormatCastkaRok(h.socZamTelHal), fixKc(h.odbory));
    nastavHodnoty(6, f.M1(h.neodpracovanoMinut), FormatCastkaRok(h.zdrZamTelHal), fixKc(h.zalohy));
    nastavHodnoty(7, f.M1(h.nemocMinut), FormatCastkaRok(h.superHrubaHal), QString());
    // The left value is the absence that is not sick time: 2 400 minutes not worked less 960 sick
    // leave 1 440, or 24 hours. Row 7 shows the sick part, so the two add up to row 6.
    nastavHodnoty(8, f.M1(h.neodpracovanoMinut - h.nemocMinut), fixKc(h.danMesicni),
                  fixH2(h.prumerHal));
    nastavHodnoty(9, QString(), fixKc(h.slevaPoplatnik), f.PD(h.dovNarok));
    nastavHodnoty(10, fixKc(h.tarif), fixKc(h.danPoSlevePoplatnik), f.PD(h.dovCerpano));
    nastavHodnoty(11, fixKc(h.osobniPriplatek), fixKc(h.danZvyhodneni), f.PD(h.dovZbyva));
    nastavHodnoty(12, fixKc(h.priplatekVedeni), fixKc(h.slevaDeti), f.PD(h.dodatNarok));
    nastavHodnoty(13, fixKc(h.zvlastniPriplatek), fixKc(h.danPoSleveDeti), f.PD(h.dodatCerpano));
    nastavHodnoty(14, fixKc(h.zastupne), fixKc(h.danovyBonus), f.PD(h.dodatZbyva));
    nastavHodnoty(15, QString(), fixKc(h.opravyDane), QString());
    nastavHodnoty(16, fixKc(h.odmeny), fixKc(h.socPojisteni), fixKc(h.valutaPlat));
    nastavHodnoty(17, fixKc(h.prescas), fixKc(h.zdrPojisteni), fixKc(h.valutaZvyseni));
    nastavHodnoty(18, fixKc(h.soNe), fixKc(h.cista), fixKc(h.valutaOpravy));
    nastavHodnoty(19, fixKc(h.priplatekSvatek), fixKc(rok2009 ? h.nahradaNemoc : h.nemoc),
                  fixKc(h.valutaCelkem));
    nastavHodnoty(20, fixKc(h.pohotovost), fixKc(rok2009 ? h.opravyNahradyNemoc : h.osetrovani),
                  fixR(h.valutaRelace, 6));
    nastavHodnoty(21, fixKc(h.dovolena), fixKc(rok2009 ? h.nemocenskeDavky : h.materska),
                  tab + h.textValuty);
    nastavHodnoty(22, fixKc(h.dovolenaProplacena), fixKc(rok2009 ? h.opravyDavek : h.doplatekNemoc),
                  fixKc(h.valutaNaUcet));
    nastavHodnoty(23, fixKc(h.odstupne), fixKc(h.cistyPrijem), QString());
    nastavHodnoty(24, fixKc(h.dohody), fixKc(h.zakonneSrazky),
                  h.textZpusobuVyplaty + tab + fixKc(h.kVyplate));
    nastavHodnoty(25, fixKc(h.ostatniNahrady), fixKc(h.jineSporeni), QString());
    // The wage corrections and the other wages share the left cell of this row, here and in the
    // other layouts.
    nastavHodnoty(26, fixKc(h.opravyMzdy + h.ostatniMzdy), fixKc(h.ostatniSrazky),
                  fixKc(h.valutaVyplata));
}

// This layout is also the starting point for 2005 and for 2004 and older, which call it first and
// then overwrite rows. A change to a row they do not overwrite changes their slips too.
void CAoRadkyVLFix::NaplnHodnoty2006(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi)
{
    const FixFormaty f{m_ddx};
    const QString tab(QLatin1Char('\t'));
    // Hours a week divided by days a week give hours a day: 40 / 5 = 8, printed as "8,00". When no
    // daily time is known the value is 1.0, which also avoids a division by zero.
    const double uvazek = h.uvazekDny != 0 ? h.uvazekHodiny / h.uvazekDny : 1.0;
    nastavHodnoty(4, f.D(fixPracovniDny(obdobi)), fixKc(h.hruba), fixR(uvazek, 2));
    nastavHodnoty(5, f.M0(h.odpracovanoMinut), fixKc(h.socPojisteni), fixH2(h.prumerHal));
    nastavHodnoty(6, f.M1(h.neodpracovanoMinut), fixKc(h.zdrPojisteni), QString());
    nastavHodnoty(7, f.M1(h.nemocMinut), fixKc(h.danMesicni), f.PD(h.dovNarok));
    nastavHodnoty(8, f.M1(h.neodpracovanoMinut - h.nemocMinut), fixKc(h.slevaPoplatnik),
                  f.PD(h.dovCerpano));
    nastavHodnoty(9, QString(), fixKc(h.danPoSlevePoplatnik), f.PD(h.dovZbyva));
    nastavHodnoty(10, fixKc(h.tarif), fixKc(h.danZvyhodneni), QString());
    nastavHodnoty(11, fixKc(h.osobniPriplatek), fixKc(h.slevaDeti), f.PD(h.dodatNarok));
    nastavHodnoty(12, fixKc(h.priplatekVedeni), fixKc(h.danPoSleveDeti), f.PD(h.dodatCerpano));
    nastavHodnoty(13, fixKc(h.zvlastniPriplatek), fixKc(h.danovyBonus), f.PD(h.dodatZbyva));
    nastavHodnoty(14, fixKc(h.zastupne), fixKc(h.opravyDane), QString());
    nastavHodnoty(15, QString(), fixKc(h.cista), QString());
    nastavHodnoty(16, fixKc(h.odmeny), fixKc(h.nemoc), fixKc(h.valutaPlat));
    nastavHodnoty(17, fixKc(h.prescas), fixKc(h.osetrovani), fixKc(h.valutaZvyseni));
    nastavHodnoty(18, fixKc(h.soNe), fixKc(h.materska), fixKc(h.valutaOpravy));
    nastavHodnoty(19, fixKc(h.priplatekSvatek), fixKc(h.doplatekNemoc), fixKc(h.valutaCelkem));
    nastavHodnoty(20, fixKc(h.pohotovost), fixKc(h.cistyPrijem), fixR(h.valutaRelace, 6));
    nastavHodnoty(21, fixKc(h.dovolena), fixKc(h.zakonneSrazky), tab + h.textValuty);
    nastavHodnoty(22, fixKc(h.dovolenaProplacena), fixKc(h.jineSporeni), fixKc(h.valutaNaUcet));
    nastavHodnoty(23, fixKc(h.odstupne), fixKc(h.ostatniSrazky), QString());
    nastavHodnoty(24, fixKc(h.dohody), fixKc(h.stravne),
                  h.textZpusobuVyplaty + tab + fixKc(h.kVyplate));
    nastavHodnoty(25, fixKc(h.ostatniNahrady), fixKc(h.odbory), QString());
    nastavHodnoty(26, fixKc(h.opravyMzdy + h.ostatniMzdy), fixKc(h.zalohy), fixKc(h.valutaVyplata));
}

// Only the middle cells of rows 7 to 10 differ from 2006. The left and right values are written
// again all the same, since nastavHodnoty replaces the text of the whole row.
void CAoRadkyVLFix::NaplnHodnoty2005(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi)
{
    NaplnHodnoty2006(h, obdobi);
    const FixFormaty f{m_ddx};
    nastavHodnoty(7, f.M1(h.nemocMinut), QString(), f.PD(h.dovNarok));
    nastavHodnoty(8, f.M1(h.neodpracovanoMinut - h.nemocMinut), fixKc(h.nezdanitelnaCast),
                  f.PD(h.dovCerpano));
    nastavHodnoty(9, QString(), fixKc(h.danMesicni), f.PD(h.dovZbyva));
    nastavHodnoty(10, fixKc(h.tarif), fixKc(h.danZvyhodneni), QString());
}

// Of the rows filled by NaplnHodnoty2006 only 4 and 5 remain; 6 to 26 are all written again. The
// net wage stands in row 11 instead of row 15, and the middle cells below it move up with it.
void CAoRadkyVLFix::NaplnHodnoty2004(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi)
{
    NaplnHodnoty2006(h, obdobi);
    const FixFormaty f{m_ddx};
    const QString tab(QLatin1Char('\t'));
    nastavHodnoty(6, f.M1(h.neodpracovanoMinut), fixKc(h.zdrPojisteni), QString());
    nastavHodnoty(7, f.M1(h.nemocMinut), QString(), f.PD(h.dovNarok));
    nastavHodnoty(8, f.M1(h.neodpracovanoMinut - h.nemocMinut), fixKc(h.nezdanitelnaCast),
                  f.PD(h.dovCerpano));
    nastavHodnoty(9, QString(), fixKc(h.danMesicni), f.PD(h.dovZbyva));
    nastavHodnoty(10, fixKc(h.tarif), fixKc(h.opravyDane), QString());
    nastavHodnoty(11, fixKc(h.osobniPriplatek), fixKc(h.cista), f.PD(h.dodatNarok));
    nastavHodnoty(12, fixKc(h.priplatekVedeni), fixKc(h.nemoc), f.PD(h.dodatCerpano));
    nastavHodnoty(13, fixKc(h.zvlastniPriplatek), fixKc(h.osetrovani), f.PD(h.dodatZbyva));
    nastavHodnoty(14, fixKc(h.zastupne), fixKc(h.materska), QString());
    // This is the only layout that prints dalsiPlat. In later years the amount is still summed but
    // has no cell.
    nastavHodnoty(15, fixKc(h.dalsiPlat), fixKc(h.doplatekNemoc), QString());
    nastavHodnoty(16, fixKc(h.odmeny), fixKc(h.cistyPrijem), QString());
    nastavHodnoty(17, fixKc(h.prescas), fixKc(h.zakonneSrazky), QString());
    // The two loan totals of this row and the next have cells only in this layout.
    nastavHodnoty(18, fixKc(h.soNe), fixKc(h.pujcky), fixKc(h.valutaPlat));
    nastavHodnoty(19, fixKc(h.priplatekSvatek), fixKc(h.pujckyFksp), fixKc(h.valutaZvyseni));
    nastavHodnoty(20, fixKc(h.pohotovost), fixKc(h.jineSporeni), fixKc(h.valutaOpravy));
    nastavHodnoty(21, fixKc(h.dovolena), fixKc(h.ostatniSrazky), fixKc(h.valutaCelkem));
    nastavHodnoty(22, fixKc(h.dovolenaProplacena), fixKc(h.stravne), fixR(h.valutaRelace, 6));
    nastavHodnoty(23, fixKc(h.odstupne), fixKc(h.odbory),
                  h.textValuty + tab + fixKc(h.valutaVyplata));
    nastavHodnoty(24, fixKc(h.dohody), fixKc(h.zalohy), fixKc(h.valutaNaUcet));
    nastavHodnoty(25, fixKc(h.ostatniNahrady), QString(), QString());
    // The payout text and its amount stand in the middle cell here, not in the right cell of row
    // 24 as in the later layouts. The tab separates the two within one cell.
    nastavHodnoty(26, fixKc(h.opravyMzdy + h.ostatniMzdy),
                  h.textZpusobuVyplaty + tab + fixKc(h.kVyplate), fixKc(h.valutaVyplata));
}
