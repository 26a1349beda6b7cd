#pragma once

#include "reports/CAoFormReldpRozvrh.h"

#include <QString>
#include <QtGlobal>

class CAoSestStrana;
class CDBSestavy;
struct CAoEldpListParam;
struct CAoReldp09Poj;
struct CAoReldp09Prac;

// What the form layouts of the pension-insurance record sheets share: whether only the data
// are printed (onto a pre-printed form) and the scale correction of the older form.
class CAoFormReldpSest
{
public:
    virtual ~CAoFormReldpSest() = default;

    void SetFlags(bool jenData, bool korekce)
    {
        m_jenData = jenData;
        m_korekce = korekce;
    }
    bool IsJenData() const { return m_jenData; }
    // With both flags set, horizontal distances from the origin grow and vertical ones shrink
    // by tan(0.4°), rounded half away from zero.
    int CorrectX(int v) const;
    int CorrectY(int v) const;

private:
    bool m_jenData = false;
    bool m_korekce = false;
};

// The pension-insurance record sheet of the 2009 form ("ČSSZ - 89 387 2 I/2007"): two sheets
// on a portrait page, 143 mm apart, on blank paper (background and data), onto pre-printed forms
// (data only) or as the alignment print with invented data. The sheets are read from the work
// tables or from a stored batch through the report data service.
class CAoFormReldp09 : public CAoFormReldp09Rozvrh, public CAoFormReldpSest
{
public:
    static constexpr int kOdstupListku = 1430;
    // The district of the office code when the office is missing.
    static constexpr qint16 kVychoziOkres = 4608;

    // `sestavy`: the service the sheets are read from.
    explicit CAoFormReldp09(CDBSestavy* sestavy);

    void SetOrigin(int x, int y, int sirka, int vyskaRadku, bool jenData, bool korekce);
    void MoveDown(int d) { PosunDolu(d); }

    // One page: the upper sheet and, unless absent, the lower one (twice the upper one in the
    // two-copies mode).
    void DrawListPair(CAoSestStrana& strana, const CAoEldpListParam& pozadavek);
    void AddListek(CAoSestStrana& strana, const CAoEldpListParam& pozadavek) override
    {
        DrawListPair(strana, pozadavek);
    }
    // One sheet at the origin: the background unless data only, then the data.
    void DrawList(CAoSestStrana& strana, const CAoReldp09Prac& osoba,
                  const CAoEldpListParam& pozadavek);

    static void FillSampleOsoba(CAoReldp09Prac& osoba);
    static void FillSampleRadek(CAoReldp09Poj& radek);

private:
    void pozadi(CAoSestStrana& s) const;
    void data(CAoSestStrana& s, const CAoReldp09Prac& osoba, const CAoEldpListParam& p) const;
    void nactiOsobu(const CAoEldpListParam& p, CAoReldp09Prac& osoba) const;

    CDBSestavy* m_sestavy;
    int m_sirka = 1980;
    int m_vyskaRadku = 60;
};
