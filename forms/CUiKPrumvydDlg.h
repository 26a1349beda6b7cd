#pragma once

#include "forms/CUiKVydelekDlg.h"

// The dialog "Změna průměrného výdělku pro pracovně právní účely" over the average earnings
// of one employment relation: the earnings dialog in the average's configuration, whose new
// decisive period may also take a length from the menu beside its button.
class CUiKPrumvydDlg : public CUiKVydelekDlg
{
public:
    static constexpr int kIdd = 14070;
    static constexpr int kIdPouzivany = 4095;
    static constexpr int kIdZadany = 4101;
    static constexpr int kIdZpetVypocteny = 4099;
    static constexpr int kIdDelka = 4254;
    static constexpr int kIdZacatek = 4100;
    static constexpr int kIdKonec = 4094;
    static constexpr int kIdOdpracDny = 4097;
    static constexpr int kIdZaklad = 4102;
    static constexpr int kIdUpravaNekracena = 4096;
    static constexpr int kIdUpravaPouzita = 4106;
    static constexpr int kIdDelkaCas = 4093;
    static constexpr int kIdVypocteny = 4098;
    static constexpr int kIdPrepocet440 = 4104;
    static constexpr int kIdZpetPuvodni = 4105;
    static constexpr int kIdNoveObdobi = 4103;
    static constexpr int kIdNoveObdobiMenu = 4236;
    // The menu's commands: the decisive period's length code is the command minus the first.
    static constexpr int kCmdDelkaPrvni = 44490;
    static constexpr int kOtazkaNoveObdobi = 10105;

    // `mesic`: the employee month the opener shows, or none.
    CUiKPrumvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                   const CBoFormKontext& kontext, QWidget* parent);
};
