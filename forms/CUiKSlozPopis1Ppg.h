#pragma once

#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaPpg.h"

#include <QFont>
#include <QList>
#include <QtGlobal>

class CAoObdobi;

// The page "Základní" of the wage-component definition sheet: kind, texts, permanence,
// calculation method, menu flags and the tax and insurance row of the current period. A
// component already used in stored months keeps its method and treatment locked.
class CUiKSlozPopis1Ppg : public CUiXKontrolaPpg
{
public:
    static constexpr int kIdd = 12024;
    static constexpr int kIdSeznam = 2294;
    static constexpr int kIdZalozky = 2308;

    // A new component of the class and sub-group.
    CUiKSlozPopis1Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                      quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);
    // An existing component.
    CUiKSlozPopis1Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                      const CAoPopisSlozka& definice, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);

    CBoKSlozPopis1Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    CUiKSlozPopis1Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);
    void VytvoritOvladace();

    CBoKontrolaMapa<CBoKSlozPopis1Wiz, CAoSlozPopisData> m_mapa;
    CAoSlozPopisData* m_pData = nullptr;
    bool m_bPouzita = false;
    QFont m_fontVybrany;
    QFont m_fontOstatni;
};
