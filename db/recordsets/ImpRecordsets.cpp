/*
 * Describes the staging tables of the import as constant column lists and binds them to
 * recordsets. Each list gives a column's name, type, width and source field; kImpTabulky joins the
 * lists to table names and record types, and the lookup functions search that array. One class,
 * CDaoImpRecordset, serves all the staging tables: it walks its table's list to bind the columns,
 * and the same list turns a column name back into a storage slot when a value is read. IMP_DAVKA
 * and IMP_PNR have a fixed set of columns and are bound by hand.
 */
#include "db/recordsets/ImpRecordsets.h"

#include <cstring>
#include <iterator>

namespace {

// Short names that keep a column row on one line. Long and Byte rows carry width 0 because
// DoFieldExchange passes the width on for text columns alone.
constexpr CDaoColumnType kL = CDaoColumnType::Long;
constexpr CDaoColumnType kB = CDaoColumnType::Byte;
constexpr CDaoColumnType kT = CDaoColumnType::Text;

// The columns every staging table begins with (the firm records have no person).
#define IMP_KLIC                                                                                   \
    {"firma_id", kL, 0, -1}, {"davka_id", kL, 0, -1},                                              \
    {                                                                                              \
        "impRadek_id", kL, 0, -1                                                                   \
    }
// The person's number is field 2 of the record, so the columns a person table adds after this
// group start at field 3. The processed flag comes from no field, hence its -1.
#define IMP_OSOBA                                                                                  \
    {"pnr", kT, 12, 2},                                                                            \
    {                                                                                              \
        "zpracovano", kB, 0, -1                                                                    \
    }
// Nine address columns fed from nine consecutive fields starting at prvni. The binding order is
// not the field order: adr_cisdom_typ stands before adr_cisdom_hod but takes the later field. With
// prvni = 4 the type is field 7, the number field 6, and the group ends at field 12.
#define IMP_ADRESA(prvni)                                                                          \
    {"adr_obec", kT, 48, (prvni)}, {"adr_cast_obce", kT, 48, (prvni) + 1},                         \
        {"adr_cisdom_typ", kT, 3, (prvni) + 3}, {"adr_cisdom_hod", kT, 10, (prvni) + 2},           \
        {"adr_ulice", kT, 48, (prvni) + 4}, {"adr_psc", kT, 11, (prvni) + 5},                      \
        {"adr_nazev_posty", kT, 48, (prvni) + 6}, {"adr_cisor_hod", kT, 10, (prvni) + 7},          \
    {                                                                                              \
        "adr_stat_kod", kT, 10, (prvni) + 8                                                        \
    }
// Five bank columns from five consecutive fields, so whatever follows the group starts at prvni +
// 5.
#define IMP_BANKA(prvni)                                                                           \
    {"bank_ucet", kT, 18, (prvni)}, {"bank_ustav", kT, 4, (prvni) + 1},                            \
        {"bank_konsymb", kT, 10, (prvni) + 2}, {"bank_varsymb", kT, 10, (prvni) + 3},              \
    {                                                                                              \
        "bank_specsymb", kT, 10, (prvni) + 4                                                       \
    }

// Field 13 of the record has no column here: titul_za takes 12 and misto_narozeni 14. The address
// is written out because its columns are prefixed adr_tr_, which IMP_ADRESA cannot produce; its
// fields follow the same pattern, 19 to 27, with the number (21) before the type (22).
const CDaoImpSloupec k01Prac[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"rodne_cislo", kT, 10, 3},
    {"rodne_prijmeni", kT, 35, 4},
    {"utvar_nazev", kT, 50, 5},
    {"str_nazev", kT, 50, 6},
    {"cin_nazev", kT, 50, 7},
    {"zak_nazev", kT, 50, 8},
    {"prijmeni", kT, 35, 9},
    {"jmeno", kT, 30, 10},
    {"titul_pred", kT, 35, 11},
    {"titul_za", kT, 13, 12},
    {"misto_narozeni", kT, 48, 14},
    {"rodst_kod", kT, 20, 15},
    {"zapocet_roky", kT, 2, 16},
    {"zapocet_dny", kT, 3, 17},
    {"zapocet_datum", kT, 10, 18},
    {"adr_tr_obec", kT, 48, 19},
    {"adr_tr_cast_obce", kT, 48, 20},
    {"adr_tr_cisdom_hod", kT, 10, 21},
    {"adr_tr_cisdom_typ", kT, 3, 22},
    {"adr_tr_ulice", kT, 48, 23},
    {"adr_tr_psc", kT, 11, 24},
    {"adr_tr_nazev_posty", kT, 48, 25},
    {"adr_tr_cisor_hod", kT, 10, 26},
    {"adr_tr_stat_kod", kT, 10, 27},
    {"vychov_deti", kT, 10, 28},
    {"duchod_pob", kT, 10, 29},
    {"duchod_kod", kT, 20, 30},
    {"zdrav_kod", kT, 20, 31},
    {"obcan_kod", kT, 20, 32},
    {"prukaz_obc", kT, 20, 33},
    {"prukaz_pas", kT, 20, 34},
    {"cizinec_rc", kT, 20, 35},
    {"stat_narozeni_kod", kT, 20, 36},
};

// Both numbers are 12 wide, the same as the two columns CDaoImpPnr binds.
const CDaoImpSloupec k51Prac[] = {IMP_KLIC, IMP_OSOBA, {"pnr_ok", kT, 12, 3}};

// The groups must join without overlap: the address from 4 covers fields 4 to 12, so the bank
// columns start at 13 and end at 17.
const CDaoImpSloupec k02ZpVyplaty[] = {
    IMP_KLIC, IMP_OSOBA, {"zp_vyplaty", kT, 1, 3}, IMP_ADRESA(4), IMP_BANKA(13),
};

const CDaoImpSloupec k03Osdata[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"osd_vzdel_kod", kT, 20, 3},
    {"osd_oborv_kod", kT, 20, 4},
    {"osd_jkov", kT, 7, 5},
    {"osd_skup_ridic", kT, 20, 6},
    {"osd_telefon1", kT, 50, 7},
    {"osd_telefon1_typ", kT, 1, 8},
    {"osd_telefon2", kT, 50, 9},
    {"osd_telefon2_typ", kT, 1, 10},
    {"osd_vojak", kT, 1, 11},
    {"osdata", kT, 255, 12},
    {"predchozi", kT, 255, 13},
    {"poznamka", kT, 255, 14},
};

const CDaoImpSloupec k31PrAdresa[] = {IMP_KLIC, IMP_OSOBA, IMP_ADRESA(3)};

const CDaoImpSloupec k05ZdrPoj[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"zdr_poj_kod", kT, 5, 3},
    {"zdr_poj_misto", kT, 48, 4},
    {"zdr_poj_cislo", kT, 10, 5},
    {"zdr_poj_cizinec", kT, 1, 6},
};

const CDaoImpSloupec k06SocPoj[] = {
    IMP_KLIC, IMP_OSOBA, {"soc_poj_kod", kT, 5, 3}, {"soc_poj_misto", kT, 48, 4}};

// The id column holds no record field, so the field numbers run on past it: pnr is 2 and rok is 3.
// The columns podepsal and invalidita1 to invalidita3 are 12 wide here but 1 wide in k08ProhlMes,
// so values cannot be carried between the two tables unchanged.
const CDaoImpSloupec k07PrijmyProhl[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"id", kL, 0, -1},
    {"rok", kT, 4, 3},
    {"obdobi", kT, 12, 4},
    {"podepsal", kT, 12, 5},
    {"invalidita1", kT, 12, 6},
    {"invalidita2", kT, 12, 7},
    {"invalidita3", kT, 12, 8},
    {"prijem", kT, 12, 9},
    {"pojistne", kT, 12, 10},
    {"zaloha", kT, 12, 11},
    {"dan_zuctovat", kT, 1, 12},
    {"slevaB", kT, 12, 13},
    {"slevaC", kT, 12, 14},
    {"bonusC", kT, 12, 15},
};

const CDaoImpSloupec k08ProhlMes[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"podepsal", kT, 1, 3},
    {"invalidita1", kT, 1, 4},
    {"invalidita2", kT, 1, 5},
    {"invalidita3", kT, 1, 6},
};

// Several names also occur in k01Prac with other fields or widths: rodne_cislo is field 3 there
// and 4 here, titul_za is 13 wide there and 10 here. A column found in one table must therefore
// not be used for another.
const CDaoImpSloupec k09Dite[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"id", kL, 0, -1},
    {"rok", kT, 4, 3},
    {"rodne_cislo", kT, 10, 4},
    {"prijmeni", kT, 35, 5},
    {"jmeno", kT, 30, 6},
    {"titul_pred", kT, 35, 7},
    {"titul_za", kT, 10, 8},
    {"ztpp", kT, 1, 9},
    {"sniz_danmes", kT, 2, 10},
    {"sniz_danrok", kT, 4, 11},
    {"platnost_obd", kT, 12, 12},
    {"aktualni_obd", kT, 1, 13},
};

// The list is in binding order, so the field numbers jump about: min_zp takes field 34 in the
// middle of the list, and tar_zvys_kod takes 13 after field 20. Look at the last number of a row,
// not at its position. Fields 12 and 15 have no column.
const CDaoImpSloupec k17Pomer[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"cislo", kL, 0, -1},
    {"pomer_nazev", kT, 31, 3},
    {"zacatek", kT, 10, 4},
    {"konec", kT, 10, 5},
    {"cinnost", kT, 2, 6},
    {"platce_danpr", kT, 1, 7},
    {"platce_spoj", kT, 1, 8},
    {"platce_zpoj", kT, 1, 9},
    {"min_zp", kT, 1, 34},
    {"neni_evid", kT, 1, 10},
    {"neni_dovol", kT, 1, 11},
    {"kzam", kT, 5, 14},
    {"praxe_roky", kT, 2, 16},
    {"praxe_dny", kT, 3, 17},
    {"tar_trida", kT, 5, 18},
    {"tar_stupen", kT, 2, 19},
    {"tar_stupen_auto", kT, 1, 20},
    {"tar_zvys_kod", kT, 20, 13},
    {"druh_nastup_kod", kT, 20, 22},
    {"druh_odchod_kod", kT, 20, 24},
    {"druh_doba_kod", kT, 20, 23},
    {"druh_pprav_kod", kT, 20, 21},
    {"kvalifikace_kod", kT, 20, 25},
    {"funkce", kT, 50, 26},
    {"dovol_nar_letos", kT, 2, 27},
    {"dovol_nar_dodat", kT, 2, 28},
    {"dovol_jina", kT, 2, 29},
    {"dovol_letos", kT, 2, 30},
    {"dovol_lonska", kT, 2, 31},
    {"dovol_cerpano", kT, 2, 32},
    {"dovol_proplac", kT, 2, 33},
};

// Day n of the rota is field 13 + n, day n of the month field 42 + n.
#define IMP_SMENA(dd, n)                                                                           \
    {                                                                                              \
        "turnus_smen" #dd, kT, 4, 13 + (n)                                                         \
    }
// The day is passed twice because the name needs its leading zero while the arithmetic needs a
// plain number: 08 and 09 are not valid integer literals in C++, where a leading 0 means octal.
// IMP_KALENDAR(08, 8) gives "turnus_kalen08" from field 50.
#define IMP_KALENDAR(dd, n)                                                                        \
    {                                                                                              \
        "turnus_kalen" #dd, kT, 4, 42 + (n)                                                        \
    }

// The fields run on without overlap from the start of the rota: turnus_zacatek is 13, the 28 rota
// days 14 to 41, turnus_smen_zam 42, the 31 calendar days 43 to 73, and vydel_prum_hod 74. Field 8
// has no column. A column added here counts towards the kMaxSloupcu limit of 84.
const CDaoImpSloupec k18Uvazek[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"cislo", kL, 0, -1},
    {"pomer_nazev", kT, 31, 3},
    {"druh_odmenovani", kT, 2, 4},
    {"druh_uvazku", kT, 2, 5},
    {"uvazek_plny", kT, 4, 6},
    {"uvazek_skutecny", kT, 4, 7},
    {"str_nazev", kT, 20, 9},
    {"cin_nazev", kT, 20, 10},
    {"zak_nazev", kT, 20, 11},
    {"turnus_delka", kT, 20, 12},
    {"turnus_zacatek", kT, 20, 13},
    IMP_SMENA(01, 1),
    IMP_SMENA(02, 2),
    IMP_SMENA(03, 3),
    IMP_SMENA(04, 4),
    IMP_SMENA(05, 5),
    IMP_SMENA(06, 6),
    IMP_SMENA(07, 7),
    IMP_SMENA(08, 8),
    IMP_SMENA(09, 9),
    IMP_SMENA(10, 10),
    IMP_SMENA(11, 11),
    IMP_SMENA(12, 12),
    IMP_SMENA(13, 13),
    IMP_SMENA(14, 14),
    IMP_SMENA(15, 15),
    IMP_SMENA(16, 16),
    IMP_SMENA(17, 17),
    IMP_SMENA(18, 18),
    IMP_SMENA(19, 19),
    IMP_SMENA(20, 20),
    IMP_SMENA(21, 21),
    IMP_SMENA(22, 22),
    IMP_SMENA(23, 23),
    IMP_SMENA(24, 24),
    IMP_SMENA(25, 25),
    IMP_SMENA(26, 26),
    IMP_SMENA(27, 27),
    IMP_SMENA(28, 28),
    {"turnus_smen_zam", kT, 4, 42},
    IMP_KALENDAR(01, 1),
    IMP_KALENDAR(02, 2),
    IMP_KALENDAR(03, 3),
    IMP_KALENDAR(04, 4),
    IMP_KALENDAR(05, 5),
    IMP_KALENDAR(06, 6),
    IMP_KALENDAR(07, 7),
    IMP_KALENDAR(08, 8),
    IMP_KALENDAR(09, 9),
    IMP_KALENDAR(10, 10),
    IMP_KALENDAR(11, 11),
    IMP_KALENDAR(12, 12),
    IMP_KALENDAR(13, 13),
    IMP_KALENDAR(14, 14),
    IMP_KALENDAR(15, 15),
    IMP_KALENDAR(16, 16),
    IMP_KALENDAR(17, 17),
    IMP_KALENDAR(18, 18),
    IMP_KALENDAR(19, 19),
    IMP_KALENDAR(20, 20),
    IMP_KALENDAR(21, 21),
    IMP_KALENDAR(22, 22),
    IMP_KALENDAR(23, 23),
    IMP_KALENDAR(24, 24),
    IMP_KALENDAR(25, 25),
    IMP_KALENDAR(26, 26),
    IMP_KALENDAR(27, 27),
    IMP_KALENDAR(28, 28),
    IMP_KALENDAR(29, 29),
    IMP_KALENDAR(30, 30),
    IMP_KALENDAR(31, 31),
    {"vydel_prum_hod", kT, 12, 74},
    {"vydel_zap_den", kT, 12, 75},
    {"zvys_zaklad_q1", kT, 4, 76},
    {"zvys_zaklad_q2", kT, 4, 77},
    {"zvys_zaklad_q3", kT, 4, 78},
    {"zvys_zaklad_q4", kT, 4, 79},
};

#undef IMP_SMENA
#undef IMP_KALENDAR

// Carries both numbering columns, cislo and id, so both flags are set in its kImpTabulky row.
// Amounts and codes stay text like the rest of the record's fields.
const CDaoImpSloupec k19Mzda[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"cislo", kL, 0, -1},
    {"id", kL, 0, -1},
    {"pomer_nazev", kT, 31, 3},
    {"kod", kT, 4, 4},
    {"kod_text", kT, 6, 5},
    {"minuty", kT, 4, 6},
    {"minuty_norm", kT, 4, 7},
    {"jednotky", kT, 12, 8},
    {"sazba_kc", kT, 12, 9},
    {"sazba_proc", kT, 5, 10},
    {"str_nazev", kT, 20, 11},
    {"cin_nazev", kT, 20, 12},
    {"zak_nazev", kT, 20, 13},
    {"trvale", kT, 2, 14},
    {"tar_trida", kT, 5, 15},
    {"tar_stupen", kT, 2, 16},
    {"tar_stupen_auto", kT, 1, 17},
};

const CDaoImpSloupec k20Neprit[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"cislo", kL, 0, -1},
    {"id", kL, 0, -1},
    {"pomer_nazev", kT, 31, 3},
    {"kod", kT, 4, 4},
    {"kod_text", kT, 6, 5},
    {"plati_od", kT, 10, 6},
    {"plati_do", kT, 10, 7},
    {"min_prvniden", kT, 4, 8},
    {"min_posledniden", kT, 4, 9},
    {"sazba_kc", kT, 12, 10},
    {"sazba_proc", kT, 5, 11},
    {"zap_vyd", kT, 12, 12},
    {"doklad", kT, 10, 13},
    {"platit", kT, 1, 14},
    {"str_nazev", kT, 20, 15},
    {"cin_nazev", kT, 20, 16},
    {"zak_nazev", kT, 20, 17},
    {"trvale", kT, 2, 18},
};

// The address takes fields 17 to 25 and the bank columns 26 to 30, which is why opt_valuta_mena
// starts at 31. Moving either group means renumbering everything after it.
const CDaoImpSloupec k21Srazka[] = {
    IMP_KLIC,
    IMP_OSOBA,
    {"id", kL, 0, -1},
    {"kod", kT, 4, 3},
    {"kod_text", kT, 6, 4},
    {"celkem_kc", kT, 10, 5},
    {"mesicne_kc", kT, 10, 6},
    {"proc_jednotky", kT, 5, 7},
    {"posledni_kc", kT, 10, 8},
    {"posledni_den", kT, 2, 9},
    {"posledni_mesic", kT, 2, 10},
    {"posledni_rok", kT, 4, 11},
    {"str_nazev", kT, 20, 12},
    {"cin_nazev", kT, 20, 13},
    {"zak_nazev", kT, 20, 14},
    {"trvale", kT, 2, 15},
    {"zp_vyplaty", kT, 1, 16},
    IMP_ADRESA(17),
    IMP_BANKA(26),
    {"opt_valuta_mena", kT, 20, 31},
    {"opt_zeme_nazev", kT, 50, 32},
    {"opt_mesto_nazev", kT, 50, 33},
};

// Without a person's number the first data column, nazev, takes field 2, and the processed flag is
// written out because IMP_OSOBA would bring pnr with it.
const CDaoImpSloupec k101Utvar[] = {
    IMP_KLIC,
    {"zpracovano", kB, 0, -1},
    {"nazev", kT, 50, 2},
    {"ucetni_kod", kT, 20, 3},
    {"poznamka", kT, 255, 4},
    {"zeme_cislo", kT, 10, 5},
    {"uzivatel_jmeno", kT, 20, 6},
    {"plati_od", kT, 10, 7},
    {"plati_do", kT, 10, 8},
};

const CDaoImpSloupec k102Strcz[] = {
    IMP_KLIC,
    {"id", kL, 0, -1},
    {"zpracovano", kB, 0, -1},
    {"nazev", kT, 50, 2},
    {"ucetni_kod", kT, 20, 3},
    {"druh", kT, 3, 4},
    {"poznamka", kT, 255, 5},
    {"divize_nazev", kT, 50, 6},
    {"plati_od", kT, 10, 7},
    {"plati_do", kT, 10, 8},
};

#undef IMP_KLIC
#undef IMP_OSOBA
#undef IMP_ADRESA
#undef IMP_BANKA

// The three flags repeat what the column lists already say and must be kept in step with them:
// maPnr for a list with IMP_OSOBA, maId for one with "id", maCislo for one with "cislo". The span
// takes its length from the array, so a new column needs no count changed here.
const CDaoImpTabulka kImpTabulky[] = {
    {"IMP_01_PRAC", 1, k01Prac, true, false, false},
    {"IMP_51_PRAC", 51, k51Prac, true, false, false},
    {"IMP_02_ZP_VYPLATY", 2, k02ZpVyplaty, true, false, false},
    {"IMP_03_OSDATA", 3, k03Osdata, true, false, false},
    {"IMP_31_PR_ADRESA", 31, k31PrAdresa, true, false, false},
    {"IMP_05_ZDR_POJ", 5, k05ZdrPoj, true, false, false},
    {"IMP_06_SOC_POJ", 6, k06SocPoj, true, false, false},
    {"IMP_07_PRIJMY_PROHL", 7, k07PrijmyProhl, true, true, false},
    {"IMP_08_PROHL_MES", 8, k08ProhlMes, true, false, false},
    {"IMP_09_DITE", 9, k09Dite, true, true, false},
    {"IMP_17_POMER", 17, k17Pomer, true, false, true},
    {"IMP_18_UVAZEK", 18, k18Uvazek, true, false, true},
    {"IMP_19_MZDA", 19, k19Mzda, true, true, true},
    {"IMP_20_NEPRIT", 20, k20Neprit, true, true, true},
    {"IMP_21_SRAZKA", 21, k21Srazka, true, true, false},
    {"IMP_101_UTVAR", 101, k101Utvar, false, false, false},
    {"IMP_102_STRCZ", 102, k102Strcz, false, true, false},
};

// The pointers go by position in kImpTabulky, so a row inserted there shifts what each index
// means. A new table needs an entry here as well; otherwise ImpTabulkaTypu finds it but ImpTabulky
// does not list it.
const CDaoImpTabulka* const kImpPoradi[] = {
    &kImpTabulky[0],  &kImpTabulky[1],  &kImpTabulky[2],  &kImpTabulky[3],  &kImpTabulky[4],
    &kImpTabulky[5],  &kImpTabulky[6],  &kImpTabulky[7],  &kImpTabulky[8],  &kImpTabulky[9],
    &kImpTabulky[10], &kImpTabulky[11], &kImpTabulky[12], &kImpTabulky[13], &kImpTabulky[14],
    &kImpTabulky[15], &kImpTabulky[16],
};

} // namespace

// Compares names exactly, including case. The result points into a constant array that lives as
// long as the program, and index() relies on it being an element of sloupce.
const CDaoImpSloupec* CDaoImpTabulka::sloupec(const char* jmeno) const
{
    for (const CDaoImpSloupec& s : sloupce) {
        if (std::strcmp(s.nazev, jmeno) == 0)
            return &s;
    }
    return nullptr;
}

// The recordset classes made by ZULPAS_IMP_RECORDSET dereference the result without a test, so
// kImpTabulky must keep a row for each type number used there. Other callers have to expect null,
// for example for type 4.
const CDaoImpTabulka* ImpTabulkaTypu(quint32 typ)
{
    for (const CDaoImpTabulka& tabulka : kImpTabulky) {
        if (tabulka.typ == typ)
            return &tabulka;
    }
    return nullptr;
}

// Type 20 is refused although it has a table, so a table alone does not mean that a record may be
// staged directly: 19 gives true, 20 and 4 give false.
bool ImpZapisovanyTyp(quint32 typ)
{
    return typ != 20 && ImpTabulkaTypu(typ) != nullptr;
}

// Skips leading white space, takes the whole run of digits and ignores what follows it. "20240315
// 12:00" gives 15 March 2024, but "20240315120000" is one number beyond the limit and gives the
// null date. "#" and "-5" have no digit at the start and give null too.
COleDateTime ImpDatumZTextu(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const qsizetype zacatek = i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    // toLongLong returns 0 for an empty run and for one too long for 64 bits, so both fall under
    // the test for 0 below.
    const qint64 cislo = text.mid(zacatek, i - zacatek).toLongLong();
    // The status is set explicitly because a default COleDateTime in MFC counts as valid and
    // stands for 30 December 1899.
    COleDateTime prazdne;
    prazdne.SetStatus(COleDateTime::null);
    // The upper limit keeps the year to four digits and the casts to int below within range.
    if (cislo <= 0 || cislo > 99991231)
        return prazdne;
    // 20240315 splits into 2024, 3 and 15. An impossible day such as 20240230 passes the range
    // test and is caught only by the status, so the caller gets a null date and not an invalid
    // one.
    const COleDateTime den(int(cislo / 10000), int(cislo / 100 % 100), int(cislo % 100), 0, 0, 0);
    return den.GetStatus() == COleDateTime::valid ? den : prazdne;
}

std::span<const CDaoImpTabulka* const> ImpTabulky()
{
    return kImpPoradi;
}

// Keeps a reference to the table description, which must outlive the recordset; the rows of
// kImpTabulky do. The field count comes from the column list and so matches the number of exchange
// calls in DoFieldExchange.
CDaoImpRecordset::CDaoImpRecordset(CDaoODBCDatabase* database, const CDaoImpTabulka& tabulka)
    : CDaoODBCRecordset(database), m_tabulka(tabulka)
{
    m_nFields = int(tabulka.sloupce.size());
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoImpRecordset::GetDefaultSQL() const
{
    return u'[' + QString::fromLatin1(m_tabulka.nazev) + u']';
}

// Slots are numbered by column position, not per type: i advances for every column, and each
// column uses one of the three arrays. In IMP_01_PRAC firma_id is m_cisla[0], pnr m_texty[3] and
// zpracovano m_bajty[4]. index() depends on this numbering, and a table may bind at most
// kMaxSloupcu columns.
void CDaoImpRecordset::DoFieldExchange(CDaoFieldExchange& fx)
{
    int i = 0;
    for (const CDaoImpSloupec& s : m_tabulka.sloupce) {
        switch (s.typ) {
        case CDaoColumnType::Long:
            fx.Long(s.nazev, m_cisla[i]);
            break;
        case CDaoColumnType::Byte:
            fx.Byte(s.nazev, m_bajty[i]);
            break;
        default:
            fx.Text(s.nazev, m_texty[i], s.sirka);
            break;
        }
        ++i;
    }
}

int CDaoImpRecordset::index(const char* sloupec) const
{
    const CDaoImpSloupec* s = m_tabulka.sloupec(sloupec);
    // The distance from the start of the list is the slot number; -1 stands for a name the table
    // does not bind.
    return s ? int(s - m_tabulka.sloupce.data()) : -1;
}

// Returns a reference to the bound slot, so the text changes when another row is read; copy it to
// keep it. An unknown name gives the shared empty string, and a number column gives its unused,
// empty text slot, so a mistyped name looks like an empty value.
const QString& CDaoImpRecordset::Text(const char* sloupec) const
{
    static const QString prazdny;
    const int i = index(sloupec);
    return i < 0 ? prazdny : m_texty[i];
}

// Byte columns are widened to 32 bits. An unknown name gives 0, and so does a text column, whose
// number slot is never filled; 0 therefore does not prove that the column exists.
qint32 CDaoImpRecordset::Cislo(const char* sloupec) const
{
    const int i = index(sloupec);
    if (i < 0)
        return 0;
    return m_tabulka.sloupce[i].typ == CDaoColumnType::Byte ? qint32(m_bajty[i]) : m_cisla[i];
}

CDaoImpDavka::CDaoImpDavka(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 6;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoImpDavka::GetDefaultSQL() const
{
    return QStringLiteral("[IMP_DAVKA]");
}

// The first two columns are the ones IMP_KLIC puts at the start of each staging table, and they
// tie a staged row to its batch. The number of calls must stay equal to m_nFields.
void CDaoImpDavka::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("davka_id", m_davka_id);
    fx.Text("nazev", m_nazev, 50);
    fx.Byte("zpracovano", m_zpracovano);
    fx.Byte("saphr", m_saphr);
    fx.Date("reg_datum", m_reg_datum);
}

CDaoImpPnr::CDaoImpPnr(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 3;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoImpPnr::GetDefaultSQL() const
{
    return QStringLiteral("[IMP_PNR]");
}

// Both numbers are text of width 12, like pnr in the staging tables, so they can be compared
// without conversion.
void CDaoImpPnr::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Text("pnr_ok", m_pnr_ok, 12);
    fx.Text("pnr", m_pnr, 12);
}
