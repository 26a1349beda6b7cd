#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>
#include <iterator>

class CAoPracPomerS;
class COleDateTime;

// One item of an employee month or of an employment relation's month (tables MZDA and DAN):
// the key origin `odkud`, wage-component code `kod` and sequence number `cislo`, and the value
// fields whose meaning depends on the code. Item lists are kept in the order of IsAfter.
class CBoMzdaS
{
public:
    CBoMzdaS() = default;
    // Throws CZulpasException, after storing the fields, for a code below 1000 or in 7000 to
    // 9999.
    CBoMzdaS(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
             qint32 sazba_hod, qint32 sazba_ext, quint16 cislo_obj, quint16 informace,
             qint16 relace_info, quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
             qint32 cislo_cinnost, quint32 cislo_zakazka, quint8 odkud, quint16 kod, quint8 cislo);
    CBoMzdaS(const CBoMzdaS&) = default;
    CBoMzdaS& operator=(const CBoMzdaS&) = default;
    virtual ~CBoMzdaS() = default;

    void Assign(const CBoMzdaS& other) { *this = other; }

    // The period the item belongs to; the empty period for a plain item.
    virtual void GetObdobi(CAoObdobi& obdobi) const;

    // Same origin, code and sequence number.
    bool IsEqual(const CBoMzdaS& other) const;
    // Every field equal.
    bool IsEqualAll(const CBoMzdaS& other) const;
    // List order: origin, then code, then sequence number with number 0 after the numbered.
    bool IsAfter(const CBoMzdaS& other) const;
    // An unnumbered item takes the predecessor's number + 1 when the predecessor has the same
    // origin and code, else 1.
    void Ocisluj(const CBoMzdaS* predchozi);

    // Comparisons with a key in which origin 100, code 0 and number 0 (on either side) match
    // anything. IsKlicPred: the key sorts before the item; IsKlicZa: the key neither sorts
    // before the item nor matches it.
    bool MatchKlic(quint8 o, quint16 k, quint8 c) const;
    bool IsKlicPred(quint8 o, quint16 k, quint8 c) const;
    bool IsKlicZa(quint8 o, quint16 k, quint8 c) const;

    // The value that one mask bit selects; -1 for a mask outside the table (also for several
    // bits at once).
    virtual qint32 GetHodnota(qint32 maska) const;

    // How the item is paid out and to whom: the way (0 for a plain item, which is not paid on
    // its own; a deduction's 1, 2, 4 and 6 to an address, 3 and 5 to a bank connection) and the
    // id of the address, bank connection or organisation that way names.
    virtual quint8 GetZpusobPlatby() const { return 0; }
    virtual qint32 GetCilPlatby() const { return 0; }
    // The item's own text; empty for a plain item.
    virtual QString GetTextPolozky() const { return {}; }
    // `pocdal` read as a packed date (ToDatum): empty when a part is 0.
    COleDateTime GetDatumPocDal() const;
    // The date packed in `pocjed`: the pay-out date of an advance paid or returned on a day
    // (methods ZALOHY_DATPLUS and ZALOHY_DATMINUS), as the advance form stores it.
    COleDateTime GetDatumPocJed() const;

    // Origin window of the sums over an item list: `vlastni` counts the month's own items,
    // `opravy` the correction items, `okno` a single origin (0 for all). Ordered by origin,
    // a walk may stop at the first item beyond the window.
    bool IsZaOknem(bool vlastni, bool opravy, quint8 okno) const;
    bool IsPredOknem(bool vlastni, bool opravy, quint8 okno) const;
    // The field of an item of the code inside the window, else 0.
    qint32 GetHodnotaOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;
    qint32 GetSazbaOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;
    qint32 GetPocJedOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;
    qint32 GetPocDalOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;
    quint32 GetCisloZdrojOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;
    qint32 GetCisloStredOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;
    qint32 GetCisloCinnostOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;
    quint32 GetCisloZakazkaOkno(quint16 k, bool vlastni, bool opravy, quint8 okno) const;

    // `sazba` / `hodnota` in ten-thousandths, rounded half away from zero; 0 when `hodnota`
    // is 0.
    qint32 GetPodilSazby() const;
    // The tariff key: from the relation's salary class and grade when `informace` bit 0x0002
    // is set, else the high half of `pocjed`.
    quint16 GetTarifKlic(const CAoPracPomerS& pomer) const;
    // Bit m - 1 of `sazba_mes` (a mask of months kept by some codes).
    bool IsMesicVMasce(int m) const;

    quint8 GetOdkud() const { return odkud; }
    quint16 GetKod() const { return kod; }
    quint8 GetCislo() const { return cislo; }
    qint32 GetSazba() const { return sazba; }
    qint32 GetPocJed() const { return pocjed; }
    qint32 GetPocDal() const { return pocdal; }
    qint32 GetSazbaExt() const { return sazba_ext; }
    qint32 GetSazbaHod() const { return sazba_hod; }
    qint32 GetSazbaMes() const { return sazba_mes; }
    quint16 GetCisloObj() const { return cislo_obj; }
    quint16 GetPriznaky() const { return informace; }
    qint16 GetRelaceInfo() const { return relace_info; }
    quint16 GetInfoAuto() const { return infoauto; }
    quint32 GetCisloZdroj() const { return cislo_zdroj; }
    qint32 GetCisloStred() const { return cislo_stred; }
    qint32 GetCisloCinnost() const { return cislo_cinnost; }
    quint32 GetCisloZakazka() const { return cislo_zakazka; }

    // Setters of the value fields; those of several fields return the item.
    // Every value field but the key and `cislo_obj`.
    CBoMzdaS& SetAll(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
                     qint32 sazba_hod, qint32 sazba_ext, quint16 informace, qint16 relace_info,
                     quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
                     qint32 cislo_cinnost, quint32 cislo_zakazka);
    CBoMzdaS& SetCastky(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal);
    CBoMzdaS& SetPocty(qint32 pocjed, qint32 pocdal, quint16 informace, quint32 cislo_zdroj,
                       qint32 cislo_stred, qint32 cislo_cinnost, quint32 cislo_zakazka);
    CBoMzdaS& SetZaklad(quint8 odkud, qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal);
    CBoMzdaS& SetSazby(qint32 sazba_mes, qint32 sazba_hod, qint32 sazba_ext);
    CBoMzdaS& SetCislaNakladu(quint32 cislo_zdroj, qint32 cislo_stred, qint32 cislo_cinnost,
                              quint32 cislo_zakazka);
    CBoMzdaS& SetStredCinnost(qint32 cislo_stred, qint32 cislo_cinnost);
    CBoMzdaS& SetHodnotaPriznaky(qint32 hodnota, quint16 informace);
    void SetKod(quint16 value) { kod = value; }
    void SetCislo(quint8 value) { cislo = value; }
    void SetOdkud(quint8 value) { odkud = value; }
    void SetHodnota(qint32 value) { hodnota = value; }
    void SetSazba(qint32 value) { sazba = value; }
    void SetPocJed(qint32 value) { pocjed = value; }
    void SetPocDal(qint32 value) { pocdal = value; }
    void SetSazbaExt(qint32 value) { sazba_ext = value; }
    void SetSazbaHod(qint32 value) { sazba_hod = value; }
    void SetSazbaMes(qint32 value) { sazba_mes = value; }
    // `sazba_hod` from crowns: x x 100 rounded half away from zero.
    void SetSazbaHodKc(double koruny);
    void SetPriznaky(quint16 value) { informace = value; }
    void SetRelaceInfo(qint16 value) { relace_info = value; }
    void SetInfoAuto(quint16 value) { infoauto = value; }
    void SetCisloObj(quint16 value) { cislo_obj = value; }
    void SetCisloZdroj(quint32 value) { cislo_zdroj = value; }
    void SetCisloStred(qint32 value) { cislo_stred = value; }
    void SetCisloCinnost(qint32 value) { cislo_cinnost = value; }
    void SetCisloZakazka(quint32 value) { cislo_zakazka = value; }
    // A permanent item (flag 0x80), carried into the next month.
    bool IsTrvale() const { return (informace & 0x80) != 0; }
    // `pocdal` as a packed date: year in the low 16 bits, month in bits 16 to 23, day in
    // bits 24 to 31.
    void SetPocDalDatum(int rok, int mesic, int den);
    // `cislo_zdroj` = (a & 0xFF) + (b & 0xFF) x 65536.
    void SetZdrojDvojice(int a, int b);
    // A 64-bit amount with four decimals: the whole part into `hodnota` (or `sazba`), the
    // fraction into the low half of `pocdal` (its high half kept); a negative amount stores
    // -1 and fraction 0. `informace` takes the flags.
    void SetHodnotaMeny(qint64 castka, quint16 priznaky);
    void SetSazbaMeny(qint64 castka, quint16 priznaky);
    // The value in use and the computed value of an amount with four decimals (whole crowns in
    // `hodnota` or `sazba`, ten-thousandths in the low or high half of `pocdal`); -1 when the
    // whole part is negative.
    qint64 GetHodnota4() const
    {
        return hodnota < 0 ? -1 : qint64(hodnota) * 10000 + (quint32(pocdal) & 0xFFFFu);
    }
    qint64 GetSazba4() const
    {
        return sazba < 0 ? -1 : qint64(sazba) * 10000 + (quint32(pocdal) >> 16);
    }

    quint8 odkud = 0;
    quint16 kod = 0;
    quint8 cislo = 0;
    qint32 hodnota = 0;
    qint32 sazba = 0;
    qint32 pocjed = 0;
    qint32 pocdal = 0;
    qint32 sazba_ext = 0;
    qint32 sazba_hod = 0;
    qint32 sazba_mes = 0;
    quint16 cislo_obj = 0;
    quint16 informace = 0;
    qint16 relace_info = 0;
    quint16 infoauto = 0;
    quint32 cislo_zdroj = 0;
    qint32 cislo_stred = 0;
    qint32 cislo_cinnost = 0;
    quint32 cislo_zakazka = 0;

    // ---- packed layouts of particular codes ----

    // Item 3014, a person whose health insurance the state pays: up to two intervals of packed
    // dates, from `cislo_stred` to `hodnota`, and from `cislo_cinnost` to `cislo_zakazka` when
    // bits 8 to 15 of `sazba` are set. An empty from-date is an open start, an empty to-date
    // an open end. Whether the status applies in the period's month to an employment with
    // the start, a second start that takes precedence when valid (the start of insurance
    // participation) and the end; the dates may be empty. From 2005 an overlap with the
    // employed part of the month suffices; up to 2004 the part must be covered, by one
    // interval or by both joined when they touch.
    bool PlatiVObdobi(const CAoObdobi& obdobi, const COleDateTime& zacatek,
                      const COleDateTime& zacatek2, const COleDateTime& konec) const;
    // Whether the interval od..do_ covers, or overlaps, the employed part of the month.
    static bool PokryvaObdobi(const CAoObdobi& obdobi, const COleDateTime& od,
                              const COleDateTime& do_, const COleDateTime& zacatek,
                              const COleDateTime& zacatek2, const COleDateTime& konec);
    static bool ZasahujeDoObdobi(const CAoObdobi& obdobi, const COleDateTime& od,
                                 const COleDateTime& do_, const COleDateTime& zacatek,
                                 const COleDateTime& zacatek2, const COleDateTime& konec);

    // Year counters (codes 6050 to 6056 and 6060 to 6064, one item per year): twelve signed
    // 16-bit counts, months 1 and 2 in the low and high half of `sazba`, 3 and 4 of `pocjed`,
    // 5 and 6 of `hodnota`, 7 and 8 of `cislo_stred`, 9 and 10 of `cislo_cinnost`, 11 and 12
    // of `cislo_zakazka`.
    // The count of month 1 to 12, the year's sum for 0, else 0.
    qint32 GetMesicHodnota(int mesic) const;
    qint32 GetRokSoucet() const;
    // The sum of the months od..do_; 0 when do_ is below od or od lies outside 1 to 12.
    qint32 GetSoucetMesicu(int od, int do_) const;
    // Stores the low 16 bits of the value as the month's count, the other half kept; a month
    // outside 1 to 12 changes nothing.
    void SetMesicHodnota(int mesic, qint32 hodnota);
    // Every count is 0 and so is `cislo_zdroj`.
    bool IsRokPrazdny() const;

    // Base and difference pairs (codes 6015 to 6019): `pocjed` with `sazba`, `pocdal` with
    // `hodnota`, `cislo_zdroj` with `cislo_stred`. With `oprava` the value corrects the stored
    // base and only the difference from it is stored; without it the value becomes the base
    // and the difference 0.
    void SetZakladJed(bool oprava, qint32 hodnota);
    void SetZakladDal(bool oprava, qint32 hodnota);
    void SetZakladZdroj(bool oprava, qint32 hodnota);
    // Whether the item still carries values besides the pair's base (the base counts only with
    // `zakladem`): the month store removes an item that carries none.
    bool MaHodnotyJed(bool zakladem) const;
    bool MaHodnotyDal(bool zakladem) const;
    bool MaHodnotyZdroj(bool zakladem) const;

    // The count chosen by the information flags: `sazba` when (flags & 0x30) is 0x10 and
    // either (flags & 0x0E) is 0x02 or `sazba` is below `pocjed`; else `pocjed`.
    qint32 GetPocetOmezeny() const;
};

// Inserts a copy of the item into an ordered item list (any list of CBoMzdaS or of a derived
// item): behind every element that does not sort after it, numbered after its predecessor.
// An item equal by key to its neighbour is not inserted twice. Returns the position of the
// inserted item or of the equal one already there.
template <class List>
typename List::iterator InsertMzda(List& list, const typename List::value_type& item)
{
    auto position = list.begin();
    while (position != list.end() && !position->IsAfter(item))
        ++position;
    typename List::value_type copy = item;
    if (position != list.begin()) {
        auto predchozi = std::prev(position);
        copy.Ocisluj(&*predchozi);
        if (predchozi->IsEqual(copy))
            return predchozi;
    } else {
        copy.Ocisluj(nullptr);
        if (position != list.end() && position->IsEqual(copy))
            return position;
    }
    return list.insert(position, copy);
}

// A packed date of a value field (year low 16 bits, month bits 16 to 23, day bits 24 to 31);
// the empty date when a part is 0.
COleDateTime ToDatum(qint32 packed);

// The first item from `from` that matches the key, where only the key's origin 100, code 0
// and number 0 are wildcards; the end when none.
template <class Iterator>
Iterator FindMzda(Iterator from, Iterator end, quint8 o, quint16 k, quint8 c)
{
    for (; from != end; ++from) {
        if ((o == 100 || from->odkud == o) && (k == 0 || from->kod == k) &&
            (c == 0 || from->cislo == c))
            return from;
    }
    return end;
}

template <class List> auto FindMzdaIter(List& list, quint8 o, quint16 k, quint8 c)
{
    return FindMzda(list.begin(), list.end(), o, k, c);
}

// The same search giving the item; null when none.
template <class List> auto FindMzda(List& list, quint8 o, quint16 k, quint8 c)
{
    auto found = FindMzda(list.begin(), list.end(), o, k, c);
    return found == list.end() ? nullptr : &*found;
}
