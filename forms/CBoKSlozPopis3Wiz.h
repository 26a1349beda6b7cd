#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoROPOParam.h"
#include "forms/CBoKSlozPopisZaklad.h"

#include <QString>
#include <QtGlobal>

// The controller of the page "Rozpočtové kategorie": the eight budget-classification texts of
// a component, in the order a definition stores them (KAP, ORJ, ODPA, PPO, POL, UCL, ZP, ORG).
class CBoKSlozPopis3Wiz : public CBoKSlozPopisZaklad
{
public:
    static constexpr int kIdKapitola = 2401;
    static constexpr int kIdParagraf = 2402;
    static constexpr int kIdPolozka = 2403;
    static constexpr int kIdPodpolozka = 2404;
    static constexpr int kIdZaznPolozka = 2405;
    static constexpr int kIdUcelZdroj = 2406;
    static constexpr int kIdKompetent = 2407;
    static constexpr int kIdAkce = 2408;

    CBoKSlozPopis3Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param);

    void InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina, bool skupinovyRezim);
    void InitFromPopis(const CAoObdobi& obdobi, quint16 kod, const CAoPopisSlozka& definice);

    void SetDefaults() override;

    // The definition with the page's eight texts.
    void ApplyTexty(CAoPopisSlozka& definice) const;

    CAoROPOParam m_texty;
    quint16 m_rok = 0;
    CAoObdobi m_obdobi;
};
