#include "common/CAoPomerKalendarS.h"

#include "common/CAoObdobi.h"

#include <algorithm>

CAoPomerKalendarS::CAoPomerKalendarS(bool vazanyNaDny, quint8 delkatur, const quint16* minsmena,
                                     quint16 minpronepr, quint8 zactur, const CAoObdobi& obdobi,
                                     const quint16* minden, quint8 odkud, quint16 kod,
                                     bool neukladat)
    : odkud(odkud), kod(kod), neukladat(neukladat)
{
    SetHodnoty(vazanyNaDny, delkatur, minsmena, minpronepr, zactur, obdobi, minden);
}

void CAoPomerKalendarS::SetHodnoty(bool vazanyNaDny, quint8 delkatur, const quint16* minsmena,
                                   quint16 minpronepr, quint8 zactur, const CAoObdobi& obdobi,
                                   const quint16* minden)
{
    this->vazanyNaDny = vazanyNaDny;
    this->delkatur = delkatur;
    this->minpronepr = minpronepr;
    this->zactur = zactur;
    this->obdobi = obdobi;
    const int dnuCyklu = std::min<int>(delkatur, kDnuCyklu);
    this->minsmena.fill(0);
    if (minsmena)
        std::copy_n(minsmena, dnuCyklu, this->minsmena.begin());
    const int pocet = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    delkames = quint8(std::clamp(pocet, 0, kDnuMesice));
    this->minden.fill(0);
    if (minden)
        std::copy_n(minden, delkames, this->minden.begin());
}
