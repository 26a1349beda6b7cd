#pragma once

#include "forms/CBoKFirnastWiz.h"
#include "forms/CUiKNastavRadkyFrm.h"

class QWidget;

// The settings repair page of the main window ("Nastavení"): one-click repairs of the firm's
// wage-component settings and refreshes of the report list for all users. Every action asks
// first (the data should be archived), runs under the wait cursor and reports its end.
class CUiKFirnastFrm : public CUiKNastavRadkyFrm<CBoKFirnastWiz>
{
public:
    static constexpr int kIdd = 15016;
    static constexpr int kCmd = 44107;
    static constexpr int kIdObnovit = 5055;
    static constexpr int kIdPojistne = 5056;
    static constexpr int kIdObracene = 5057;
    static constexpr int kIdTrideniSestav = 5063;
    static constexpr int kIdSestavy = 5064;
    // "Před touto operací doporučujeme archivovat data, ..." and "Konverze dat ukončena!".
    static constexpr int kOtazkaArchiv = 7044;
    static constexpr int kKonecKonverze = 6251;

    explicit CUiKFirnastFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // The work of buttons 5056 and 5057.
    void NastavSlozkyPojistne();
    void VypniObracenouUcetni();

protected:
    void OnTlacitko(int id) override;
};
