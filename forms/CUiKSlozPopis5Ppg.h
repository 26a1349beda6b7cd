#pragma once

#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKSlozPopis5Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <QtGlobal>

class CAoObdobi;

// The page "Zápočty": which bases and totals a component enters. The interval boxes serve the
// absences (codes 2000 to 2599); in group settings only a sub-group of them offers them.
class CUiKSlozPopis5Ppg : public CUiXKontrolaPpg
{
public:
    static constexpr int kIdd = 12028;

    // `zapocty`: the group settings concern a sub-group of interval components.
    CUiKSlozPopis5Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                      quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext, bool skupina, qint32 zapocty);
    CUiKSlozPopis5Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                      const CAoPopisSlozka& definice, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);

    CBoKSlozPopis5Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CUiKSlozPopis5Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);
    void NastavitIntervaly(bool povolit);

    CBoKontrolaMapa<CBoKSlozPopis5Wiz, CAoSlozPopisData> m_mapa;
    qint32 m_nZapocty = 0;
};
