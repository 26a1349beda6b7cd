// The default salary-tariff tables of the government pay regulations of 2006 to 2009 that a
// firm of an older version receives at its first login after the upgrade, one edition after
// the other. Only the rows of these tables are replaced or closed: a firm's own tables of other
// types or increase levels stay as the clerk entered them.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoPoUpgrade.h"
#include "db/CDaoProgress.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/CiselnikRows.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

using PoUpgradeStupne = std::array<qint32, 12>;

// One default table: its type, increase level, class count and the classes whose amounts the
// regulation gives (the others are not written).
struct PoUpgradeTabulka
{
    // The pair (typ, zvys) identifies one table and corresponds to the columns trida_typ and
    // trida_zvys. Each pair written by an edition must also stand in kPoUpgradeVlastni, otherwise
    // its old rows would be neither deleted nor closed.
    quint8 typ;
    quint8 zvys;
    // Class number with its twelve amounts. The number becomes both the key and the name of the
    // saved class, so the gap between 1 and 16 is intended.
    std::vector<std::pair<quint8, PoUpgradeStupne>> tridy;
};

// Whether an edition closes the open rows before its date: not at all, the rows of every
// default table, or those of type 1 with increase level 0 or 102 only.
enum class PoUpgradeUzavreni
{
    // Open rows keep their empty platnost_do; only rows starting on the edition's date or later
    // are removed.
    Zadne,
    Vse,
    Typ1
};

// The (type, increase level) pairs of all default tables of the editions.
constexpr std::array<std::pair<quint8, quint8>, 8> kPoUpgradeVlastni = {
    {{0, 0}, {1, 0}, {1, 102}, {1, 103}, {1, 104}, {2, 0}, {2, 102}, {4, 0}}};

// "Import tarifních platů, podle Nařízení vlády do úřadu (%s)", "Import tabulek tarifních
// platů" and "Import tarifní třídy (%s)".
constexpr int kPoUpgradeTarifTitul = 5161;
constexpr int kPoUpgradeTarifZprava = 5162;
constexpr int kPoUpgradeTarifTrida = 5163;

// The same sixteen values go with every class of every edition: eleven rising numbers, then zeros
// up to the end.
constexpr std::array<quint8, 16> kPoUpgradePraxe = {1,  2,  4,  6, 9, 12, 15, 19,
                                                    23, 27, 32, 0, 0, 0,  0,  0};

const PoUpgradeStupne k600T01 = {5120, 5330, 5540, 5750, 5980, 6210,
                                 6460, 6700, 6980, 7250, 7530, 7830};
const PoUpgradeStupne k600T16 = {17390, 18080, 18780, 19520, 20300, 21100,
                                 21930, 22790, 23690, 24630, 25590, 26600};
const PoUpgradeStupne k700T01 = {5460, 5670, 5890, 6120, 6350, 6590,
                                 6840, 7100, 7370, 7650, 7940, 8240};
const PoUpgradeStupne k700T16 = {18540, 19240, 19970, 20720, 21500, 22310,
                                 23150, 24020, 24930, 25870, 26850, 27860};
// Used twice: as level 102 of the 2007 edition and, unchanged, as level 0 from April 2009. A
// correction made for one edition would alter the other too.
const PoUpgradeStupne k700z102T01 = {6320, 6560, 6810, 7070, 7340, 7620,
                                     7910, 8210, 8520, 8840, 9180, 9530};
const PoUpgradeStupne k700z102T16 = {21440, 22250, 23090, 23960, 24860, 25800,
                                     26770, 27780, 28830, 29920, 31050, 32220};
// Shared by two tables of the 2007 edition, type 1 with level 103 and type 2 with level 0.
const PoUpgradeStupne k700z103T01 = {7160, 7430, 7710, 8000,  8310,  8630,
                                     8960, 9300, 9650, 10020, 10400, 10800};
const PoUpgradeStupne k700z103T16 = {24290, 25210, 26160, 27150, 28170, 29230,
                                     30330, 31470, 32660, 33890, 35170, 36500};
// Type 4 gives amounts for classes 1 and 6, where the other types give them for 1 and 16.
const PoUpgradeStupne k700t4T01 = {9340,  9710,  10100, 10490, 10910, 11340,
                                   11780, 12250, 12730, 13230, 13750, 14300};
const PoUpgradeStupne k700t4T06 = {14990, 15570, 16200, 16810, 17480, 18560,
                                   18890, 19630, 20390, 21210, 22020, 22900};
const PoUpgradeStupne k904T01 = {6550, 6790, 7050, 7320, 7600, 7890,
                                 8190, 8500, 8820, 9150, 9510, 9870};
const PoUpgradeStupne k904T16 = {22200, 23030, 23900, 24800, 25740, 26710,
                                 27710, 28760, 29840, 30970, 32140, 33350};
const PoUpgradeStupne k904z103T01 = {7420, 7700, 7980, 8280,  8610,  8940,
                                     9280, 9630, 9990, 10380, 10770, 11180};
const PoUpgradeStupne k904z103T16 = {25150, 26100, 27080, 28110, 29160, 30260,
                                     31400, 32580, 33810, 35080, 36410, 37780};
const PoUpgradeStupne k904t4T01 = {9670,  10050, 10460, 10860, 11300, 11740,
                                   12200, 12680, 13180, 13700, 14240, 14810};
const PoUpgradeStupne k904t4T06 = {15520, 16120, 16770, 17400, 18100, 19210,
                                   19560, 20320, 21110, 21960, 22800, 23710};
// Serves both tables of the July 2009 edition, type 1 with level 104 and type 2 with level 102.
const PoUpgradeStupne k906T01 = {7680, 7970, 8260,  8570,  8920,  9260,
                                 9610, 9970, 10340, 10750, 11150, 11580};
const PoUpgradeStupne k906T16 = {26040, 27020, 28030, 29100, 30190, 31320,
                                 32500, 33730, 35000, 36310, 37690, 39110};

// Builds one condition from the pairs, for example "(([trida_typ] = 1 AND [trida_zvys] = 0) OR
// ([trida_typ] = 1 AND [trida_zvys] = 102))". The outer parentheses keep the OR chain together
// beside the firm and date conditions. The list must not be empty, as "()" is no valid condition;
// the callers here pass two or eight pairs.
CDaoSqlText poUpgradeVlastniTabulky(const std::vector<std::pair<quint8, quint8>>& klice)
{
    CDaoSqlText text(QStringLiteral("("));
    bool prvni = true;
    for (const auto& [typ, zvys] : klice) {
        if (!prvni)
            text += QStringLiteral(" OR ");
        prvni = false;
        text += QStringLiteral("([trida_typ] = %1 AND [trida_zvys] = %2)").arg(typ).arg(zvys);
    }
    text += QStringLiteral(")");
    return text;
}

// Writes one edition in a fixed order: delete the default rows from its date on, close the older
// open ones if asked, save the classes, reload. The delete covers all eight pairs, not just those
// in tabulky, so editions must run by rising date: the June 2009 edition run after the July one
// would remove the July rows.
void poUpgradeZapsatTarify(CDaoZulpasData& data, CDaoPoUpgrade& sluzby, const COleDateTime& od,
                           PoUpgradeUzavreni uzavreni, const std::vector<PoUpgradeTabulka>& tabulky)
{
    // The window stays for the whole edition; the clerk cannot cancel it.
    const std::unique_ptr<CDaoProgress> prubeh = sluzby.NovyPrubeh();
    // NovyPrubeh may give no window, so each use of prubeh is guarded and the tables are written
    // either way.
    if (prubeh) {
        prubeh->Create(kPoUpgradeTarifTitul, sluzby.GetFirmaNazev());
        prubeh->SetMessage(platform::tr(kPoUpgradeTarifZprava));
        prubeh->SetRange(0, 16);
    }
    const qint32 firma = sluzby.GetFirma();
    if (prubeh)
        prubeh->BeginWaitCursor();
    CDaoRowMapper mapper(data);
    // Made without a database and never opened here; it only tells the mapper which table the
    // delete and the update are for.
    CDaoTarifTridaH radky(nullptr);
    const std::vector<std::pair<quint8, quint8>> vsechny(kPoUpgradeVlastni.begin(),
                                                         kPoUpgradeVlastni.end());
    {
        // Rows of the default tables from the edition's date on give way to the edition.
        CDaoTransScopeGuard scope(data.GetTransScope());
        mapper.Delete(radky, CDaoRowFilter(CDaoRowValues().Long(QStringLiteral("firma_id"), firma))
                                 .MinDate(QStringLiteral("platnost_od"), od)
                                 .Condition(poUpgradeVlastniTabulky(vsechny)));
        scope.Commit();
    }
    if (uzavreni != PoUpgradeUzavreni::Zadne) {
        // The last valid day of the old rows is the day before the edition: for 1 April 2009 it is
        // 31 March 2009, so old and new validity neither overlap nor leave a gap.
        const COleDateTime posledni = SubtractDny(od, 1);
        // Typ1 closes level 102 although the April 2009 edition writes no successor for it. Level
        // 103 and types 2 and 4 stay open until the June edition closes them.
        const auto klice = uzavreni == PoUpgradeUzavreni::Typ1
                               ? std::vector<std::pair<quint8, quint8>>{{1, 0}, {1, 102}}
                               : vsechny;
        // The text ends in "AND " and is complete only after the date limit is appended. Rows
        // already closed keep their end date, and the limit on platnost_od keeps a row from ending
        // before it starts.
        CDaoSqlText zacate(QStringLiteral("[platnost_do] IS NULL AND "));
        data.AddWhereMaxDatum(zacate, {}, QStringLiteral("[platnost_od]"), posledni);
        CDaoTransScopeGuard scope(data.GetTransScope());
        mapper.Update(radky,
                      CDaoRowFilter(CDaoRowValues().Long(QStringLiteral("firma_id"), firma))
                          .Condition(zacate)
                          .Condition(poUpgradeVlastniTabulky(klice)),
                      CDaoRowValues().Date(QStringLiteral("platnost_do"), posledni));
        scope.Commit();
    }
    CDaoTarifStav& stav = sluzby.GetTarifStav();
    for (const PoUpgradeTabulka& t : tabulky) {
        for (const auto& [trida, stupne] : t.tridy) {
            // Two digits with a leading zero: class 1 becomes "T 01", class 16 "T 16".
            const QString nazev = QString::asprintf("T %2.2d", trida);
            if (prubeh) {
                prubeh->SetMessage(
                    platform::formatPrintf(platform::tr(kPoUpgradeTarifTrida), {nazev}));
                prubeh->StepIt();
            }
            // A new object for each class, so that the wages filled in for one class cannot carry
            // over to the next.
            CDaoTarifHodnoty h;
            for (std::size_t i = 0; i < stupne.size(); ++i)
                h.stupne[i] = stupne[i];
            h.praxe = kPoUpgradePraxe;
            // The 2006 edition carries no guaranteed wages.
            if (od.GetYear() > 2006)
                sluzby.GetZarucenaMzda(trida, od, h.minimMes, h.minimHod);
            // The increase level goes before the type here, the reverse of the order in
            // PoUpgradeTabulka. Both are quint8, so the compiler would not notice a swap.
            data.SaveTarifTrida(firma, trida, t.zvys, t.typ, nazev, QStringLiteral("St. "), 1, od,
                                h, stav);
        }
    }
    // Comes after the last class, when the rows of this edition are final.
    sluzby.NacistTarify();
    if (prubeh)
        prubeh->EndWaitCursor();
}

} // namespace

// The one edition that uses type 0. It closes nothing, and the 2007 edition later ends its rows on
// 31 December 2006.
void CDaoZulpasDataPrihlaseni::AddDefaultTarify600(CDaoPoUpgrade& sluzby)
{
    static const std::vector<PoUpgradeTabulka> tabulky = {{0, 0, {{1, k600T01}, {16, k600T16}}}};
    poUpgradeZapsatTarify(celek(), sluzby, InitDatum(2006, 1, 1), PoUpgradeUzavreni::Zadne,
                          tabulky);
}

// Replaces the single table of 2006 by five. There is no version check in this method or in the
// 600 and 902 ones, so the caller decides whether an edition is due.
void CDaoZulpasDataPrihlaseni::AddDefaultTarify700(CDaoPoUpgrade& sluzby)
{
    static const std::vector<PoUpgradeTabulka> tabulky = {
        {1, 0, {{1, k700T01}, {16, k700T16}}},
        {1, 102, {{1, k700z102T01}, {16, k700z102T16}}},
        {1, 103, {{1, k700z103T01}, {16, k700z103T16}}},
        {2, 0, {{1, k700z103T01}, {16, k700z103T16}}},
        {4, 0, {{1, k700t4T01}, {6, k700t4T06}}}};
    poUpgradeZapsatTarify(celek(), sluzby, InitDatum(2007, 1, 1), PoUpgradeUzavreni::Vse, tabulky);
}

// From 1 April 2009 level 0 of type 1 takes over the former level 102 amounts: class 1 now starts
// at 6320 instead of 5460.
void CDaoZulpasDataPrihlaseni::AddDefaultTarify902(CDaoPoUpgrade& sluzby)
{
    static const std::vector<PoUpgradeTabulka> tabulky = {
        {1, 0, {{1, k700z102T01}, {16, k700z102T16}}}};
    poUpgradeZapsatTarify(celek(), sluzby, InitDatum(2009, 4, 1), PoUpgradeUzavreni::Typ1, tabulky);
}

// Closes the open rows of all eight pairs on 31 May 2009 but writes four tables, so level 102 of
// type 1 has no rows valid after that day.
void CDaoZulpasDataPrihlaseni::AddDefaultTarify904(CDaoPoUpgrade& sluzby)
{
    static const std::vector<PoUpgradeTabulka> tabulky = {
        {1, 0, {{1, k904T01}, {16, k904T16}}},
        {1, 103, {{1, k904z103T01}, {16, k904z103T16}}},
        {2, 0, {{1, k904z103T01}, {16, k904z103T16}}},
        {4, 0, {{1, k904t4T01}, {6, k904t4T06}}}};
    poUpgradeZapsatTarify(celek(), sluzby, InitDatum(2009, 6, 1), PoUpgradeUzavreni::Vse, tabulky);
}

// Adds two tables that the June edition does not have, so nothing needs closing and the June rows
// stay valid beside them.
void CDaoZulpasDataPrihlaseni::AddDefaultTarify906(CDaoPoUpgrade& sluzby)
{
    static const std::vector<PoUpgradeTabulka> tabulky = {{1, 104, {{1, k906T01}, {16, k906T16}}},
                                                          {2, 102, {{1, k906T01}, {16, k906T16}}}};
    poUpgradeZapsatTarify(celek(), sluzby, InitDatum(2009, 7, 1), PoUpgradeUzavreni::Zadne,
                          tabulky);
}

// stara is the version the data come from. Data of 903 get this edition and the next, data of 904
// or 905 only the next. This step has to run before FixDataBefore906, because its delete reaches
// past 1 July 2009.
void CDaoZulpasDataPrihlaseni::FixDataBefore904(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara < 904)
        AddDefaultTarify904(sluzby);
}

void CDaoZulpasDataPrihlaseni::FixDataBefore906(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara < 906)
        AddDefaultTarify906(sluzby);
}
