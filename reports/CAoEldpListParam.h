#pragma once

#include "reports/CAoSestStrana.h"

#include <QString>
#include <QtGlobal>
#include <array>

// What a pension-record sheet page asks of the sheet drawing: the page's keys, the two digits
// of its variant, option bytes and a date text. The sheet drawing gives the values their
// meaning; the report and the on-screen sheet view fill them.
struct CAoEldpListParam
{
    CAoEldpListParam() { Reset(); }

    void Reset()
    {
        m_hodnota = 0;
        m_klic1 = {};
        m_klic2 = {};
        m_varianta1 = 0;
        m_varianta2 = 0;
        m_volby = {0, 1, 0, 0, 0};
        m_datum.clear();
        m_cislo1 = 0;
        m_cislo2 = 0;
    }

    // Takes the keys and the variant digits (variant mod 10, then variant / 10) of a page.
    void SetStrana(qint32 hodnota, const CAoSestStrana& strana)
    {
        m_hodnota = hodnota;
        m_klic1 = strana.m_klic1;
        m_klic2 = strana.m_klic2;
        m_varianta1 = static_cast<quint8>(strana.m_varianta % 10);
        m_varianta2 = static_cast<quint8>(strana.m_varianta / 10);
    }

    qint32 m_hodnota = 0;
    CAoSestStrana::Klic m_klic1{};
    CAoSestStrana::Klic m_klic2{};
    quint8 m_varianta1 = 0;
    quint8 m_varianta2 = 0;
    std::array<quint8, 5> m_volby{0, 1, 0, 0, 0};
    QString m_datum;
    qint32 m_cislo1 = 0;
    qint32 m_cislo2 = 0;
};
