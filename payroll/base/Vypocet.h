#pragma once

#include "common/VypocetCisla.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// The calculation methods of wage components (`vypocet` of a definition): how an item of the
// component is entered and computed. This file is their one description: the numbers (named in
// common/VypocetCisla.h, which the records below the payroll library read too), and below them
// each method's name, groups, inputs and hour sums (`GetVypocetPopis`).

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
        // The advances of the month: paid on a date, returned on a date (kept negative) or
        // paid regularly with a total; not the plain advance amount of ZALOHY_MINUS.
        Zaloha = 0x1000,
        // The contributions to a pension or life insurance, the employee's and the
        // employer's: the deduction is paid to the insurer named by the item.
        PrispevekPojisteni = 0x2000,
        // Of them, those the employer pays: the item's amount is the employer's contribution.
        PrispevekZamestnavatele = 0x4000,
        // The tax methods: their texts stand 200 further on in the string table.
        Danovy = 0x8000,
        // In the tax list of the wage window a tax item of the method keeps no rate correction
        // ("Oprava (+/-)"), no tax base ("Základ daně") or no tax ("Daň") in the column's
        // plain place: the method stores another figure there, or none.
        DanBezOpravy = 0x10000,
        DanBezZakladu = 0x20000,
        DanBezDane = 0x40000,
        // The absences under the sickness insurance of 2009 on, and those of them that the
        // insurance pays a benefit for.
        Nepritomnost09 = 0x80000,
        Davka09 = 0x100000,
        // A bonus of a quarter or the additional salary: its items are entered with the
        // quarter and the percentage.
        Ctvrtletni = 0x200000,
        // An absence that the pension record sheets take off the insured days when its item
        // has no amount (with an amount the day was paid).
        OdpocetEldp = 0x400000,
        // Military or civil service.
        Sluzba = 0x800000,
        // The corrections of piece work: its time or its overtime added or taken off, or
        // overtime taken off the worked time.
        OpravaUkolu = 0x1000000,
    };
};

// How the difference of two items of the method is formed (the correction of a past month
// is new minus old; the differences of a month add up): which value fields take part, and
// whether the units hold two figures in their halves. The figures outside these fields are
// kept, not differenced.
enum class VypocetRozdil : quint8
{
    // The amount, the rate and the units.
    Bezny,
    // The amount, the rate and each half of the units: the hours and the norm hours.
    PulkyJednotek,
    // The amount, the rate and the low half of the units (the hours); the high half (the
    // tariff class or the interval's second figure) is kept.
    DolniJednotky,
    // The amount and the units; the rate is kept.
    BezSazby,
    // The amount, the rate, the units and the second count (the foreign-currency amount).
    SDalsimPoctem,
    // The amount and the rate: the units hold the quarter and the percentage.
    BezJednotek,
    // The amount, the rate, the low half of the units and the second count.
    DolniJednotkySDalsimPoctem,
    // The amount, the rate and the low half of the second count (the shifts); the units keep
    // the new value.
    DolniDalsiPocet,
};

// Which fields of the employee exchange file carry an item of the method, and from which of
// its stored value fields: a wage item's record (minutes, norm minutes, units, rate in
// crowns, rate in per cent, tariff), an absence's record and a deduction's record.
struct VypocetVymena
{
    enum Mzda : quint8
    {
        MzdaZadna,           // the item is not exported
        MzdaCastka,          // rate in crowns: sazba
        MzdaHodiny,          // minutes: pocjed
        MzdaHodinySazba,     // minutes: pocjed; rate in crowns: sazba
        MzdaUkol,            // minutes and norm minutes: the halves of pocjed; sazba
        MzdaNormohodiny,     // norm minutes: pocjed; sazba
        MzdaHodinyProcento,  // minutes: pocjed; rate in per cent: sazba
        MzdaJednotky,        // units: pocjed; sazba
        MzdaProcentoZCastky, // rate in crowns: pocjed; rate in per cent: sazba
        MzdaTarif,           // minutes: low half of pocjed; sazba; the tariff
        MzdaInterval,        // minutes and units: the halves of pocjed; sazba
        MzdaDnyHodiny,       // minutes: pocjed; units: sazba
        MzdaDnyCastka,       // units: sazba; rate in crowns: pocjed
        MzdaValuta,          // rate in crowns: pocdal
        MzdaCtvrtleti,       // units and per cent: the halves of pocjed; sazba
        MzdaDny,             // units: sazba
        MzdaTarifInterval,   // minutes: low half of pocjed; units: cislo_obj; sazba; tariff
        MzdaHodinyDolni,     // minutes: low half of pocjed
        MzdaTarifProcento,   // as MzdaTarifInterval, and per cent: pocdal
        MzdaSmeny,           // units and per cent: the halves of pocdal; sazba
        MzdaTarifMinimalni,  // rate in crowns: pocdal; per cent: sazba; the tariff
        MzdaValutaHodiny,    // minutes: pocjed; rate in crowns: pocdal
    };
    enum Srazka : quint8
    {
        SrazkaBezna,    // monthly: sazba; units: pocjed
        SrazkaZadna,    // the pay-out item itself: not exported
        SrazkaDatum,    // monthly: hodnota; the date packed in pocjed
        SrazkaMesicne,  // monthly: sazba
        SrazkaHodnota,  // monthly: hodnota
        SrazkaPenzijni, // monthly: sazba; units: pocdal; the day flag of the last period
        SrazkaZivotni,  // monthly: sazba; the day flag of the last period
        SrazkaZbyva,    // total: pocjed; monthly: sazba
        SrazkaOsr,      // monthly: sazba; last: pocjed
        SrazkaValuta,   // total: pocdal (the foreign amount); monthly: sazba; the currency
    };
    // An absence of the method has a record; its rate in per cent is exported; it is a
    // benefit (assessable earnings, the certificate and whether it is paid are exported).
    static constexpr quint8 kNepritomnost = 0x1;
    static constexpr quint8 kNepritProcento = 0x2;
    static constexpr quint8 kNepritDavka = 0x4;

    Mzda mzda = MzdaZadna;
    Srazka srazka = SrazkaBezna;
    quint8 nepritomnost = 0;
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
// exchange rate or the base: a wage-item exchange record does not carry them), where its
// hours count, how the difference of two of its items is formed and which fields of the
// employee exchange file carry its items.
struct VypocetPopis
{
    static constexpr int kMaxVstupu = 4;

    quint8 cislo = 0;
    const char* nazev = nullptr;
    quint32 skupiny = 0;
    std::array<quint32, kMaxVstupu> vstupy{};
    quint32 odvozene = 0;
    VypocetHodiny hodiny{};
    VypocetRozdil rozdil = VypocetRozdil::Bezny;
    VypocetVymena vymena{};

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
