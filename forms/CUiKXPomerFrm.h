#pragma once

#include "forms/CBoKXPomerWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/PriznakySkupiny.h"

#include <QtGlobal>

class QWidget;

// The basic data of one employment relation of the open employee: dates, kind and description,
// the cost objects, the participation in tax and insurance with their start dates, the
// insurance activity, the premium discount, the employment category for sickness insurance
// with its four verdicts, and the entry and end reasons. Which boxes are shown depends on the
// year of the period in use. Most changes are saved at once by the controller.
class CUiKXPomerFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15033;
    static constexpr int kCmd = 44139;
    // The view group of the relation's basic data and holiday, and its commands.
    static constexpr int kSkupina = 44139;
    static constexpr int kCmdSkupina = 44223;
    static constexpr int kCmdZaklUdaje = 44306;
    static constexpr int kCmdDovolena = 44307;

    static constexpr int kIdDovolena = 5703;
    static constexpr int kIdZdroj = CBoKXPomerWiz::kIdZdroj;
    static constexpr int kIdStredisko = CBoKXPomerWiz::kIdStredisko;
    static constexpr int kIdCinnost = CBoKXPomerWiz::kIdCinnost;
    static constexpr int kIdZakazka = CBoKXPomerWiz::kIdZakazka;
    static constexpr int kIdMimoEvidenci = 5323;
    static constexpr int kIdMimoHromadne = 5324;
    static constexpr int kIdZacatek = 5364;
    static constexpr int kIdNastupOrg = 5329;
    static constexpr int kIdKonec = 5307;
    static constexpr int kIdZpracovaniOd = 5295;
    static constexpr int kIdDruhPomeru = CBoKXPomerWiz::kIdDruhPomeru;
    static constexpr int kIdPopis = 5335;
    static constexpr int kIdStatOrganOzp = 5350;
    static constexpr int kIdStatOrganEldp = 5351;
    static constexpr int kIdPoplatnik = 5242;
    static constexpr int kIdSocialni = 5346;
    static constexpr int kIdDuchodove = 5347;
    static constexpr int kIdNemocenske = 5330;
    static constexpr int kIdZdravotni = 5375;
    static constexpr int kIdMinimalniZP = 5373;
    static constexpr int kIdVypocitatUcast = 5361;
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
    static constexpr int kIdCinnostPoj = CBoKXPomerWiz::kIdCinnostPoj;
    static constexpr int kIdCinnostPoj09 = CBoKXPomerWiz::kIdCinnostPoj09;
    static constexpr int kIdBezNarokuDovolene = 5378;
    static constexpr int kIdMinMzda = 5344;
    static constexpr int kIdBonus = 5338;
    static constexpr int kIdDuvodNastupu = CBoKXPomerWiz::kIdDuvodNastupu;
    static constexpr int kIdDuvodKonce = CBoKXPomerWiz::kIdDuvodKonce;
    // The verdicts: decisive income, agreed length, previous participation, participation.
    static constexpr int kIdVerdikt[4] = {5714, 5715, 5716, 5717};
    // The category buttons in the order of their values 0 to 4.
    static constexpr int kIdKategorie[5] = {5708, 5709, 5711, 5710, 5712};

    explicit CUiKXPomerFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr,
                           SkupinaPohledu pohledy = {});

    CBoKXPomerWiz& GetKontroler() { return m_mapa.GetData(); }
    // The relation number handed to the next view of the guided sequence.
    qint16 GetStepParam() override { return qint16(m_mapa.GetData().GetCisloPP()); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnCommand(int prikaz) override;
    // The group's display commands, enabled outside a guided sequence, marked by the flags.
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;
    // The guided sequence starts a new relation marked changed; otherwise the relation of the
    // view's number is loaded when the open employee has it.
    void OnInitialUpdate() override;
    void ReloadData() override;
    // The relation whose number the view manager stored with this view (0: a new one).
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }

    // The group's commands: show or hide the basic data (44306) or the holiday part (44307,
    // also the button "Údaje o dovolené..."), and their radio marks.
    void OnPomerZaklUdaje();
    void OnPomerDovolena();
    bool OnUpdatePomerZaklUdaje() const { return m_priznaky.IsPrvni(); }
    bool OnUpdatePomerDovolena() const { return m_priznaky.IsDruhy(); }
    quint8 GetPriznaky() const { return m_priznaky.Get(); }

private:
    // The category buttons and the verdicts in their colours.
    void Obarvit();

    CBoKontrolaMapa<CBoKXPomerWiz> m_mapa;
    PriznakySkupiny m_priznaky;
    quint16 m_cisloPomeru = 0;
};
