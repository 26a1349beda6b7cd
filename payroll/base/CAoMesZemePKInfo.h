#pragma once

// A country's pay coefficient and relation of one month (ZEME_PLATKOEF_MES).
class CAoMesZemePKInfo
{
public:
    CAoMesZemePKInfo() = default;
    CAoMesZemePKInfo(double koef, double relace) : koef(koef), relace(relace) {}
    CAoMesZemePKInfo(const CAoMesZemePKInfo&) = default;
    CAoMesZemePKInfo& operator=(const CAoMesZemePKInfo&) = default;
    virtual ~CAoMesZemePKInfo() = default;

    double koef = 0.0;   // plat_koef
    double relace = 0.0; // plat_relace
};
