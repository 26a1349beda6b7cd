#pragma once

#include "forms/CBoKPrumvydWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QString>

class CBoPracMes;
class QWidget;

// The dialog "Změna průměrného výdělku pro pracovně právní účely" over the average earnings
// of one employment relation: it shows the average in use and how it was computed, takes an
// entered average, and offers the commands that return to the computed average, start a new
// decisive period (of the length shown or one chosen from the menu beside the button), and
// set aside or bring back the average kept from before version 4.40. Each command sets one
// request and ends the dialog; the opener commits after IDOK.
class CUiKPrumvydDlg : public CUiXKontrolaDlg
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
                   QWidget* parent);

    CBoKPrumvydWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override;

    // The commands of the buttons and of the menu's items (0 to 12 the length code).
    void OnZpetVypocteny();
    void OnNoveObdobi();
    void OnNoveObdobiDelka(int delkaKod);
    void OnMenuDelky();
    void OnPrepocet440();
    void OnZpetPuvodni();

private:
    CBoKontrolaMapa<CBoKPrumvydWiz> m_mapa;
    QString m_nazev;
};
