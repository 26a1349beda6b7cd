#pragma once

#include "forms/CBoKStrcinzakWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The accounting category form: name, codes, facility kind, validity, accounts and, for a
// cost centre, its division. Opened by the configuration list for a new category of a kind or
// on a category's row; the opener commits after IDOK, 900 or 901.
class CUiKStrcinzakDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12033;
    static constexpr int kIdNazev = 2285;
    static constexpr int kIdUcetniKod = 2287;
    static constexpr int kIdDruhZar = CBoKStrcinzakWiz::kIdDruhZar;
    static constexpr int kIdNuts = 2601;
    static constexpr int kIdLau1 = 2608;
    static constexpr int kIdPopis = 2286;
    static constexpr int kIdDivize = CBoKStrcinzakWiz::kIdDivize;
    static constexpr int kIdPlatiOd = 2288;
    static constexpr int kIdPlatiDo = 2289;
    static constexpr int kIdUcetMd = CBoKStrcinzakWiz::kIdUcetMd;
    static constexpr int kIdUcetDal = CBoKStrcinzakWiz::kIdUcetDal;
    static constexpr int kIdDruh = 2284;
    static constexpr int kIdNutsVyber = 2603;

    // A new category of the kind ('n', 'd', 'e' or 'f').
    CUiKStrcinzakDlg(quint8 druh, const CBoFormKontext& kontext, QWidget* parent);
    // A stored category, with the buttons to its neighbours in the list.
    CUiKStrcinzakDlg(qint32 id, const CBoFormKontext& kontext, QWidget* parent);

    CBoKStrcinzakWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The division belongs to cost centres only; so does the facility kind.
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    explicit CUiKStrcinzakDlg(const CBoFormKontext& kontext, QWidget* parent);
    // The "..." button: the NUTS code picked from the territorial units' code list.
    void OnNutsVyber();

    CBoKontrolaMapa<CBoKStrcinzakWiz> m_mapa;
};
