#pragma once

#include "forms/CBoKZdravpoj1Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiKZdravPojPpg.h"

#include <QList>
#include <QtGlobal>
#include <functional>

// The health insurance sheet's page "Zdravotní pojišťovna": the insurer valid for the
// processed month (or the month before, when a change applies from this month) with its
// registration date. The clerk may correct the insurer, number and kind; the sheet's opener
// saves them when the sheet is confirmed.
class CUiKZdravpoj1Ppg : public CUiKZdravPojPpg
{
public:
    static constexpr int kIdd = 14089;
    static constexpr int kIdRegistrace = CBoKZdravpoj1Wiz::kIdRegistrace;
    static constexpr int kIdDatum = 4195;
    static constexpr int kIdPojistovna = 4212;

    // The insurer picker: the chosen organisation's id, 0 when none was chosen.
    using VyberPojistovny = std::function<qint32()>;

    CUiKZdravpoj1Ppg(CBoMzdyStroj* stroj, QList<CUiXKontrolaPpg*>* pages,
                     const CBoFormKontext& kontext);

    CBoKZdravpoj1Wiz& GetKontroler() { return m_mapa.GetData(); }
    void SetVyberPojistovny(VyberPojistovny vyber) { m_vyber = std::move(vyber); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override;
    void OnSetActive() override;

    // "Pojišťovna...": the picked insurer replaces the shown one.
    void OnPojistovna();

private:
    CBoKontrolaMapa<CBoKZdravpoj1Wiz> m_mapa;
    VyberPojistovny m_vyber;
};
