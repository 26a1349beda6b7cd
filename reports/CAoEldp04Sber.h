#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

// The collector of the pension-insurance record sheets of the form valid to 2008: while a run
// walks an employee's months it holds the employee's sheets, each with its insurance lines, the
// day and month flags and bases of every line and the service periods.

// The activity kind of a relation on the sheets of the years before 2009 and from 2009: the
// kind code + 50 with the relations' own labels, 0 without the split by kinds, else by the
// year's table.
quint8 UrciDruhCinnosti04(bool oznaceni, bool rozdelit, quint8 kodDruhu);
quint8 UrciDruhCinnosti09(bool oznaceni, bool rozdelit, quint8 kodDruhu);
// The table of the year `rok`.
quint8 UrciDruhCinnosti(quint16 rok, bool oznaceni, bool rozdelit, quint8 kodDruhu);

// The key of one sheet line: its line kind (0 ordinary, 10 from the pension age, 101 to 113
// excluded periods after the end, 200 the bases without a line), its start, its relation and
// activity kind. Lines are ordered by kind, start and relation; a key of relation 0 is empty.
struct CAoEldp04Klic
{
    static constexpr quint8 kRadek = 0;
    static constexpr quint8 kDuchodovy = 10;
    static constexpr quint8 kVylouceny = 100;
    static constexpr quint8 kRadekP = 200;

    quint8 druh = 0;
    COleDateTime zacatek = InitDatumNull();
    quint16 pomer = 0;
    quint8 cinnost = 0;

    bool IsPrazdny() const { return pomer == 0; }
    // 0, 101, 102, 103 or 200: the kind without its pension-age variant.
    quint8 GetDruhVlastni() const { return quint8(druh % 10 + (druh % 1000 / 100) * 100); }
    // An ordinary line (kind 0 or 10).
    bool IsRadek() const { return GetDruhVlastni() == kRadek; }
    bool operator<(const CAoEldp04Klic& b) const;
};

// One month of a line: the month flag word, the flag word of each day (index day - 1) and the
// assessment base in whole crowns.
struct CAoEldp04Mesic
{
    quint16 priznaky = 0;
    std::array<quint16, 32> dny{};
    qint32 zaklad = 0;
};

// The data of one line: its start and end, the relation's end date and its months by month
// code (month + 100 x two-digit year).
struct CAoEldp04Usek
{
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
    COleDateTime konecPomeru = InitDatumNull();
    std::map<quint16, CAoEldp04Mesic> mesice;

    // The month's data, created zeroed when missing.
    CAoEldp04Mesic& GetMesic(quint16 kod) { return mesice[kod]; }
    const CAoEldp04Mesic* FindMesic(quint16 kod) const;
    qint64 SumZaklad() const;
};

// A military service, civil service or maternity period of a sheet (component code 2100,
// 2101 or 2450).
struct CAoEldp04Obdobi
{
    quint16 kod = 0;
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
};

// One sheet under construction, with its five line slots: the open ordinary line, the
// ordinary line saved when a pension-age line is split off, the last closed one, the open
// excluded line and the sheet's code-200 line.
struct CAoEldp04List
{
    quint8 cinnost = 0;
    COleDateTime zacatek = InitDatumNull();
    quint16 prvniPomer = 0;
    quint8 typ = 0;
    std::map<CAoEldp04Klic, CAoEldp04Usek> radky;
    std::vector<CAoEldp04Obdobi> sluzby;
    CAoEldp04Klic slotO;
    CAoEldp04Klic slotS;
    CAoEldp04Klic slotC;
    CAoEldp04Klic slotX;
    CAoEldp04Klic slotP;
};

// What the collector knows of a relation in the month it is collected.
struct CAoEldp04Vstup
{
    bool vybran = true;
    bool oznaceni = false;
    bool rozdelit = false;
    quint8 kodDruhu = 0;
    COleDateTime zacatekCinnosti = InitDatumNull(); // employed since
    COleDateTime zacatekPojisteni = InitDatumNull();
    COleDateTime konec = InitDatumNull();
    COleDateTime prvniDen = InitDatumNull(); // the month's first day
    quint16 pomer = 0;
    bool ucast = false;
    bool ukoncen = false;
    bool vekDuchodu = false;
    bool duchodPobira = false;
};

class CAoEldp04Sber
{
public:
    // Sets the year and forgets every sheet.
    void Reset(quint16 rok);

    quint16 GetRok() const { return m_rok; }
    const COleDateTime& GetOprava() const { return m_oprava; }
    void SetOprava(const COleDateTime& oprava) { m_oprava = oprava; }
    std::vector<CAoEldp04List>& GetListy() { return m_listy; }
    const std::vector<CAoEldp04List>& GetListy() const { return m_listy; }

    // The sheet that collects the relation (see the source's rules); it may open the
    // relation's ordinary line in the open-line slot.
    CAoEldp04List& GetList(const CAoEldp04Vstup& v);
    // The relation's ordinary line on the sheet, opened when the sheet can take it; empty
    // when it cannot.
    CAoEldp04Klic OpenRadek(CAoEldp04List& list, const CAoEldp04Vstup& v);
    static CAoEldp04Usek* FindUsek(CAoEldp04List& list, const CAoEldp04Klic& klic);
    // A line without an end ends on `den` - `n`.
    static CAoEldp04Klic CloseRadek(CAoEldp04List& list, const CAoEldp04Klic& klic,
                                    const COleDateTime& den, qint32 n);
    // The pension-age line split off an ordinary line at `den`.
    static CAoEldp04Klic SplitDuchod(CAoEldp04List& list, const CAoEldp04Klic& klic,
                                     const COleDateTime& den);
    // A new excluded line of kind `k` (1 sickness, 2 maternity, 3 care) from `den`.
    static CAoEldp04Klic OpenVylouc(CAoEldp04List& list, const CAoEldp04Klic& zaklad,
                                    const COleDateTime& den, quint8 k,
                                    const COleDateTime& konecPomeru);
    // Ends the excluded line of kind `k` on the day before `den`; empty when the line is no
    // such line.
    static CAoEldp04Klic CloseVylouc(CAoEldp04List& list, const CAoEldp04Klic& klic,
                                     const COleDateTime& den, quint8 k);
    // The sheet's code-200 line, inserted when missing.
    static CAoEldp04Klic GetRadekP(CAoEldp04List& list, const CAoEldp04Klic& klic);

private:
    quint16 m_rok = 0;
    COleDateTime m_oprava = InitDatumNull();
    std::vector<CAoEldp04List> m_listy;
};
