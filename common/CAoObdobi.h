#pragma once

#include <QString>
#include <QtGlobal>

class COleDateTime;
namespace platform {
class StringTables;
}

// A processed month: month 1 to 12 (0 for none) and the full year. Stepping, arithmetic and
// comparisons work on the two fields as they stand; only the texts look at validity. The
// members and functions declared inline here are those the month walks and caches call a great
// many times: their bodies are in common/CAoObdobiInline.h, which every source that calls one of
// them includes (the compiler names a source that calls one without it).
class CAoObdobi
{
public:
    quint8 mesic = 0;
    quint16 rok = 0;

    // The empty period 0/0.
    CAoObdobi() = default;
    // Takes the values as given, without any check.
    CAoObdobi(quint8 month, quint16 year) : mesic(month), rok(year) {}

    static CAoObdobi Init(quint8 month, quint16 year) { return CAoObdobi(month, year); }
    // A valid date gives its month and year; an empty or invalid date the empty period.
    static CAoObdobi InitFromDatum(const COleDateTime& datum);

    quint8 GetMesic() const { return mesic; }
    quint16 GetRok() const { return rok; }

    void Clear() { *this = CAoObdobi(); }
    void Copy(const CAoObdobi& other) { *this = other; }
    void Assign(const CAoObdobi& other) { *this = other; }
    inline void Set(quint8 month, quint16 year);
    // YYYYMMDD: year = value / 10000, month = (value mod 10000) / 100; the day is ignored.
    void SetFromDatumInt(qint32 datum);
    void SetFromDatum(const COleDateTime& datum);
    inline void SetFromKod(quint16 kod);

    inline void Next();
    inline void Prev();
    inline CAoObdobi GetNext() const;
    inline CAoObdobi GetPrev() const;
    void NextRok() { ++rok; }
    void PrevRok() { --rok; }
    // Forward by abs(n), carrying at most one year (abs(n) up to 12).
    void AddMesice(int n);
    // Back by abs(n), borrowing at most one year (abs(n) up to 12).
    void SubMesice(int n);
    // n single steps of Next or Prev; n of 0 or less returns the period unchanged.
    CAoObdobi GetPlusMesice(int n) const;
    CAoObdobi GetMinusMesice(int n) const;
    // The latest period with month m strictly before this one; m = 0 gives this period.
    CAoObdobi GetMinulyMesic(quint8 m) const;
    quint8 GetPrvniMesicPololeti() const;
    quint8 GetPrvniMesicCtvrtleti() const;
    CAoObdobi GetZacatekCtvrtleti() const;

    bool IsEqual(const CAoObdobi& b) const { return mesic == b.mesic && rok == b.rok; }
    inline bool IsAfter(const CAoObdobi& b) const;
    inline bool IsBefore(const CAoObdobi& b) const;
    // (year - b.year) x 12 + month - b.month.
    inline int GetRozdilMesicu(const CAoObdobi& b) const;
    // Quarters between the two periods, whichever is later.
    quint8 GetRozdilCtvrtleti(const CAoObdobi& b) const;
    bool IsEqualDatum(const COleDateTime& d) const;
    bool IsAfterDatum(const COleDateTime& d) const;
    bool IsBeforeDatum(const COleDateTime& d) const;

    // Texts; each is empty unless the period is valid (IsPlatneObdobi).
    // " 3/2009" (string 5407).
    QString Format() const;
    // "2009-03" with separator "-".
    QString FormatRokMesic(const QString& separator) const;
    // Mode 0: the name; mode 1: "Březen 2009"; other: a reference year, the year added only
    // when it differs. Language and module as LoadStringJazyk takes them.
    QString FormatNazevMesice(quint16 mode = 1, quint8 jazyk = 1,
                              const platform::StringTables* modul = nullptr) const;
    // As FormatNazevMesice, the year and the name joined as "2009\tBřezen".
    QString FormatRokNazevMesice(quint16 mode = 1, quint8 jazyk = 1,
                                 const platform::StringTables* modul = nullptr) const;

    // Field-wise equality for containers and tests (the same as IsEqual).
    bool operator==(const CAoObdobi& other) const = default;

private:
    QString formatNazev(bool rokPrvni, quint16 mode, quint8 jazyk,
                        const platform::StringTables* modul) const;
};

// Period codes: month + 100 x (year mod 100); always decoded as the years 2000 to 2099.
// Inline: the stored records of many employees are keyed by their codes, each decoded as it is
// read.
inline quint8 GetMesicFromKod(quint16 kod);
inline quint16 GetRokYYFromKod(quint16 kod);
inline quint16 GetRokFromKod(quint16 kod);
inline CAoObdobi ObdobiFromKod(quint16 kod);
CAoObdobi GetObdobiDatumu(const COleDateTime& datum);
// The period code, month + 100 x (year mod 100). Inline: the month caches key every look-up
// by it.
inline quint8 GetRokYY(quint16 rok);
inline quint16 MakeObdobiKod(quint8 mesic, quint16 rok);
inline quint16 GetObdobiKod(const CAoObdobi& obdobi);
quint16 GetObdobiKodDatumu(const COleDateTime& datum);
// The period code holds the months 1 to 12 of the years 2000 to 2099; any other month would be
// read back as another one.
bool IsObdobiVKodu(const CAoObdobi& obdobi);
// Refuses a month the period code cannot hold: throws std::runtime_error with the message for
// the user.
void OverObdobiVKodu(const CAoObdobi& obdobi);
// The quarter 1 to 4 of a month 1 to 12.
quint8 GetCtvrtleti(quint8 mesic);
// Days of the month (28 to 31); 0 when month or year is 0 or the month exceeds 12.
int GetPocetDnu(quint8 mesic, quint16 rok);

// Date-in-period tests; an empty or invalid date has the empty period, before every valid one.
bool IsDatumInObdobi(const COleDateTime& d, const CAoObdobi& p);
bool IsDatumNotInObdobi(const COleDateTime& d, const CAoObdobi& p);
bool IsDatumAfterObdobi(const COleDateTime& d, const CAoObdobi& p);
bool IsDatumBeforeObdobi(const COleDateTime& d, const CAoObdobi& p);
bool IsDatumNotBeforeObdobi(const COleDateTime& d, const CAoObdobi& p);
bool IsDatumNotAfterObdobi(const COleDateTime& d, const CAoObdobi& p);

// Month 1 to 12 and year greater than 1990.
bool IsPlatneObdobi(const CAoObdobi& p);
bool IsPlatnyMesic(const CAoObdobi& p);
// January to July 2009.
bool JeRok2009PredSrpnem(const CAoObdobi& p);
// August to December 2009.
bool JeRok2009OdSrpna(const CAoObdobi& p);
