#pragma once

#include "forms/CBoKXPuvazWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/PriznakySkupiny.h"

#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

class CUiKalendarWnd;
class QWidget;

// The working time of one employment relation of the open employee: remuneration kind and
// schedule, regime, load and weekly working time, the hours of each weekday, the holiday
// options, the processed month's regime and load figures and a month calendar that shows the
// planned hours of each day. Every change is saved at once by the controller.
class CUiKXPuvazFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15037;
    static constexpr int kCmd = 44136;
    // The view group of the working time and the pay data, and its commands.
    static constexpr int kSkupina = 44136;
    static constexpr int kCmdSkupina = 44224;
    static constexpr int kCmdUvazek = 44304;
    static constexpr int kCmdPlat = 44483;

    static constexpr int kIdPlat = 5705;
    static constexpr int kIdOdmenovani = CBoKXPuvazWiz::kIdOdmenovani;
    static constexpr int kIdRozvrh = CBoKXPuvazWiz::kIdRozvrh;
    static constexpr int kIdPracovniDoba = CBoKXPuvazWiz::kIdPracovniDoba;
    static constexpr int kIdPracovniDobaHod = 5643;
    static constexpr int kIdRezim = CBoKXPuvazWiz::kIdRezim;
    static constexpr int kIdRezimHod = 5491;
    static constexpr int kIdUvazek = CBoKXPuvazWiz::kIdUvazek;
    static constexpr int kIdUvazekHod = 5523;
    static constexpr int kIdUvazekDenne = 5516;
    static constexpr int kIdUvazekProcenta = 5517;
    // Monday to Sunday.
    static constexpr int kIdPondeli = 5492;
    static constexpr int kIdTurnus = 5513;
    static constexpr int kIdKalendar = 5519;
    static constexpr int kIdNazevTurnusu = 5512;
    static constexpr int kIdStandardSmena = 5514;
    static constexpr int kIdDovolenaVeSvatek = 5520;
    static constexpr int kIdDovolenaDleRezimu = 5521;
    static constexpr int kIdMesicniKalendar = 5499;
    // The month figures: regime days and hours, load days and hours, then the same on public
    // holidays.
    static constexpr int kIdCisla[8] = {5502, 5503, 5504, 5505, 5508, 5509, 5510, 5511};

    // The month work-load entry: the planned minutes of the month's days to edit, the edited
    // ones back, none when it was cancelled.
    using MesicniUvazek =
        std::function<std::optional<std::array<quint16, 31>>(const std::array<quint16, 31>&)>;

    explicit CUiKXPuvazFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr,
                           SkupinaPohledu pohledy = {});

    CBoKXPuvazWiz& GetKontroler() { return m_mapa.GetData(); }
    qint16 GetStepParam() override { return qint16(m_mapa.GetData().GetCisloPP()); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnCommand(int prikaz) override;
    // The group's display commands, enabled outside a guided sequence, marked by the flags.
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;
    // The guided sequence binds a new working time to the relation of the view's number;
    // otherwise that relation's working time is loaded when the open employee has it.
    void OnInitialUpdate() override;
    // The calendar shows the processed month before the controls are refilled.
    void OnUpdate() override;
    void ReloadData() override;
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }
    // Where "Kalendář..." takes the month's planned minutes to be edited; without one the
    // month work-load calendar dialog edits them.
    void SetMesicniUvazek(MesicniUvazek uvazek) { m_mesicniUvazek = std::move(uvazek); }

    // The group's commands: the working time (44304) and the pay data (44483, also the button
    // "Platové náležitosti..."), and their radio marks.
    void OnUvazekZaklUdaje();
    void OnPlatoveNalezitosti();
    bool OnUpdateUvazekZaklUdaje() const { return m_priznaky.IsPrvni(); }
    bool OnUpdatePlatoveNalezitosti() const { return m_priznaky.IsDruhy(); }
    quint8 GetPriznaky() const { return m_priznaky.Get(); }
    CUiKalendarWnd* GetKalendar() const { return m_kalendar; }

    // "Turnus...": the rota dialog; a confirmed rota is laid over the month's days and saved.
    void OnTurnus();

private:
    void OnKalendar();
    // The calendar shows the processed month with the planned hours of each day.
    void NaplnKalendar();

    CBoKontrolaMapa<CBoKXPuvazWiz> m_mapa;
    PriznakySkupiny m_priznaky;
    CUiKalendarWnd* m_kalendar = nullptr;
    MesicniUvazek m_mesicniUvazek;
    quint16 m_cisloPomeru = 0;
};
