/*
 * Sets up the "Statistiky" page by giving its id and title to a shared template base and then
 * filling the controller; the controls and their rules are left to that base.
 */
#pragma once

#include "forms/CBoKSlozPopis4Wiz.h"
#include "forms/CUiKSlozPopisStatistikaPpg.h"

// The page "Statistiky": the indicators of the statistics mask (infstatist).
class CUiKSlozPopis4Ppg : public CUiKSlozPopisStatistikaPpg<CBoKSlozPopis4Wiz>
{
public:
    static constexpr int kIdd = 12027;

    CUiKSlozPopis4Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                      quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext, bool skupina)
        : CUiKSlozPopisStatistikaPpg(kIdd, QStringLiteral("Statistiky"), data, stranky, kontext)
    {
        // The map is inherited, and the base constructor has completed it before this body runs.
        m_mapa.GetData().InitNew(obdobi, trida, podskupina, skupina);
    }
    CUiKSlozPopis4Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                      const CAoPopisSlozka& definice, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext)
        : CUiKSlozPopisStatistikaPpg(kIdd, QStringLiteral("Statistiky"), data, stranky, kontext)
    {
        // An existing component is loaded from its definition, without a group flag.
        m_mapa.GetData().InitFromPopis(obdobi, kod, definice);
    }
};
