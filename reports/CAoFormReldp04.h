#pragma once

#include "reports/CAoFormReldp09.h"
#include "reports/CAoFormReldpRozvrh.h"

class CAoSestStrana;
struct CAoEldp04Listek;

// The pension-insurance record sheet of the form valid to 2008 ("I/2004 ČSSZ 89 382 3") as
// drawing elements: four background blocks (head, sections 1, 3 and 2) and the four data blocks
// of a sheet in the same order, so that an owner can draw the background once and the data of
// each sheet on a page of their own. Positions are x to the right of the origin and d below it,
// in 0.1 mm; the data pass through the scale correction of the base.
class CAoFormReldp04 : public CAoFormReldpSest
{
public:
    CAoFormReldp04() = default;

    void SetOrigin(int x, int y, int sirka, int vyskaRadku, bool jenData, bool korekce);
    void MoveDown(int d) { m_y -= d; }
    void SetTop(int y) { m_y = y; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }

    void DrawZahlavi(CAoSestStrana& s) const;
    void DrawOddil1(CAoSestStrana& s) const;
    void DrawOddil3(CAoSestStrana& s) const;
    void DrawOddil2(CAoSestStrana& s) const;
    void DrawZahlaviData(CAoSestStrana& s, const CAoEldp04Listek& l) const;
    void DrawOddil1Data(CAoSestStrana& s, const CAoEldp04Listek& l) const;
    void DrawOddil3Data(CAoSestStrana& s, const CAoEldp04Listek& l) const;
    void DrawOddil2Data(CAoSestStrana& s, const CAoEldp04Listek& l) const;
    // The four background blocks, then the four data blocks.
    void DrawPozadi(CAoSestStrana& s) const;
    void DrawData(CAoSestStrana& s, const CAoEldp04Listek& l) const;

private:
    int m_x = 30;
    int m_y = -20;
    int m_sirka = 1975;
    int m_vyskaRadku = 60;
};

// The older form as the sheet view's page draws it: at the page's origin, without correction,
// the four background blocks and then the sheet's data.
class CAoFormReldp04Pohled : public CAoFormReldp04Rozvrh
{
public:
    void AddRozvrh(CAoSestStrana& strana) override;
    // A sheet of another kind draws no data.
    void AddData(CAoSestStrana& strana, const CAoEldpListek04& listek) override;

private:
    CAoFormReldp04 m_form;
};
