#pragma once

#include "forms/CBoKFirstatWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

class QWidget;

// The statistics codes page of the main window, one calendar year at a time; also the last
// page of the guided set-up of a new firm, where it always saves and its budget figures wait
// for the firm's first year.
class CUiKFirstatFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15010;
    static constexpr int kCmd = 44164;
    // The history commands of the main window: the current year, and 1 to 24 years back.
    static constexpr int kCmdRokAktualni = 44308;
    static constexpr int kCmdRokPosledni = 44332;

    static constexpr int kIdVyberOkec = 5701;
    static constexpr int kIdVyberNuts = 5008;
    static constexpr int kIdLau1 = 5700;
    static constexpr int kIdRozpocZam = 5070;
    static constexpr int kIdRozpocPlat = 5071;
    static constexpr int kIdRozpocMimo = 5072;

    explicit CUiKFirstatFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKFirstatWiz& GetKontroler() { return m_mapa.GetData(); }
    // The year shown (January of it).
    const CAoObdobi& GetObdobi() const { return m_obdobi; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void ReloadData() override;
    void OnInitialUpdate() override;

    // The code pickers over the authorities' files of economic activities and districts.
    void OnChooseNace();
    void OnChooseNuts();
    // A history command: the year it stands for is shown.
    void OnRok(int cmd);
    // The command of the year shown is disabled and checked, the others enabled.
    void OnUpdateRok(int cmd, bool& enabled, bool& checked) const;
    bool OnCommand(int prikaz) override;
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;

private:
    // The year a history command stands for.
    quint16 RokPrikazu(int cmd) const;

    CAoObdobi m_obdobi;
    CBoKontrolaMapa<CBoKFirstatWiz> m_mapa;
};
