#pragma once

#include "forms/CBoKProhlaseniWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>
#include <array>

class CAoProhlaseniPolozka;
class CAoRodinaS;
class CBoMzdyStroj;
class CUiCalendarList;
class QGridLayout;
class QGroupBox;
class QScrollBar;
class QWidget;

// The taxpayer's declaration page of the main window: the tax number and residency state,
// the declaration choice and the monthly reliefs with their month rows, and the rows of the
// children, studies and mortgage. Ticking a choice or a relief changes the months of the
// declaration at once through the controller; the page is the declaration step of the guided
// new-employee sequence, where a new declaration is started.
class CUiKProhlaseniFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 13004;
    static constexpr int kCmd = 44142;

    static constexpr int kIdObdobi = 3037;
    static constexpr int kIdRezident = CBoKProhlaseniWiz::kIdRezident;
    static constexpr int kIdDic = 3036;
    // The residency address.
    static constexpr int kIdAdresaObec = 3024;
    static constexpr int kIdAdresaPsc = 3030;
    static constexpr int kIdAdresaCast = 3026;
    static constexpr int kIdAdresaCisDom = 3025;
    static constexpr int kIdAdresaEvidencni = CBoKProhlaseniWiz::kIdAdresaEvidencni;
    static constexpr int kIdAdresaUlice = 3027;
    static constexpr int kIdAdresaOrient = 3028;
    static constexpr int kIdAdresaPosta = 3029;
    static constexpr int kIdAdresaStat = CBoKProhlaseniWiz::kIdAdresaStat;
    static constexpr int kIdAdresaZrusit = 3034;
    static constexpr int kIdHlavicka = 3075;
    static constexpr int kIdPodepsal = 3038;
    static constexpr int kIdSrazkova = 3046;
    static constexpr int kIdZalohova = 3049;
    static constexpr int kIdPoplatnik = 3039;
    static constexpr int kIdInvalidita12 = 3050;
    static constexpr int kIdInvalidita3 = 3051;
    static constexpr int kIdZtpp = 3052;
    static constexpr int kIdPosuvnikDeti = 3043;
    static constexpr int kIdPosuvnikStudii = 3047;
    static constexpr int kIdNovaHypoteka = 3022;
    static constexpr int kIdHypoteka = 3059;
    static constexpr int kZpravaNovaHypoteka = 16034;
    // The month rows of rows 0 to 14 and the text fields of rows 7 to 14.
    static constexpr std::array<int, 15> kIdMesice{3060, 3061, 3062, 3063, 3064, 3065, 3066, 3067,
                                                   3068, 3069, 3070, 3071, 3072, 3073, 3074};
    static constexpr std::array<int, 8> kIdTlacitka{3042, 3053, 3054, 3055, 3056, 3057, 3058, 3059};
    static constexpr int kIdPrvniText = 3076;

    explicit CUiKProhlaseniFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKProhlaseniWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiCalendarList* GetMesice(int radek) const { return m_radky.at(radek); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // In the guided sequence a new declaration is started (or, in its second variant, the
    // year's record opened) and marked changed; otherwise the year in use is shown.
    void OnInitialUpdate() override;
    void ReloadData() override;
    void ZmenaObdobi() override { ReloadData(); }

    // The mortgage row's buttons: the present loan, or a new one once the present one is no
    // longer claimed in the month in use.
    void OnHypoteka(bool nova);
    // The loan dialog for the current period; its confirmed claim and amounts go into the year.
    void EditHypotekaRok(const CAoRodinaS* rodina, CAoProhlaseniPolozka* polozka);
    // A past month's loan: the dialog with the month's interest item, then the month's value
    // and the item.
    void EditHypotekaMesic(const CAoRodinaS* rodina, CAoProhlaseniPolozka* polozka);

    // A child's or a school's row button (rows 7 to 13): the row's subject, or a new one.
    void OnClen(int radek);
    // The relief subject dialog for the current period; its confirmed claim goes into the
    // year's entry of kind `kod`, which a subject without one gets.
    void EditRodinaRok(const CAoRodinaS* rodina, CAoProhlaseniPolozka* polozka, quint16 kod);
    // A past month's subject: whether its relief applies in the month in use.
    void EditRodinaMesic(const CAoRodinaS& rodina, CAoProhlaseniPolozka* polozka, quint16 kod);

private:
    // Without a loan in the row: the employee's loans not claimed yet are offered first. False
    // when the clerk cancelled; `rodina` is the chosen loan, or stays none for a new one.
    bool VybratHypoteku(CBoMzdyStroj& stroj, const CAoRodinaS*& rodina);
    // The same for an empty child's or school's row (entry kind `kod`).
    bool VybratClena(CBoMzdyStroj& stroj, quint16 kod, const CAoRodinaS*& rodina);
    void NacistRok();
    // The group of the address of residence, with its button that clears it.
    QGroupBox* VytvoritAdresu();
    // The mortgage panel's buttons and texts, in its grid's first two columns.
    void VytvoritHypoteku(QGridLayout* hypoteka);
    void Posunout(QScrollBar* posuvnik, qint32& posun);

    CBoKontrolaMapa<CBoKProhlaseniWiz> m_mapa;
    CUiCalendarList* m_hlavicka = nullptr;
    std::array<CUiCalendarList*, 15> m_radky{};
    QScrollBar* m_posuvnikDeti = nullptr;
    QScrollBar* m_posuvnikStudii = nullptr;
};
