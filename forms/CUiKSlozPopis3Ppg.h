/*
 * Declares the page that edits the budget texts, with the controller held by value inside m_mapa
 * and reached from outside through the two getters.
 */
#pragma once

#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKSlozPopis3Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <QtGlobal>

// A forward declaration is enough, as this header uses the type only by reference.
class CAoObdobi;

// The page "Rozpočtové kategorie": the eight budget-classification texts of a component, or
// of a whole group when "Nastavit v celé skupině" is ticked.
class CUiKSlozPopis3Ppg : public CUiXKontrolaPpg
{
public:
    static constexpr int kIdd = 12026;

    // With `skupina` set, the controller is initialised for settings of a group.
    CUiKSlozPopis3Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                      quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext, bool skupina);
    CUiKSlozPopis3Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                      const CAoPopisSlozka& definice, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);

    // The reference points into this page and is valid only as long as the page exists.
    CBoKSlozPopis3Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    // Shared first step of both public constructors; on its own it leaves the controller unfilled.
    CUiKSlozPopis3Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);

    CBoKontrolaMapa<CBoKSlozPopis3Wiz, CAoSlozPopisData> m_mapa;
};
