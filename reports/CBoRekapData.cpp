/*
 * Gathers payroll amounts by column key and row code, turns the records of tax offices, insurers
 * and other recipients into rows, and writes the recapitulation in blocks of columns. Amounts go
 * both to the column's group and to the firm total m_celkem, while m_setKody and m_setSkupiny
 * remember which rows and columns exist. ZapisRekapitulaci drives the rest in a fixed order:
 * recipient rows, total column, averaging, dropping of equal pairs, row order, output. The steps
 * share those containers, so moving one changes what the next one reads.
 */
#include "reports/CBoRekapData.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoSestParam.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/StringTable.h"
#include "reports/PreplatkyBehu.h"
#include "reports/RekapKody.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>

namespace {

constexpr int kRekapNezadanoZavorky = 6528; // "<nezadáno>"
constexpr int kRekapNezadano = 6620;        // "Nezadáno"
constexpr int kRekapCelkem = 1618;          // "Celkem"
// A pattern that ZapisRekapitulaci fills with the kind of recipient, its name and the limit; the
// texts after it name the kinds.
constexpr int kRekapMocPrijemcu = 62100;
constexpr int kRekapDruhUrad = 62101;
constexpr int kRekapDruhPojistovna = 62102;
constexpr int kRekapDruhSprava = 62103;
constexpr int kRekapDruhPlatce = 62104;
constexpr int kRekapDruhPlatceOzp = 62105;
constexpr int kRekapDruhFondFksp = 62106;

// An id missing from the table gives an empty string, so a caption goes blank instead of failing.
QString rekapRetezec(int id)
{
    const std::optional<QString> text = platform::StringTables::compiled().find(id);
    return text ? *text : QString();
}

// Half away from zero, in integers.
qint32 rekapDelitZaokrouhlit(qint64 citatel, qint64 jmenovatel)
{
    // Without a divisor the numerator comes back as it is, not zero.
    if (jmenovatel == 0)
        return qint32(citatel);
    const qint64 znamenko = (citatel < 0) != (jmenovatel < 0) ? -1 : 1;
    const qint64 a = citatel < 0 ? -citatel : citatel;
    const qint64 b = jmenovatel < 0 ? -jmenovatel : jmenovatel;
    // Adding half of the divisor before dividing does the rounding: 7/2 gives (14 + 2) / 4 = 4 and
    // 5/3 gives (10 + 3) / 6 = 2. The sign is put back afterwards, so -7/2 gives -4.
    return qint32(znamenko * ((2 * a + b) / (2 * b)));
}

// Both ends belong to the range, and a range with od above po holds nothing.
bool rekapMezi(qint32 kod, qint32 od, qint32 po)
{
    return kod >= od && kod <= po;
}

// A rate in per cent as the program's string 3003 prints it: "%6.2f %%" with a decimal comma.
QString rekapSazba(double procent)
{
    QString vzor;
    LoadRekapText(vzor, 3003);
    // asprintf needs a char format, hence the narrowing to Latin-1; the temporary byte array lives
    // until the whole expression ends, so the pointer stays valid during the call. With the
    // pattern above, 4.2 becomes "  4,20 %".
    return QString::asprintf(vzor.toLatin1().constData(), procent).replace(u'.', u',');
}

bool rekapDataJeden(int hodnota, std::initializer_list<int> hodnoty)
{
    return std::find(hodnoty.begin(), hodnoty.end(), hodnota) != hodnoty.end();
}

} // namespace

// ---- CAoRekapSumy ----

std::size_t CAoRekapSumy::pozice(qint32 kod) const
{
    // A lower bound over entries kept sorted by code: everything before od has a smaller code,
    // everything from po on does not. With codes 10, 20, 30 and a search for 25 it returns 2, the
    // place where 25 would have to be inserted.
    std::size_t od = 0;
    std::size_t po = m_sumy.size();
    while (od < po) {
        const std::size_t stred = od + (po - od) / 2;
        if (m_sumy[stred].first < kod)
            od = stred + 1;
        else
            po = stred;
    }
    return od;
}

// Inserting at the position found keeps the order that pozice relies on. The insertion shifts
// later entries, so a returned reference should not be kept across another insertion.
qint32& CAoRekapSumy::operator[](qint32 kod)
{
    const std::size_t i = pozice(kod);
    if (i == m_sumy.size() || m_sumy[i].first != kod)
        return m_sumy.insert(m_sumy.begin() + std::ptrdiff_t(i), {kod, 0})->second;
    return m_sumy[i].second;
}

CAoRekapSumy::iterator CAoRekapSumy::find(qint32 kod)
{
    // The position is also returned for a missing code, so the code itself has to be compared
    // before the entry counts as found.
    const std::size_t i = pozice(kod);
    return i < m_sumy.size() && m_sumy[i].first == kod ? m_sumy.begin() + std::ptrdiff_t(i)
                                                       : m_sumy.end();
}

CAoRekapSumy::const_iterator CAoRekapSumy::find(qint32 kod) const
{
    const std::size_t i = pozice(kod);
    return i < m_sumy.size() && m_sumy[i].first == kod ? m_sumy.begin() + std::ptrdiff_t(i)
                                                       : m_sumy.end();
}

void CAoRekapSumy::erase(qint32 kod)
{
    const auto it = find(kod);
    if (it != m_sumy.end())
        m_sumy.erase(it);
}

// ---- CAoRekapSkupina ----

void CAoRekapSkupina::pridat(qint32 kod, qint32 castka)
{
    m_mapSumy[kod] += castka;
}

// A zero amount normally leaves no entry. GetSuma reads a missing entry and an entry of 0 alike,
// but VytvorCelkem walks the entries and so visits only codes that have one; vzdy is the way to
// create an entry of 0.
void CAoRekapSkupina::AddSuma(qint32 kod, qint32 castka, bool vzdy)
{
    if (vzdy || castka != 0)
        pridat(kod, castka);
}

// The second amount is only a condition and is never added: castka 0 with druha 50 creates an
// entry of 0, so the row exists beside its companion.
void CAoRekapSkupina::AddSumaDvojice(qint32 kod, qint32 castka, qint32 druha, bool vzdy)
{
    if (vzdy || castka != 0 || druha != 0)
        pridat(kod, castka);
}

// Here druha alone decides. An amount of 100 with druha 0 is dropped unless vzdy is set, and an
// amount of 0 with druha 50 makes an entry of 0.
void CAoRekapSkupina::AddSumaZavisla(qint32 kod, qint32 castka, qint32 druha, bool vzdy)
{
    if (vzdy || druha != 0)
        pridat(kod, castka);
}

qint32 CAoRekapSkupina::GetSuma(qint32 kod) const
{
    const auto it = m_mapSumy.find(kod);
    return it == m_mapSumy.end() ? 0 : it->second;
}

// ---- keys ----

void CBoRekapData::keySkupina::Doplnit(const keySkupina& jiny)
{
    // The total key stands for the whole firm and must not pick up parts of another key.
    if (IsCelkem())
        return;
    // Zero means "not entered", so only such parts are taken over and a part already set wins over
    // the argument.
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id[i] == 0)
            id[i] = jiny.id[i];
    }
}

QString CBoRekapData::keySkupina::FormatKlic() const
{
    // Each part ends with a line feed, the last one too, which keeps neighbouring numbers apart: 1
    // and 23 differ from 12 and 3. ZapisRekapitulaci uses the text to order columns with equal
    // captions.
    QString text;
    for (const qint32 i : id)
        text += QString::number(i) + QLatin1Char('\n');
    return text;
}

CBoRekapData::keySkupina CBoRekapData::Sloucit(const keySkupina& polozka, const keySkupina& pomer,
                                               const keySkupina& pracovnik)
{
    // The most specific source wins part by part, as Doplnit fills only zeros. An item of 0, 5, 0
    // with a relation of 3, 7, 0 and an employee of 9, 9, 2 gives 3, 5, 2.
    keySkupina klic = polozka;
    klic.Doplnit(pomer);
    klic.Doplnit(pracovnik);
    return klic;
}

// ---- construction ----

CBoRekapData::CBoRekapData(const CAoZdrojParam& beh, const CAoSestParam* definice)
    : m_pDefinice(definice), m_behParam(beh), m_posledniSkupina(m_mapSkupiny.end())
{
    // Without a definition the settings are parsed from an empty string. The pointer itself is
    // kept and read again in SestavPoradi, so the definition has to outlive this object. Members
    // are initialised in declaration order, so m_mapSkupiny must be declared ahead of
    // m_posledniSkupina, which starts as its end().
    const QString parametry = definice ? definice->lst_param : QString();
    // Variant 0 selects the wage order of PoradiMzdyA, any other value that of PoradiMzdyB.
    m_nVarianta = GetSubStringLong(parametry, 6, u'\n', 0);
    m_bOddelitPlaty = GetSubStringLong(parametry, 7, u'\n', 1);
    m_bTarifniPlat = GetSubStringLong(parametry, 8, u'\n', 0);
    // These codes are registered without any amount. Code 11 is the separator that oddelit places,
    // and ZaradRadek would refuse it if it were not in the set.
    m_setKody = {11, 12, 30157, 30158};
}

// ---- row-code accumulators ----

template <class Pridat>
void CBoRekapData::addSlozkaObecne(const keySkupina& klic, qint32 kod, qint32 castka, bool prijmout,
                                   bool zastavit, Pridat pridat)
{
    // The firm total takes the amount first, even when no group is made for the key below. Amounts
    // for the total key itself skip this, otherwise VytvorCelkem, which copies m_celkem into that
    // key, would count them twice.
    if (!klic.IsCelkem())
        pridat(m_celkem, true);
    // Registration is separate from storing: a forced zero row gets its code here although the
    // column receives no entry.
    if (prijmout)
        m_setKody.insert(kod);
    if (zastavit)
        return;
    // The amounts of one employee come one after another: the group of the last key first.
    auto skupina = m_posledniSkupina != m_mapSkupiny.end() && m_posledniSkupina->first == klic
                       ? m_posledniSkupina
                       : m_mapSkupiny.find(klic);
    // Only a nonzero amount may open a new column, and an empty key only when m_bPrazdnaSkupina
    // allows it. A zero amount that passed because of its companion value still reaches an
    // existing group but never creates one.
    if ((!klic.IsPrazdny() || m_bPrazdnaSkupina != 0) && castka != 0 &&
        skupina == m_mapSkupiny.end()) {
        // Every group of the map is listed in m_setSkupiny.
        skupina = m_mapSkupiny.emplace(klic, CAoRekapSkupina()).first;
        m_setSkupiny.insert(klic);
    }
    if (skupina != m_mapSkupiny.end()) {
        m_posledniSkupina = skupina;
        // The second argument false switches forcing off for columns, so a forced zero is stored
        // in the firm total alone; the column reads 0 for it anyway.
        pridat(skupina->second, false);
    }
}

void CBoRekapData::AddSlozka(const keySkupina& klic, qint32 kod, qint32 castka, bool vzdy)
{
    // The amount plays both parts: nonzero registers the code and lets the work go on to the
    // column, zero stops after the firm total.
    addSlozkaObecne(
        klic, kod, castka, vzdy || castka != 0, castka == 0,
        [&](CAoRekapSkupina& s, bool celkem) { s.AddSuma(kod, castka, celkem && vzdy); });
}

void CBoRekapData::AddSlozkaDvojice(const keySkupina& klic, qint32 kod, qint32 castka, qint32 druha,
                                    bool vzdy)
{
    // Work goes on to the column when either amount is nonzero, so a row with 0 is still entered
    // beside a companion that has a value.
    addSlozkaObecne(klic, kod, castka, vzdy || castka != 0 || druha != 0, castka == 0 && druha == 0,
                    [&](CAoRekapSkupina& s, bool celkem) {
                        s.AddSumaDvojice(kod, castka, druha, celkem && vzdy);
                    });
}

void CBoRekapData::AddSlozkaZavisla(const keySkupina& klic, qint32 kod, qint32 castka, qint32 druha,
                                    bool vzdy)
{
    // Both registration and storing hang on druha. A nonzero castka with a zero druha changes
    // nothing unless vzdy is set.
    addSlozkaObecne(klic, kod, castka, vzdy || druha != 0, druha == 0,
                    [&](CAoRekapSkupina& s, bool celkem) {
                        s.AddSumaZavisla(kod, castka, druha, celkem && vzdy);
                    });
}

// ---- recipient accumulators ----

void CBoRekapData::AddDan(const CAoObdobi& obdobi, bool minuly, const keySkupina& pracovnik,
                          const keySkupina& pomer, const keySkupina& polozka, qint32 urad,
                          quint16 kod, qint32 castka, quint16 druh)
{
    // Leaving before any container is touched keeps a zero tax item from creating an empty column
    // or a block of rows for its office.
    if (castka == 0)
        return;
    const keySkupina klic = Sloucit(polozka, pomer, pracovnik);
    // Unlike AddSlozka, this opens the group for an empty key as well. The set and the map are
    // filled together so that every group stays listed as a column.
    m_setSkupiny.insert(klic);
    CAoRekapSkupina& skupina = m_mapSkupiny[klic];
    m_setDan.insert(urad);
    // Records are kept per period and office, in the column and in the firm total under the same
    // key. VytvorCelkem needs the period part to tell the first month of the report from the
    // others.
    const CAoTLong<quint16> mesic(GetObdobiKod(obdobi), urad);
    skupina.m_mapDan[mesic].AddPolozka(kod, castka, minuly, druh);
    m_celkem.m_mapDan[mesic].AddPolozka(kod, castka, minuly, druh);
}

void CBoRekapData::AddZdrPoj(const CAoObdobi& obdobi, bool minuly, const keySkupina& pracovnik,
                             const keySkupina& pomer, const keySkupina& polozka, qint32 pojistovna,
                             const std::array<qint32, 9>& x)
{
    // Only the first seven values decide. If x[7] or x[8] is the only nonzero one, no record,
    // column or insurer is created.
    if (std::all_of(x.begin(), x.begin() + 7, [](qint32 v) { return v == 0; }))
        return;
    const keySkupina klic = Sloucit(polozka, pomer, pracovnik);
    m_setSkupiny.insert(klic);
    CAoRekapSkupina& skupina = m_mapSkupiny[klic];
    m_setZdrPoj.insert(pojistovna);
    // The arguments in the order of the record's values.
    CAoFinHodnoty pridat;
    // The order differs from the arguments: x[1] comes first and x[0] second, while x[2] and x[3]
    // move to the end. A value added to the argument list has to be placed here too.
    pridat.h = {x[1], x[0], x[4], x[5], x[6], x[7], x[8], x[2], x[3]};
    const CAoTLong<quint16> mesic(GetObdobiKod(obdobi), pojistovna);
    // Column and firm total receive the same values, so the past sums that VytvorRadkyZdrPoj takes
    // from the firm agree with the columns.
    for (CAoRekapSkupina* cil : {&skupina, &m_celkem}) {
        CAoZdrPojHodnoty& zaznam = cil->m_mapZdrPoj[mesic];
        (minuly ? zaznam.minulost : zaznam.mesic).Add(pridat);
    }
}

void CBoRekapData::VytvorRadkyZdrPoj(const std::vector<keySkupina>& sloupce,
                                     const std::vector<qint32>& pojistovny)
{
    const bool od2009 = m_behParam.obdobi_do.rok >= 2009;
    // The firm's past values of an insurer (all of them for -1): base, bases paid by the
    // organisation and by the employee, employee's and employer's premium.
    const auto minulost = [this](qint32 pojistovna) {
        CAoFinHodnoty soucet;
        for (const auto& [mesic, zaznam] : m_celkem.m_mapZdrPoj) {
            if (pojistovna == -1 || mesic.GetCislo() == pojistovna)
                soucet.Add(zaznam.minulost);
        }
        return soucet;
    };
    // Month, past and both of a value: the month's row, the past one and the combined one,
    // which exists when the firm has past amounts of the value.
    const auto trojice = [this](const keySkupina& g, qint32 kod, const CAoZdrPojHodnoty& r,
                                const CAoFinHodnoty& firma, int n, bool vzdy) {
        AddSlozka(g, kod, r.mesic.Hodnota(n), vzdy);
        AddSlozka(g, kod + 1, r.minulost.Hodnota(n), false);
        // The condition is the firm's past value, not the column's. With a month of 100, no past
        // in this column and 50 elsewhere in the firm, the column still shows 100 in the combined
        // row, so that row adds up across the columns.
        AddSlozkaZavisla(g, kod + 2, r.Celkem(n), firma.Hodnota(n), false);
    };
    // The totals over the insurers force the month rows of every value.
    const auto radky = [&](const keySkupina& g, qint32 k, const CAoZdrPojHodnoty& r,
                           const CAoFinHodnoty& firma, bool celkem) {
        // Together with the title at k a block uses offsets 0 to 17 of its 20 codes. Each trojice
        // call takes three of them, so the bases 2, 5, 8, 11 and 14 must stay three apart.
        AddSlozka(g, k + 1, r.Celkem(2), true);
        trojice(g, k + 2, r, firma, 1, true);
        trojice(g, k + 5, r, firma, 8, celkem);
        trojice(g, k + 8, r, firma, 9, celkem);
        trojice(g, k + 11, r, firma, 3, celkem);
        trojice(g, k + 14, r, firma, 4, celkem);
        AddSlozka(g, k + 17, r.Celkem(5), true);
    };
    for (const keySkupina& g : sloupce) {
        const auto skupina = m_mapSkupiny.find(g);
        if (skupina == m_mapSkupiny.end())
            continue;
        CAoZdrPojHodnoty soucet;
        const auto zaznamy = skupina->second.m_mapZdrPoj;
        for (std::size_t j = 0; j < pojistovny.size(); ++j) {
            // Twenty codes per insurer: the fourth one (j = 3) starts at 11060. The section ends
            // at 11499, which is room for 25 insurers, the limit ZapisRekapitulaci applies.
            const qint32 k = 11000 + 20 * qint32(j);
            const CAoFinHodnoty firma = minulost(pojistovny[j]);
            for (const auto& [mesic, r] : zaznamy) {
                if (mesic.GetCislo() != pojistovny[j])
                    continue;
                // The insurer's id serves as a nonzero amount that registers the title row. It is
                // never printed, since the caption is found from the row's position.
                AddSlozka(g, k, pojistovny[j], false);
                if (od2009) {
                    radky(g, k, r, firma, false);
                } else {
                    // Before 2009 only the month's values are made, at the offsets where radky
                    // puts the first row of each triple, so the two layouts share their codes.
                    for (const auto& [pozice, n] :
                         {std::pair{2, 1}, {5, 8}, {8, 9}, {11, 3}, {14, 4}, {17, 5}})
                        AddSlozka(g, k + pozice, r.mesic.Hodnota(n), false);
                }
                // Sums over months and insurers of this column; used only for the block of totals
                // below.
                soucet.Add(r);
            }
        }
        // With a single insurer the totals would repeat its own block.
        if (pojistovny.size() <= 1)
            continue;
        AddSlozka(g, 36110, -1, false);
        if (od2009) {
            radky(g, 36110, soucet, minulost(-1), true);
        } else {
            for (const auto& [radek, n] :
                 {std::pair{36112, 1}, {36115, 8}, {36118, 9}, {36121, 3}, {36124, 4}, {36127, 5}})
                AddSlozka(g, radek, soucet.mesic.Hodnota(n), true);
        }
    }
}

// ---- tax-office rows ----

namespace {

// A row of a tax office's block: its position, the record's value, forced, the companion
// value (0 none) and the first year it is made in (0 always).
struct RekapRadekDane
{
    int pozice;
    int hodnota;
    bool vzdy;
    int druha;
    int odRoku;
};
// For example {3, 13, false, 12, 2006}: for the third office (base 17100) row 17103 holds value
// 13, is made from 2006 on, and appears as soon as value 12 or 13 is nonzero.
constexpr RekapRadekDane kRekapRadkyDane[] = {
    {1, 11, true, 0, 0},      {2, 12, true, 0, 2006},   {3, 13, false, 12, 2006},
    {4, 14, true, 0, 2005},   {5, 15, false, 14, 2005}, {6, 16, false, 0, 0},
    {7, 17, false, 0, 0},     {8, 18, false, 19, 0},    {9, 19, false, 0, 0},
    {10, 20, true, 0, 0},     {11, 22, false, 0, 0},    {12, 27, false, 0, 2005},
    {13, 28, false, 0, 2005}, {14, 29, false, 0, 2005}, {15, 23, false, 24, 0},
    {16, 24, false, 0, 0},    {17, 25, true, 0, 0},     {18, 30, true, 0, 2005},
    {19, 31, false, 0, 2005}, {20, 32, false, 0, 2005}, {21, 33, false, 34, 0},
    {22, 34, false, 0, 0},    {23, 35, false, 30, 0},   {24, 37, true, 0, 0},
    {25, 1, false, 0, 0},     {26, 2, false, 0, 0},     {27, 21, true, 0, 0},
    {28, 3, false, 0, 0},     {29, 4, false, 0, 0},     {30, 5, false, 0, 2005},
    {31, 6, false, 0, 2005},  {32, 26, true, 0, 0},     {33, 7, false, 0, 2005},
    {34, 8, false, 0, 2005},  {35, 36, true, 0, 0},     {36, 38, true, 0, 0},
    {37, 39, true, 0, 0},     {38, 40, false, 0, 0},    {39, 41, false, 0, 0},
    {40, 42, false, 0, 0},    {41, 43, false, 44, 0},   {42, 44, false, 0, 0},
    {43, 45, true, 0, 0},     {44, 47, true, 0, 0},     {45, 9, false, 0, 0},
    {46, 10, false, 0, 0},    {47, 46, false, 0, 0},    {48, 48, false, 0, 0},
};

// The totals over the tax offices: row and the value of the summed record.
constexpr std::pair<qint32, int> kRekapCelkemDane[] = {
    {36152, 12}, {36153, 13}, {36154, 14}, {36155, 15}, {36156, 16}, {36157, 17}, {36158, 18},
    {36159, 19}, {36160, 20}, {36161, 22}, {36162, 28}, {36163, 29}, {36164, 27}, {36165, 23},
    {36166, 24}, {36167, 25}, {36168, 30}, {36169, 31}, {36170, 32}, {36171, 33}, {36172, 34},
    {36173, 35}, {36174, 37}, {36175, 1},  {36176, 2},  {36177, 21}, {36178, 3},  {36179, 4},
    {36180, 5},  {36181, 6},  {36182, 26}, {36183, 7},  {36184, 8},  {36185, 36}, {36186, 38},
    {36187, 39}, {36188, 40}, {36189, 41}, {36190, 42}, {36191, 43}, {36192, 44}, {36193, 45},
    {36194, 47}, {36195, 9},  {36196, 10}, {36197, 46}, {36198, 48},
};

// The total column's rows of a tax office: position, value, the total row over the offices
// (0 none), forced, only the record of the report's first month.
struct RekapCelkemDane
{
    int pozice;
    int hodnota;
    qint32 celkem;
    bool vzdy;
    bool jenPrvni;
    // A negative value of a month's record is replaced by 0 before it is added to the total
    // column.
    bool nezaporna;
};
std::vector<RekapCelkemDane> rekapCelkemDane()
{
    std::vector<RekapCelkemDane> radky;
    // Positions 1 to 10 take values 11 to 20, after which the numbering becomes irregular and
    // needs the list.
    for (int j = 1; j <= 10; ++j)
        radky.push_back({j, 10 + j, 0, false, false, false});
    radky.push_back({11, 22, 0, false, false, false});
    // The third number names the row over all offices that VytvorCelkem fills itself.
    // ZapisRekapitulaci removes exactly these codes beforehand, so a change here has to be
    // repeated in its list.
    const std::initializer_list<RekapCelkemDane> dalsi = {
        {12, 27, 0, false, false, false},     {13, 28, 0, false, false, false},
        {14, 29, 0, false, false, false},     {15, 23, 0, false, false, false},
        {16, 24, 0, false, false, false},     {17, 25, 0, false, false, false},
        {18, 30, 0, false, false, false},     {19, 31, 0, false, false, false},
        {20, 32, 0, false, false, false},     {21, 33, 0, false, false, false},
        {22, 34, 0, false, false, false},     {23, 35, 0, false, false, false},
        {24, 37, 36174, true, false, true},   {25, 1, 36175, false, true, false},
        {26, 2, 36176, false, false, false},  {27, 21, 0, false, false, false},
        {28, 3, 36178, false, true, false},   {29, 4, 36179, false, false, false},
        {30, 5, 36180, false, true, false},   {31, 6, 36181, false, false, false},
        {32, 26, 0, false, false, false},     {33, 7, 36183, false, true, false},
        {34, 8, 36184, false, false, false},  {35, 36, 0, false, false, false},
        {36, 38, 36186, true, false, true},   {37, 39, 0, false, false, false},
        {38, 40, 0, false, false, false},     {39, 41, 0, false, false, false},
        {40, 42, 0, false, false, false},     {41, 43, 0, false, false, false},
        {42, 44, 0, false, false, false},     {43, 45, 0, false, false, false},
        {44, 47, 36194, true, false, true},   {45, 9, 36195, false, false, false},
        {46, 10, 36196, false, false, false}, {47, 46, 0, false, false, false},
        {48, 48, 36198, true, false, true},
    };
    radky.insert(radky.end(), dalsi.begin(), dalsi.end());
    return radky;
}

} // namespace

void CBoRekapData::VytvorRadkyDan(const std::vector<keySkupina>& sloupce,
                                  const std::vector<qint32>& urady)
{
    const int rok = m_behParam.obdobi_do.rok;
    for (const keySkupina& klic : sloupce) {
        CAoDanHodnoty soucet;
        const auto skupina = m_mapSkupiny.find(klic);
        for (std::size_t k = 0; k < urady.size(); ++k) {
            // Fifty codes per office, of which the table uses 1 to 48 and the title 0: office k =
            // 2 has 17100 to 17148.
            const qint32 zaklad = 17000 + 50 * qint32(k);
            // The id is stored merely to register the title row; the output builds its text from
            // the office's position in the list. It also comes before the group test, so the title
            // is registered for a column without records.
            AddSlozka(klic, zaklad, urady[k], false);
            if (skupina == m_mapSkupiny.end())
                continue;
            // A copy: adding rows may not move the records, but walk a fixed list.
            const auto zaznamy = skupina->second.m_mapDan;
            for (const auto& [mesic, zaznam] : zaznamy) {
                if (mesic.GetCislo() != urady[k])
                    continue;
                for (const RekapRadekDane& r : kRekapRadkyDane) {
                    if (r.odRoku != 0 && rok < r.odRoku)
                        continue;
                    const qint32 hodnota = zaznam.Hodnota(r.hodnota);
                    // The companion value keeps rows that belong together visible as a pair even
                    // if one of them is 0.
                    if (r.druha != 0)
                        AddSlozkaDvojice(klic, zaklad + r.pozice, hodnota, zaznam.Hodnota(r.druha),
                                         r.vzdy);
                    else
                        AddSlozka(klic, zaklad + r.pozice, hodnota, r.vzdy);
                }
                // Every period's record goes in, so the totals cover the whole run and all listed
                // offices.
                soucet.Pricti(zaznam);
            }
        }
        // One office needs no totals, as they would equal its own rows.
        if (urady.size() <= 1)
            continue;
        AddSlozka(klic, 36150, -1, false);
        AddSlozka(klic, 36151, soucet.Hodnota(11), true);
        // The total rows are made without a year test, unlike the office rows above. SestavPoradi
        // leaves out those that do not belong to the year.
        for (const auto& [radek, hodnota] : kRekapCelkemDane)
            AddSlozka(klic, radek, soucet.Hodnota(hodnota), false);
    }
}

// ---- tax overpayments ----

void CBoRekapData::PridejPreplatkyDane(const CAoObdobi& od, const CAoObdobi& po, qint32 prvniCast,
                                       qint32 druhaCast)
{
    pridejPreplatky(od, po, nullptr, prvniCast, druhaCast);
}

void CBoRekapData::PridejPreplatkyDaneUradu(const CAoObdobi& od, const CAoObdobi& po,
                                            const std::vector<qint32>& urady, qint32 prvniCast,
                                            qint32 druhaCast)
{
    pridejPreplatky(od, po, &urady, prvniCast, druhaCast);
}

void CBoRekapData::pridejPreplatky(const CAoObdobi& od, const CAoObdobi& po,
                                   const std::vector<qint32>* urady, qint32 prvniCast,
                                   qint32 druhaCast)
{
    constexpr quint8 kDruhUradu = 4;
    const auto vybrany = [urady](const CAoStavDan& dan) {
        // A null list means every office; an empty list selects none. Items of another kind of
        // organisation are passed over even if their key matches.
        return dan.druh_org == kDruhUradu &&
               (!urady || std::find(urady->begin(), urady->end(), dan.key) != urady->end());
    };
    // Tax after reliefs, annual settlement, monthly bonuses, bonus top-ups, withholding tax.
    static constexpr quint16 kPreplatky[] = {35225, 35228, 35233, 35230, 35245};
    // Runs parallel to kPreplatky: the same index gives the refund code, one higher each time,
    // such as 35225 and 35226. Both arrays follow the order of the five values returned by
    // GetPreplatkyBehu and GetVracenoBehu.
    static constexpr quint16 kVraceno[] = {35226, 35229, 35234, 35231, 35246};
    const CBoStavMes& stav = kontextBehu().GetStavMes();
    // These amounts belong to the firm as a whole, so only m_celkem gets them and no column is
    // created. Entering the office in m_setDan gives it a block of rows even if no employee has
    // tax there.
    const auto pridat = [this](const CAoObdobi& m, qint32 urad, quint16 kod, qint32 castka,
                               quint16 druh) {
        m_celkem.m_mapDan[CAoTLong<quint16>(GetObdobiKod(m), urad)].AddPolozka(kod, castka, false,
                                                                               druh);
        m_setDan.insert(urad);
    };
    // Both ends are included; if od lies after po the loop does not run at all.
    for (CAoObdobi m = od; !po.IsBefore(m); m.Next()) {
        const bool prvni = m.IsEqual(od);
        const bool posledni = m.IsEqual(po);
        // The mark tells where the month lies in the period. January to March gives 100, 2 and 0,
        // while a period of one month gives 200.
        const quint16 druh = prvni && posledni ? 200 : prvni ? 100 : posledni ? 0 : m.mesic;
        const CAoStavMes* mesic = stav.Find(GetObdobiKod(m));
        // A month without saved state is skipped, and with both parts zero nothing is asked for.
        if (!mesic || (prvniCast == 0 && druhaCast == 0))
            continue;
        for (const CAoStavDan& dan : mesic->items) {
            if (!vybrany(dan))
                continue;
            const std::array<qint32, 5> castky =
                GetPreplatkyBehu(dan, prvniCast != 0, druhaCast != 0);
            // The withholding tax's overpayment once, in the period's first month.
            for (std::size_t k = 0; k < castky.size(); ++k) {
                // Index 4 is the withholding tax, let through only in the first month.
                // Overpayments may be negative here, whereas refunds below must be above zero.
                if (castky[k] != 0 && (k < 4 || prvni))
                    pridat(m, dan.key, kPreplatky[k], castky[k], druh);
            }
        }
    }
    // Refunds belong to the second part only, so a call for the first part ends here.
    if (druhaCast == 0)
        return;
    for (CAoObdobi m = od; !po.IsBefore(m); m.Next()) {
        const CAoStavMes* mesic = stav.Find(GetObdobiKod(m));
        if (!mesic)
            continue;
        for (const CAoStavDan& dan : mesic->items) {
            if (!vybrany(dan))
                continue;
            const std::array<qint32, 5> vraceno = GetVracenoBehu(dan);
            for (std::size_t k = 0; k < std::size(vraceno); ++k) {
                // Refunds are written for every month of the period and always with the mark 0,
                // regardless of the month's place.
                if (vraceno[k] > 0)
                    pridat(m, dan.key, kVraceno[k], vraceno[k], 0);
            }
        }
    }
}

// ---- reading ----

qint32 CBoRekapData::GetCastka(const keySkupina& klic, qint32 kod) const
{
    const auto it = m_mapSkupiny.find(klic);
    return it == m_mapSkupiny.end() ? 0 : it->second.GetSuma(kod);
}

void CBoRekapData::VyradKod(const keySkupina& klic, qint32 kod)
{
    // Removes the sum from the given column and the firm total and unregisters the code. Other
    // columns keep their sums, which show again once the code is registered anew; VytvorCelkem
    // does that for the rows it rebuilds.
    const auto it = m_mapSkupiny.find(klic);
    if (it != m_mapSkupiny.end())
        it->second.RemoveSuma(kod);
    m_setKody.erase(kod);
    m_celkem.RemoveSuma(kod);
}

bool CBoRekapData::JeVPoradi(qint32 kod) const
{
    // Answers for the rows placed so far. SestavPoradi may therefore ask only about earlier rows,
    // and VyskaRadku needs the order to be finished.
    return std::find(m_vecPoradi.begin(), m_vecPoradi.end(), kod) != m_vecPoradi.end();
}

bool CBoRekapData::JeVPoradiRozsah(qint32 od, qint32 po) const
{
    return std::any_of(m_vecPoradi.begin(), m_vecPoradi.end(),
                       [&](qint32 k) { return rekapMezi(k, od, po); });
}

// ---- total column and adjustments ----

void CBoRekapData::VytvorCelkem(const std::vector<qint32>& urady, const std::vector<qint32>& spravy,
                                const std::vector<qint32>& platci, const std::vector<qint32>& ozp,
                                const std::vector<qint32>& fksp)
{
    const keySkupina celkem(-1);
    const quint16 prvniMesic = GetObdobiKod(m_behParam.obdobi_od);
    const bool viceUradu = urady.size() > 1;
    // A copy: adding to the total key leaves the firm total as it is, but walk a fixed list.
    const CAoRekapSumy sumy = m_celkem.m_mapSumy;
    for (const auto& [kod, suma] : sumy) {
        // These rows have their own rules for the total column, so the plain copy at the end of
        // the loop must not see them.
        if (rekapMezi(kod, 11500, 11999) || rekapMezi(kod, 15500, 16999)) {
            PridejCelkemSocPoj(kod, suma, spravy);
            continue;
        }
        if (rekapMezi(kod, 19000, 19999) && (kod - 19000) % 7 == 6) {
            // The levy of a liability-insurance payee from the firm's records.
            const std::size_t j = std::size_t(((kod - 19000) / 7) % 100);
            // Seven codes per payee: 19013 is offset 13, remainder 6, so it is the levy of payee
            // 13 / 7 = 1, the second one. The sum over the columns is ignored in favour of the
            // firm's records.
            for (const auto& [mesic, r] : m_celkem.m_mapZakPoj) {
                if (j >= platci.size() || mesic.GetCislo() != platci[j])
                    continue;
                AddSlozka(celkem, kod, r.Hodnota(5), false);
                // The row over all payees exists only for more than one. It is forced, so it
                // appears even when the levy is 0.
                if (platci.size() > 1)
                    AddSlozka(celkem, 36206, r.Hodnota(5), true);
            }
            continue;
        }
        if (rekapMezi(kod, 20000, 20999)) {
            // The OZP rows of a payee from the firm's records, the heading adding nothing.
            static constexpr std::pair<int, qint32> kOzp[] = {
                {1, 36208}, {8, 36209}, {9, 36210}, {3, 36211}, {5, 36212}};
            // Six codes per payee: 20010 is offset 10, so p = 4 and j = 1, which takes value 3 of
            // the second payee and adds it to 36211 as well. kOzp is indexed by p - 1 because the
            // heading at p = 0 has no value.
            const int p = (kod - 20000) % 6;
            const std::size_t j = std::size_t(((kod - 20000) / 6) % 100);
            if (p == 0)
                AddSlozka(celkem, kod, suma, false);
            for (const auto& [mesic, r] : m_celkem.m_mapOzp) {
                if (p == 0 || j >= ozp.size() || mesic.GetCislo() != ozp[j])
                    continue;
                AddSlozka(celkem, kod, r.Hodnota(kOzp[p - 1].first), false);
                if (ozp.size() > 1)
                    AddSlozka(celkem, kOzp[p - 1].second, r.Hodnota(kOzp[p - 1].first), true);
            }
            continue;
        }
        if (rekapMezi(kod, 21000, 21999) && (kod - 21000) % 4 == 3) {
            // The FKSP contribution of a fund from the firm's records.
            const std::size_t j = std::size_t(((kod - 21000) / 4) % 100);
            for (const auto& [mesic, r] : m_celkem.m_mapFksp) {
                if (j >= fksp.size() || mesic.GetCislo() != fksp[j])
                    continue;
                AddSlozka(celkem, kod, r.Hodnota(5), false);
                if (fksp.size() > 1)
                    AddSlozka(celkem, 36216, r.Hodnota(5), true);
            }
            continue;
        }
        // Everything else is the plain sum over the columns. Tax office rows are left to the loop
        // below; copying them here too would double them.
        if (!rekapMezi(kod, 17000, 18999))
            AddSlozka(celkem, kod, suma, false);
    }
    // The tax offices' rows come from the firm's own records, office by office: the sum of
    // the title rows cannot bring them, as it is 0 for the office "not entered" (id 0).
    for (std::size_t k = 0; k < urady.size(); ++k) {
        const qint32 kod = 17000 + 50 * qint32(k);
        for (const auto& [mesic, zaznam] : m_celkem.m_mapDan) {
            if (mesic.GetCislo() != urady[k])
                continue;
            for (const RekapCelkemDane& r : rekapCelkemDane()) {
                // Some values count only from the record of the report's first month. Adding them
                // from every month would repeat the same balance.
                if (r.jenPrvni && mesic.GetHodnota() != prvniMesic)
                    continue;
                qint32 hodnota = zaznam.Hodnota(r.hodnota);
                // The cut is made per record, before adding: months of -300 and 500 bring 500 to
                // the total, not 200.
                if (r.nezaporna && hodnota < 0)
                    hodnota = 0;
                AddSlozka(celkem, kod + r.pozice, hodnota, r.vzdy);
                // The row over the offices is built from the same cut and filtered values, so it
                // equals the sum of the office rows in the total column.
                if (viceUradu && r.celkem != 0)
                    AddSlozka(celkem, r.celkem, hodnota, r.vzdy);
            }
        }
    }
}

void CBoRekapData::PrumerujPocty()
{
    static constexpr quint16 kRocni[] = {50, 52, 53, 55, 57, 58, 59, 61, 63};
    if (std::find(std::begin(kRocni), std::end(kRocni), m_behParam.id) == std::end(kRocni))
        return;
    // Both end months count: January to December is a difference of 11 and so 12 months. A
    // reversed period gives no positive count and leaves the sums alone.
    const int mesicu = m_behParam.obdobi_do.GetRozdilMesicu(m_behParam.obdobi_od) + 1;
    if (mesicu <= 0)
        return;
    // By now the total key is among the columns too, entered by VytvorCelkem through AddSlozka, so
    // the total is averaged from its own sum. Two columns of 30 over 12 months each show 3 (2.5
    // rounded), while the total shows 60 / 12 = 5.
    for (const keySkupina& klic : m_setSkupiny) {
        const auto it = m_mapSkupiny.find(klic);
        if (it == m_mapSkupiny.end())
            continue;
        // The find is deliberate: operator[] would create entries for counts a column does not
        // have.
        for (const qint32 kod : {30126, 30129, 30128, 30131}) {
            const auto suma = it->second.m_mapSumy.find(kod);
            if (suma != it->second.m_mapSumy.end())
                suma->second = rekapDelitZaokrouhlit(suma->second, mesicu);
        }
    }
}

void CBoRekapData::VyradShodneOpravy()
{
    // Each pair is a plain row and its corrected counterpart; the second one is dropped when it
    // brings nothing new in any column.
    static constexpr std::pair<qint32, qint32> kDvojice[] = {
        {30146, 30147}, {30148, 30149}, {30138, 30139},
        {30126, 30129}, {30127, 30130}, {30128, 30131},
    };
    // The groups of the columns with their sums, looked up once: both containers are ordered
    // by the same key.
    std::vector<CAoRekapSkupina*> skupiny;
    skupiny.reserve(m_setSkupiny.size());
    auto it = m_mapSkupiny.begin();
    for (const keySkupina& klic : m_setSkupiny) {
        // One pass through the map suffices because the iterator never has to go back: the next
        // key of the set is always greater.
        while (it != m_mapSkupiny.end() && it->first < klic)
            ++it;
        skupiny.push_back(it != m_mapSkupiny.end() && it->first == klic ? &it->second : nullptr);
    }
    for (const auto& [prosty, opraveny] : kDvojice) {
        // A missing sum reads as 0, so a column with neither row counts as equal. The two codes
        // are copied into named captures because a lambda cannot capture structured bindings
        // directly before C++20.
        const bool lisi = std::any_of(skupiny.begin(), skupiny.end(),
                                      [p = prosty, o = opraveny](const CAoRekapSkupina* s) {
                                          return s && s->GetSuma(p) != s->GetSuma(o);
                                      });
        if (lisi)
            continue;
        // With no columns any_of is false as well, which would look like equality; the codes are
        // kept in that case.
        if (skupiny.empty())
            continue;
        for (CAoRekapSkupina* s : skupiny) {
            if (s)
                s->RemoveSuma(opraveny);
        }
        // Without its code the row is not placed by ZaradRadek, so this is what makes it disappear
        // from the report.
        m_setKody.erase(opraveny);
        m_celkem.RemoveSuma(opraveny);
    }
}

// ---- placing ----

void CBoRekapData::ZaradRadek(qint32 kod, bool vzdy)
{
    // Forcing means registering the code first, after which the test below lets the row through
    // with zero amounts.
    if (vzdy)
        m_setKody.insert(kod);
    if (!JeKodPouzit(kod))
        return;
    m_vecPoradi.push_back(kod);
    // A code below 11000 may have a counterpart for past months 50000 higher, as 1005 has 51005.
    // It is only queued here, so that all such rows come together after the subtotal of their
    // range.
    if (kod < 11000 && JeKodPouzit(kod + 50000))
        m_vecMinMes.push_back(kod + 50000);
    ++m_nRadku;
}

void CBoRekapData::ZaradMinMes()
{
    // The queue is emptied before the rows are placed, because ZaradRadek may append to the very
    // vector being walked. Codes above 50000 queue nothing more, so it stays empty afterwards. The
    // clear() is needed since a moved-from vector has no guaranteed content.
    const std::vector<qint32> fronta = std::move(m_vecMinMes);
    m_vecMinMes.clear();
    for (const qint32 kod : fronta)
        ZaradRadek(kod);
}

void CBoRekapData::ZaradRozsah(qint32 od, qint32 po)
{
    // A copy of the range: placing a row may queue its past-months row but adds no code.
    const std::vector<qint32> kody(m_setKody.lower_bound(od), m_setKody.upper_bound(po));
    for (const qint32 kod : kody)
        ZaradRadek(kod);
}

void CBoRekapData::ZaradTrojici(qint32 kod, bool vzdy)
{
    // For 7802 the order is 8802, the queued rows of past months, 9802 and then 10802. Only the
    // first row can be forced.
    ZaradRadek(kod + 1000, vzdy);
    ZaradMinMes();
    ZaradRadek(kod + 2000);
    // The third row combines the other two and would only repeat one of them if the other were
    // missing.
    if (JeKodPouzit(kod + 1000) && JeKodPouzit(kod + 2000))
        ZaradRadek(kod + 3000);
}

void CBoRekapData::ZaradTrojiciSlozek(int x, int y, int z, bool vzdy)
{
    // The digits follow the range just placed: 1200 to 1399 gives (1, 2, 3), that is 7123 and the
    // rows 8123, 9123 and 10123.
    ZaradTrojici(7000 + 100 * x + 10 * y + z, vzdy);
}

void CBoRekapData::oddelit()
{
    // The counter holds the rows since the last separator, so two calls in a row or an empty
    // section give no second one. It is reset afterwards because placing the separator counts as a
    // row itself.
    if (m_nRadku != 0)
        ZaradRadek(11);
    m_nRadku = 0;
}

const CBoMesicKontext& CBoRekapData::kontextBehu() const
{
    // Borrows the context from the run's state, which therefore has to be set and to live as long
    // as the reference is used.
    return m_behParam.stav->GetMzdyStrojRef().GetKontext();
}

void CBoRekapData::zaradKodySlozek(qint32 od, qint32 po, std::initializer_list<quint8> vypocty)
{
    const CBoSlozkyStav& slozky = kontextBehu().GetSlozkyStav();
    for (qint32 kod = od; kod <= po; ++kod) {
        // Looks through the whole range of component codes but asks for the calculation only where
        // the component exists. ZaradRadek still drops components without a registered amount.
        if (!slozky.ExistsSlozka(quint16(kod)))
            continue;
        const quint8 vypocet = slozky.GetVypocet(quint16(kod));
        if (std::find(vypocty.begin(), vypocty.end(), vypocet) != vypocty.end())
            ZaradRadek(kod);
    }
}

void CBoRekapData::PoradiMzdyA()
{
    m_nRadku = 0;
    // The basic wage components do not follow their numbers: 1002, 1003 and the optional 30180 go
    // ahead of 1001, which is why single codes are placed as ranges.
    ZaradRozsah(1000, 1000);
    ZaradRozsah(1002, 1002);
    ZaradRozsah(1003, 1003);
    if (m_bTarifniPlat != 0)
        ZaradRadek(30180);
    ZaradRozsah(1001, 1001);
    ZaradRozsah(1004, 1099);
    ZaradTrojiciSlozek(1, 0, 0);
    ZaradRozsah(1100, 1199);
    ZaradTrojiciSlozek(1, 1, 1);
    ZaradRozsah(1200, 1399);
    ZaradTrojiciSlozek(1, 2, 3);
    ZaradRozsah(1400, 1499);
    ZaradTrojiciSlozek(1, 4, 4);
    ZaradRozsah(1500, 1699);
    ZaradTrojiciSlozek(1, 5, 6);
    ZaradRozsah(1700, 1799);
    ZaradTrojiciSlozek(1, 7, 7);
    ZaradRozsah(1800, 1899);
    ZaradTrojiciSlozek(1, 8, 8);
    ZaradTrojici(7802, false);
    oddelit();

    for (const auto& [od, po] : {std::pair{2000, 2029},
                                 {2030, 2031},
                                 {2032, 2033},
                                 {2040, 2099},
                                 {2100, 2199},
                                 {2600, 2699},
                                 {2900, 2999}})
        ZaradRozsah(od, po);
    // Forced subtotals appear even with no amounts, so the rows 8804 and 8803 are part of every
    // report of this variant.
    ZaradTrojici(7804, true);
    ZaradTrojici(7803, true);
    oddelit();

    ZaradRadek(30187, true);
    ZaradRadek(10815, true);
    ZaradRadek(10814, true);
    oddelit();

    ZaradRozsah(1900, 1999);
    ZaradTrojiciSlozek(1, 9, 9);
    oddelit();

    ZaradRozsah(2200, 2299);
    ZaradRozsah(2700, 2799);
    // ZaradTrojici adds 1000 to its argument, so the subtraction makes the first row 8291.
    ZaradTrojici(8291 - 1000, false);
    ZaradTrojici(7805, true);
    oddelit();
}

void CBoRekapData::PoradiMzdyB()
{
    // Differs from the first variant in order and in forcing: codes 1100 to 1199 move to the very
    // end, and 30187 appears only when it has been registered.
    m_nRadku = 0;
    ZaradRozsah(1000, 1000);
    ZaradRozsah(1002, 1002);
    ZaradRozsah(1003, 1003);
    if (m_bTarifniPlat != 0)
        ZaradRadek(30180);
    ZaradRozsah(1001, 1001);
    ZaradRozsah(1004, 1099);
    ZaradTrojiciSlozek(1, 0, 0);
    ZaradRozsah(1200, 1399);
    ZaradTrojiciSlozek(1, 2, 3);
    ZaradRozsah(1400, 1499);
    ZaradTrojiciSlozek(1, 4, 4);
    ZaradRozsah(1500, 1699);
    ZaradTrojiciSlozek(1, 5, 6);
    ZaradRozsah(1700, 1799);
    ZaradTrojiciSlozek(1, 7, 7);
    for (const auto& [od, po] : {std::pair{2000, 2029},
                                 {2030, 2031},
                                 {2032, 2033},
                                 {2040, 2099},
                                 {2100, 2199},
                                 {2600, 2699}})
        ZaradRozsah(od, po);
    ZaradTrojici(8290 - 1000, false);
    oddelit();

    ZaradRozsah(30187, 30187);
    oddelit();

    ZaradTrojici(7800, false);
    oddelit();

    ZaradRozsah(1800, 1899);
    ZaradTrojiciSlozek(1, 8, 8);
    ZaradRozsah(2900, 2999);
    ZaradTrojiciSlozek(2, 9, 9);
    oddelit();
    ZaradTrojici(7802, true);
    // The row 8802 was forced just before, so there is always something to separate and the
    // counter need not be asked.
    ZaradRadek(11);

    m_nRadku = 0;
    ZaradRozsah(1900, 1999);
    ZaradTrojiciSlozek(1, 9, 9);
    ZaradRozsah(2200, 2299);
    ZaradRozsah(2700, 2799);
    ZaradTrojici(8291 - 1000, false);
    ZaradTrojici(7805, true);
    oddelit();

    ZaradTrojici(7807, true);
    oddelit();

    ZaradRozsah(1100, 1199);
    ZaradTrojiciSlozek(1, 1, 1);
    oddelit();
}

void CBoRekapData::SestavPoradi()
{
    // The order of the calls is the printed order. m_nRadku ties the sections together through
    // oddelit, which sets a separator only after a section that placed something.
    const int rok = m_behParam.obdobi_do.rok;
    const auto radky = [this](std::initializer_list<qint32> kody) {
        for (const qint32 kod : kody)
            ZaradRadek(kod);
    };
    // 1. wages and absences
    if (m_nVarianta == 0)
        PoradiMzdyA();
    else
        PoradiMzdyB();
    // 2. taxable contributions and advantages
    m_nRadku = 0;
    for (const qint32 kod : {30044, 30045, 30046, 30047})
        ZaradTrojici(kod, false);
    oddelit();
    // 3. foreign insurance and tax items
    radky({3030, 3032, 3033});
    oddelit();
    // 4. tax offices
    ZaradRozsah(17000, 18999);
    oddelit();
    // 5. tax totals over the offices
    radky({36150, 36151});
    // The year limits repeat those of kRekapRadkyDane: values 12 and 13 from 2006, 14 and 15 from
    // 2005. They must be applied here again because the total rows are registered for every year.
    if (rok > 2005)
        radky({36152, 36153});
    if (rok > 2004)
        radky({36154, 36155});
    ZaradRozsah(36156, 36161);
    // Row 36164 goes first because it holds value 27 and the next two hold 28 and 29, which
    // matches positions 12 to 14 of an office's block.
    if (rok > 2004)
        radky({36164, 36162, 36163});
    radky({36165, 36166, 36167});
    if (rok > 2004)
        radky({36168, 36169, 36170});
    ZaradRozsah(36171, 36179);
    if (rok > 2004)
        radky({36180, 36181});
    radky({36182});
    if (rok > 2004)
        radky({36183, 36184});
    radky({36185, 36186});
    oddelit();
    // 6.
    ZaradRozsah(36187, 36198);
    oddelit();
    // 7. social-security offices
    ZaradRozsah(11500, 11999);
    // A run without a definition gets no detailed rows.
    const bool podrobneSp = m_pDefinice && m_pDefinice->GetLstParam5() != 0;
    if (rok > 2008) {
        oddelit();
        ZaradRozsah(36000, 36029);
        oddelit();
        if (podrobneSp) {
            ZaradRozsah(15500, 16999);
            oddelit();
            ZaradRozsah(36050, 36062);
            oddelit();
        }
    } else {
        oddelit();
        ZaradRozsah(36100, 36104);
        oddelit();
        if (podrobneSp) {
            ZaradRozsah(15500, 16999);
            oddelit();
            ZaradRozsah(36130, 36139);
            oddelit();
        }
    }
    // 8. health-insurance increases
    m_nRadku = 0;
    // Tells by the change of the counter whether any row of the triple was placed, which decides
    // about the dependent triples below.
    const auto trojice = [this](qint32 kod) {
        const int pred = m_nRadku;
        ZaradTrojici(kod, false);
        return m_nRadku != pred;
    };
    trojice(30038);
    // The three following triples are tried only under a leading one that is present; their
    // amounts alone do not bring them in.
    if (trojice(30039)) {
        trojice(30040);
        trojice(30041);
        trojice(30042);
    }
    if (trojice(30183)) {
        trojice(30184);
        trojice(30185);
        trojice(30186);
    }
    oddelit();
    // 9.
    ZaradRadek(30177);
    trojice(30036);
    oddelit();
    // 10. health insurers
    ZaradRozsah(11000, 11499);
    ZaradRozsah(36110, 36127);
    oddelit();
    // 11. absence groups
    ZaradRozsah(2300, 2399);
    ZaradTrojiciSlozek(2, 3, 3);
    ZaradRozsah(2400, 2499);
    ZaradTrojiciSlozek(2, 4, 4);
    ZaradRozsah(2500, 2599);
    ZaradTrojiciSlozek(2, 5, 5);
    ZaradRozsah(2800, 2899);
    ZaradTrojiciSlozek(2, 8, 8);
    ZaradTrojici(7806, true);
    oddelit();
    // 12. deductions
    ZaradRozsah(5000, 5090);
    radky({30153, 30154, 30155});
    ZaradRadek(30156, true);
    oddelit();
    // 13. payouts
    radky({5097, 5098});
    ZaradRadek(5099, true);
    // Counts how many of the three payout rows were really placed; their joint row 30165 is used
    // only from two of them up.
    int vyplat = 0;
    for (const qint32 kod : {30161, 30162, 30163}) {
        const int pred = m_nRadku;
        ZaradRadek(kod);
        vyplat += m_nRadku != pred ? 1 : 0;
    }
    if (vyplat >= 2)
        ZaradRadek(30165);
    // Depends on a row placed earlier in this section, so it must stay after 5098.
    if (JeVPoradi(5098))
        ZaradRadek(30164);
    oddelit();
    // 14. advances
    radky({4000, 4001});
    // The components 4040 to 4099 are spread among the fixed rows by their kind of calculation, so
    // the same range is walked several times, each time with other kinds.
    zaradKodySlozek(4040, 4099, {82, 83});
    ZaradRadek(4002);
    zaradKodySlozek(4040, 4099, {80});
    ZaradRadek(4003);
    zaradKodySlozek(4040, 4099, {81});
    radky({30173, 30174, 30175});
    ZaradTrojiciSlozek(4, 0, 9, true);
    // Has to be read before oddelit clears the counter. It adds a second separator, which sets the
    // advances further apart.
    const bool zalohy = m_nRadku != 0;
    oddelit();
    if (zalohy)
        ZaradRadek(11);
    m_nRadku = 0;
    // 15. pension insurance
    radky({4020, 4021});
    zaradKodySlozek(4040, 4099, {85, 87});
    radky({7808, 7809, 7810});
    oddelit();
    // 16. life insurance
    radky({4025, 4026});
    zaradKodySlozek(4040, 4099, {86, 88});
    radky({7811, 7812, 7813});
    oddelit();
    // 17. - 19.
    radky({4004, 30152});
    oddelit();
    radky({30150, 30151});
    oddelit();
    radky({30178, 30179});
    oddelit();
    // 20. - 22. levies
    ZaradRozsah(19000, 19999);
    ZaradRozsah(36200, 36206);
    oddelit();
    ZaradRozsah(20000, 20999);
    ZaradRozsah(36207, 36212);
    oddelit();
    ZaradRozsah(21000, 21999);
    ZaradRozsah(36213, 36216);
    oddelit();
    // 23. - 25. hours
    radky({30146, 30147, 30148, 30149, 30138, 30139});
    oddelit();
    ZaradRadek(30188);
    ZaradRozsah(35000, 35998);
    oddelit();
    ZaradRozsah(30132, 30137);
    ZaradRozsah(30140, 30145);
    oddelit();
    // 26. head counts, without a reset
    radky({30126, 30129, 30128, 30131, 30127, 30130});
}

// ---- rule lines ----

quint8 CBoRekapData::VyskaRadku(qint32 kod, quint16 rok) const
{
    // The result says how a row is ruled within its group. As the neighbour tests below show, 3 is
    // a row on its own, 2 one that only others follow, 1 one that only others precede, and 0 one
    // in the middle. The first match wins, so single codes must stay ahead of the wide ranges that
    // contain them.
    const auto v = [this](qint32 k) { return JeVPoradi(k); };
    const auto jeden = [&](std::initializer_list<qint32> kody) {
        return std::find(kody.begin(), kody.end(), kod) != kody.end();
    };
    if (kod == 12)
        return 2;
    if (jeden({5097, 5098, 5099}))
        return 3;
    if (jeden({7808, 7811}))
        return 2;
    if (jeden({7809, 7812}))
        return 0;
    if (jeden({7810, 7813}))
        return 1;
    // These would otherwise fall into the range 30001 to 33999 below, where every code starting
    // with 30 gets 3.
    if (jeden({30124, 30152, 30177}) || rekapMezi(kod, 30127, 30131) ||
        rekapMezi(kod, 30134, 30136) || jeden({30138, 30139}) || rekapMezi(kod, 30142, 30144) ||
        rekapMezi(kod, 30147, 30149) || rekapMezi(kod, 30161, 30163) ||
        rekapMezi(kod, 30166, 30171))
        return 0;
    if (jeden({30126, 30133, 30141, 30146, 30150, 30153, 30172, 30173, 30178}))
        return 2;
    if (jeden({30132, 30140, 30188}))
        return 3;
    if (jeden({30137, 30145, 30157, 30158}))
        return 1;
    // A follower takes over the opening of its group when the first row is missing; the pairs
    // below work the same way.
    if (kod == 30151)
        return v(30150) ? 0 : 2;
    if (kod == 30154)
        return v(30153) ? 0 : 2;
    if (kod == 30155)
        return v(30153) || v(30154) ? 0 : 2;
    if (kod == 30174)
        return v(30173) ? 0 : 2;
    if (kod == 30175)
        return v(30173) || v(30174) ? 0 : 2;
    if (kod == 30179)
        return v(30178) ? 0 : 2;
    if (jeden({36000, 36050, 36100, 36130}))
        return 3;
    if (rekapMezi(kod, 36001, 36008) || rekapMezi(kod, 36010, 36017) ||
        rekapMezi(kod, 36020, 36023) || rekapMezi(kod, 36025, 36027))
        return 0;
    if (jeden({36009, 36018, 36019, 36024}))
        return 1;
    if (jeden({36028, 36029}))
        return 3;
    if (jeden({36051, 36052, 36054, 36055, 36057, 36058}))
        return 0;
    if (jeden({36053, 36056}) || rekapMezi(kod, 36059, 36062))
        return 1;
    if (rekapMezi(kod, 36101, 36103))
        return 0;
    if (kod == 36104)
        return 1;
    if (rekapMezi(kod, 36111, 36122) || rekapMezi(kod, 36124, 36126))
        return 0;
    if (jeden({36123, 36127}))
        return 1;
    if (jeden({36131, 36132, 36134, 36135, 36137, 36138}))
        return 0;
    if (jeden({36133, 36136, 36139}))
        return 1;
    if (jeden({36201, 36205, 36206}) || rekapMezi(kod, 36208, 36212) ||
        rekapMezi(kod, 36214, 36216))
        return 0;

    if (rekapMezi(kod, 7001, 10999)) {
        // The thousands digit tells the place in a triple made by ZaradTrojici; for 10815 it is 10
        // % 10 = 0 and falls to the default, the closing row.
        switch ((kod / 1000) % 10) {
        case 7:
            return 3;
        case 8:
            // The third row is placed only together with both others, so finding 10802 is enough
            // to know that 8802 opens a group.
            return v(kod + 2000) ? 2 : 3;
        case 9:
            if (!v(kod - 1000) && v(kod + 1000))
                return 2;
            return v(kod + 1000) ? 0 : 3;
        default:
            return 1;
        }
    }
    if (rekapMezi(kod, 30001, 33999)) {
        // The same triples with 31, 32 and 33 as leading numbers, such as 31039, 32039 and 33039.
        switch ((kod / 1000) % 100) {
        case 30:
            return 3;
        case 31:
            return v(kod + 2000) ? 2 : 3;
        case 32:
            return v(kod + 1000) ? 0 : 3;
        default:
            return 1;
        }
    }
    if (rekapMezi(kod, 11000, 11499)) {
        // Offsets as made by VytvorRadkyZdrPoj: 0 is the title, 17 the last row, and 11 and 14
        // each start a triple.
        const int o = (kod - 11000) % 20;
        return o == 0 || o == 17 ? 3 : (o == 11 || o == 14 ? 2 : 0);
    }
    if (rekapMezi(kod, 11500, 11999)) {
        // Blocks of 30 codes with a different layout before 2009, which is why the year is a
        // parameter.
        const int o = (kod - 11500) % 30;
        if (rok < 2009)
            return o == 0 ? 3 : (o == 17 ? 1 : 0);
        if (o == 0 || o == 24 || o == 28)
            return 3;
        return o == 9 || o == 18 ? 1 : 0;
    }
    if (rekapMezi(kod, 15500, 16999)) {
        const int o = (kod - 15500) % 20;
        if (o == 0)
            return 3;
        return o == 3 || o == 6 || o == 9 || (rok >= 2009 && o == 12) ? 1 : 0;
    }
    if (rekapMezi(kod, 17000, 18999)) {
        // The position within the office's block of 50 decides; b is the title's code, from which
        // the ends of a group are counted.
        const int o = (kod - 17000) % 50;
        const qint32 b = kod - o;
        switch (o) {
        case 0:
            return 3;
        case 1:
        case 37:
            return 2;
        case 8:
        case 15:
        case 21:
        case 41:
            // Positions 8 to 10, 15 to 17, 21 to 23 and 41 to 43 are groups of three in which any
            // row may be missing. With only 17008 and 17010 placed, the first gets 2 and the last
            // 1.
            return JeVPoradiRozsah(kod + 1, kod + 2) ? 2 : 3;
        case 9:
        case 16:
        case 22:
        case 42:
            // The middle row checks both sides: alone 3, only a follower 2, only a predecessor 1,
            // both 0.
            if (!v(kod - 1) && !v(kod + 1))
                return 3;
            if (!v(kod - 1))
                return 2;
            return v(kod + 1) ? 0 : 1;
        case 10:
        case 17:
        case 23:
        case 43:
            return JeVPoradiRozsah(kod - 2, kod - 1) ? 1 : 3;
        case 25:
        case 33:
        case 45:
            // Positions 25 and 26, 33 and 34, 45 and 46 are pairs, so one neighbour settles it.
            return v(kod + 1) ? 2 : 3;
        case 26:
        case 34:
        case 46:
            return v(kod - 1) ? 1 : 3;
        case 28:
            return JeVPoradiRozsah(kod + 1, b + 31) ? 2 : 3;
        case 29:
        case 30: {
            // Positions 28 to 31 form a group of four, so the inner rows look at everything before
            // and after them in the group. Row 29 with 28 present and 30 and 31 missing gets 1.
            const bool pred = JeVPoradiRozsah(b + 28, kod - 1);
            const bool po = JeVPoradiRozsah(kod + 1, b + 31);
            if (!pred && !po)
                return 3;
            if (!pred)
                return 2;
            return po ? 0 : 1;
        }
        case 31:
            return JeVPoradiRozsah(b + 28, kod - 1) ? 1 : 3;
        default:
            return 0;
        }
    }
    if (rekapMezi(kod, 19000, 19999))
        return (kod - 19000) % 7 == 0 ? 3 : 0;
    if (rekapMezi(kod, 20000, 20999))
        return (kod - 20000) % 6 == 0 ? 3 : 0;
    if (rekapMezi(kod, 21000, 21999))
        return (kod - 21000) % 4 == 0 ? 3 : 0;
    return 0;
}

// ---- captions and output ----

QString CBoRekapData::JoinTexty(const std::vector<QString>& texty)
{
    // Every text is followed by a line feed, the last one included, so an empty list gives an
    // empty string and an empty text still takes up its line.
    QString text;
    for (const QString& t : texty)
        text += t + QLatin1Char('\n');
    return text;
}

QString CBoRekapData::TextSloupce(CDaoZulpasDataFirma* data, quint16 kodLst, const keySkupina& klic,
                                  int radek) const
{
    if (klic.IsCelkem()) {
        const bool pracovnici = kodLst == 54 || kodLst == 55;
        const bool celkem = pracovnici ? (radek == 1 || radek == 2) : (radek == 0 || radek == 1);
        return celkem ? rekapRetezec(kRekapCelkem) : QString();
    }
    const qint32 id = klic.id[0];
    const auto nazev = [&](auto lookup, qint32 hodnota) -> QString {
        // Id 0 and a run without a data source share one placeholder, and the lookup is not
        // called.
        if (hodnota == 0 || !data)
            return rekapRetezec(kRekapNezadanoZavorky);
        return (data->*lookup)(hodnota);
    };
    switch (kodLst) {
    case 5:
    case 29:
    case 30:
    case 50:
        return nazev(&CDaoZulpasDataFirma::LookupUtvarText, id);
    case 6:
    case 52:
        return nazev(&CDaoZulpasDataFirma::LookupStredText, id);
    case 7:
    case 59:
        return nazev(&CDaoZulpasDataFirma::LookupZakazkaText, id);
    case 8:
    case 58:
        return nazev(&CDaoZulpasDataFirma::LookupCinnostText, id);
    case 51:
    case 53:
        return nazev(&CDaoZulpasDataFirma::LookupDivizeText, id);
    case 60:
    case 61:
        return nazev(&CDaoZulpasDataFirma::LookupZdrojText, id);
    case 54:
    case 55: {
        const auto it = m_textyPracovniku.find(id);
        const QString text = it == m_textyPracovniku.end() ? QString() : it->second;
        return radek == 0 ? text : GetSubString(text, radek - 1, u'\n');
    }
    case 56:
    case 57: {
        // The caption has one line per chosen level, in the order of m_vecUrovne. The level
        // decides which part of the key is looked up, and this need not follow the order of the
        // parts.
        std::vector<QString> casti;
        for (const quint16 uroven : m_vecUrovne) {
            switch (uroven) {
            case 100:
                casti.push_back(nazev(&CDaoZulpasDataFirma::LookupStredText, klic.id[1]));
                break;
            case 101:
                casti.push_back(nazev(&CDaoZulpasDataFirma::LookupCinnostText, klic.id[2]));
                break;
            case 102:
                casti.push_back(nazev(&CDaoZulpasDataFirma::LookupZakazkaText, klic.id[3]));
                break;
            case 110:
                casti.push_back(nazev(&CDaoZulpasDataFirma::LookupZdrojText, klic.id[0]));
                break;
            default:
                // An unknown level still adds a line, so the later levels keep their header rows.
                casti.push_back(rekapRetezec(kRekapNezadanoZavorky));
                break;
            }
        }
        if (radek == 0)
            return JoinTexty(casti);
        return radek >= 1 && std::size_t(radek - 1) < casti.size() ? casti[std::size_t(radek - 1)]
                                                                   : QString();
    }
    case 62:
    case 63:
        if (id == 0)
            return rekapRetezec(kRekapNezadanoZavorky);
        {
            QString zeme;
            QString mesto;
            // Only the low 16 bits of the id are the country's key. The call also returns a city,
            // which is not used.
            kontextBehu().GetValutyStav().GetZemeText(qint16(id & 0xFFFF), zeme, mesto);
            return zeme;
        }
    default:
        return rekapRetezec(kRekapNezadano);
    }
}

void CBoRekapData::ZapisRekapitulaci(CDaoZulpasDataFirma* data, quint8 sloupcu,
                                     CDBSestavyRekapit& sestavy, const ShowMessage& chyby)
{
    const quint16 kodLst = m_behParam.id;
    DorovnejSocPoj();
    DorovnejZakPoj();
    DorovnejOzp();
    DorovnejFksp();
    // Columns by caption, then by key text, in Czech order without regard to case.
    QCollator cesky{QLocale(QLocale::Czech)};
    cesky.setCaseSensitivity(Qt::CaseInsensitive);
    struct Sloupec
    {
        QString popis;
        QString klicText;
        keySkupina klic;
    };
    std::vector<Sloupec> sloupce;
    // The columns are taken before the total column is calculated, since that step enters the
    // total key into the same set.
    for (const keySkupina& klic : m_setSkupiny)
        sloupce.push_back({TextSloupce(data, kodLst, klic, 0), klic.FormatKlic(), klic});
    std::stable_sort(sloupce.begin(), sloupce.end(), [&](const Sloupec& a, const Sloupec& b) {
        // Equal captions are ordered by the key text, so columns such as several "not entered"
        // ones get a fixed order. It is a text comparison: key 10 comes before key 9.
        const int p = cesky.compare(a.popis, b.popis);
        return p != 0 ? p < 0 : cesky.compare(a.klicText, b.klicText) < 0;
    });
    std::vector<keySkupina> seznam;
    for (const Sloupec& s : sloupce)
        seznam.push_back(s.klic);

    // The tax offices by company number, name and id.
    const qint32 firma = data ? data->GetAktualniFirmaId() : 0;
    // Without a data source, or if nothing is loaded, the caller gets a default record; callers
    // test its name for being empty.
    const auto organizace = [&](qint32 id) {
        CAoOrganizace org;
        if (data)
            data->LoadOrganizace(firma, id, &org);
        return org;
    };
    struct Prijemce
    {
        QStringList klic;
        qint32 id;
    };
    const auto serad = [&](const std::set<qint32>& ids) {
        std::vector<Prijemce> serazeni;
        for (const qint32 id : ids) {
            // The sort texts are prepared once per recipient, so the comparisons do not load the
            // organisation again. The id comes last and decides between records of equal number
            // and name.
            const CAoOrganizace org = organizace(id);
            serazeni.push_back({{org.ico_kod, org.nazev, QString::number(id)}, id});
        }
        std::stable_sort(serazeni.begin(), serazeni.end(),
                         [&](const Prijemce& a, const Prijemce& b) {
                             for (int i = 0; i < 3; ++i) {
                                 const int p = cesky.compare(a.klic[i], b.klic[i]);
                                 if (p != 0)
                                     return p < 0;
                             }
                             return false;
                         });
        return serazeni;
    };
    // A section holds as many recipients as its row codes allow; the others are named, never
    // given the codes of the next section.
    const auto omezit = [&](std::vector<Prijemce> serazeni, std::size_t nejvyse, int druhId) {
        // The surplus recipients must be reported before resize throws them away. A recipient
        // without a name is reported by its id.
        for (std::size_t i = nejvyse; i < serazeni.size(); ++i) {
            const CAoOrganizace org = organizace(serazeni[i].id);
            QString text;
            LoadRekapText(text, kRekapMocPrijemcu);
            QString druh;
            LoadRekapText(druh, druhId);
            // Kind and name go in with one call, so a percent mark with a digit inside the first
            // text is not taken for the place of the second.
            text = text.arg(druh, org.nazev.isEmpty() ? QString::number(serazeni[i].id) : org.nazev)
                       .arg(nejvyse);
            if (chyby)
                chyby(text);
            else
                ShowErrorBox(text);
        }
        if (serazeni.size() > nejvyse)
            serazeni.resize(nejvyse);
        return serazeni;
    };
    // The limits come from the code ranges divided by the codes per recipient: 40 offices of 50
    // codes fill 17000 to 18999, 25 insurers of 20 fill 11000 to 11499, and 142 payees of 7 take
    // 994 of the 1000 codes from 19000.
    const std::vector<Prijemce> prijemci = omezit(serad(m_setDan), 40, kRekapDruhUrad);
    std::vector<qint32> urady;
    for (const Prijemce& p : prijemci)
        urady.push_back(p.id);
    std::vector<qint32> pojistovny;
    for (const Prijemce& p : omezit(serad(m_setZdrPoj), 25, kRekapDruhPojistovna))
        pojistovny.push_back(p.id);
    std::vector<qint32> spravy;
    for (const Prijemce& p : omezit(serad(m_setSocPoj), 16, kRekapDruhSprava))
        spravy.push_back(p.id);
    std::vector<qint32> platci;
    for (const Prijemce& p : omezit(serad(m_setZakPoj), 142, kRekapDruhPlatce))
        platci.push_back(p.id);

    VytvorRadkyDan(seznam, urady);
    // The column rows have just added these codes to the firm total. They are removed because
    // VytvorCelkem builds them from the firm's records; left in, they would be copied too and
    // counted twice. It has to happen after VytvorRadkyDan and before VytvorCelkem.
    for (const qint32 kod : {36174, 36175, 36176, 36178, 36179, 36180, 36181, 36183, 36184, 36186,
                             36194, 36195, 36196, 36198})
        VyradKod(keySkupina(-1), kod);
    VytvorRadkySocPoj(seznam, spravy);
    // Taken out of the firm total so that the plain sums over the columns are not copied into the
    // total column.
    for (const qint32 kod :
         {36103, 36104, 36131, 36132, 36133, 36134, 36135, 36136, 36137, 36138, 36139, 36008,
          36009, 36017, 36018, 36019, 36021, 36022, 36023, 36024, 36026, 36028, 36029, 36051,
          36052, 36053, 36054, 36055, 36056, 36057, 36058, 36059, 36060, 36061, 36062})
        VyradKod(keySkupina(-1), kod);
    VytvorRadkyZdrPoj(seznam, pojistovny);
    std::vector<qint32> platciOzp;
    for (const Prijemce& p : omezit(serad(m_setOzp), 166, kRekapDruhPlatceOzp))
        platciOzp.push_back(p.id);
    std::vector<qint32> fondy;
    for (const Prijemce& p : omezit(serad(m_setFksp), 250, kRekapDruhFondFksp))
        fondy.push_back(p.id);
    VytvorRadkyZakPoj(seznam, platci);
    VytvorRadkyOzp(seznam, platciOzp);
    VytvorRadkyFksp(seznam, fondy);
    // VytvorCelkem adds these rows anew from the firm's records, and registers them again, when
    // there is more than one payee or fund.
    for (const qint32 kod : {36206, 36208, 36209, 36210, 36211, 36212, 36216})
        VyradKod(keySkupina(-1), kod);
    VytvorCelkem(urady, spravy, platci, platciOzp, fondy);
    // Appended after sorting, so the total is always the last column. With no columns there is no
    // total either, and nothing is written.
    if (!seznam.empty())
        seznam.push_back(keySkupina(-1));
    // Averaging follows the total column, which would otherwise keep undivided sums, and precedes
    // the comparison of pairs: counts of 30 and 31 over 12 months both become 3, so the corrected
    // row is dropped as equal.
    PrumerujPocty();
    VyradShodneOpravy();
    SestavPoradi();
    // The sums of each column, found once for all its rows.
    std::vector<const CAoRekapSkupina*> sumySeznamu;
    sumySeznamu.reserve(seznam.size());
    for (const keySkupina& klic : seznam) {
        // The pointers lead into the map, so they are taken only after the last step that adds or
        // removes sums.
        const auto it = m_mapSkupiny.find(klic);
        sumySeznamu.push_back(it == m_mapSkupiny.end() ? nullptr : &it->second);
    }

    const quint16 rok = m_behParam.obdobi_do.rok;
    // Zero columns per block is treated as one, which also keeps the remainder below from dividing
    // by zero.
    const int n = sloupcu == 0 ? 1 : sloupcu;
    std::vector<std::pair<qint32, int>> hlavicky; // header row code, caption line
    if (kodLst == 54 || kodLst == 55) {
        hlavicky = {{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    } else if (kodLst == 56 || kodLst == 57) {
        // At most four header rows, even if more levels are chosen.
        const int urovni = std::min<int>(int(m_vecUrovne.size()), 4);
        for (int i = 0; i < urovni; ++i)
            hlavicky.emplace_back(i, i + 1);
    } else {
        hlavicky = {{0, 0}};
    }
    std::size_t zacatek = 0;
    quint8 blok = 0;
    for (std::size_t i = 0; i < seznam.size(); ++i) {
        // A block is written when it is full or the columns end: seven columns by three give
        // blocks of columns 0 to 2, 3 to 5 and 6.
        if ((i + 1) % std::size_t(n) != 0 && i + 1 != seznam.size())
            continue;
        for (const auto& [kod, radek] : hlavicky) {
            QString text;
            for (std::size_t s = zacatek; s <= i; ++s)
                text += TextSloupce(data, kodLst, seznam[s], radek) + QLatin1Char('\n');
            sestavy.AddRekapitRadek(kodLst, kod, text, blok, 2);
        }
        for (const qint32 kod : m_vecPoradi) {
            // Sorts the codes into rows of plain amounts, section headings and recipients' blocks;
            // a code in none of them is not written. The headings are excepted from 36000 to 36216
            // because they carry no amounts.
            const bool bunky = kod < 7000 || rekapMezi(kod, 50000, 56999) ||
                               rekapMezi(kod, 30000, 33999) || rekapMezi(kod, 7000, 10999) ||
                               rekapMezi(kod, 35000, 35999) ||
                               (rekapMezi(kod, 36000, 36216) && kod != 36000 && kod != 36050 &&
                                kod != 36100 && kod != 36110 && kod != 36130 && kod != 36150 &&
                                kod != 36200 && kod != 36207 && kod != 36213);
            // Headings are written with an empty text; the branches below leave them alone.
            const bool nadpis = kod == 36000 || kod == 36050 || kod == 36100 || kod == 36110 ||
                                kod == 36130 || kod == 36150 || kod == 36200 || kod == 36207 ||
                                kod == 36213;
            const bool dan = rekapMezi(kod, 17000, 18999) || rekapMezi(kod, 19000, 21999);
            const bool zdrav = rekapMezi(kod, 11000, 11499) || rekapMezi(kod, 11500, 11999) ||
                               rekapMezi(kod, 15500, 16999);
            if (!bunky && !nadpis && !dan && !zdrav)
                continue;
            QString text;
            // The blocks of the insurers, offices and rate rows: base, step, recipients.
            const qint32 zaklad = kod < 11500 ? 11000 : (kod < 12000 ? 11500 : 15500);
            // Codes 11500 to 11999 go by 30, the other two ranges by 20. For 11560 the remainder
            // of 60 by 30 is 0, so it is the title of the office with index 2.
            const int krok = zaklad == 11500 ? 30 : 20;
            const std::vector<qint32>& ids = zaklad == 11000 ? pojistovny : spravy;
            if (zdrav && (kod - zaklad) % krok == 0) {
                // The title row of a recipient: its company number, name and place.
                const std::size_t k = std::size_t(((kod - zaklad) / krok) % 100);
                CAoOrganizace org;
                // The index is checked first, so a title without a matching recipient gets the
                // "Nezadáno" text instead of reading past the list.
                const bool nalezena =
                    k < ids.size() && data && data->LoadOrganizace(firma, ids[k], &org) == 1;
                text = nalezena ? org.ico_kod : rekapRetezec(kRekapNezadano);
                if (!org.nazev.isEmpty())
                    text += QStringLiteral(", ") + org.nazev;
                if (!org.nazev.isEmpty() && !org.misto.isEmpty())
                    text += QStringLiteral(", ");
                text += org.misto + QLatin1Char('\n');
            } else if (rekapMezi(kod, 19000, 19999) && (kod - 19000) % 7 == 0) {
                // The title of a liability-insurance payee with the year's rate.
                const std::size_t k = std::size_t(((kod - 19000) / 7) % 100);
                const CAoOrganizace org =
                    k < platci.size() ? organizace(platci[k]) : CAoOrganizace();
                const CAoObdobi zpracovane = kontextBehu().GetObdobi();
                // The rate is kept in hundredths of a per cent, so 420 is printed as 4,20. It is
                // taken for the processed period of the context, not for the report's dates.
                const double sazba =
                    GetProcKooperRoku(kontextBehu().GetStavDefault(), zpracovane) / 100.0;
                text = QStringLiteral("Zák.poj.odp; ") + org.nazev;
                if (!org.nazev.isEmpty() && !org.misto.isEmpty())
                    text += QStringLiteral(", ");
                text += org.misto;
                if (!org.misto.isEmpty())
                    text += QStringLiteral(", ");
                text += QStringLiteral("(") + rekapSazba(sazba) + QStringLiteral(")\n");
            } else if ((rekapMezi(kod, 20000, 20999) && (kod - 20000) % 6 == 0) ||
                       (rekapMezi(kod, 21000, 21999) && (kod - 21000) % 4 == 0)) {
                // The title of an OZP payee, or of an FKSP fund with the year's rate.
                const bool ozpRadek = kod < 21000;
                // The divisors 6 and 4 are the codes per payee and per fund, the same as in
                // VytvorCelkem.
                const std::size_t k =
                    std::size_t(ozpRadek ? ((kod - 20000) / 6) % 100 : ((kod - 21000) / 4) % 100);
                const std::vector<qint32>& ids = ozpRadek ? platciOzp : fondy;
                const CAoOrganizace org = k < ids.size() ? organizace(ids[k]) : CAoOrganizace();
                text = (ozpRadek ? QStringLiteral("Odvod OZP; ") : QStringLiteral("Odvod FKSP; ")) +
                       org.nazev;
                if (!org.nazev.isEmpty() && !org.misto.isEmpty())
                    text += QStringLiteral(", ");
                text += org.misto;
                if (!ozpRadek) {
                    if (!org.misto.isEmpty())
                        text += QStringLiteral(", ");
                    const double sazba = kontextBehu().GetStavDefault().GetProcPlFksp(
                                             kontextBehu().GetObdobi().rok, 0) /
                                         100.0;
                    text += QStringLiteral("(") + rekapSazba(sazba) + QStringLiteral(")");
                }
                text += QLatin1Char('\n');
            } else if (rekapMezi(kod, 17000, 18999) && (kod - 17000) % 50 == 0) {
                // The title row of a tax office: its name and place, one text.
                const std::size_t k = std::size_t(((kod - 17000) / 50) % 100);
                const CAoOrganizace org = k < urady.size() ? organizace(urady[k]) : CAoOrganizace();
                text = org.nazev;
                if (!org.nazev.isEmpty() && !org.misto.isEmpty())
                    text += QStringLiteral(", ");
                text += org.misto + QLatin1Char('\n');
            } else if (!nadpis) {
                // Overpayments and refunds of the offices show in the total column alone.
                const int pozice = (kod - 17000) % 50;
                const bool jenCelkem =
                    rekapMezi(kod, 17000, 18999) &&
                    rekapDataJeden(pozice, {25, 28, 33, 30, 45, 26, 29, 34, 31, 46});
                for (std::size_t s = zacatek; s <= i; ++s) {
                    if (!jenCelkem || seznam[s].IsCelkem())
                        text += QString::number(sumySeznamu[s] ? sumySeznamu[s]->GetSuma(kod) : 0);
                    // The line feed is added for a blank cell too, otherwise the amounts that
                    // follow would slip into the wrong columns.
                    text += QLatin1Char('\n');
                }
            }
            sestavy.AddRekapitRadek(kodLst, kod, text, blok, VyskaRadku(kod, rok));
        }
        // The next block starts behind the last written column, and all rows are written again for
        // it under the next block number.
        zacatek = i + 1;
        ++blok;
    }
}
