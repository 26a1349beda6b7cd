#pragma once

#include "forms/CBoKDanpojWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class CUiHromadneDlgBar;
class QWidget;

// One item of the tax and insurance group of the open employee's month: a tax entered by
// hand, a tax at a special rate, the corrections of tax bases and premiums, the state-paid
// health insurance and foreign tax or premium paid in a currency. The set of controls follows
// the calculation method of the item's code (and, for three methods, the code itself); the
// controller holds the values and writes the item when the opener commits.
class CUiKDanpojDlg : public CUiXKontrolaDlg
{
public:
    // Templates by calculation method and code.
    static constexpr int kIddZadaniDane = 13005;
    static constexpr int kIddZadanaDan = 13006;
    static constexpr int kIddPojistne = 13007;
    static constexpr int kIddZvlastniDan = 13009;
    static constexpr int kIddStatPojisteni = 13010;
    static constexpr int kIddNatPrijem = 13011;
    static constexpr int kIddPrijem = 13013;
    static constexpr int kIddPrijemPoj = 13021;
    static constexpr int kIddZaloha = 13022;
    static constexpr int kIddZadanaDanObdobi = 13023;
    static constexpr int kIddOdvodPojistneho = 13025;
    static constexpr int kIddOdvodDane = 13026;

    static constexpr int kIdCastka = 3002;
    static constexpr int kIdCinnost = 3003;
    static constexpr int kIdOprava = 3004;
    static constexpr int kIdSazba = 3005;
    static constexpr int kIdTrvale = 3006;
    static constexpr int kIdZdroj = 3007;
    static constexpr int kIdStred = 3008;
    static constexpr int kIdZakazka = 3009;
    static constexpr int kIdZaklad = 3010;
    static constexpr int kIdMinulaObdobi = 3014;
    static constexpr int kIdVyplatit = 3015;
    static constexpr int kIdNevyplatit = 3016;
    static constexpr int kIdDilciZaklad = 3017;
    static constexpr int kIdVysePojisteni = 3092;
    static constexpr int kIdDo1 = 3093;
    static constexpr int kIdDo2 = 3094;
    static constexpr int kIdDuvod1 = 3095;
    static constexpr int kIdDuvod2 = 3096;
    static constexpr int kIdOd1 = 3097;
    static constexpr int kIdOd2 = 3098;
    static constexpr int kIdOpravaZakladu = 3235;
    static constexpr int kIdZakladDrive = 3236;
    static constexpr int kIdZakladMesic = 3237;
    static constexpr int kIdZakladCelkem = 3238;
    static constexpr int kIdBeznaDan = 3240;
    static constexpr int kIdDanPoSleve = 3241;
    static constexpr int kIdBonus = 3242;
    static constexpr int kIdDoplatekBonusu = 3243;
    static constexpr int kIdMena = 3248;
    static constexpr int kIdKurz = 3249;
    static constexpr int kIdCiziCastka = 3250;
    static constexpr int kIdPopisMeny = 3251;

    // A new item of the code.
    CUiKDanpojDlg(quint16 kod, const CBoFormKontext& kontext, QWidget* parent);
    // An existing item of the employee's month; the record buttons are shown.
    CUiKDanpojDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent);

    // The template of a code: by its calculation method, for methods 104, 111 and 158 also by
    // the code.
    static int GetDialogId(quint16 kod, const CBoFormKontext& kontext);
    // The caption of a template.
    static QString GetTitulek(int templateId);

    CBoKDanpojWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    CUiKDanpojDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent);
    void Sestavit();
    void ObnovitPopisMeny();

    // The label over the currency amount with "@@@" standing for the currency.
    QString m_popisMeny;
    // The controller belongs to no other form.
    CBoKontrolaMapa<CBoKDanpojWiz, CAoKontrolaData> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
