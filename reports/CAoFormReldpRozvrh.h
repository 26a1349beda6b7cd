#pragma once

#include <QtGlobal>
#include <array>

class CAoSestStrana;
struct CAoEldpListParam;

// The data of one pension-record sheet of the 2004 form, as its form layout reads it; the
// sheet drawing of the pension records derives it.
class CAoEldpListek04
{
public:
    virtual ~CAoEldpListek04() = default;
};

// Where a pension-record sheet form is drawn: its origin (0.1 mm) and four settings whose
// meaning belongs to the form. Each sheet moves the origin down for the next one.
class CAoFormReldpPoloha
{
public:
    virtual ~CAoFormReldpPoloha() = default;

    void Setup(int x, int y, int nastaveni1, int nastaveni2, int nastaveni3, int nastaveni4)
    {
        m_x = x;
        m_y = y;
        m_nastaveni = {nastaveni1, nastaveni2, nastaveni3, nastaveni4};
    }
    void PosunDolu(int delka) { m_y -= delka; }

    int X() const { return m_x; }
    int Y() const { return m_y; }
    const std::array<int, 4>& Nastaveni() const { return m_nastaveni; }

private:
    int m_x = 0;
    int m_y = 0;
    std::array<int, 4> m_nastaveni{};
};

// The form used up to 2008: its four layout parts and its four data parts at its origin.
class CAoFormReldp04Rozvrh : public CAoFormReldpPoloha
{
public:
    virtual void AddRozvrh(CAoSestStrana& strana) = 0;
    virtual void AddData(CAoSestStrana& strana, const CAoEldpListek04& listek) = 0;
};

// The form used from 2009: the elements of the sheet a request describes, at its origin.
class CAoFormReldp09Rozvrh : public CAoFormReldpPoloha
{
public:
    virtual void AddListek(CAoSestStrana& strana, const CAoEldpListParam& pozadavek) = 0;
};
