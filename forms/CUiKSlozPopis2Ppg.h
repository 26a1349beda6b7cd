#pragma once

#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKSlozPopis2Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <QtGlobal>

class CAoObdobi;

// The page "Účetnictví": the debit and credit accounts, cost distribution and reversed
// posting of a component, or of a whole group when "Nastavit v celé skupině" is ticked.
class CUiKSlozPopis2Ppg : public CUiXKontrolaPpg
{
public:
    static constexpr int kIdd = 12025;

    CUiKSlozPopis2Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                      quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext, bool skupina);
    CUiKSlozPopis2Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                      const CAoPopisSlozka& definice, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);

    CBoKSlozPopis2Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CUiKSlozPopis2Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);

    CBoKontrolaMapa<CBoKSlozPopis2Wiz, CAoSlozPopisData> m_mapa;
};
