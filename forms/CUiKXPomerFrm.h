#pragma once

#include "forms/CBoKXPomerWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>

class QWidget;

// The basic data of one employment relation of the open employee: dates, description, the
// participation in tax and insurance with their start dates, the premium discount and the
// minimum-wage share. Which insurance boxes are shown depends on the year of the period in use.
class CUiKXPomerFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15033;
    static constexpr int kCmd = 44139;

    static constexpr int kIdZacatek = 5364;
    static constexpr int kIdNastupOrg = 5329;
    static constexpr int kIdKonec = 5307;
    static constexpr int kIdZpracovaniOd = 5295;
    static constexpr int kIdPopis = 5335;
    static constexpr int kIdPoplatnik = 5242;
    static constexpr int kIdSocialni = 5346;
    static constexpr int kIdDuchodove = 5347;
    static constexpr int kIdNemocenske = 5330;
    static constexpr int kIdZdravotni = 5375;
    static constexpr int kIdMinimalniZP = 5373;
    static constexpr int kIdUcastSoc = 5348;
    static constexpr int kIdUcastDuch = 5349;
    static constexpr int kIdUcastZdr = 5376;
    static constexpr int kIdZahrSocialni = 5353;
    static constexpr int kIdZahrZdravotni = 5377;
    static constexpr int kIdNeuplatnitSlevu = 5724;
    static constexpr int kIdUplatnitSlevu = 5723;
    static constexpr int kIdBezNarokuVypoved = 5354;
    static constexpr int kIdBezNarokuDelka = 1008;
    static constexpr int kIdDatumVypovedi = 5725;
    static constexpr int kIdMinMzda = 5344;
    static constexpr int kIdBonus = 5338;

    explicit CUiKXPomerFrm(QWidget* parent = nullptr);

    CBoKXPomerWiz& GetKontroler() { return m_mapa.GetData(); }
    // The relation number handed to the next view of the guided sequence.
    qint16 GetStepParam() override { return qint16(m_mapa.GetData().GetCisloPP()); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // The guided sequence starts a new relation marked changed; otherwise the relation of the
    // view's number is loaded when the open employee has it.
    void OnInitialUpdate() override;
    void ReloadData() override;
    // The relation whose number the view manager stored with this view (0: a new one).
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }

private:
    CBoKontrolaMapa<CBoKXPomerWiz> m_mapa;
    quint16 m_cisloPomeru = 0;
};
