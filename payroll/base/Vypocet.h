#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// The calculation methods of wage components (`vypocet` of a definition): how an item of the
// component is entered and computed. This file is their one description: the numbers, and
// below them each method's name, groups, inputs and hour sums (`GetVypocetPopis`). Numbers that
// name no method (89, 164 to 169, 173 to 189, 197, 200 to 249 and above 250) have no name and no
// value-field layout.
struct Vypocet
{
    enum : quint8
    {
        NEZADAN = 0,
        KCS_MES = 1,
        PRHOD = 2,
        NADHOD = 3,
        KCS = 4,
        KCS_ODHOD = 5,
        KCS_PRHOD = 6,
        KCS_NADHOD = 7,
        KCS_HOD = 8,
        KCS_ODUKOL = 9,
        KCS_PRUKOL = 10,
        KCS_NADUKOL = 11,
        SAZ_HOD = 12,
        SAZ_NHOD = 13,
        PROC_ODPRUMV = 14,
        PROC_PRUMV = 15,
        KCS_NHOD = 16,
        PROC_HOD = 17,
        KCS_SMENU = 18,
        KCS_JED = 19,
        PROC_PLATU = 20,
        PROC_PRES = 21,
        PROC_NAD = 22,
        PROC_CAS_JED = 23,
        PROC_CAS_REZ = 24,
        PROC_UKO_JED = 25,
        PROC_UKO_REZ = 26,
        PROC_KCS = 27,
        KCS_PLUSMIN = 28,
        DAVKA_JEDNORAZ = 29,
        VYSLEDEK_CISTA = 30,
        VYSLEDEK_PRIJEM = 31,
        TARIF_MES = 32,
        TARIF_ODHOD = 33,
        KCS_MESINT = 34,
        DOVPR_DNY_HOD = 35,
        DOVPR_DNY_KC = 36,
        DOVVR_DNY_KC = 37,
        VOJ_KC = 38,
        VOJPR_KC = 39,
        VALUTA_MES = 40,
        VALUTA = 41,
        KCS_CTVRTL = 42,
        KCS_MESODHOD = 43,
        PRHOD_KL = 44,
        NADHOD_KL = 45,
        KCS_PRHOD_KL = 46,
        KCS_NADHOD_KL = 47,
        KCS_PRUKOL_KL = 48,
        KCS_NADUKOL_KL = 49,
        PROC_PRES_KL = 50,
        PROC_NAD_KL = 51,
        KCS_ODNHOD = 52,
        KCS_PRNHOD = 53,
        KCS_NADNHOD = 54,
        KCS_PRNHOD_KL = 55,
        KCS_NADNHOD_KL = 56,
        KCS_DOMINMZDY = 57,
        DANE_DOPL_POJ = 58,
        DOVKR_DNY = 59,
        PRUMER_VYDEL = 60,
        INT_DAV_MINZ = 61,
        INT_DAV_MINNE = 62,
        INT_RODP_MINNE = 63,
        INT_DOV_MINZKPUL = 64,
        INT_SV_MINZK = 65,
        INT_VOJCV_MINZK = 66,
        INT_ZTR06_MINZ = 67,
        INT_VOJ_MINNE = 68,
        INT_VOJPR_MINNE = 69,
        POHOTNA_PROC_HOD = 70,
        CASOV_PROC_HOD = 71,
        MUKOL_PROC_HOD = 72,
        INT_NAHR_MINZK = 73,
        INT_PROCNAHR_MINZK = 74,
        INT_KC_MINZK = 75,
        INT_NEPL_MINZK = 76,
        INT_PROCNAHR_MINNE = 77,
        INT_KC_MINNE = 78,
        INT_NEPL_MINNE = 79,
        ZALOHY_DATPLUS = 80,
        ZALOHY_DATMINUS = 81,
        ZALOHY_PLUS = 82,
        ZALOHY_PLUS_KRAT = 83,
        ZALOHY_MINUS = 84,
        POHLED_PENZPRAC = 85,
        POHLED_ZIVPPRAC = 86,
        POHLED_PENZZAMT = 87,
        POHLED_ZIVPZAMT = 88,
        SRAZKY_VYPLATA = 90,
        SRAZKY_KC = 91,
        SRAZKY_KCZBYVA = 92,
        SRAZKY_PUJCKADO = 93,
        SRAZKY_PROCHRUBA = 94,
        SRAZKY_PROCCISTA = 95,
        SRAZKY_PROCCIDAV = 96,
        SRAZKY_HOTOVOST = 97,
        SRAZKY_KCSJED = 98,
        SRAZKY_KCZBYVAUROK = 99,
        DANE_ZALOHA = 100,
        DANE_POJISTENI = 101,
        DANE_NEZDANIT = 102,
        DANE_NEZDANIT_ROD = 103,
        DANE_ZADANADAN = 104,
        DANE_ZVLASTNIDAN = 105,
        DANE_POJZAKLAD = 106,
        DANE_NEZDANIT_HYP = 107,
        DANE_VYPOCET = 108,
        DANE_NATPRIJEM = 109,
        DANE_NEPODEPSAL = 110,
        DANE_PRIJEM = 111,
        DANE_SNIZENI_POJ = 112,
        DANE_PREPLAT_POJ = 113,
        DANE_SLEVAUL = 114,
        DANE_ULEVA_ROD = 115,
        DANE_SNIZENI = 116,
        DANE_SNIZENI_ROD = 117,
        DANE_SLEVASN = 118,
        DANE_PRIJEM_POJ = 119,
        TARIFZA_MES = 120,
        TARIFZV_MES = 121,
        PRPROC_PRUMV = 122,
        KCS_RDALSIPL = 123,
        POHOTMI_PROC_HOD = 124,
        TARIF_MESINT = 125,
        TARIFZA_MESINT = 126,
        TARIFZV_MESINT = 127,
        RCASUKOL_HODPLUS = 128,
        RCASUKOL_HODMINS = 129,
        RPREUKOL_HODPLUS = 130,
        RPREUKOL_HODMINS = 131,
        RPREUKOL_HODPRES = 132,
        KCSNAHRN_MESODPR = 133,
        DANE_ZVYSENI_POJ = 134,
        SRAZKY_SRAZKAOSR = 135,
        TARPR_MESINT = 136,
        LDOV_DNY_HOD = 137,
        KCS_ODDOHODA = 138,
        INT_KRATD_MINZKPUL = 139,
        TARPRZA_MESINT = 140,
        SRAZKY_PROCCIS_PRJ = 141,
        SRAZKY_KCKUS_STRAV = 142,
        SLUZ_DNY_HOD = 143,
        PLDOV_DNY_HOD = 144,
        PROC_HODPLAT = 145,
        PROC_NEODPRUMV = 146,
        KCS_ROKINT = 147,
        PROC_SMENPRUMV = 148,
        POHOTMI_PROC_PRUMV = 149,
        TARIF_DOMINMZDY = 150,
        TARIF_CASODHOD = 151,
        VYSLVALUTA_CISTA = 152,
        VYSLVALUTA_PRIJEM = 153,
        VAL_PRHOD = 154,
        VAL_NADHOD = 155,
        VAL_PRHOD_KL = 156,
        VAL_NADHOD_KL = 157,
        DANE_DOPLAT_DANPOJ = 158,
        SRAZKY_VALUTA = 159,
        INTEVID_KC_MINNE = 160,
        INTEVID_NEPL_MINNE = 161,
        INTEVID_SLUZ_MINZK = 162,
        INTNAHR_PLAT_MINZK = 163,
        PROC_PRES_PRUMV = 170,
        PROC_NAD_PRUMV = 171,
        DANE_SLEVAPOJ = 172,
        INT_NES07_MINZK = 190,
        INT_DAV07_MINZK = 191,
        INT_OCR07_MINZK = 192,
        INT_KAR07_MINZK = 193,
        INT_MAT07_MINZK = 194,
        INT_NUR07_MINZK = 195,
        INT_ZTR07_MINZK = 196,
        INT_EVIDD_MINZK = 198,
        INT_RODO_MINNE = 199,
        NAKLADYSCZ_PROC = 250,
    };

    // The number of named methods.
    static constexpr int kPocet = 176;
};

// The inputs of a wage item. Each is named by the mask with which a method's value-field layout
// names the stored value that keeps it.
struct VypocetVstup
{
    enum : quint32
    {
        Ctvrtleti = 0x1,
        Dny = 0x2,
        Hodiny = 0x8,
        Normohodiny = 0x10,
        Castka = 0x20,
        Procento = 0x40,
        Jednotky = 0x80,
        Smeny = 0x100,
        Sazba = 0x200,
        Doklad = 0x2000,
        Platnost = 0x4000,
        Tarif = 0x10000,
        Zaklad = 0x100000,
        Mena = 0x400000,
        ValutaCastka = 0x20000000,
    };
};

// The groups a method belongs to.
struct VypocetSkupina
{
    enum : quint32
    {
        // A monthly rate: the average and the assessable earnings count its items as the
        // month's fixed part.
        Mesicni = 0x1,
        // Its items are the month's wage by a monthly rate (also by an interval of the month
        // or by the hours of a monthly tariff).
        MesicniMzda = 0x2,
        // The amount (or the hourly rate) comes from the firm's tariff tables.
        Tarifni = 0x4,
        // The item keeps its currency in the object number.
        ValutaVObjektu = 0x8,
        // The amount in the foreign currency is shown in crowns as the item's amount, or as
        // its rate.
        ValutaDoCastky = 0x10,
        ValutaDoSazby = 0x20,
        // The clerk may leave the item to the program, which keeps it up to date.
        Automaticky = 0x40,
        // The program works the item's hours out from its days or shifts: they are shown,
        // not entered.
        HodinyOdvozene = 0x80,
        // Overtime that counts against the yearly overtime limit.
        LimitPrescasu = 0x100,
        // Leave and obstacles to work that the employer compensates: under the pay laws 5 and
        // 8 they count every calendar day.
        NahradaVolna = 0x200,
        // Holiday (whole or half days): no public holiday falls into it.
        Dovolena = 0x400,
        // An amount of the month outside the monthly rate: a plain or currency amount, a
        // quarterly bonus, the additional salary.
        CastkaMesice = 0x800,
    };
};

// Where the units of an item count in the relation month's time summaries.
struct VypocetHodiny
{
    enum Soucet : quint8
    {
        Zadny,
        Odpracovano,    // H: hours worked
        Dohoda,         // A: hours worked under an agreement
        OpravaCasu,     // C: corrections of the worked time, added or taken off
        PrescasZCasu,   // P: overtime taken off the worked time
        Prescas,        // O: overtime
        OpravaPrescasu, // OC: corrections of the overtime, added or taken off
        Nadhodiny,      // N: additional hours
        PrescasDruhy,   // O2: overtime of the second kind
        NadhodinyDruhe, // N2: additional hours of the second kind
        Normohodiny,    // U: standard-hour units
        kPocet
    };
    // Only the low 16 bits of the units are hours (the high ones, with kNormohodinyHorni, are
    // norm hours); the hours are taken off; only the agreement codes 1800 to 1899 count.
    static constexpr quint8 kDolni = 0x1;
    static constexpr quint8 kOdecist = 0x2;
    static constexpr quint8 kNormohodinyHorni = 0x4;
    static constexpr quint8 kJenDohody = 0x8;

    Soucet soucet = Zadny;
    quint8 priznaky = 0;
};

// One calculation method: its number, name, groups, the inputs its items take (in the order
// the item form shows them), those of them the program works out itself (from the tariff, the
// exchange rate or the base: a wage-item exchange record does not carry them), and where its
// hours count.
struct VypocetPopis
{
    static constexpr int kMaxVstupu = 4;

    quint8 cislo = 0;
    const char* nazev = nullptr;
    quint32 skupiny = 0;
    std::array<quint32, kMaxVstupu> vstupy{};
    quint32 odvozene = 0;
    VypocetHodiny hodiny{};

    bool Is(quint32 skupina) const { return (skupiny & skupina) != 0; }
    // The inputs without the empty places.
    std::vector<quint32> GetVstupy() const;
    // The inputs a wage-item exchange record carries: those that are not worked out.
    std::vector<quint32> GetVstupyImportu() const;
};

// The description of the method; an empty one (no name, no inputs) for a number that names
// none.
const VypocetPopis& GetVypocetPopis(quint8 vypocet);

inline bool IsVypocet(quint8 vypocet, quint32 skupina)
{
    return GetVypocetPopis(vypocet).Is(skupina);
}

// The method as the component forms show it: "(", the name padded with blanks to 18 characters,
// ")"; empty for a number that names no method.
QString GetVypocetText(quint8 vypocet);

// Whether items of the method are a monthly rate: the average and the assessable earnings
// count them as the month's fixed part.
inline bool IsMesicniVypocet(quint8 vypocet)
{
    return IsVypocet(vypocet, VypocetSkupina::Mesicni);
}

// The hour sums of a relation month's items, each item counted where its method says; in
// minutes.
class SoucetHodin
{
public:
    // Counts one item: its component code, its method and its units.
    void Pridej(quint16 kod, quint8 vypocet, qint32 pocjed);

    qint32 Get(VypocetHodiny::Soucet soucet) const { return m_soucty[soucet]; }
    // Whether an item of worked hours (or agreement hours) was counted.
    bool IsOdpracovane() const { return m_odpracovane; }

private:
    std::array<qint32, VypocetHodiny::kPocet> m_soucty{};
    bool m_odpracovane = false;
};
