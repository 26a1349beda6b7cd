#pragma once

#include "forms/CBoKXPPlatWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/PriznakySkupiny.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The pay and job data of one employment relation of the open employee: the salary tariff
// with the practice that decides the grade, the public-holiday compensation settings, the
// contributions left out and the job data of the statistics, with the classification pickers
// of the job code and of the CZ-ICSE status.
class CUiKXPPlatFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15042;
    static constexpr int kCmd = 44485;
    // The view group of the working time and the pay data, and its commands.
    static constexpr int kSkupina = 44136;
    static constexpr int kCmdSkupina = 44224;
    static constexpr int kCmdUvazek = 44304;
    static constexpr int kCmdPlat = 44483;
    // The practice records view.
    static constexpr int kCmdPraxe = 44472;

    static constexpr int kIdUvazek = 5706;
    static constexpr int kIdPraxe = 5707;
    static constexpr int kIdFunkce = 5296;
    static constexpr int kIdTabulka = CBoKXPPlatWiz::kIdTabulka;
    static constexpr int kIdTrida = CBoKXPPlatWiz::kIdTrida;
    static constexpr int kIdZvyseni = CBoKXPPlatWiz::kIdZvyseni;
    static constexpr int kIdStupen = CBoKXPPlatWiz::kIdStupen;
    static constexpr int kIdPraxeZadana = 5341;
    static constexpr int kIdPouzitZadanou = 5336;
    static constexpr int kIdPraxeVypoctena = 5343;
    static constexpr int kIdPouzitVypoctenou = 5342;
    static constexpr int kIdZakon = CBoKXPPlatWiz::kIdZakon;
    static constexpr int kIdRozsahPed = 1009;
    static constexpr int kIdNahradaImport = 5325;
    static constexpr int kIdNahradaAuto = 5326;
    static constexpr int kIdKvalifikace = CBoKXPPlatWiz::kIdKvalifikace;
    static constexpr int kIdKzamVyber = 5313;
    static constexpr int kIdKzam = 5311;
    static constexpr int kIdKzamText = 5312;
    static constexpr int kIdCinnost = CBoKXPPlatWiz::kIdCinnost;
    static constexpr int kIdCzIcseVyber = 5300;
    static constexpr int kIdCzIcse = 5298;
    static constexpr int kIdCzIcseText = 5299;
    static constexpr int kIdVedeni = 5359;
    static constexpr int kIdZakonnePoj = 5372;
    static constexpr int kIdBezPenzijni = 5362;
    static constexpr int kIdBezOdbory = 5363;
    static constexpr int kIdDoba = CBoKXPPlatWiz::kIdDoba;
    static constexpr int kIdCiziPojistitel = CBoKXPPlatWiz::kIdCiziPojistitel;

    explicit CUiKXPPlatFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr,
                           SkupinaPohledu pohledy = {});

    CBoKXPPlatWiz& GetKontroler() { return m_mapa.GetData(); }
    qint16 GetStepParam() override { return qint16(m_mapa.GetData().GetCisloPP()); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnCommand(int prikaz) override;
    // The group's display commands, enabled outside a guided sequence, marked by the flags.
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;
    // The relation of the view's number is loaded when the open employee has it; in the guided
    // sequence the controller is marked changed.
    void OnInitialUpdate() override;
    void ReloadData() override;
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }

    // The group's commands: the working time (44304, also the button "Údaje o úvazku...") and
    // the pay data (44483), and their radio marks.
    void OnUvazekZaklUdaje();
    void OnPlatoveNalezitosti();
    bool OnUpdateUvazekZaklUdaje() const { return m_priznaky.IsPrvni(); }
    bool OnUpdatePlatoveNalezitosti() const { return m_priznaky.IsDruhy(); }
    quint8 GetPriznaky() const { return m_priznaky.Get(); }
    // The practice records of the relation ("Údaje o praxi...").
    void OnPraxe();
    // The classification pickers of the job code and of the CZ-ICSE status.
    void OnKzamVyber();
    void OnCzIcseVyber();

    // The message shown when a classification file cannot be loaded.
    static QString ChybaKzam(const QString& cesta);
    static QString ChybaCzIcse();

private:
    void Vybrat(const QString& cesta, const QString& chyba, QString& kod, QString& text);

    CBoKontrolaMapa<CBoKXPPlatWiz> m_mapa;
    PriznakySkupiny m_priznaky;
    quint16 m_cisloPomeru = 0;
};
