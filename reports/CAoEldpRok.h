#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

// One month of a period of a pension-record sheet line: a state word, the day words (days 1 to
// 31; bit 0x10 marks a flagged day) and the month's amount.
struct CAoEldpMesic
{
    static constexpr qint16 kDenOznaceny = 0x10;

    qint16 stav = 0;
    std::array<qint16, 32> dny{};
    qint32 castka = 0;
};

// An item interval the sheet builder keeps for a line: the wage-component code, from and to.
struct CAoEldpInterval
{
    CAoEldpInterval();
    qint16 kod = 0;
    COleDateTime od;
    COleDateTime do_;
};

// The key of a period of a line. Codes: 0 an ordinary period, 10 an ordinary period that
// continues another, 100 + 10 x (tens digit of the ordinary period) + n a special period of
// kind n (1 to 3), 200 the line's closing period. The group is not part of the key.
struct CAoEldpDoba
{
    static constexpr quint8 kObycejna = 0;
    static constexpr quint8 kNavazujici = 10;
    static constexpr quint8 kZvlastni = 100;
    static constexpr quint8 kKoncova = 200;

    CAoEldpDoba();
    CAoEldpDoba(quint8 kod, const COleDateTime& zacatek, quint8 pomer, quint8 skupina);
    void Reset();
    // A slot is in use when it names a relation.
    bool IsPouzita() const { return pomer != 0; }
    bool IsObycejna() const { return kod == kObycejna || kod == kNavazujici; }
    bool operator==(const CAoEldpDoba& jina) const;

    quint8 kod = 0;
    COleDateTime zacatek;
    quint8 pomer = 0;
    quint8 skupina = 0;
};

// Periods ordered by code, then start (an empty start as the latest), then relation.
struct CAoEldpDobaPoradi
{
    bool operator()(const CAoEldpDoba& a, const CAoEldpDoba& b) const;
};

// The dates and months of a period.
struct CAoEldpDobaData
{
    CAoEldpDobaData();
    // The month record of the key, added zeroed when absent.
    CAoEldpMesic& GetMesic(qint16 mesic) { return mesice[mesic]; }
    qint32 SumCastka() const;

    COleDateTime zacatek;
    COleDateTime konec; // empty while the period is open
    COleDateTime limit; // the latest end the relation allows
    qint32 pocet = 0;
    std::map<qint16, CAoEldpMesic> mesice;
};

// One line of the sheet: its group, the earliest relation start seen, the relation it was
// opened for, its periods and the builder's five period slots.
struct CAoEldpRadek
{
    // The slots: the open ordinary period, the same before its last split, the last closed
    // period, the open special period, the closing period.
    enum Slot
    {
        kSlotOtevrena,
        kSlotPredDelenim,
        kSlotUzavrena,
        kSlotZvlastni,
        kSlotKoncova
    };

    CAoEldpRadek(quint8 skupina, const COleDateTime& zacatek, quint8 pomer);

    quint8 skupina = 0;
    COleDateTime zacatek;
    quint8 pomer = 0;
    qint16 slovo = 0;
    std::map<CAoEldpDoba, CAoEldpDobaData, CAoEldpDobaPoradi> doby;
    std::vector<CAoEldpInterval> intervaly;
    quint32 hodnota = 0;
    std::array<CAoEldpDoba, 5> sloty;
};

// How a relation's period asks for its line: its kind and dates and the builder's flags.
// F: the relation may open an ordinary period; G and L keep it from doing so; H opens it as
// a continuing period.
struct CAoEldpPomerVstup
{
    bool znamyZacatek = true;
    bool prvni = false; // the group is the kind plus 50
    bool druhy = true;  // the group comes from the tables (else 0)
    quint8 druhKod = 0;
    COleDateTime pomerZacatek;
    COleDateTime dobaZacatek;
    COleDateTime dobaLimit;
    COleDateTime mesicZacatek;
    quint8 pomer = 0;
    bool f = false;
    bool g = false;
    bool h = false;
    bool l = false;
};

// The pension-record sheet data of one employee and year: lines of insured activity with
// their periods and months, filled by the sheet builder as it walks the year.
class CAoEldpRok
{
public:
    explicit CAoEldpRok(quint16 rok = 0);

    void SetRok(quint16 rok);
    void Reset();
    quint16 GetRok() const { return m_rok; }
    std::vector<CAoEldpRadek>& GetRadky() { return m_radky; }

    // The line group of a relation kind, by the holder's year (the tables before and from
    // 2009 differ).
    quint8 GetSkupina(bool prvni, bool druhy, quint8 druhKod) const;
    // The line for the relation's period; never null.
    CAoEldpRadek& FindRadek(const CAoEldpPomerVstup& vstup);
    // The ordinary period of the relation in the line, found or opened; null when the line
    // does not take it.
    const CAoEldpDoba* FindDoba(CAoEldpRadek& radek, const CAoEldpPomerVstup& vstup);
    CAoEldpDobaData* GetDobaData(CAoEldpRadek& radek, const CAoEldpDoba& klic);
    bool HasPomer(const CAoEldpRadek& radek, quint8 pomer) const;
    // The period that continues the keyed one from the date; a continuing or special period
    // (tens digit 1) is not split and comes back itself.
    const CAoEldpDoba* SplitDoba(CAoEldpRadek& radek, const CAoEldpDoba& klic,
                                 const COleDateTime& datum);
    // Ends an open period n days before the date; the period, also when it had ended.
    const CAoEldpDoba* CloseDoba(CAoEldpRadek& radek, const CAoEldpDoba& klic,
                                 const COleDateTime& datum, int n);
    const CAoEldpDoba* OpenZvlastniDoba(CAoEldpRadek& radek, const CAoEldpDoba& rodic,
                                        const COleDateTime& datum, quint8 druh,
                                        const COleDateTime& limit);
    const CAoEldpDoba* CloseZvlastniDoba(CAoEldpRadek& radek, const CAoEldpDoba& klic,
                                         const COleDateTime& datum, quint8 druh);
    const CAoEldpDoba* GetKoncovaDoba(CAoEldpRadek& radek, const CAoEldpDoba& rodic);

private:
    quint16 m_rok = 0;
    COleDateTime m_datum;
    std::vector<CAoEldpRadek> m_radky;
};
