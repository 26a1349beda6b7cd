/*
 * Keeps one layout per payroll calculation method, pairing value-field masks with roles, and looks
 * the pairs up in both directions. The layouts live in m_rozlozeni, which AddVestaveneRozlozeni
 * fills from the built-in table and AddRozlozeni one method at a time; the first layout a method
 * gets stays. The lookups give 0 for a method without a layout, so filling has to come first.
 * Report variables go through FindPoleNavesti: id to unit, unit to candidate masks, masks to the
 * method's layout, with a few methods and code ranges answered before the layout is asked.
 */
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <optional>
#include <vector>

namespace {

// One row of the built-in layouts: the methods that share it, their kind and the pairs of
// value-field mask and role.
struct VestaveneRozlozeni
{
    // Each method listed here gets its own copy of the row's layout; the copies differ in their
    // text id alone. Were a method listed in two rows, the earlier row would win, because the rows
    // are inserted with try_emplace.
    std::vector<quint8> vypocty;
    quint8 druh;
    // The order matters: it becomes the slot order of the layout, and the lookups return the first
    // slot that matches. A mask may occur twice with different roles, and a role may occur twice
    // with different masks.
    std::vector<std::pair<quint32, quint32>> pary;
};

// Returns a reference to a table that lives until the program ends, so callers can iterate over it
// without copying it.
const std::vector<VestaveneRozlozeni>& vestavenaRozlozeni()
{
    // Built once, on the first call. The longest row, DANE_SLEVAPOJ, has seven pairs, so
    // kPocetPoli has to be at least 7 for the rows to fit whole. Some pairs have mask 0, such as
    // {0, 2} of DANE_NEPODEPSAL: they give a role without naming a value field.
    static const std::vector<VestaveneRozlozeni> radky = {
        {{Vypocet::RCASUKOL_HODPLUS, Vypocet::RCASUKOL_HODMINS, Vypocet::RPREUKOL_HODPLUS,
          Vypocet::RPREUKOL_HODMINS, Vypocet::KCS_ODUKOL, Vypocet::KCS_PRUKOL, Vypocet::KCS_NADUKOL,
          Vypocet::KCS_PRUKOL_KL, Vypocet::KCS_NADUKOL_KL},
         1,
         {{0x20, 2}, {8, 8}, {0x10, 0x10}, {0x80000000, 0x20}}},
        {{Vypocet::RPREUKOL_HODPRES}, 1, {{8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::NEZADAN}, 0, {}},
        {{Vypocet::KCS_MES, Vypocet::KCSNAHRN_MESODPR, Vypocet::KCS_MESODHOD,
          Vypocet::KCS_ODDOHODA},
         1,
         {{0x20, 2}, {8, 1}, {0x80000000, 0x20}}},
        {{Vypocet::VALUTA_MES},
         1,
         {{0x20, 2}, {0x20000000, 0x8000000}, {8, 1}, {0x400000, 0x1000000}, {0x80000000, 0x20}}},
        {{Vypocet::PRHOD, Vypocet::NADHOD, Vypocet::PRHOD_KL, Vypocet::NADHOD_KL},
         1,
         {{8, 1}, {0x80000000, 0x20}}},
        {{Vypocet::KCS, Vypocet::VYSLEDEK_CISTA, Vypocet::VYSLEDEK_PRIJEM},
         1,
         {{0x20, 2}, {0x80000000, 0x20}}},
        {{Vypocet::VALUTA, Vypocet::VYSLVALUTA_CISTA, Vypocet::VYSLVALUTA_PRIJEM},
         1,
         {{0x20, 2}, {0x20000000, 0x8000000}, {0x400000, 0x1000000}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_ODHOD, Vypocet::KCS_PRHOD, Vypocet::KCS_NADHOD, Vypocet::KCS_PRHOD_KL,
          Vypocet::KCS_NADHOD_KL, Vypocet::KCS_HOD, Vypocet::SAZ_HOD},
         1,
         {{0x200, 2}, {8, 1}, {0x80000000, 0x20}}},
        {{Vypocet::VAL_PRHOD, Vypocet::VAL_NADHOD, Vypocet::VAL_PRHOD_KL, Vypocet::VAL_NADHOD_KL},
         1,
         {{0x200, 2}, {0x20000000, 0x8000000}, {8, 1}, {0x400000, 0x1000000}, {0x80000000, 0x20}}},
        {{Vypocet::SAZ_NHOD}, 1, {{0x200, 2}, {0x10, 1}, {0x80000000, 0x20}}},
        {{Vypocet::PROC_ODPRUMV, Vypocet::PROC_PRES_PRUMV, Vypocet::PROC_NAD_PRUMV,
          Vypocet::PROC_PRUMV, Vypocet::PRPROC_PRUMV, Vypocet::POHOTMI_PROC_PRUMV,
          Vypocet::PROC_HOD, Vypocet::PROC_HODPLAT, Vypocet::POHOTNA_PROC_HOD,
          Vypocet::POHOTMI_PROC_HOD, Vypocet::CASOV_PROC_HOD, Vypocet::MUKOL_PROC_HOD},
         1,
         {{0x40, 2}, {8, 1}, {0x80000000, 0x20}}},
        {{Vypocet::PROC_NEODPRUMV}, 4, {{0x40, 2}, {8, 1}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_NHOD}, 1, {{0x20, 2}, {0x10, 1}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_SMENU}, 1, {{0x200, 2}, {0x100, 1}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_JED}, 1, {{0x200, 2}, {0x80, 1}, {0x80000000, 0x20}}},
        {{Vypocet::PROC_PLATU, Vypocet::PROC_PRES, Vypocet::PROC_NAD, Vypocet::PROC_CAS_JED,
          Vypocet::PROC_CAS_REZ, Vypocet::PROC_UKO_JED, Vypocet::PROC_UKO_REZ, Vypocet::PROC_KCS,
          Vypocet::PROC_PRES_KL, Vypocet::PROC_NAD_KL, Vypocet::KCS_DOMINMZDY,
          Vypocet::NAKLADYSCZ_PROC},
         1,
         {{0x40, 2}, {0x20, 1}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_PLUSMIN}, 5, {{0x20, 2}, {0x80000000, 0x20}}},
        {{Vypocet::DAVKA_JEDNORAZ}, 4, {{0x20, 2}, {0x2000, 1}, {0x80000000, 0x20}}},
        {{Vypocet::TARIF_MES, Vypocet::TARIFZA_MES, Vypocet::TARIFZV_MES, Vypocet::TARIF_ODHOD},
         1,
         {{0x20, 2}, {0x10000, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::TARIF_MESINT, Vypocet::TARIFZA_MESINT, Vypocet::TARIFZV_MESINT},
         1,
         {{0x20, 2}, {0x10000, 0x10}, {8, 8}, {0x4000, 0x1000000}, {0x80000000, 0x20}}},
        {{Vypocet::TARIF_CASODHOD}, 1, {{0x200, 2}, {0x10000, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_MESINT}, 1, {{0x20, 2}, {8, 8}, {0x4000, 0x10}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_ROKINT},
         1,
         {{0x20, 2}, {0x200, 0x8000000}, {8, 8}, {0x4000, 0x10}, {0x80000000, 0x20}}},
        {{Vypocet::PROC_SMENPRUMV},
         1,
         {{0x200, 2}, {0x100, 0x100000}, {0x40, 0x200000}, {0x80000000, 0x20}}},
        {{Vypocet::DOVPR_DNY_HOD}, 4, {{2, 2}, {8, 1}, {0x80000000, 0x20}}},
        {{Vypocet::DOVPR_DNY_KC, Vypocet::DOVVR_DNY_KC},
         4,
         {{2, 2}, {0x20, 1}, {0x80000000, 0x20}}},
        {{Vypocet::VOJ_KC, Vypocet::VOJPR_KC}, 0, {{8, 1}, {0x80000000, 0x20}}},
        {{Vypocet::DOVKR_DNY}, 4, {{2, 2}}},
        {{Vypocet::SLUZ_DNY_HOD}, 4, {{2, 2}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_CTVRTL, Vypocet::KCS_RDALSIPL},
         1,
         {{0x20, 2}, {1, 8}, {0x40, 0x10}, {0x80000000, 0x20}}},
        {{Vypocet::KCS_ODNHOD, Vypocet::KCS_PRNHOD, Vypocet::KCS_NADNHOD, Vypocet::KCS_PRNHOD_KL,
          Vypocet::KCS_NADNHOD_KL},
         1,
         {{0x200, 2}, {8, 8}, {0x10, 0x10}, {0x80000000, 0x20}}},
        {{Vypocet::TARIF_DOMINMZDY},
         1,
         {{0x40, 2}, {0x10000, 0x10}, {0x20, 0x8000000}, {0x80000000, 0x20}}},
        {{Vypocet::DANE_DOPL_POJ}, 1, {{0x20, 2}, {0x100000, 1}, {4, 2}}},
        {{Vypocet::INT_DAV_MINZ, Vypocet::INT_DAV_MINNE, Vypocet::INT_OCR07_MINZK},
         0,
         {{0x40, 2}, {0x1000, 0x400000}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_RODP_MINNE, Vypocet::INT_RODO_MINNE, Vypocet::INT_DAV07_MINZK,
          Vypocet::INT_KAR07_MINZK, Vypocet::INT_NUR07_MINZK, Vypocet::INT_MAT07_MINZK},
         0,
         {{0x1000, 0x400000}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_DOV_MINZKPUL, Vypocet::INT_KRATD_MINZKPUL},
         2,
         {{2, 2}, {0x20000, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_SV_MINZK}, 0, {{0x40, 2}, {0x800, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_VOJCV_MINZK}, 0, {{0x800, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_ZTR06_MINZ, Vypocet::INT_ZTR07_MINZK},
         0,
         {{0x800, 0x10}, {8, 8}, {4, 2}, {0x80000000, 0x20}}},
        {{Vypocet::INT_VOJ_MINNE, Vypocet::INT_VOJPR_MINNE, Vypocet::INTEVID_KC_MINNE},
         0,
         {{0x20000, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INTEVID_NEPL_MINNE}, 0, {{0x20000, 0x10}, {8, 8}, {4, 2}, {0x80000000, 0x20}}},
        {{Vypocet::INT_EVIDD_MINZK}, 2, {{0x1000, 0x400000}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::PRUMER_VYDEL}, 1, {{0x200, 0x20}}},
        {{Vypocet::INT_NES07_MINZK},
         2,
         {{0x40, 2}, {0x800, 0x10}, {8, 8}, {0x800, 0x200000}, {8, 0x100000}, {0x80000000, 0x20}}},
        {{Vypocet::INT_NAHR_MINZK, Vypocet::INT_KC_MINZK, Vypocet::INTNAHR_PLAT_MINZK},
         2,
         {{0x800, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_PROCNAHR_MINZK}, 2, {{0x40, 2}, {0x800, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_NEPL_MINZK}, 2, {{0x800, 0x10}, {8, 8}, {4, 2}, {0x80000000, 0x20}}},
        {{Vypocet::INT_PROCNAHR_MINNE},
         2,
         {{0x40, 2}, {0x20000, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_KC_MINNE}, 2, {{0x20000, 0x10}, {8, 8}, {0x80000000, 0x20}}},
        {{Vypocet::INT_NEPL_MINNE, Vypocet::INTEVID_SLUZ_MINZK},
         2,
         {{0x20000, 0x10}, {8, 8}, {4, 2}, {0x80000000, 0x20}}},
        {{Vypocet::ZALOHY_DATPLUS, Vypocet::ZALOHY_DATMINUS}, 8, {{0x400, 1}, {0x80000000, 0x20}}},
        {{Vypocet::ZALOHY_PLUS_KRAT, Vypocet::ZALOHY_PLUS},
         0,
         {{0x20, 2}, {0x20, 1}, {0x80000000, 0x20}}},
        {{Vypocet::ZALOHY_MINUS, Vypocet::SRAZKY_HOTOVOST, Vypocet::DANE_NEZDANIT,
          Vypocet::DANE_SNIZENI, Vypocet::DANE_ZADANADAN},
         0,
         {{0x80000000, 0x20}}},
        {{Vypocet::POHLED_PENZPRAC, Vypocet::POHLED_ZIVPPRAC, Vypocet::POHLED_PENZZAMT,
          Vypocet::POHLED_ZIVPZAMT},
         8,
         {{0x100000, 2}, {0x20, 1}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_VYPLATA}, 0, {{0x80000, 1}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_KC}, 16, {{4, 2}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_VALUTA},
         16,
         {{0x20000000, 0x8000000}, {0x400000, 0x1000000}, {4, 2}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_KCZBYVA, Vypocet::SRAZKY_PUJCKADO},
         16,
         {{4, 1}, {0x80000, 2}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_PROCHRUBA, Vypocet::SRAZKY_PROCCISTA, Vypocet::SRAZKY_PROCCIS_PRJ,
          Vypocet::SRAZKY_PROCCIDAV},
         16,
         {{0x40, 2}, {0x20, 0x8000000}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_KCSJED, Vypocet::SRAZKY_KCKUS_STRAV},
         16,
         {{0x80, 1}, {0x200, 2}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_KCZBYVAUROK},
         16,
         {{4, 1}, {0x80000, 2}, {0x40, 0x8000}, {0x20000, 0x4000}, {0x80000000, 0x20}}},
        {{Vypocet::SRAZKY_SRAZKAOSR},
         16,
         {{4, 1}, {0x80000, 2}, {0x400, 0x4000000}, {0x80000000, 0x20}}},
        {{Vypocet::DANE_ZALOHA}, 0, {{0x20000000, 4}, {0x80000000, 0x20}}},
        {{Vypocet::DANE_POJZAKLAD}, 0, {{4, 2}, {0x80000000, 1}, {0x80000, 0x8000000}}},
        {{Vypocet::DANE_POJISTENI}, 0, {{4, 4}, {0x80000000, 0x20}}},
        {{Vypocet::DANE_NEZDANIT_ROD, Vypocet::DANE_ULEVA_ROD, Vypocet::DANE_SNIZENI_ROD},
         0,
         {{0x80000000, 0x20}, {0, 0x200}}},
        {{Vypocet::DANE_SLEVAUL, Vypocet::DANE_SLEVASN}, 0, {{0x80000000, 0x20}, {4, 1}}},
        {{Vypocet::DANE_ZVLASTNIDAN}, 0, {{0x40, 2}, {0x200, 1}, {0x80000000, 0x20}}},
        {{Vypocet::DANE_NEZDANIT_HYP},
         0,
         {{0x20, 2}, {4, 1}, {0x80000000, 0x20}, {0, 0x200}, {0, 0x400}}},
        {{Vypocet::DANE_VYPOCET, Vypocet::DANE_NATPRIJEM},
         0,
         {{4, 2}, {0x80000, 1}, {0x80000000, 0x20}}},
        {{Vypocet::DANE_NEPODEPSAL}, 0, {{0, 2}}},
        {{Vypocet::DANE_PRIJEM}, 0, {{4, 2}, {0x200, 1}, {0x40000, 0x8000000}}},
        {{Vypocet::DANE_PRIJEM_POJ}, 0, {{0x20000000, 2}, {0x80000000, 1}, {0x40000, 0x8000000}}},
        {{Vypocet::DANE_DOPLAT_DANPOJ},
         0,
         {{0x20, 2}, {0x20000000, 0x8000000}, {0x400000, 0x1000000}, {0x80000000, 0x20}}},
        {{Vypocet::DANE_SNIZENI_POJ, Vypocet::DANE_ZVYSENI_POJ},
         0,
         {{0, 0x80}, {0x80000000, 1}, {0x400, 0x1000}}},
        {{Vypocet::DANE_PREPLAT_POJ}, 0, {{4, 2}, {0x80000000, 1}}},
        {{Vypocet::DANE_SLEVAPOJ},
         0,
         {{0x100000, 1},
          {0x20, 2},
          {0x80000000, 0x8000000},
          {0x200000, 0x10000000},
          {0x40000000, 0x200},
          {4, 0x800},
          {0x80000, 0x400}}},
        {{Vypocet::TARPRZA_MESINT, Vypocet::TARPR_MESINT},
         1,
         {{0x20, 2},
          {0x10000, 0x10},
          {8, 8},
          {0x40, 0x8000000},
          {0x4000, 0x1000000},
          {0x80000000, 0x20}}},
        {{Vypocet::LDOV_DNY_HOD, Vypocet::PLDOV_DNY_HOD}, 0, {{2, 2}, {8, 1}, {0x80000000, 0x20}}},
    };
    return radky;
}

// The string-table entry of a method's texts; the tax methods have theirs 200 higher.
qint32 textIdVypoctu(quint8 vypocet)
{
    // The sum is computed in int, so it does not wrap at the quint8 limit: a method numbered 12
    // gives 2012, or 2212 if it belongs to the tax group.
    return (IsVypocet(vypocet, VypocetSkupina::Danovy) ? 2200 : 2000) + vypocet;
}

// The units of the report variables of the user-defined reports; four families of ids name
// the same units.
enum class Jednotka
{
    // The result for an id that no family knows; it has no masks to try, so the search for such a
    // variable ends with mask 0 and, unless a special case applies, role 0.
    Zadna,
    Pocet,
    Minuty,
    MinutyNormy,
    Kc,
    SazbaKc,
    SazbaProc,
    Dny,
    Ctvrtleti,
    Jednotky,
    Smeny,
    LiquidKc,
    DesetinneCislo,
    Zaklad1Kc,
    Zaklad2Kc,
    HodnotaKc,
    ZakladKc,
};

// Scans the table for the id. The ids cannot be computed from one another, because the distance
// between the families is not constant: Minuty has 12201, 12301, 12536 and 13001, while Dny has
// 12207, 12307, 12542 and 13006. A new unit needs its ids here and its masks in maskyJednotky.
Jednotka jednotkaNavesti(int navesti)
{
    struct Rodina
    {
        Jednotka jednotka;
        std::vector<int> navesti;
    };
    // An id must stand under one unit only, since the first row that contains it decides.
    static const std::vector<Rodina> rodiny = {
        {Jednotka::Pocet, {12200, 12300, 12535, 13000}},
        {Jednotka::Minuty, {12201, 12301, 12536, 13001}},
        {Jednotka::MinutyNormy, {12202, 12302, 12537, 13002}},
        {Jednotka::Kc, {12203, 12303, 12538, 13003}},
        {Jednotka::SazbaKc, {12204, 12304, 12539, 13004}},
        {Jednotka::SazbaProc, {12205, 12305, 12540, 13005}},
        {Jednotka::Dny, {12207, 12307, 12542, 13006}},
        {Jednotka::Ctvrtleti, {12208, 12308, 12543, 13007}},
        {Jednotka::Jednotky, {12209, 12309, 12544, 13008}},
        {Jednotka::Smeny, {12210, 12310, 12545, 13009}},
        {Jednotka::LiquidKc, {12214, 12357, 12546, 13052}},
        {Jednotka::DesetinneCislo, {12219, 12433, 12547, 13075}},
        {Jednotka::Zaklad1Kc, {12582, 12583, 12584, 12585}},
        {Jednotka::Zaklad2Kc, {12586, 12587, 12588, 12589}},
        {Jednotka::HodnotaKc, {12688, 12689, 12690, 12691}},
        {Jednotka::ZakladKc, {12692, 12693, 12694, 13056}},
    };
    for (const Rodina& rodina : rodiny) {
        for (int id : rodina.navesti) {
            if (id == navesti)
                return rodina.jednotka;
        }
    }
    return Jednotka::Zadna;
}

// The masks tried for a unit, in order.
std::vector<quint32> maskyJednotky(Jednotka jednotka)
{
    // Several masks mean that methods keep the same unit in different fields; FindPoleNavesti
    // takes the first one that has a role in the method's layout. Units may share a mask, as
    // SazbaKc, Zaklad2Kc and ZakladKc share 4, so a mask alone does not tell the unit.
    switch (jednotka) {
    case Jednotka::Pocet:
        return {0x2000};
    case Jednotka::Minuty:
        return {8};
    case Jednotka::MinutyNormy:
        return {0x10};
    case Jednotka::Kc:
        return {0x80000000};
    case Jednotka::SazbaKc:
        // The order decides for methods that have more than one of these fields. The built-in
        // layout of KCS_ROKINT has both 0x20 with role 2 and 0x200 with role 0x8000000; as 0x20 is
        // tried first, the variable gets role 2.
        return {0x20, 0x200, 4, 0x20000000, 0x40000};
    case Jednotka::SazbaProc:
        return {0x40};
    case Jednotka::Dny:
        // For the built-in layout of INT_DAV_MINZ, 2 and 0x20000 find nothing and 0x1000 gives
        // role 0x400000, where the search stops.
        return {2, 0x20000, 0x1000, 0x800, 0x10000000};
    case Jednotka::Ctvrtleti:
        return {1};
    case Jednotka::Jednotky:
        return {0x80, 0x8000};
    case Jednotka::Smeny:
        return {0x100};
    case Jednotka::LiquidKc:
        return {0x8000000};
    case Jednotka::DesetinneCislo:
        return {0x2000000, 0x1000000};
    case Jednotka::Zaklad1Kc:
        return {0x200000, 0x80000};
    case Jednotka::Zaklad2Kc:
        return {0x40000000, 4};
    case Jednotka::HodnotaKc:
        return {0x100000, 0x20};
    case Jednotka::ZakladKc:
        return {4};
    // Listed instead of a default label, so that a compiler warning about unhandled enum values
    // can point out a unit added without masks.
    case Jednotka::Zadna:
        break;
    }
    return {};
}

// The role of a variable for the components whose codes have fixed fields; none for the other
// codes.
std::optional<quint32> druhPevnehoKodu(quint16 kod, Jednotka j)
{
    // Both bounds belong to the range.
    const auto mezi = [kod](int od, int do_) { return kod >= od && kod <= do_; };
    // Picks the role listed for the unit, or 0 if the unit is not in the list.
    const auto vyber = [j](std::initializer_list<std::pair<Jednotka, quint32>> druhy) {
        for (const auto& [jednotka, druh] : druhy) {
            if (jednotka == j)
                return druh;
        }
        // The explicit type is needed: a lambda with a deduced return type must return the same
        // type everywhere, and a plain 0 would be an int beside the quint32 above.
        return quint32(0);
    };
    // Here Kc has role 2 and SazbaKc role 1; in the next group, 3005 to 3007 and 3030 to 3033, it
    // is the other way round, so the two groups cannot be merged.
    if (kod == 3000 || kod == 3001)
        return vyber({{Jednotka::Pocet, 0x2000000}, {Jednotka::Kc, 2}, {Jednotka::SazbaKc, 1}});
    if (mezi(3005, 3007) || mezi(3030, 3033))
        return vyber({{Jednotka::Kc, 1}, {Jednotka::SazbaKc, 2}});
    if (kod == 6000)
        return vyber({{Jednotka::Minuty, 0x20}, {Jednotka::MinutyNormy, 2}});
    if (kod == 6002)
        return vyber({{Jednotka::SazbaKc, 0x20}});
    if (kod == 6003)
        return vyber({{Jednotka::DesetinneCislo, 0x20}});
    if (kod == 6006 || kod == 6007)
        return vyber({{Jednotka::Kc, 0x20}, {Jednotka::SazbaKc, 2}});
    // Differs from 6006 and 6007 by the additional role for Jednotky.
    if (kod == 6008)
        return vyber({{Jednotka::Kc, 0x20}, {Jednotka::SazbaKc, 2}, {Jednotka::Jednotky, 1}});
    // Four money units are told apart here by role alone; no mask comes with them, since
    // FindPoleNavesti leaves its mask at 0 for the fixed codes.
    if (mezi(6015, 6019))
        return vyber({{Jednotka::Kc, 1},
                      {Jednotka::Zaklad1Kc, 4},
                      {Jednotka::Zaklad2Kc, 0x20000000},
                      {Jednotka::HodnotaKc, 2}});
    if (mezi(6020, 6023) || mezi(6102, 6105))
        return vyber({{Jednotka::Kc, 0x20}});
    if (mezi(6050, 6056))
        return vyber({{Jednotka::Minuty, 0x800000}});
    if (mezi(6060, 6064))
        return vyber({{Jednotka::Dny, 0x800000}});
    return std::nullopt;
}

// A template so that it takes both the vector of a built-in row and the initializer list of
// AddRozlozeni. The pairs are copied into the layout's parallel arrays masky and druhy, where
// equal indexes belong together.
template <class Pary> CAoRozlozeni noveRozlozeni(quint8 vypocet, quint8 druh, const Pary& pary)
{
    // The check works in debug builds only; in a release build the loop below stops at kPocetPoli
    // instead and leaves out the surplus pairs, so it does not write past the arrays.
    Q_ASSERT(pary.size() <= size_t(CAoRozlozeni::kPocetPoli));
    CAoRozlozeni rozlozeni;
    rozlozeni.textId = textIdVypoctu(vypocet);
    rozlozeni.druh = druh;
    int i = 0;
    for (const auto& [maska, druhPole] : pary) {
        if (i == CAoRozlozeni::kPocetPoli)
            break;
        rozlozeni.masky[i] = maska;
        rozlozeni.druhy[i] = druhPole;
        ++i;
    }
    return rozlozeni;
}

} // namespace

// Adds the built-in layouts for the methods that have none yet. Entries already in m_rozlozeni
// stay as they are, so a repeated call changes nothing.
void CBoSlozkyStav::AddVestaveneRozlozeni()
{
    for (const VestaveneRozlozeni& radek : vestavenaRozlozeni()) {
        for (quint8 vypocet : radek.vypocty)
            m_rozlozeni.try_emplace(vypocet, noveRozlozeni(vypocet, radek.druh, radek.pary));
    }
}

// Has no effect for a method that already has a layout. A layout meant to replace a built-in one
// must therefore be added before AddVestaveneRozlozeni runs. The pairs are copied, so the list
// need not outlive the call.
void CBoSlozkyStav::AddRozlozeni(quint8 vypocet, quint8 druh,
                                 std::initializer_list<std::pair<quint32, quint32>> pary)
{
    m_rozlozeni.try_emplace(vypocet, noveRozlozeni(vypocet, druh, pary));
}

// Gives the role of the first slot with this mask; where a layout repeats a mask, GetDruhPoleN
// reaches the later ones.
quint32 CBoSlozkyStav::GetDruhPole(quint8 vypocet, quint32 maska) const
{
    return GetDruhPoleN(vypocet, maska, 0);
}

// Counts n from 0 over the slots that have this mask, not over all slots. A result of 0 stands for
// a method without a layout as well as for too few matching slots; a negative n finds nothing.
quint32 CBoSlozkyStav::GetDruhPoleN(quint8 vypocet, quint32 maska, int n) const
{
    const auto it = m_rozlozeni.find(vypocet);
    if (it == m_rozlozeni.end())
        return 0;
    const CAoRozlozeni& rozlozeni = it->second;
    for (int i = 0; i < CAoRozlozeni::kPocetPoli; ++i) {
        // The masks are compared whole, so a combination of several bits does not match the single
        // fields in it. The counter drops only on a match, because && skips it otherwise. For the
        // built-in layout of ZALOHY_PLUS, mask 0x20 and n = 1, slot 0 matches and lowers n to 0,
        // then slot 1 matches and gives role 1; n = 0 would have given role 2.
        if (rozlozeni.masky[i] == maska && n-- == 0)
            return rozlozeni.druhy[i];
    }
    return 0;
}

// The reverse of GetDruhPole: the first slot with the role decides. The built-in layout of
// DANE_DOPL_POJ has role 2 at masks 0x20 and 4, and the answer is 0x20. A result of 0 can mean
// that the role is absent or that its pair has mask 0.
quint32 CBoSlozkyStav::GetPoleDruhu(quint8 vypocet, quint32 druhPole) const
{
    const auto it = m_rozlozeni.find(vypocet);
    if (it == m_rozlozeni.end())
        return 0;
    const CAoRozlozeni& rozlozeni = it->second;
    for (int i = 0; i < CAoRozlozeni::kPocetPoli; ++i) {
        const quint32 druh = rozlozeni.druhy[i];
        // A question for role 0x10 also accepts 0x400000, but not the reverse. INT_DAV_MINZ has no
        // 0x10 in its built-in layout, yet the question finds mask 0x1000 through its 0x400000. No
        // built-in row holds both roles, so there the two do not compete.
        if (druh == druhPole || (druhPole == 0x10 && druh == 0x400000))
            return rozlozeni.masky[i];
    }
    return 0;
}

quint32 CBoSlozkyStav::GetPoleDruhu2(quint8 vypocet) const
{
    // Gives 0 for layouts without role 2, such as the built-in one of PRHOD, and also for
    // DANE_NEPODEPSAL, whose role 2 has mask 0.
    return GetPoleDruhu(vypocet, 2);
}

quint32 CBoSlozkyStav::GetDruhNavesti(quint16 kod, int navesti) const
{
    quint32 maska = 0;
    return FindPoleNavesti(kod, navesti, maska);
}

// Gives 0 for the special methods and fixed codes even when they have a role for the variable,
// because those answers come without a mask. Use GetDruhNavesti to learn whether the variable has
// a role.
quint32 CBoSlozkyStav::GetPoleNavesti(quint16 kod, int navesti) const
{
    quint32 maska = 0;
    FindPoleNavesti(kod, navesti, maska);
    return maska;
}

// Returns the role and passes the mask out through maska. The exceptions for single methods are
// asked first, then the fixed codes, and the layout of the method last; the first stage that
// applies decides.
quint32 CBoSlozkyStav::FindPoleNavesti(quint16 kod, int navesti, quint32& maska) const
{
    // Reset before the early returns, so that the caller does not keep an old mask when the answer
    // comes from one of the exceptions.
    maska = 0;
    const quint8 vypocet = GetVypocet(kod);
    const Jednotka jednotka = jednotkaNavesti(navesti);
    // The built-in layouts of these two methods have neither mask of DesetinneCislo, 0x2000000 or
    // 0x1000000, so the search below would end with role 0.
    if ((vypocet == Vypocet::INT_DAV_MINZ || vypocet == Vypocet::INT_DAV_MINNE) &&
        jednotka == Jednotka::DesetinneCislo)
        return 0x20;
    // The same applies here: Pocet would try mask 0x2000, which the built-in layout of
    // SRAZKY_VYPLATA does not have.
    if (vypocet == Vypocet::SRAZKY_VYPLATA && jednotka == Jednotka::Pocet)
        return 1;
    // Tests whether there is an answer, not whether it is nonzero. For code 6002 and unit Kc the
    // answer is 0, and the method's layout is not asked.
    if (const std::optional<quint32> druh = druhPevnehoKodu(kod, jednotka))
        return *druh;
    quint32 druh = 0;
    // Example: SazbaKc with the built-in layout of SRAZKY_KC finds nothing for 0x20 and 0x200,
    // then 4 gives role 2, so the result is mask 4 and role 2.
    for (quint32 zkouska : maskyJednotky(jednotka)) {
        // Set before the lookup, so when no mask has a role, maska holds the last one tried. The
        // mask says something about the method's layout only together with a nonzero role.
        maska = zkouska;
        druh = GetDruhPole(vypocet, zkouska);
        if (druh != 0)
            break;
    }
    return druh;
}
