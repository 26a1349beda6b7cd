#pragma once

#include "forms/CBoKZslozWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class QWidget;

// The choice of the wage components to remove from the employees' monthly lists of the month
// in use: the categories of items, the component codes with their filter, and the employees
// (the table's selection or a new choice by settlement, filtered by personal numbers). The
// dialog only collects the choice; its opener removes the items after IDOK.
class CUiKZslozDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12043;
    static constexpr int kIdOsobniCisla = 2473;
    static constexpr int kIdPrvniVyuct = 2474;
    static constexpr int kIdDruheVyuct = 2475;
    static constexpr int kIdPodleTabulky = 2476;
    static constexpr int kIdNovyVyber = 2477;
    static constexpr int kIdKromeOsCisel = 2478;
    static constexpr int kIdJenOsCisla = 2479;
    // Wages, compensations, tax, relation insurance, advances, deductions; then the further
    // items of the relation and of the employee.
    static constexpr int kIdMzdy = 2480;
    static constexpr int kIdDalsiPomer = 2486;
    static constexpr int kIdDalsiPracovnik = 2487;
    static constexpr int kIdKody = 2488;
    static constexpr int kIdKromeKodu = 2489;
    static constexpr int kIdJenKody = 2490;

    explicit CUiKZslozDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKZslozWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CBoKontrolaMapa<CBoKZslozWiz, CAoKontrolaData> m_mapa;
};
