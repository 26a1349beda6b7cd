#pragma once

#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>
#include <functional>

class QPushButton;
class QWidget;

// The employee's payment method page of the main window: in cash, to one of the employee's
// addresses, to the employee's account, or to a recipient organisation's address or account,
// with a note and the cost assignment of the pay-out. The pay-out is the employee month's
// item 5099, edited through the deduction controller. The page is the second step of the
// guided new-employee sequence, where it starts a new pay-out item.
class CUiKZpvyplFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 14001;
    static constexpr int kCmd = 44087;

    static constexpr int kIdNadpis = 4001;
    static constexpr int kIdZpusob = CBoKSrazkaWiz::kIdZpusob;
    static constexpr int kIdPrijemce = 4135;
    static constexpr int kIdPrijemceNazev = 4125;
    static constexpr int kIdUcet = 4141;
    static constexpr int kIdUstav = 4144;
    static constexpr int kIdBanka = CBoKSrazkaWiz::kIdBanka;
    static constexpr int kIdBankaInfo = 4171;
    static constexpr int kIdVarSymb = 4145;
    static constexpr int kIdKonSymb = 4123;
    static constexpr int kIdSpecSymb = 4136;
    static constexpr int kIdObec = 4126;
    static constexpr int kIdPsc = 4133;
    static constexpr int kIdCast = 4119;
    static constexpr int kIdCisDom = 4122;
    static constexpr int kIdCisDomTyp = CBoKSrazkaWiz::kIdCisDomTyp;
    static constexpr int kIdUlice = 4142;
    static constexpr int kIdOrient = 4127;
    static constexpr int kIdPosta = 4132;
    static constexpr int kIdStat = CBoKSrazkaWiz::kIdStat;
    static constexpr int kIdPoznamka = 4116;
    static constexpr int kIdZdroj = CBoKSrazkaWiz::kIdZdroj;
    static constexpr int kIdStred = CBoKSrazkaWiz::kIdStred;
    static constexpr int kIdCinnost = CBoKSrazkaWiz::kIdCinnost;
    static constexpr int kIdZakazka = CBoKSrazkaWiz::kIdZakazka;
    // The recipient menu's commands: insurance companies, pension funds, firms, persons, life
    // insurance companies.
    static constexpr int kCmdPojistovny = 44456;
    static constexpr int kCmdPenzijniFondy = 44457;
    static constexpr int kCmdFirmy = 44458;
    static constexpr int kCmdOsoby = 44459;
    static constexpr int kCmdZivotniPojistovny = 44460;

    // Picks an organisation of the kind (the flag: the pay-out goes to its account); 0 when
    // none was chosen.
    using VyberOrganizace = std::function<qint32(quint8 druh, bool naUcet)>;

    explicit CUiKZpvyplFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKSrazkaWiz& GetKontroler() { return m_mapa.GetData(); }
    // Replaces the organisation picker (tests, and the program until its own picker is built
    // into the view).
    void SetVyberOrganizace(VyberOrganizace vyber) { m_vyber = std::move(vyber); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // In the guided sequence a new pay-out item is started and marked changed; otherwise the
    // open employee's pay-out item is shown.
    void OnInitialUpdate() override;

    // The recipient menu under the button, and the choice of a recipient of one kind.
    void OnPrijemce();
    void OnPrijemceDruh(int prikaz);

protected:
    // The account, bank or town that the chosen way of payment needs is named when it is left
    // empty: in the new-employee sequence nothing else would say why "Pokračovat" stays.
    bool IsPrazdneOznamovano() const override { return true; }

private:
    CBoKontrolaMapa<CBoKSrazkaWiz> m_mapa;
    QPushButton* m_prijemce = nullptr;
    VyberOrganizace m_vyber;
};
