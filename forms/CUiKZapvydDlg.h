#pragma once

#include "forms/CUiKVydelekDlg.h"

// The dialog "Změna započitatelného výdělku pro nemocenské dávky" over the assessable earnings
// of one employment relation: the earnings dialog in the assessable earnings' configuration.
class CUiKZapvydDlg : public CUiKVydelekDlg
{
public:
    static constexpr int kIdd = 14088;
    static constexpr int kIdPouzivany = 4178;
    static constexpr int kIdZadany = 4179;
    static constexpr int kIdZpetVypocteny = 4180;
    static constexpr int kIdZacatek = 4181;
    static constexpr int kIdKonec = 4182;
    static constexpr int kIdZaklad = 4183;
    static constexpr int kIdDelka = 4184;
    static constexpr int kIdVypocteny = 4185;
    static constexpr int kIdNoveObdobi = 4186;
    static constexpr int kIdPrepocet440 = 4187;
    static constexpr int kIdZpetPuvodni = 4188;
    static constexpr int kOtazkaNoveObdobi = 10106;

    // `mesic`: the employee month the opener shows, or none.
    CUiKZapvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                  const CBoFormKontext& kontext, QWidget* parent);
};
