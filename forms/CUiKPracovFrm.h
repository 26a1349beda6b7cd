#pragma once

#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

class QGridLayout;

class QWidget;

// The employee's master record page of the main window: names, birth number and birth data,
// permanent address, documents, pension data, health state, department and cost assignment. It
// is the first step of the guided new-employee sequence, where a blank employee is entered and
// saved into the payroll engine when the clerk goes on.
class CUiKPracovFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15004;
    static constexpr int kCmd = 44082;

    static constexpr int kIdRodneCislo = 5432;
    static constexpr int kIdNemaRodCis = 5422;
    static constexpr int kIdNarozeni = 5426;
    static constexpr int kIdPohlavi = CBoKPracovWiz::kIdPohlavi;
    static constexpr int kIdOsobniCislo = 5429;
    static constexpr int kIdUtvar = CBoKPracovWiz::kIdUtvar;
    static constexpr int kIdUtvar2 = 5464;
    static constexpr int kIdRodnePrijmeni = 5434;
    static constexpr int kIdPrijmeni = 5431;
    static constexpr int kIdJmeno = 5427;
    static constexpr int kIdTitulPred = 5437;
    static constexpr int kIdTitulZa = 5438;
    static constexpr int kIdMistoNarozeni = 5428;
    static constexpr int kIdStatNarozeni = CBoKPracovWiz::kIdStatNarozeni;
    static constexpr int kIdRodinnyStav = CBoKPracovWiz::kIdRodinnyStav;
    static constexpr int kIdObec = 5441;
    static constexpr int kIdPsc = 5444;
    static constexpr int kIdCast = 5439;
    static constexpr int kIdCisDom = 5440;
    static constexpr int kIdCisDomTyp = CBoKPracovWiz::kIdCisDomTyp;
    static constexpr int kIdUlice = 5445;
    static constexpr int kIdOrient = 5442;
    static constexpr int kIdPosta = 5443;
    static constexpr int kIdAdresaStat = CBoKPracovWiz::kIdAdresaStat;
    static constexpr int kIdObcanstvi = CBoKPracovWiz::kIdObcanstvi;
    static constexpr int kIdPrukaz = 5453;
    static constexpr int kIdPas = 5454;
    static constexpr int kIdJineRodneCislo = 5461;
    static constexpr int kIdDuchodNarok = 5456;
    static constexpr int kIdDeti = 5455;
    static constexpr int kIdVypocetVeku = CBoKPracovWiz::kIdVypocetVeku;
    static constexpr int kIdVekNaroku = 5470;
    static constexpr int kIdEldp = 5713;
    static constexpr int kIdPosun = 5450;
    static constexpr int kIdDuchodSplnil = 5460;
    static constexpr int kIdDuchodPobiraOd = 5457;
    static constexpr int kIdDuchodPobira = 5463;
    static constexpr int kIdIdentifikator = 5467;
    static constexpr int kIdDruhDuchodu = CBoKPracovWiz::kIdDruhDuchodu;
    static constexpr int kIdZdravStav = CBoKPracovWiz::kIdZdravStav;
    static constexpr int kIdOzp = CBoKPracovWiz::kIdOzp;
    static constexpr int kIdOsamely = 5468;
    static constexpr int kIdDovolenaOdpr = 5471;
    static constexpr int kIdZdroj = CBoKPracovWiz::kIdZdroj;
    static constexpr int kIdStred = CBoKPracovWiz::kIdStred;
    static constexpr int kIdCinnost = CBoKPracovWiz::kIdCinnost;
    static constexpr int kIdZakazka = CBoKPracovWiz::kIdZakazka;

    explicit CUiKPracovFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKPracovWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // A new employee of the guided sequence starts blank and marked changed; an existing
    // employee found for the one entered is announced and shown; otherwise the open employee.
    void OnInitialUpdate() override;
    void ReloadData() override;

protected:
    // The surname or another name typed away is named, not only marked.
    bool IsPrazdneOznamovano() const override { return true; }

private:
    // The department and the second department's box in each other's places, or back.
    void umistitUtvary(bool vymenene);

    CBoKontrolaMapa<CBoKPracovWiz> m_mapa;
    QGridLayout* m_pOsoba = nullptr; // the grid of the department row
};
