/*
 * Turns each processed employee month into amounts grouped by department, booking, employee or
 * country, and writes the finished table at the end of the run. ProcessMonth first fixes the
 * month, the employee's booking and the employee's keys, then goes through the relations with the
 * relation keys set, and last through the employee's own items with those keys cleared. The
 * helpers read these keys as shared state, so an item must be booked while the keys of its
 * relation are in place. A payroll item passes through AddPolozka, which derives its group, class
 * and fund rows, and AddKod, which applies the unit selection and adds the summary rows of the
 * layout. FlushData then hands the totals held in m_rekap to the store within one transaction.
 */
#include "reports/CBoZdrojRekap.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/rules/VyrovnaniNahrad.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/MesicniData.h"
#include "reports/RekapKody.h"
#include "reports/stores/CAoPlatbaInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"

#include <algorithm>
#include <tuple>

namespace {

bool rekapJeden(qint32 kod, std::initializer_list<qint32> kody)
{
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

// Half away from zero of a hundredth count to whole units.
qint32 rekapSetiny(qint32 hodnota)
{
    // Integer division truncates towards zero, so the negative side is computed on the positive
    // value and negated: 149 gives 1, 150 gives 2 and -150 gives -2. Adding 50 to -150 directly
    // would give -1.
    return hodnota >= 0 ? (hodnota + 50) / 100 : -((-hodnota + 50) / 100);
}

// Not-worked time: codes below 2400 except the methods 67, 190, 196, 198; codes from 2400
// except 2407, 2502 and 2503.
bool rekapNeodpracovano(quint16 kod, quint8 vypocet)
{
    if (kod < 2400)
        return !rekapJeden(vypocet, {67, 190, 196, 198});
    // From 2400 on the code alone decides and the calculation method plays no part; below 2400 it
    // is the other way round.
    return !rekapJeden(kod, {2407, 2502, 2503});
}

// The summary rows a row brings with it, by layout; `vzdy` 1 forces, 0 takes the caller's.
struct RekapSouhrn
{
    qint32 kod;
    bool vzdy;
};
// The result lists direct successors only; AddKod and addKodPuvodni call themselves for each of
// them. Their recursion ends because the remainders returned here (800 and 802 to 807) match no
// case of the switch. A new summary row must keep that property or the recursion would not stop.
std::vector<RekapSouhrn> rekapSouhrny(qint32 kod, bool druhy)
{
    // The thousands choose the family of rows and the remainder the row within it, so one table
    // serves all three: 8290 splits into 8 and 290, 10290 into 10 and 290. Codes outside 8000 to
    // 10999 bring no summaries.
    const int rada = kod / 1000; // 8, 9 or 10
    const int zbytek = kod % 1000;
    if (rada < 8 || rada > 10)
        return {};
    const qint32 b = rada * 1000;
    const bool mesic = rada == 8;
    // The month rows force their summaries; the others pass on the caller's force.
    const bool f = mesic;
    switch (zbytek) {
    case 108:
        if (!druhy)
            return {{b + 803, f}};
        return {{b + 802, f}, {b + 807, f}};
    case 199:
        if (!druhy)
            return {};
        return {{b + 807, f}};
    // In the first layout 8290 brings 8804 and 8803, both forced. 9290 brings 9804 forced, but
    // 9803 only with the force of its caller, because the flag f is set for the family 8 alone.
    case 290:
        if (!druhy)
            return {{b + 804, true}, {b + 803, f}};
        return {{b + 802, f}, {b + 800, f}, {b + 807, f}};
    case 293:
        if (!druhy)
            return {{b + 804, true}, {b + 803, f}};
        return {{b + 802, f}, {b + 807, f}};
    case 291:
        if (!druhy)
            return {{b + 805, true}};
        return {{b + 805, true}, {b + 807, f}};
    // These remainders feed the row 806 of their family in both layouts, and force it in each of
    // them.
    case 233:
    case 244:
    case 255:
    case 288:
        return {{b + 806, true}};
    default:
        return {};
    }
}

} // namespace

// RegisterZdrojeRekapitulace uses this test to choose the data codes it registers, so a kind added
// here is also offered by the factory if its code lies within that loop's range.
bool CBoZdrojRekap::IsKodRekapitulace(quint16 kod)
{
    return (kod >= 3 && kod <= 6) || kod == 22 || kod == 23 || (kod >= 50 && kod <= 63);
}

CBoZdrojRekap::CBoZdrojRekap(CDBSestavy* sestavy, const CAoZdrojParam& param,
                             const CAoSestParam* definice, ShowMessage chyby)
    : CBoZdroj(sestavy, param), m_rekap(param, definice), m_chyby(std::move(chyby))
{
    m_definice = definice;
    // Each amount is selected by the group it is booked to, not the employee by his unit; the
    // recapitulations for the financial accounts (kinds 54 to 57) keep the run's unit filter.
    m_filtrJednotek = param.kod_data >= 54 && param.kod_data <= 57 ? 1 : 0;
    const QString prvni = definice ? definice->lst_param : QString();
    // The parameter text is a list of numbers separated by line breaks; a definition that is
    // absent leaves it empty and the defaults apply.
    m_rozpisPojisteni = GetSubStringLong(prvni, 9, u'\n', 0) == 1 ? 1 : 0;
    const qint32 sloupcu = GetSubStringLong(prvni, 3, u'\n', 0);
    // The count is kept in eight bits, so it is limited before the cast: 300 becomes 255, where a
    // bare cast would give 44. Zero or a negative number means six columns.
    m_sloupcu = quint8(sloupcu <= 0 ? 6 : std::min(sloupcu, 255));
    // The store exists exactly when there is a report data service; FlushData tests the same
    // pointer before it dereferences the optional.
    if (m_sestavy) {
        m_uloziste.emplace(*m_sestavy);
        m_uloziste->OpenRekapit(true, param.kod_data);
    }
    const std::vector<qint32>* vyber = param.vyberJednotek;
    // The selection may be made by another kind of group than the one the report is broken down
    // by. A list of more than one element carries that kind in the low 16 bits of its first
    // element; otherwise the report's own kind serves for both.
    m_druhVyberu = vyber && vyber->size() > 1 ? quint16((*vyber)[0] & 0xFFFF) : param.kod_data;
    const quint16 k = param.kod_data;
    // Among the recapitulation kinds this leaves the flag at 0 for 3, 22, 23 and 50, which are the
    // kinds that GetKlicPracovnika groups by the employee's department.
    m_rekap.m_bPrazdnaSkupina = (k >= 4 && k <= 6) || (k >= 51 && k <= 63) ? 1 : 0;
    const QString druhy = definice ? definice->txt_param : QString();
    // Up to four levels are taken in the order given, and zeros are skipped, so a gap in the list
    // does not end it. klicZeZarazeni looks at them for the kinds 56 and 57.
    for (int i = 0; i < 4; ++i) {
        const qint32 uroven = GetSubStringLong(druhy, i, u'\n', 0);
        if (uroven != 0)
            m_rekap.m_vecUrovne.push_back(quint16(uroven));
    }
    if (m_rekap.m_vecUrovne.empty())
        m_rekap.m_vecUrovne = {102, 100};
}

CBoZdrojRekap::~CBoZdrojRekap() = default;

// ---- keys ----

CBoZdrojRekap::Klic CBoZdrojRekap::klicZeZarazeni(quint16 druh, const Zarazeni& z) const
{
    // Kinds that do not depend on the booking (departments, employees, countries) fall to the
    // default and get an empty key. For them the item and the relation contribute nothing to the
    // merged key and the employee's key remains.
    switch (druh) {
    case 4:
    case 52:
        return Klic(z.stred);
    case 5:
    case 59:
        return Klic(z.zakazka);
    case 6:
    case 58:
        return Klic(z.cinnost);
    case 51:
    case 53:
        // A division is not booked directly but looked up from the cost centre; without master
        // data or without a centre the key is 0.
        return Klic(m_data && z.stred != 0 ? m_data->GetDivizeIdProStred(z.stred) : 0);
    case 60:
    case 61:
        return Klic(z.zdroj);
    case 56:
    case 57: {
        // The place in the key is fixed by the level code and not by the order of the levels. With
        // the levels 102 and 100, the order 7 and the centre 3, id[3] becomes 7 and id[1] becomes
        // 3, while the other two places keep their initial value.
        Klic klic;
        for (const quint16 uroven : m_rekap.m_vecUrovne) {
            switch (uroven) {
            case 110:
                klic.id[0] = z.zdroj;
                break;
            case 100:
                klic.id[1] = z.stred;
                break;
            case 101:
                klic.id[2] = z.cinnost;
                break;
            case 102:
                klic.id[3] = z.zakazka;
                break;
            default:
                break;
            }
        }
        return klic;
    }
    default:
        return {};
    }
}

CBoZdrojRekap::Klic CBoZdrojRekap::GetKlicPracovnika(quint16 druh) const
{
    // Works on the members that ProcessMonth fills for the current employee, so it must be called
    // after m_utvar and m_zarazeni are set. Kinds not listed here are resolved from the employee's
    // own booking.
    switch (druh) {
    case 3:
    case 22:
    case 23:
    case 50:
        return Klic(m_utvar);
    case 54:
    case 55:
        return Klic(m_stroj ? m_stroj->GetPracovnikId() : 0);
    case 62:
    case 63: {
        const CAoUtvaryInfo* utvar = m_data ? m_data->FindUtvar(m_utvar) : nullptr;
        // A department that is not found in the master data is put under the country 0.
        return Klic(utvar ? qint32(utvar->zeme_cislo) : 0);
    }
    default:
        return klicZeZarazeni(druh, m_zarazeni);
    }
}

CBoZdrojRekap::Klic CBoZdrojRekap::GetKlicPomeru(quint16 druh, quint16 cisloPp) const
{
    if (!m_stroj)
        return {};
    // The relation's booking comes from the engine and is brought into the same form as the
    // employee's, so that one mapping from kind to key serves the employee, the relation and the
    // item.
    const CAoZarazeniUcet u = GetPomerZarazeni(*m_stroj, cisloPp);
    return klicZeZarazeni(druh, {u.zdroj, u.stred, u.cinnost, u.zakazka});
}

CBoZdrojRekap::Klic CBoZdrojRekap::GetKlicPolozky(quint16 druh, const CBoMzdaS& polozka) const
{
    // Codes outside the ordinary wage components give an empty key here, so their grouping rests
    // on the relation and the employee.
    if (!CBoSlozkyStav::IsBeznaSlozka(polozka.kod))
        return {};
    return klicZeZarazeni(druh, {qint32(polozka.GetCisloZdroj()), polozka.GetCisloStred(),
                                 polozka.GetCisloCinnost(), qint32(polozka.GetCisloZakazka())});
}

CBoZdrojRekap::Klic CBoZdrojRekap::klic(const CBoMzdaS* polozka) const
{
    // The three keys go into the merge from the narrowest to the widest: item, relation, employee.
    // A null item is allowed and is used for amounts that belong to the relation as a whole, such
    // as its hours and head counts.
    const Klic vlastni = polozka ? GetKlicPolozky(m_param.kod_data, *polozka) : Klic();
    return CBoRekapData::Sloucit(vlastni, m_klicPomeru, m_klicPracovnika);
}

CBoZdrojRekap::Klic CBoZdrojRekap::klicVyberu(const CBoMzdaS* polozka) const
{
    // Same merge as in klic, but by the kind of the selection. The two keys of an amount differ
    // when the report is grouped by one thing and limited by another, for example grouped by order
    // and limited to some departments.
    const Klic vlastni = polozka ? GetKlicPolozky(m_druhVyberu, *polozka) : Klic();
    return CBoRekapData::Sloucit(vlastni, m_vyberPomeru, m_vyberPracovnika);
}

bool CBoZdrojRekap::isVybrano(const Klic& vyber) const
{
    // Only the first place of the key is compared, so a selection works on a single value even
    // where the grouping key has several levels.
    return m_param.IsHodnotaVybrana(vyber.id[0]);
}

// ---- accumulating ----

void CBoZdrojRekap::AddKod(const Klic& klic, const Klic& vyber, qint32 kod, qint32 castka,
                           bool vzdy)
{
    // The layout is decided once at the entry: variant 0 is left entirely to addKodPuvodni, which
    // recurses into itself, the other variants go on below.
    if (m_rekap.m_nVarianta == 0) {
        addKodPuvodni(klic, vyber, kod, castka, vzdy);
        return;
    }
    if (!isVybrano(vyber))
        return;
    // The row itself is stored first and then its summaries with the same amount and keys. Force
    // is inherited downwards: once a row is forced, its summaries are too. In this layout 8108
    // adds itself, 8802 and 8807.
    m_rekap.AddSlozka(klic, kod, castka, vzdy);
    for (const RekapSouhrn& s : rekapSouhrny(kod, true))
        AddKod(klic, vyber, s.kod, castka, s.vzdy || vzdy);
}

void CBoZdrojRekap::addKodPuvodni(const Klic& klic, const Klic& vyber, qint32 kod, qint32 castka,
                                  bool vzdy)
{
    if (!isVybrano(vyber))
        return;
    // The counterpart for variant 0, using the first set of summaries: here 8108 adds itself and
    // 8803.
    m_rekap.AddSlozka(klic, kod, castka, vzdy);
    for (const RekapSouhrn& s : rekapSouhrny(kod, false))
        addKodPuvodni(klic, vyber, s.kod, castka, s.vzdy || vzdy);
}

void CBoZdrojRekap::AddPolozka(const Klic& klic, const Klic& vyber, qint32 kod, qint32 castka,
                               quint8 odkud, bool vzdy)
{
    // The thousands and the hundreds digit of the code classify the item: 1345 gives t = 1 and h =
    // 3. An origin other than 0 marks a correction of an earlier month.
    const int t = kod / 1000;
    const int h = (kod % 1000) / 100;
    const bool minuly = odkud != 0;
    const auto pridat = [&](qint32 radek) { AddKod(klic, vyber, radek, castka, vzdy); };

    // Unless salaries are to be kept apart, 1000 and 1003 are entered under 1002, so the three
    // codes share one row. Other codes are stored as they are.
    pridat((kod == 1000 || kod == 1003) && m_rekap.m_bOddelitPlaty == 0 ? 1002 : kod);
    // The test uses the item's own code, not the row chosen above, and so covers the three codes
    // whether or not they were joined.
    if (m_rekap.m_bTarifniPlat != 0 && (kod == 1000 || kod == 1002 || kod == 1003))
        pridat(30180);
    // The wage fund.
    if (t == 1) {
        // The two layouts differ in the target row and in the excluded hundreds: variant 0 leaves
        // out 11xx and 19xx, the others also 18xx. With variant 0 the item 1345 goes to 8802, or
        // to 9802 when it corrects an earlier month, and in both cases to 10802.
        if (m_rekap.m_nVarianta == 0 && h != 1 && h != 9) {
            pridat(minuly ? 9802 : 8802);
            pridat(10802);
        } else if (m_rekap.m_nVarianta != 0 && h != 1 && h != 8 && h != 9) {
            pridat(minuly ? 9800 : 8800);
            pridat(10800);
        }
    }
    const quint8 vypocet = GetSlozkyBehu().GetVypocet(quint16(kod));
    // Codes above 11000 are rows of the report itself, such as the 30xxx hours and payment rows;
    // they stop here because they belong to no group of components. The advance deductions and the
    // insurance contributions stop as well.
    if (kod > 11000 || vypocet == Vypocet::ZALOHY_MINUS ||
        IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni))
        return;
    const qint32 skupina = KodSkupinySlozky(kod, minuly);
    pridat(skupina);
    // The remainder of the group code is reused in the family 10, which joins the current month
    // with the corrections: a group 9290 would also be entered in 10290.
    pridat(10000 + skupina % 1000);
    // These items have a group row but no class row. addNaklady applies the same exclusions, so a
    // change in one list has to be considered in the other.
    if (rekapJeden(kod, {3016, 3019, 3025, 3030, 3031, 3032, 3033}) ||
        vypocet == Vypocet::ZALOHY_MINUS || (t == 1 && (h == 1 || h == 9)) ||
        (t == 2 && rekapJeden(h, {2, 3, 4, 5, 7, 8})))
        return;
    const qint32 trida = KodTridySlozky(kod, minuly);
    pridat(trida);
    pridat(10000 + trida % 1000);
}

// ---- the month ----

bool CBoZdrojRekap::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                 qint32 cast1, qint32 cast2)
{
    // The common processing has to succeed first, because the engine pointer is used straight
    // after it without a further test.
    if (!ProcessMonthVyplaty(kontext, argument, zalohy, cast1, cast2))
        return false;
    CBoPracMes* mesic = m_stroj->GetPracMes();
    if (!mesic)
        return false;
    // Set before anything is booked: the year rules for insurance, the comparison of dates and the
    // hour totals below read the month from this member.
    m_zpracovane = GetObdobiBehu();
    m_utvar = mesic->GetUtvar();
    quint32 zdroj = 0;
    quint32 zakazka = 0;
    m_zarazeni = {};
    mesic->GetZarazeniUcetHodnoty(zdroj, m_zarazeni.stred, m_zarazeni.cinnost, zakazka);
    m_zarazeni.zdroj = qint32(zdroj);
    m_zarazeni.zakazka = qint32(zakazka);
    {
        QString cislo;
        bool druh = false;
        // Cleared for each employee, so that a month for which the call sets no insurer does not
        // carry on with that of the previous employee. The same holds for m_sprava below.
        m_pojistovna = 0;
        mesic->GetZarazeniInfo(m_pojistovna, cislo, druh);
        m_sprava = 0;
        mesic->GetZarazeniUcet(m_sprava);
    }
    // Both keys are computed once per employee month and depend on the department and booking
    // stored just above.
    m_klicPracovnika = GetKlicPracovnika(m_param.kod_data);
    m_vyberPracovnika = GetKlicPracovnika(m_druhVyberu);
    // No relation is current yet, and the keys of the previous employee's last relation must not
    // leak into this one.
    m_klicPomeru = {};
    m_vyberPomeru = {};
    const qint32 id = m_stroj->GetPracovnikId();
    // These kinds group by employee id, and the same id leads to this text. Its parts are
    // separated by line breaks: formatted name, personal number, surname, first name, titles. When
    // an employee has several months in the run, the text of the last one processed remains.
    if (m_param.kod_data == 54 || m_param.kod_data == 55) {
        const CAoPracovnik& p = m_stroj->m_pracovnik;
        QString tituly = p.titul_pred;
        if (!p.titul_za.isEmpty())
            tituly += (tituly.isEmpty() ? QString() : QStringLiteral(" ")) + p.titul_za;
        m_rekap.m_textyPracovniku[id] = p.FormatJmenoTituly() + QLatin1Char('\n') + p.osobni_cislo +
                                        QLatin1Char('\n') + p.prijmeni + QLatin1Char('\n') +
                                        p.jmeno + QLatin1Char('\n') + tituly;
    }
    for (auto pomer = m_stroj->m_pomery.begin(); pomer != m_stroj->m_pomery.end(); ++pomer) {
        CBoPomerMes* pm = m_stroj->FindPomerMes(pomer);
        if (!pm)
            continue;
        // klic and klicVyberu read these members, so they must be set before the three calls that
        // follow. A relation with no data in the month has been skipped by then.
        m_klicPomeru = GetKlicPomeru(m_param.kod_data, pomer->cislo_pp);
        m_vyberPomeru = GetKlicPomeru(m_druhVyberu, pomer->cislo_pp);
        addPomer(*pomer, *pm);
        addHodiny(pomer, *pm);
        addPocty(*pm);
    }
    // The employee's taxes, deductions and advances booked next belong to no single relation; with
    // the keys left in place they would be merged with those of the last one.
    m_klicPomeru = {};
    m_vyberPomeru = {};
    addPracovnik();
    return true;
}

void CBoZdrojRekap::addPomer(const CAoPracPomerS& pomer, CBoPomerMes& mesic)
{
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    // The sickness benefits and the compensation of wages for incapacity also go to the
    // social-security office. A relation under the pay laws of categories 6 and 10 sets no
    // part of its compensation off.
    const quint8 kategorie = quint8(pomer.GetPlzakKod() & 0xFF);
    const bool odpocetNahrady = kategorie != 6 && kategorie != 10;
    // Books one item for the social-security office. Codes 24xx, 25xx and 28xx are benefits and
    // take precedence over the compensation flag. A benefit of 900 is passed as 0, 0, 900; a
    // compensation of 900 as 900, 900, 0, or as 900, 0, 0 where nothing is set off.
    const auto socialniNahrady = [&](const CBoMzdaS& p, bool nahrada, const Klic& v) {
        const int h = (p.kod % 1000) / 100;
        const bool davka = p.kod / 1000 == 2 && (h == 4 || h == 5 || h == 8);
        if ((!davka && !nahrada) || !isVybrano(v))
            return;
        const std::array<qint32, 3> x =
            davka ? std::array<qint32, 3>{0, 0, p.hodnota}
                  : std::array{p.hodnota, odpocetNahrady ? p.hodnota : 0, 0};
        // The three keys are passed separately, unlike in AddKod, which receives them already
        // merged.
        m_rekap.AddSocPojNahrady(m_zpracovane, m_klicPracovnika, m_klicPomeru,
                                 GetKlicPolozky(m_param.kod_data, p), m_sprava, x);
    };
    // Wage items, with the payer rows of the supplementary insurance items; the absence-group
    // items the wage form files among them are set off as the absences are.
    for (const CBoMzdaS& p : m_stroj->GetPomerMzdy(mesic)) {
        const Klic k = klic(&p);
        const Klic v = klicVyberu(&p);
        if (slozky.GetVypocet(p.kod) == Vypocet::DANE_DOPL_POJ) {
            // The rate field holds hundredths here and the fraction is dropped: 12345 gives 123.
            const qint32 a = p.sazba / 100;
            // Two flag bits form a number from 0 to 3 that picks the payer row. For the current
            // month 0 leads to 31184, 1 to 31186 and 2 to 31185; with both bits set only the base
            // row 31183 is entered. Corrections use the same offsets from 32183.
            const int platce = ((p.informace & 0x400) ? 2 : 0) + ((p.informace & 0x10) ? 1 : 0);
            const qint32 zaklad = p.GetOdkud() == 0 ? 31183 : 32183;
            AddPolozka(k, v, zaklad, a, p.GetOdkud());
            static constexpr qint32 kPosun[] = {1, 3, 2};
            if (platce < 3)
                AddPolozka(k, v, zaklad + kPosun[platce], a, p.GetOdkud());
        }
        AddPolozka(k, v, p.kod, p.hodnota, p.GetOdkud());
        // Wage items outside 2xxx can be neither a benefit nor a compensation, so they are not
        // offered to the social-security section.
        if (p.kod / 1000 == 2)
            socialniNahrady(p, IsVyrovnaniNahrady(p.kod), v);
    }
    // Tax and insurance items of the relation.
    const int rok = m_zpracovane.rok;
    for (const CBoMzdaS& p : m_stroj->GetPomerDanpoj(mesic)) {
        const Klic k = klic(&p);
        const Klic v = klicVyberu(&p);
        const bool vlastni = p.GetOdkud() == 0;
        const Klic polozka = GetKlicPolozky(m_param.kod_data, p);
        // Discounts count for the month's own items only; corrections of earlier months are
        // dropped here, as are items outside the selection.
        const auto slevy = [&](const std::array<qint32, 6>& x) {
            if (vlastni && isVybrano(v))
                m_rekap.AddSocPojSlevy(m_zpracovane, m_klicPracovnika, m_klicPomeru, polozka,
                                       m_sprava, x);
        };
        // The discounts' corrections are entered in hundredths.
        const qint32 korekce = p.sazba >= 0 ? (p.sazba + 99) / 100 : -((-p.sazba + 99) / 100);
        // The correction has been rounded away from zero to a whole unit: 100 gives 1, 101 gives 2
        // and -101 gives -2.
        switch (p.kod) {
        case 3016:
        case 3019: {
            // Before 2008 the relation's social insurance on its month's base; 2008 insured the
            // employee month as a whole (its own section).
            if (rok < 2008 && p.kod == 3016 && isVybrano(v)) {
                // The employer item may be absent, in which case its base is entered as 0 and the
                // employee's premium is still booked.
                const CBoMzdaS* zam = najdiZamestnavatele(mesic, 6006, p);
                m_rekap.AddSocPojNemoc(m_zpracovane, !vlastni, m_klicPracovnika, m_klicPomeru,
                                       polozka, m_sprava,
                                       {0, zam ? zam->sazba : 0, p.hodnota, p.sazba, p.pocdal});
            }
            // From 2009 by office, the base from the relation's employer item of the month.
            if (rok < 2009 || !isVybrano(v))
                break;
            // Each insurance has its own employer item: 3016 is paired with 6006 and 3019 with
            // 6007. The year 2008 never gets here and is booked from the employee's items by
            // addPojistne2008.
            const CBoMzdaS* zam = najdiZamestnavatele(mesic, p.kod == 3016 ? 6006 : 6007, p);
            const std::array<qint32, 5> x{p.pocjed, zam ? zam->sazba : 0, p.hodnota, p.sazba,
                                          p.pocdal};
            if (p.kod == 3016)
                m_rekap.AddSocPojNemoc(m_zpracovane, !vlastni, m_klicPracovnika, m_klicPomeru,
                                       polozka, m_sprava, x);
            else
                m_rekap.AddSocPojDuchod(m_zpracovane, !vlastni, m_klicPracovnika, m_klicPomeru,
                                        polozka, m_sprava, x);
            break;
        }
        case 3100:
            // The third place counts the relation when it has a base. The fourth is left at 0
            // because addPracovnik fills it from the employee's own item 3100, so relations and
            // persons are counted apart.
            slevy({p.pocjed, 0, p.pocjed != 0 ? 1 : 0, 0, 0, 0});
            break;
        case 3101:
            slevy({0, 0, 0, 0, korekce, 0});
            break;
        case 3105:
            slevy({0, p.pocjed, 0, 0, 0, 0});
            break;
        case 3106:
            slevy({0, 0, 0, 0, 0, korekce});
            break;
        case 3024:
        case 3027:
            // The rows 31xxx and 32xxx keep the two parts apart and 33xxx receives both. For 3024
            // with pocjed 100 and hodnota 20, the row 31036 gets 100, 32036 gets 20 and 33036 gets
            // 100 and then 20.
            if (rok != 2008 && vlastni) {
                const qint32 radek = p.kod == 3024 ? 36 : 38;
                AddPolozka(k, v, 31000 + radek, p.pocjed, 0);
                AddPolozka(k, v, 32000 + radek, p.hodnota, 0);
                AddPolozka(k, v, 33000 + radek, p.pocjed, 0);
                AddPolozka(k, v, 33000 + radek, p.hodnota, 0);
                // Of the two codes just 3027 also enters the insurer's section, with its base
                // alone; the premiums and the other amounts are zero.
                if (p.kod == 3027 && isVybrano(v))
                    m_rekap.AddZdrPoj(m_zpracovane, false, m_klicPracovnika, m_klicPomeru,
                                      GetKlicPolozky(m_param.kod_data, p), m_pojistovna,
                                      {p.pocjed, 0, 0, 0, 0, 0, 0, 0, 0});
            }
            break;
        case 3025: {
            // In 2008 the health insurance is booked from the employee's items in addPracovnik;
            // booking it here as well would count it twice.
            if (rok == 2008 || !isVybrano(v))
                break;
            const CBoMzdaS* zam = najdiZamestnavatele(mesic, 6008, p);
            const qint32 h8 = zam ? zam->hodnota : 0;
            const qint32 s8 = zam ? zam->sazba : 0;
            const qint32 c8 = zam ? zam->GetCisloCinnost() : 0;
            const qint32 t8 = zam ? zam->GetCisloStred() : 0;
            // The sixth and seventh amounts are the employer's premium and the sum of both shares:
            // 90 from the employer and 45 from the employee give 135. The item's own base is
            // passed from 2009 on and is 0 before. Without an employer item its four values are 0.
            m_rekap.AddZdrPoj(m_zpracovane, !vlastni, m_klicPracovnika, m_klicPomeru,
                              GetKlicPolozky(m_param.kod_data, p), m_pojistovna,
                              {rok >= 2009 ? p.pocjed : 0, s8, c8, t8, p.hodnota, h8,
                               h8 + p.hodnota, p.sazba, p.pocdal});
            break;
        }
        default:
            AddPolozka(k, v, p.kod, p.hodnota, p.GetOdkud());
            break;
        }
    }
    // Absences and the compensations computed from them.
    for (const CBoNeprS& p : m_stroj->GetPomerNeprit(mesic)) {
        const Klic v = klicVyberu(&p);
        AddPolozka(klic(&p), v, p.kod, p.hodnota, p.GetOdkud());
        const quint8 vypocet = slozky.GetVypocet(p.kod);
        if ((vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE) &&
            !zacinaPozdeji(p.zacatek)) {
            // The health insurance's minimum base over unpaid leave, by who pays it.
            const int platce = ((p.informace & 0x400) ? 2 : 0) + ((p.informace & 0x10) ? 1 : 0);
            // The offsets work as for the supplementary insurance above: in the current month the
            // payer numbers 0, 1 and 2 lead to 31040, 31042 and 31041, and with both bits set only
            // 31039 is entered.
            const qint32 zaklad = p.GetOdkud() == 0 ? 31039 : 32039;
            AddPolozka(klic(&p), v, zaklad, p.sazba, p.GetOdkud());
            static constexpr qint32 kPosun[] = {1, 3, 2};
            if (platce < 3)
                AddPolozka(klic(&p), v, zaklad + kPosun[platce], p.sazba, p.GetOdkud());
        }
        socialniNahrady(
            p, slozky.GetVypocet(p.kod) == Vypocet::INT_NES07_MINZK || IsVyrovnaniNahrady(p.kod),
            v);
    }
    // Cost rows; the settlements of the compensation for incapacity are none, wherever filed.
    for (const CBoMzdaS& p : m_stroj->GetPomerMzdy(mesic)) {
        if (slozky.GetVypocet(p.kod) != Vypocet::DANE_DOPL_POJ && !IsVyrovnaniNahrady(p.kod))
            addNaklady(p);
    }
    // The compensation for incapacity (method 190) and its settlements are no cost rows.
    for (const CBoNeprS& p : m_stroj->GetPomerNeprit(mesic)) {
        if (slozky.GetVypocet(p.kod) != Vypocet::INT_NES07_MINZK && !IsVyrovnaniNahrady(p.kod))
            addNaklady(p);
    }
    // Not-worked time in minutes, the low half of the units.
    for (const CBoNeprS& p : m_stroj->GetPomerNeprit(mesic)) {
        // Absences corrected from earlier months are left out, so these rows describe the
        // processed month alone.
        if (p.GetOdkud() != 0 || !rekapNeodpracovano(p.kod, slozky.GetVypocet(p.kod)))
            continue;
        // The cast to 16 bits keeps the sign of the low half: 0xFFC4 is read as -60 minutes and
        // lowers the total, where an unsigned reading would add 65476.
        const qint32 minuty = qint16(quint32(p.pocjed) & 0xFFFF);
        // The total is filed under the relation, the row of the single code under the booking of
        // the absence itself: code 2101 goes to 35101. Both codes are above 11000 and bring no
        // group rows.
        AddPolozka(klic(nullptr), klicVyberu(nullptr), 30188, minuty, 0);
        AddPolozka(klic(&p), klicVyberu(&p), 33000 + p.kod, minuty, 0);
    }
}

const CBoMzdaS* CBoZdrojRekap::najdiZamestnavatele(const CBoPomerMes& mesic, quint16 kod,
                                                   const CBoMzdaS& polozka)
{
    // The relation's item of the item's own origin: a correction of an earlier month has its
    // base and employer premium in the employer item of that origin, the month's own items in
    // those of origin 0 (an item of origin 0 numbered by the correction's origin would hand the
    // month's base and premium to the correction).
    const quint8 odkud = polozka.GetOdkud();
    // The first match is returned and later ones are not looked at. Null means that the relation
    // has no such item, which the callers turn into zero amounts.
    for (const CBoMzdaS& q : mesic.m_polozky) {
        if (q.kod == kod && q.GetOdkud() == odkud)
            return &q;
    }
    return nullptr;
}

// Keeps unpaid leave that begins after the processed month out of the minimum base. For March 2010
// a start on 31 March gives false and one on 1 April gives true. A date that is not valid counts
// as not later.
bool CBoZdrojRekap::zacinaPozdeji(const COleDateTime& zacatek) const
{
    // The period of the date lies after the processed month.
    return zacatek.GetStatus() == COleDateTime::valid &&
           (zacatek.GetYear() > m_zpracovane.rok ||
            (zacatek.GetYear() == m_zpracovane.rok && zacatek.GetMonth() > m_zpracovane.mesic));
}

void CBoZdrojRekap::addHodiny(CBoMzdyStroj::PomerPos pomer, const CBoPomerMes& mesic)
{
    // Worked, overtime and not-worked minutes: without the corrections of earlier months, then
    // with them.
    const Klic k = klic(nullptr);
    const Klic v = klicVyberu(nullptr);
    const CBoPomerMes* bezOprav = m_stroj->FindPomerMes(pomer, true);
    // The month without corrections may be missing or not shown on the payslip; then neither of
    // the two sets of totals is entered, not even the one with corrections.
    if (bezOprav && IsPomerNaVyplatnici(*pomer, bezOprav, m_zpracovane)) {
        const auto hodiny = [&](const CBoPomerMes& m, qint32 odprac, qint32 prescas,
                                qint32 neodprac) {
            // As on the slip: a public holiday not worked is time not worked.
            qint32 odpracovano = 0;
            qint32 neodpracovano = 0;
            m.GetOdpracovanoBezSvatku(m_zpracovane, odpracovano, neodpracovano);
            qint32 prescasy = 0;
            qint32 dalsi = 0;
            m.GetPrescasy(&prescasy, nullptr, &dalsi, nullptr);
            AddPolozka(k, v, odprac, odpracovano, 0);
            AddPolozka(k, v, prescas, prescasy + dalsi, 0);
            AddPolozka(k, v, neodprac, neodpracovano, 0);
        };
        // The same three figures (worked, overtime, not worked) go to two parallel sets of rows,
        // so that the effect of the corrections can be read as the difference between them.
        hodiny(*bezOprav, 30146, 30148, 30138);
        hodiny(mesic, 30147, 30149, 30139);
    }
    if (!IsPomerNaVyplatnici(*pomer, &mesic, m_zpracovane))
        return;
    // The hours in detail: the worked time of the relation's kind of pay, then by method.
    quint8 odmenovani = 0;
    mesic.GetUvazek(nullptr, nullptr, nullptr, &odmenovani);
    // For these kinds of pay the worked time is built up from the wage items in the loop below;
    // for the others it is taken as a whole from the month.
    const bool kladne = odmenovani == 1 || odmenovani == 3 || odmenovani == 50;
    qint32 odpracovano = 0;
    qint32 neodpracovano = 0;
    mesic.GetOdpracovanoBezSvatku(m_zpracovane, odpracovano, neodpracovano);
    // Zero for the kinds that are built from items, since their items add the time later. The
    // branches guarded by kladne are the other half of this rule: without the pair of them the
    // time would be counted twice.
    const qint32 w = kladne ? 0 : odpracovano;
    for (const qint32 radek : {30132, 30133, 30134})
        AddPolozka(k, v, radek, w, 0);
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    for (const CBoMzdaS& p : mesic.m_mzdy) {
        // The loop stops at the first correction instead of skipping it, so it relies on the
        // month's own items standing first in the list.
        if (p.GetOdkud() != 0)
            break;
        const Klic kp = klic(&p);
        const Klic vp = klicVyberu(&p);
        // Some methods store two counts in one field: the low 16 bits hold worked time and the
        // high 16 bits standard time. 0x007801E0 gives l = 480 and u = 120. Methods with a single
        // count use the whole value j.
        const qint32 j = p.pocjed;
        const qint32 l = qint32(quint32(p.pocjed) & 0xFFFF);
        const qint32 u = qint32(quint32(p.pocjed) >> 16);
        // A row group: the detail row with the relation's keys, the others with the item's.
        const auto skupina = [&](qint32 detail, std::initializer_list<qint32> radky,
                                 qint32 hodnota) {
            AddPolozka(k, v, detail, hodnota, 0);
            for (const qint32 radek : radky)
                AddPolozka(kp, vp, radek, hodnota, 0);
        };
        // Normal and extra time share 30132 and 30133 and part after that: normal time goes to
        // 30134, extra time to 30135 and then to 30136 or 30137 by its kind. The rows 30140 to
        // 30145 repeat this structure for standard time.
        const auto prescas = [&](qint32 hodnota) {
            skupina(30132, {30133, 30135, 30136}, hodnota);
        };
        const auto naduvazek = [&](qint32 hodnota) {
            skupina(30132, {30133, 30135, 30137}, hodnota);
        };
        const auto prace = [&](qint32 hodnota) { skupina(30132, {30133, 30134}, hodnota); };
        const auto normy = [&](qint32 hodnota) { skupina(30140, {30141, 30142}, hodnota); };
        const auto normyPrescas = [&](qint32 hodnota) {
            skupina(30140, {30141, 30143, 30144}, hodnota);
        };
        const auto normyNaduvazek = [&](qint32 hodnota) {
            skupina(30140, {30141, 30143, 30145}, hodnota);
        };
        const bool dohoda = odmenovani == 3 || odmenovani == 50;
        // The calculation method decides which counts an item holds and which rows they feed.
        // Methods that are not listed add nothing to the detailed hours.
        switch (slozky.GetVypocet(p.kod)) {
        case Vypocet::PRHOD:
        case Vypocet::KCS_PRHOD:
        case Vypocet::VAL_PRHOD:
        case Vypocet::PROC_PRES_PRUMV:
        case Vypocet::PRHOD_KL:
        case Vypocet::KCS_PRHOD_KL:
        case Vypocet::VAL_PRHOD_KL:
            prescas(j);
            break;
        case Vypocet::NADHOD:
        case Vypocet::KCS_NADHOD:
        case Vypocet::VAL_NADHOD:
        case Vypocet::PROC_NAD_PRUMV:
        case Vypocet::NADHOD_KL:
        case Vypocet::KCS_NADHOD_KL:
        case Vypocet::VAL_NADHOD_KL:
            naduvazek(j);
            break;
        case Vypocet::KCS_ODHOD:
        case Vypocet::PROC_ODPRUMV:
        case Vypocet::KCS_MESODHOD:
            if (kladne)
                prace(j);
            break;
        case Vypocet::KCS_HOD:
            // Hourly items count as worked time only in the 18xx codes and for the kinds of pay 3
            // and 50.
            if (p.kod / 1000 == 1 && (p.kod % 1000) / 100 == 8 && dohoda)
                prace(j);
            break;
        case Vypocet::KCS_ODDOHODA:
            if (dohoda)
                prace(j);
            break;
        case Vypocet::TARIF_ODHOD:
        case Vypocet::TARIF_CASODHOD:
            if (kladne)
                prace(l);
            break;
        case Vypocet::KCS_ODUKOL:
        case Vypocet::KCS_ODNHOD:
            // The worked half depends on the kind of pay, because other relations already have it
            // from the month's total. The standard time is in no such total and is entered for all
            // of them.
            if (kladne)
                prace(l);
            normy(u);
            break;
        case Vypocet::KCS_NHOD:
            normy(j);
            break;
        case Vypocet::KCS_PRUKOL:
        case Vypocet::KCS_PRNHOD:
        case Vypocet::KCS_PRUKOL_KL:
        case Vypocet::KCS_PRNHOD_KL:
        case Vypocet::RPREUKOL_HODPLUS:
            prescas(l);
            normyPrescas(u);
            break;
        case Vypocet::KCS_NADUKOL:
        case Vypocet::KCS_NADNHOD:
        case Vypocet::KCS_NADUKOL_KL:
        case Vypocet::KCS_NADNHOD_KL:
            naduvazek(l);
            normyNaduvazek(u);
            break;
        case Vypocet::RCASUKOL_HODPLUS:
            prace(l);
            normy(u);
            break;
        case Vypocet::RCASUKOL_HODMINS:
            // Subtracting methods enter negative counts in the same rows that their adding
            // counterparts use.
            prace(-l);
            normy(-u);
            break;
        case Vypocet::RPREUKOL_HODMINS:
            prescas(-l);
            normyPrescas(-u);
            break;
        case Vypocet::RPREUKOL_HODPRES:
            // Moves time from normal to overtime. The totals 30132 and 30133 receive -l and +l and
            // stay as they were, 30134 falls by l, and 30135 and 30136 rise by it.
            prace(-l);
            prescas(l);
            break;
        default:
            break;
        }
    }
}

void CBoZdrojRekap::addPocty(CBoPomerMes& mesic)
{
    // The relation's share in the head counts, without and with corrections, by the report
    // variables; the count at the month's end only in the report's last month.
    const Klic k = klic(nullptr);
    const Klic v = klicVyberu(nullptr);
    // The count at the month's end is a state and not a flow: entered for every month of a longer
    // period it would be added up, so the other months skip it.
    const bool posledni = GetObdobiDo().IsEqual(m_zpracovane);
    // Each entry joins a report variable with its row without corrections and its row with them.
    for (const auto& [promenna, bez, s] :
         {std::tuple{12413, 30126, 30129}, std::tuple{12427, 30127, 30130},
          std::tuple{12081, 30128, 30131}}) {
        if (promenna == 12427 && !posledni)
            continue;
        // The month list 1 is the month without the corrections, 4 the month with them.
        for (const auto& [seznam, radek] : {std::pair{quint16(1), bez}, std::pair{quint16(4), s}}) {
            CAoArgNavesti arg;
            arg.stroj = m_stroj;
            arg.pomerMes = &mesic;
            arg.seznam = seznam;
            AddPolozka(
                k, v, radek,
                CBoUzivNavesti::VariantToLong(GetNavesti().GetHodnotaPomerSoucet(promenna, arg)),
                0);
        }
    }
}

void CBoZdrojRekap::addNaklady(const CBoMzdaS& p)
{
    const int t = p.kod / 1000;
    const int h = (p.kod % 1000) / 100;
    const quint8 vypocet = GetSlozkyBehu().GetVypocet(p.kod);
    // Items without a class row in AddPolozka are no costs either; the conditions are the same as
    // there.
    if (rekapJeden(p.kod, {3016, 3019, 3025, 3030, 3031, 3032, 3033}) ||
        vypocet == Vypocet::ZALOHY_MINUS || (t == 1 && (h == 1 || h == 9)) ||
        (t == 2 && rekapJeden(h, {2, 3, 4, 5, 7, 8})))
        return;
    // The class is asked for as if the item belonged to the current month, even for corrections,
    // so the comparisons below need the 8xxx codes alone.
    const qint32 trida = KodTridySlozky(p.kod, false);
    const Klic k = klic(&p);
    const Klic v = klicVyberu(&p);
    if (trida == 8108) {
        AddPolozka(k, v, 10814, p.hodnota, 0);
    } else if (trida == 8290 || trida == 8293) {
        // The classes 8290 and 8293 are entered both in their own cost row and in 10814, which
        // they share with 8108.
        AddPolozka(k, v, 10815, p.hodnota, 0);
        AddPolozka(k, v, 10814, p.hodnota, 0);
    }
}

// Gives the quarter's base for the liability insurance. In the older branch the quarter number is
// (month + 2) / 3: March gives 1, April 2 and December 4. Without a report data service the stored
// part is 0.
qint32 CBoZdrojRekap::zakladZakPoj(const CBoPracMes& mesic) const
{
    const CAoObdobi& m = m_zpracovane;
    if (m.rok >= 2007)
        return m_stroj->SumaCtvrtletniZaklady(m);
    // Before 2007 the quarter's base is the employee's stored insurance income of the quarter;
    // the month being processed is not stored yet, so its relations' assessment bases (item
    // 6006) are added, leaving out the relations exempt from the insurance.
    qint64 zaklad =
        m_sestavy ? CDBSestavyPrijemSSP(*m_sestavy)
                        .SumVzSpoj(m.rok, quint8((m.mesic + 2) / 3), m_stroj->GetPracovnikId())
                  : 0;
    // The addition applies to the engine's current period alone; for an earlier month the stored
    // income is used as it is, so that the month is not counted twice.
    if (m == GetKontext().GetAktualniObdobi()) {
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
            const CBoPomerMes* pm = mesic.FindPomer(pomer.cislo_pp);
            if (!pm || (pomer.zapoc_trvale & 0x001) != 0)
                continue;
            for (const CBoMzdaS& p : pm->m_polozky)
                if (p.odkud == 0 && p.kod == 6006)
                    zaklad += p.sazba;
        }
    }
    // The sum is kept in 64 bits, and the conversion to the 32-bit result goes through a checked
    // function instead of a plain cast.
    return CheckedInt32(zaklad);
}

void CBoZdrojRekap::addPracovnik()
{
    // ProcessMonth has already made sure that the engine holds an employee month, so the pointer
    // is dereferenced without a test.
    CBoPracMes& mesic = *m_stroj->GetPracMes();
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    // Tax and insurance items that are plain rows.
    // The taxes go to the firm's tax office unless the payment configuration names another.
    const qint32 urad = GetKontext().GetKonfig().fin_urad;
    const CAoBankSpojeni* vychozi = m_sestavy ? m_sestavy->GetVychoziSpojeni() : nullptr;
    // Finds the payee of a payment kind for the employee's department. Without a report data
    // service there is no configuration to ask, and the firm's tax office is used.
    const auto prijemce = [&](quint16 druh) {
        return m_sestavy
                   ? CDBSestavyPlatby(*m_sestavy)
                         .GetPlatbaInfoUtvar(druh, m_utvar, vychozi ? vychozi->bspoj_id : 0, urad)
                         .prijemce_id
                   : urad;
    };
    // Looked up once per employee: the payee depends on the department and the kind of payment,
    // not on the single tax item.
    const qint32 zalohova = prijemce(3000);
    const qint32 srazkova = prijemce(3001);
    for (const CBoMzdaS& p : mesic.m_dane) {
        const Klic k = klic(&p);
        const Klic v = klicVyberu(&p);
        const bool vlastni = p.GetOdkud() == 0;
        const Klic polozka = GetKlicPolozky(m_param.kod_data, p);
        // Tax amounts go to their own section by payee and not through AddPolozka, so the unit
        // selection has to be tested here.
        const auto dan = [&](qint32 prijemce, qint32 castka, quint16 druh) {
            if (isVybrano(v))
                m_rekap.AddDan(m_zpracovane, !vlastni, m_klicPracovnika, m_klicPomeru, polozka,
                               prijemce, p.kod, castka, druh);
        };
        switch (p.kod) {
        case 3008:
        case 3070:
        case 3075:
        case 3076:
            dan(zalohova, p.hodnota, 0);
            break;
        case 3009:
        case 3012:
            dan(srazkova, p.hodnota, 0);
            break;
        case 3010: {
            // The amount is split into three parts that add up to it again. With hodnota 1000,
            // pocjed 200 and pocdal 300, the parts are 500, 200 and 300; they get the kinds 10, 11
            // and 12 when the flag 0x40 is clear, and 0, 1 and 2 when it is set.
            const quint16 druh = (p.informace & 0x40) == 0 ? 10 : 0;
            dan(zalohova, p.hodnota - p.pocjed - p.pocdal, druh);
            dan(zalohova, p.pocjed, quint16(druh + 1));
            dan(zalohova, p.pocdal, quint16(druh + 2));
            break;
        }
        case 3011:
            dan(srazkova, p.hodnota, (p.informace & 0x40) == 0 ? 1 : 0);
            break;
        case 3013:
            if (p.informace & 0x04) {
                qint32 a = p.pocdal;
                qint32 b = p.hodnota - p.pocdal;
                // When the month's own parts have opposite signs in this way, they are not shown
                // separately. A hodnota of -100 with pocdal -300 would split into -300 and 200;
                // instead -100 is entered as the first part and 0 as the second.
                if (vlastni && a < 0 && b > 0) {
                    a = p.hodnota < 1 ? p.hodnota : 0;
                    b = 0;
                }
                dan(zalohova, a, 0);
                dan(zalohova, b, 1);
            } else {
                dan(zalohova, p.hodnota, 0);
            }
            break;
        case 3000:
        case 3001:
        case 3002:
            if (vlastni) {
                // The three codes go to 31045, 31046 and 31047 in turn, and together to 31044.
                AddPolozka(k, v, 31045 + (p.kod - 3000), p.sazba, 0);
                AddPolozka(k, v, 31044, p.sazba, 0);
            }
            break;
        case 3014:
            // Filed under the employee's keys and not those of the item, because the figure
            // describes the person.
            if (vlastni)
                AddPolozka(m_klicPracovnika, m_vyberPracovnika, 30177, p.pocjed, 0);
            break;
        case 3100:
            // Counts the person once for the discount, in the fourth place; the base and the count
            // of relations come from addPomer.
            if (vlastni && isVybrano(v))
                m_rekap.AddSocPojSlevy(m_zpracovane, m_klicPracovnika, m_klicPomeru,
                                       GetKlicPolozky(m_param.kod_data, p), m_sprava,
                                       {0, 0, 0, p.pocjed != 0 ? 1 : 0, 0, 0});
            break;
        case 3030:
        case 3032:
        case 3033:
            // Entered through AddKod directly, so these items appear as single rows and take no
            // part in the group and class rows of AddPolozka.
            AddKod(k, v, p.kod, p.hodnota, false);
            break;
        case 3016:
        case 3025:
            // The counterpart of the branches in addPomer that leave 2008 out.
            if (m_zpracovane.rok == 2008)
                addPojistne2008(mesic, p);
            break;
        case 3024:
        case 3027:
            if (m_zpracovane.rok >= 2008 && vlastni)
                addZakladyZdr(mesic, p);
            break;
        default:
            break;
        }
    }
    // Deductions and the amounts paid out.
    for (const CBoSrazkaS& p : mesic.m_srazky) {
        const Klic k = klic(&p);
        const Klic v = klicVyberu(&p);
        AddPolozka(k, v, p.kod, p.hodnota, p.GetOdkud());
        const quint8 zpusob = p.zpusob;
        // For deductions the method 4 belongs with 1, 2 and 6. The advances further down place it
        // with 3 and 5, so the two groupings cannot share one helper.
        const bool adresa = rekapJeden(zpusob, {1, 2, 4, 6});
        const bool ucet = zpusob == 3 || zpusob == 5;
        // Payouts are divided by method among 30161, 30162 and the pair 30163 and 30164. The total
        // 30165 is entered with force for any method, even one that matches none of them.
        if (p.kod == 5097 || p.kod == 5099) {
            if (zpusob == 0) {
                AddPolozka(k, v, 30164, p.hodnota, 0);
                AddPolozka(k, v, 30163, p.hodnota, 0);
            } else if (ucet) {
                AddPolozka(k, v, 30162, p.hodnota, 0);
            } else if (adresa) {
                AddPolozka(k, v, 30161, p.hodnota, 0);
            }
            AddPolozka(k, v, 30165, p.hodnota, 0, true);
            if (p.pocjed < 0)
                AddPolozka(k, v, 30152, p.pocjed, 0);
        } else if (p.kod == 5098) {
            // This code is filed with the payments of method 0 whatever its own method is.
            AddPolozka(k, v, 30164, p.hodnota, 0);
            AddPolozka(k, v, 30165, p.hodnota, 0);
        } else {
            // The remaining deductions are divided in the same way among 30153, 30154 and 30155,
            // with the forced total in 30156.
            if (zpusob == 0)
                AddPolozka(k, v, 30155, p.hodnota, 0);
            else if (ucet)
                AddPolozka(k, v, 30154, p.hodnota, 0);
            else if (adresa)
                AddPolozka(k, v, 30153, p.hodnota, 0);
            AddPolozka(k, v, 30156, p.hodnota, 0, true);
        }
    }
    // Advances and the insurance contributions paid with them.
    for (const CBoSrazkaS& p : mesic.m_zalohy) {
        const Klic k = klic(&p);
        const Klic v = klicVyberu(&p);
        const quint8 vypocet = slozky.GetVypocet(p.kod);
        if (vypocet == Vypocet::ZALOHY_MINUS) {
            // The sign is turned, so a stored 500 lowers the row by 500. The call bypasses
            // AddPolozka and therefore brings no group rows.
            AddKod(k, v, p.kod, -p.hodnota, false);
            continue;
        }
        AddPolozka(k, v, p.kod, p.hodnota, p.GetOdkud());
        switch (vypocet) {
        case Vypocet::POHLED_PENZPRAC:
            // The employee's own contributions go to 7808 for pensions and 7811 for life
            // insurance, and also to the totals 7810 and 7813, which the employer's contributions
            // below feed as well.
            AddPolozka(k, v, 7808, p.hodnota, 0, true);
            AddPolozka(k, v, 7810, p.hodnota, 0, true);
            break;
        case Vypocet::POHLED_ZIVPPRAC:
            AddPolozka(k, v, 7811, p.hodnota, 0, true);
            AddPolozka(k, v, 7813, p.hodnota, 0, true);
            break;
        case Vypocet::POHLED_PENZZAMT:
        case Vypocet::POHLED_ZIVPZAMT: {
            // The employer's contribution is entered in hundredths.
            AddPolozka(k, v, p.kod, rekapSetiny(p.pocjed), p.GetOdkud());
            const bool penz = vypocet == Vypocet::POHLED_PENZZAMT;
            // The employer's share has its own row, 7809 or 7812, and joins the employee's share
            // in the total.
            AddPolozka(k, v, penz ? 7809 : 7812, p.pocjed / 100, 0, true);
            AddPolozka(k, v, penz ? 7810 : 7813, p.pocjed / 100, 0, true);
            break;
        }
        default:
            if (p.zpusob == 0)
                AddPolozka(k, v, 30175, p.hodnota, p.GetOdkud());
            else if (rekapJeden(p.zpusob, {3, 4, 5}))
                AddPolozka(k, v, 30174, p.hodnota, p.GetOdkud());
            else if (rekapJeden(p.zpusob, {1, 2, 6}))
                AddPolozka(k, v, 30173, p.hodnota, p.GetOdkud());
            break;
        }
    }
    // The statutory liability insurance of a quarter's last month, by the year's rate.
    const CAoObdobi& m = m_zpracovane;
    // A month divisible by 3 closes a quarter. The selection is tested with the employee's key
    // because the insurance is computed per person and has no item or relation of its own.
    if (m.mesic % 3 == 0 && GetKontext().GetStavDefault().GetProcKooper(m.rok, 0) != 0 &&
        isVybrano(m_vyberPracovnika)) {
        const qint32 zaklad = zakladZakPoj(mesic);
        // The employee counts when a relation that is not exempt from the insurance reached
        // into one of the quarter's months.
        bool pocitan = false;
        // One qualifying month of one relation is enough. The months looked at are the current one
        // and the two before it; since the current one is 3, 6, 9 or 12, the subtraction never
        // leaves the year.
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
            if ((pomer.zapoc_trvale & 0x001) != 0)
                continue;
            for (int i = 0; i < 3; ++i)
                pocitan =
                    pocitan || pomer.GetStavObdobi(CAoObdobi(quint8(m.mesic - i), m.rok)) >= 0;
        }
        const qint32 platce =
            m_sestavy ? CDBSestavyPlatby(*m_sestavy)
                            .GetPlatbaInfoUtvar(3002, m_utvar, vychozi ? vychozi->bspoj_id : 0,
                                                GetKontext().GetKonfig().poj_kooper)
                            .prijemce_id
                      : GetKontext().GetKonfig().poj_kooper;
        // The relation and item keys are passed empty, so the amount is filed under the employee
        // alone.
        m_rekap.AddZakPoj(m, m_klicPracovnika, Klic(), Klic(), platce,
                          {zaklad, m_stroj->SumaCtvrtletniZakladyMesic(m, 1),
                           m_stroj->SumaCtvrtletniZakladyMesic(m, 2),
                           m_stroj->SumaCtvrtletniZakladyMesic(m, 0), pocitan ? 1 : 0});
    }
    // The payee of a levy code of the employee's department.
    const auto prijemceOdvodu = [&](quint16 kod, qint32 vychoziPrijemce) {
        return m_sestavy ? CDBSestavyPlatby(*m_sestavy)
                               .GetPlatbaInfoUtvar(kod, m_utvar, vychozi ? vychozi->bspoj_id : 0,
                                                   vychoziPrijemce)
                               .prijemce_id
                         : vychoziPrijemce;
    };
    // The FKSP base of the month, when the year has a rate.
    if (m.mesic >= 1 && m.mesic <= 12 && m.rok > 1990 &&
        GetKontext().GetStavDefault().GetProcPlFksp(m.rok, 0) != 0 &&
        isVybrano(m_vyberPracovnika)) {
        // The second value is a head count: the employee counts as 1 when the base is not zero.
        const qint32 zaklad = m_stroj->GetFkspZaklad(mesic, m);
        m_rekap.AddFksp(m, m_klicPracovnika, Klic(), Klic(),
                        prijemceOdvodu(3004, GetKontext().GetKonfig().org_plfksp),
                        {zaklad, zaklad != 0 ? 1 : 0});
    }
    // December registers the payee of the year's levy for not employing disabled persons.
    if (m.mesic == 12 && isVybrano(m_vyberPracovnika))
        m_rekap.AddOzp(m, m_klicPracovnika, Klic(), Klic(),
                       prijemceOdvodu(3003, GetKontext().GetKonfig().zps_odvody), {0, 0, 0, 0});
    // The employer's pension and life insurance contributions.
    for (const CBoMzdaS& p : mesic.m_zarazeni) {
        // The range check also protects the table below, whose index is the code less 6102: 6102
        // leads to 30150 and 6105, the last one, to 30179.
        if (p.GetOdkud() != 0 || p.kod < 6102 || p.kod > 6105)
            continue;
        static constexpr qint32 kRadky[] = {30150, 30151, 30178, 30179};
        AddPolozka(m_klicPracovnika, m_vyberPracovnika, kRadky[p.kod - 6102], p.hodnota, 0);
    }
}

// ---- output ----

void CBoZdrojRekap::FlushData()
{
    // Without a report data service there is no store to write to, and the accumulated totals stay
    // in memory.
    if (!m_sestavy)
        return;
    // The whole table of the run goes in at once.
    CBoCasovyStav* stav = GetStavBehu();
    stav->AddTransRef();
    stav->BeginTrans();
    // Runs over the whole period once all months are in, and before the write, so that whatever it
    // changes in the totals is part of the table written next.
    m_rekap.PridejPreplatkyDane(GetObdobiOd(), GetObdobiDo(), m_cast1, m_cast2);
    m_rekap.ZapisRekapitulaci(m_data, m_sloupcu, *m_uloziste, m_chyby);
    stav->CommitTrans();
}

void RegisterZdrojeRekapitulace(CBoZdrojeTovarna& tovarna)
{
    // The maker holds no state of its own, so the same one serves all kinds; the source learns its
    // kind from the parameters passed at creation.
    const auto tvurce = [](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
        return std::make_unique<CBoZdrojRekap>(v.sestavy, v.param, v.definice, v.chyby);
    };
    // The loop covers the range and the predicate picks the kinds, which keeps the two in step. A
    // kind above 63 would need the upper bound raised too.
    for (quint16 kod = 3; kod <= 63; ++kod) {
        if (CBoZdrojRekap::IsKodRekapitulace(kod))
            tovarna.Register(kod, tvurce);
    }
}
