#pragma once

#include <QString>
#include <QtGlobal>

// One user-defined column of the employee list: its heading, the value shown (0 = column not
// defined) and the display word packed from the format code (bits 0 to 7), the alignment code
// (bits 8 to 15) and the wage-component code that refines the value (bits 16 to 31).
class CAoColViewPrac
{
public:
    CAoColViewPrac() = default;
    CAoColViewPrac(const QString& nadpis, qint32 hodnota, quint8 format, quint8 zarovnani,
                   quint16 slozka, quint16 cislo1, quint16 cislo2, quint16 cislo3)
    {
        Set(nadpis, hodnota, format, zarovnani, slozka, cislo1, cislo2, cislo3);
    }
    CAoColViewPrac(const CAoColViewPrac&) = default;
    CAoColViewPrac& operator=(const CAoColViewPrac&) = default;
    virtual ~CAoColViewPrac() = default;

    // Sets every field; the display word is built anew from its three parts. An empty heading
    // and all numbers 0 clear the column.
    void Set(const QString& nadpis, qint32 hodnota, quint8 format, quint8 zarovnani, quint16 slozka,
             quint16 cislo1, quint16 cislo2, quint16 cislo3)
    {
        m_nadpis = nadpis;
        m_hodnota = hodnota;
        m_zobrazeni = quint32(format) | (quint32(zarovnani) << 8) | (quint32(slozka) << 16);
        m_cislo1 = cislo1;
        m_cislo2 = cislo2;
        m_cislo3 = cislo3;
    }

    const QString& GetNadpis() const { return m_nadpis; }
    qint32 GetHodnota() const { return m_hodnota; }
    quint32 GetZobrazeni() const { return m_zobrazeni; }
    quint8 GetFormat() const { return quint8(m_zobrazeni & 0xFF); }
    quint8 GetZarovnani() const { return quint8((m_zobrazeni >> 8) & 0xFF); }
    quint16 GetSlozka() const { return quint16(m_zobrazeni >> 16); }
    bool IsDefinovan() const { return m_hodnota != 0; }
    // The column's range code, correction selector and list selector of the value.
    quint16 GetCislo1() const { return m_cislo1; }
    quint16 GetCislo2() const { return m_cislo2; }
    quint16 GetCislo3() const { return m_cislo3; }

private:
    QString m_nadpis;
    qint32 m_hodnota = 0;
    quint32 m_zobrazeni = 0;
    quint16 m_cislo1 = 0;
    quint16 m_cislo2 = 0;
    quint16 m_cislo3 = 0;
};
