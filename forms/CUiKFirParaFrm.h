#pragma once

#include "common/CAoObdobi.h"
#include "forms/CBoKFirParaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

class QWidget;

// The annual parameters page of the main window: the firm's defaults of the shown year. It
// starts on the year of the current period; the history commands show a year up to 24 years
// back. The document saves the page when its changes are confirmed or the page is left.
class CUiKFirParaFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15039;
    static constexpr int kCmd = 44466;
    // The history commands: the current year, then 1 to 24 years back.
    static constexpr int kCmdHistorie = 44308;
    static constexpr int kCmdHistorieMax = 44332;
    static constexpr int kCmdZobrazeniHistorie = 44021;
    // From this year on the stand-by limit at the workplace is not edited.
    static constexpr int kRokBezPohotovostiNaPracovisti = 2006;

    static constexpr int kIdVelkaOrg = 5029;
    static constexpr int kIdPracDoba = 5168;
    static constexpr int kIdTydenniRezim = 5167;
    static constexpr int kIdMesicniRezim = 5162;
    static constexpr int kIdNahradaSvatku = 5165;
    static constexpr int kIdNahradaPrekazky = 5170;
    static constexpr int kIdSmenaMinut = 5175;
    static constexpr int kIdSmenaProcent = 5177;
    static constexpr int kIdPojisteni = 5172;
    static constexpr int kIdFksp = 5184;
    static constexpr int kIdDalsiPlaty = 5183;
    static constexpr int kIdPrescasBez = 5176;
    static constexpr int kIdPrescasSe = 5179;
    static constexpr int kIdPohotovostMimo = 5180;
    static constexpr int kIdPohotovostNa = 5178;

    explicit CUiKFirParaFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKFirParaWiz& GetKontroler() { return m_mapa.GetData(); }
    const CAoObdobi& GetZobrazeneObdobi() const { return m_obdobi; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override {}
    // In a guided step the page is saved on leaving even without a change.
    void OnInitialUpdate() override;
    // The shown year's row again (the caller fills the controls).
    void ReloadData() override;

    // A history command: the year of the current period, or `prikaz` - 44308 years before it;
    // the shown period becomes January of that year. False for another command.
    bool OnHistorie(int prikaz);
    // The update of a history command: enabled unless its year is shown, checked when it is.
    void OnUpdateHistorie(int prikaz, bool& povolen, bool& zaskrtnut) const;
    bool OnCommand(int prikaz) override { return OnHistorie(prikaz); }
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;

private:
    int rokPrikazu(int prikaz) const;

    CAoObdobi m_obdobi;
    CBoKontrolaMapa<CBoKFirParaWiz> m_mapa;
};
