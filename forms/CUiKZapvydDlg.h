#pragma once

#include "forms/CBoKZapvydWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QString>

class CBoPracMes;
class QWidget;

// The dialog "Změna započitatelného výdělku pro nemocenské dávky" over the assessable earnings
// of one employment relation: it shows the value in use and its decisive period, takes an
// entered value, and offers the commands that return to the computed value, start a new
// decisive period, and set aside or bring back the value kept from before version 4.40. Each
// command sets one request and ends the dialog; the opener commits after IDOK.
class CUiKZapvydDlg : public CUiXKontrolaDlg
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
                  QWidget* parent);

    CBoKZapvydWiz& GetKontroler() { return m_mapa.GetData(); }
    const QString& GetNazev() const { return m_nazev; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override;

    void OnZpetVypocteny();
    void OnNoveObdobi();
    void OnPrepocet440();
    void OnZpetPuvodni();

private:
    CBoKontrolaMapa<CBoKZapvydWiz> m_mapa;
    QString m_nazev;
};
