#pragma once

#include "forms/CBoKZuctRok1Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiKHromadnePpg.h"

#include <QList>
#include <QtGlobal>

class CAoKZuctRokData;

// The settlement sheet's page "Základ daně": the year's non-taxable amounts and deductions,
// the credits on the taxpayer and the child advantage, the partial base and the tax base. It
// shows values only; the layout follows the settlement year's rules (allowances up to 2005,
// credits from 2006).
class CUiKZuctRok1Ppg : public CUiKHromadnePpg
{
public:
    static constexpr int kIdd2006 = 13014;
    static constexpr int kIdd2004 = 13015;
    static constexpr int kIdd2005 = 13016;

    static constexpr int kIdDary = 3216;
    static constexpr int kIdDaryPovodne = 3228;
    static constexpr int kIdUroky = 3202;
    static constexpr int kIdPenzijni = 3218;
    static constexpr int kIdZivotni = 3220;
    static constexpr int kIdOdbory = 3221;
    static constexpr int kIdZkousky = 3222;
    static constexpr int kIdPoplatnik = 3209;
    static constexpr int kIdDeti = 3210;
    static constexpr int kIdManzel = 3211;
    static constexpr int kIdInvalidita = 3212;
    static constexpr int kIdPlnaInvalidita = 3213;
    static constexpr int kIdZtpp = 3214;
    static constexpr int kIdStudent = 3215;
    static constexpr int kIdDilciZaklad = 3201;
    static constexpr int kIdNezdanCelkem = 3204;
    static constexpr int kIdZakladDane = 3205;
    static constexpr int kIdSlevyCelkem = 3227;
    static constexpr int kIdZvyhodneniCelkem = 3233;

    CUiKZuctRok1Ppg(CAoKZuctRokData* data, QList<CUiXKontrolaPpg*>* stranky,
                    const CBoFormKontext& kontext);

    // The template of the settlement year (the period in use's year minus 1).
    static int GetDialogId(int rokZuctovani);

    CBoKZuctRok1Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override {}

private:
    CBoKontrolaMapa<CBoKZuctRok1Wiz, CAoKZuctRokData> m_mapa;
};
