#pragma once

#include "forms/CBoKZuctRok2Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiKHromadnePpg.h"

#include <QList>
#include <QtGlobal>

class CAoKZuctRokData;
class CDataExchange;
class QLabel;

// The settlement sheet's page "Výpočet daně": the advances and the credits applied in the
// months against the annual tax, the credits and the bonus of the settlement, and the
// resulting overpayment or underpayment with its sign. The clerk enters the correction, what
// it corrects (from 2006: the tax after credits or the tax bonus) and the item's cost
// objects. Leaving the page checks nothing; the sheet's confirmation checks the item.
class CUiKZuctRok2Ppg : public CUiKHromadnePpg
{
public:
    static constexpr int kIdd2006 = 13017;
    static constexpr int kIdd2004 = 13018;
    static constexpr int kIdd2005 = 13019;

    static constexpr int kIdDilciZaklad = 3201;
    static constexpr int kIdNezdanCelkem = 3204;
    static constexpr int kIdZakladDane = 3205;
    static constexpr int kIdSlevyCelkem = 3227;
    static constexpr int kIdZvyhodneniCelkem = 3233;
    static constexpr int kIdZalohy = 3207;
    static constexpr int kIdMesicniSlevy = 3230;
    static constexpr int kIdZalohyPoSleve = 3229;
    static constexpr int kIdMesicniSlevyDeti = 3224;
    static constexpr int kIdZalohyPoSleveDeti = 3225;
    static constexpr int kIdVyplaceneBonusy = 3226;
    static constexpr int kIdDan = 3206;
    static constexpr int kIdSlevaUplatnena = 3231;
    static constexpr int kIdDanPoSleve = 3232;
    static constexpr int kIdSlevaDetiUplatnena = 3219;
    static constexpr int kIdDanPoSleveDeti = 3221;
    static constexpr int kIdBonus = 3223;
    static constexpr int kIdRozdil = 3208;
    static constexpr int kIdZnamenko = CBoKZuctRok2Wiz::kIdZnamenko;
    static constexpr int kIdOprava = 3217;
    static constexpr int kIdOpravaDane = 3245;
    static constexpr int kIdOpravaBonusu = 3246;

    CUiKZuctRok2Ppg(CAoKZuctRokData* data, QList<CUiXKontrolaPpg*>* stranky,
                    const CBoFormKontext& kontext);

    static int GetDialogId(int rokZuctovani);

    CBoKZuctRok2Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override {}
    void DoDataExchange(CDataExchange* pDX) override;
    // Only the typed values are read back: switching pages never fails.
    bool OnKillActive() override;

private:
    void RegisterComboRules();
    void ZobrazitZnamenko();

    CBoKontrolaMapa<CBoKZuctRok2Wiz, CAoKZuctRokData> m_mapa;
    QLabel* m_pZnamenko = nullptr;
};
