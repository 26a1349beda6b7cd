/*
 * Gives the shared statistics page its dialog id, caption and controller type, and fills that
 * controller in the constructor body, when the template's m_mapa already exists.
 */
#pragma once

#include "forms/CBoKSlozPopis7Wiz.h"
#include "forms/CUiKSlozPopisStatistikaPpg.h"

// The page "Statistika P 1-04": the indicators of the P 1-04 report (infstat104).
class CUiKSlozPopis7Ppg : public CUiKSlozPopisStatistikaPpg<CBoKSlozPopis7Wiz>
{
public:
    static constexpr int kIdd = 12030;

    // Starts the controller from a class and sub-group, without a stored definition. The flag
    // skupina is passed on to InitNew and exists only in this form.
    CUiKSlozPopis7Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                      quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext, bool skupina)
        : CUiKSlozPopisStatistikaPpg(kIdd, QStringLiteral("Statistika P 1-04"), data, stranky,
                                     kontext)
    {
        m_mapa.GetData().InitNew(obdobi, trida, podskupina, skupina);
    }
    // Starts the controller from the definition of an existing component.
    CUiKSlozPopis7Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                      const CAoPopisSlozka& definice, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext)
        : CUiKSlozPopisStatistikaPpg(kIdd, QStringLiteral("Statistika P 1-04"), data, stranky,
                                     kontext)
    {
        m_mapa.GetData().InitFromPopis(obdobi, kod, definice);
    }
};
