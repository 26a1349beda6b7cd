#pragma once

#include "forms/CBoKFirDataWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <functional>
#include <optional>

class CAoObdobi;
class QWidget;

// The firm's basic-data page of the main window: the firm's names and periods and its own
// organisation with seat and bank account. It is also the first step of the guided new-firm
// sequence, where it is saved when the clerk goes on and may be pre-filled from the demo-firm
// file. The period-change button moves the firm to another processed period.
class CUiKFirDataFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15008;
    static constexpr int kCmd = 44154;
    static constexpr int kCmdZmenaObdobi = 5702;
    static constexpr int kCmdPrihlasit = 44040;

    static constexpr int kIdVerze = 5030;
    static constexpr int kIdZkratka = 5024;
    static constexpr int kIdCisloPrac = 5026;
    static constexpr int kIdZacatekMesic = CBoKFirDataWiz::kIdZacatekMesic;
    static constexpr int kIdZacatekRok = 5028;
    static constexpr int kIdMesic = CBoKFirDataWiz::kIdMesic;
    static constexpr int kIdRok = 5027;
    static constexpr int kIdNastaveni = CBoKFirDataWiz::kIdNastaveni;
    static constexpr int kIdAnglictina = 5700;
    static constexpr int kIdNazev = 5033;
    static constexpr int kIdRejstrik = 5034;
    static constexpr int kIdMisto = 5035;
    static constexpr int kIdIco = 5037;
    static constexpr int kIdOrgStat = CBoKFirDataWiz::kIdOrgStat;
    static constexpr int kIdDic = 5038;
    static constexpr int kIdFyzicka = 5699;
    static constexpr int kIdObec = 5039;
    static constexpr int kIdPsc = 5045;
    static constexpr int kIdCast = 5042;
    static constexpr int kIdCisDom = 5040;
    static constexpr int kIdCisDomTyp = CBoKFirDataWiz::kIdCisDomTyp;
    static constexpr int kIdUlice = 5043;
    static constexpr int kIdOrient = 5044;
    static constexpr int kIdPosta = 5046;
    static constexpr int kIdAdresaStat = CBoKFirDataWiz::kIdAdresaStat;
    static constexpr int kIdUcet = 5048;
    static constexpr int kIdUstav = 5049;
    static constexpr int kIdBanka = CBoKFirDataWiz::kIdBanka;
    static constexpr int kIdBankaInfo = 5054;
    static constexpr int kIdVarsymb = 5052;
    static constexpr int kIdKonsymb = 5051;
    static constexpr int kIdSpecsymb = 5053;

    explicit CUiKFirDataFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKFirDataWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // In a guided step the form is marked changed (so that going on saves it) and a new firm
    // is pre-filled from the demo-firm file when there is one.
    void OnInitialUpdate() override;

    // The period-choice dialog: the offered periods and the preset; none when cancelled.
    // A test hands its own; the window shows a list.
    using VyberObdobi = std::function<std::optional<CAoObdobi>(const QList<CAoObdobi>& nabidka,
                                                               const CAoObdobi& predvolba)>;
    void SetVyberObdobi(VyberObdobi vyber) { m_vyberObdobi = std::move(vyber); }
    // How the two questions are asked (a message box when not set); true for Yes.
    void SetOtazka(std::function<bool(int otazka)> otazka) { m_otazka = std::move(otazka); }
    // Command 5702: another processed period for the firm (and on request its employees).
    void OnZmenaObdobi();

private:
    bool Zeptat(int otazka);
    void Oznamit(int zprava);

    CBoKontrolaMapa<CBoKFirDataWiz> m_mapa;
    VyberObdobi m_vyberObdobi;
    std::function<bool(int)> m_otazka;
};
