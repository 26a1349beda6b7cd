/*
 * Builds absence items, compares them in full and converts earnings between one four-decimal
 * number and the zapvyd and zapdes pair.
 */
#include "common/CBoNeprS.h"

#include "common/Datum.h"

CBoNeprS::CBoNeprS() : zacatek(InitDatumNull()), konec(InitDatumNull())
{
    // Replaces the base default of 0; the constructor from a wage item keeps that item's rate.
    sazba = -1;
}

CBoNeprS::CBoNeprS(const CBoMzdaS& mzda)
    : CBoMzdaS(mzda), zacatek(InitDatumNull()), konec(InitDatumNull())
{
}

void CBoNeprS::GetObdobi(CAoObdobi& obdobi) const
{
    obdobi = CAoObdobi::InitFromDatum(zacatek);
}

bool CBoNeprS::IsEqualAll(const CBoNeprS& other) const
{
    // The earnings fields are compared raw: a new item (-1, 65535) differs from one set negative
    // (-1, 0), though both read as -1.
    return CBoMzdaS::IsEqualAll(other) && IsDatumEqual(zacatek, other.zacatek) &&
           minzac == other.minzac && IsDatumEqual(konec, other.konec) && minkon == other.minkon &&
           zapvyd == other.zapvyd && zapdes == other.zapdes && doklad_cislo == other.doklad_cislo &&
           doklad_mater == other.doklad_mater && proc_kratit == other.proc_kratit &&
           prac_dny == other.prac_dny && predkal_dny == other.predkal_dny &&
           predprac_dny == other.predprac_dny && doklad_list == other.doklad_list &&
           infstatis == other.infstatis;
}

qint64 CBoNeprS::GetZapVydelek() const
{
    if (zapvyd < 0)
        return kBezVydelku;
    return qint64(zapvyd) * 10000 + zapdes;
}

void CBoNeprS::SetZapVydelek(qint64 vydelek)
{
    if (vydelek < 0) {
        zapvyd = -1;
        zapdes = 0;
        return;
    }
    // 1234567 is stored as 123 and 4567, which GetZapVydelek joins again.
    zapvyd = qint32(vydelek / 10000);
    zapdes = quint16(vydelek % 10000);
}
