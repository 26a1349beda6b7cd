#pragma once

#include "forms/CBoKXDovolWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/PriznakySkupiny.h"

#include <QtGlobal>

class QGroupBox;
class QWidget;

// The holiday of one employment relation for the year of the period in use: the relation's
// entitlements, the year's settings and entitlement periods, the reductions and the holiday
// state. Every field a clerk leaves is saved at once through the payroll engine and the
// figures shown anew. Second view of the relation's group beside the relation's basic data.
class CUiKXPDovolFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15036;
    static constexpr int kCmd = 44484;
    static constexpr int kSkupina = 44139;
    // The view group's commands, and the command that shows the group.
    static constexpr int kCmdZaklUdaje = 44306;
    static constexpr int kCmdDovolena = 44307;
    static constexpr int kCmdSkupina = 44223;
    // Display flags of the group: the first view shown, the second, the initial setting.
    static constexpr quint8 kZobrazitPrvni = 0x01;
    static constexpr quint8 kZobrazitDruhy = 0x02;
    static constexpr quint8 kPocatecni = 0x20;

    static constexpr int kIdZaklUdaje = 5704;
    static constexpr int kIdTitulDovolena = 5235;
    static constexpr int kIdUzavreno = 5416;
    static constexpr int kIdBezNaroku = 5378;
    static constexpr int kIdJenOdprac = 5411;
    static constexpr int kIdSmeny = 5406;
    static constexpr int kIdNekratit = 5412;
    static constexpr int kIdDovolenaOd = 5418;
    static constexpr int kIdDovolenaDo = 5420;
    static constexpr int kIdDvanact = 5380;
    static constexpr int kIdNarokRadna = 5414;
    static constexpr int kIdNarokZakladni = 5415;
    static constexpr int kIdTitulDodatkova = 5234;
    static constexpr int kIdNekratitDod = 5399;
    static constexpr int kIdDodatkovaOd = 5417;
    static constexpr int kIdDodatkovaDo = 5419;
    static constexpr int kIdDdvanact = 5379;
    static constexpr int kIdNarokDodatkova = 5413;
    static constexpr int kIdLonskaTlacitko = 5393;
    static constexpr int kIdLonskaPopis = 5397;
    static constexpr int kIdLetosni = 5390;
    static constexpr int kIdLetZakl = 5409;
    static constexpr int kIdLetUvaz = 5392;
    static constexpr int kIdLonska = 5394;
    static constexpr int kIdPredlonska = 5402;
    static constexpr int kIdKraceno = 5387;
    static constexpr int kIdKracenoDny = 5383;
    static constexpr int kIdKraceniAbs = 5384;
    static constexpr int kIdKracnep = 5385;
    static constexpr int kIdNekrnep = 5398;
    static constexpr int kIdOon = 5728;
    // The note that the months before the relation's processing start count as worked.
    static constexpr int kIdPredZpracovanim = 5730;
    static constexpr int kIdLonsUznana = 5401;
    static constexpr int kIdLonsPreved = 5400;
    static constexpr int kIdDletuvaz = 5389;
    static constexpr int kIdDkraceno = 5386;
    static constexpr int kIdDostupne = 5388;
    static constexpr int kIdStavLonska = 5395;
    static constexpr int kIdStavUznana = 5404;
    static constexpr int kIdZbyvaDod = 5381;
    static constexpr int kIdJina = 5382;
    static constexpr int kIdVycerpano = 5408;
    static constexpr int kIdProplaceno = 5405;
    static constexpr int kIdVraceno = 5407;
    static constexpr int kIdZbyvaLetos = 5391;
    static constexpr int kIdZbyvaLoni = 5396;
    static constexpr int kIdZbyvaPlus = 5410;
    static constexpr int kIdPrecerpano = 5403;

    // The view manager keeps the group's display flags and switches the group.
    explicit CUiKXPDovolFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr,
                            SkupinaPohledu pohledy = {});

    CBoKXDovolWiz& GetKontroler() { return m_mapa.GetData(); }
    // The relation number handed to the next view of the guided sequence.
    qint16 GetStepParam() override { return qint16(m_mapa.GetData().GetCisloPP()); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnCommand(int prikaz) override;
    // The group's display commands, enabled outside a guided sequence, marked by the flags.
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;
    void OnInitialUpdate() override;
    void ReloadData() override;

    // The relation whose number the view manager stored with this view.
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }
    quint8 GetPriznaky() const { return m_priznaky.Get(); }

    // The group's two commands; the first also serves the button "Údaje pracovního poměru...".
    void OnPomerZaklUdaje();
    void OnPomerDovolena();
    // Radio marks of the two commands.
    bool IsPomerZaklUdaje() const { return m_priznaky.IsPrvni(); }
    bool IsPomerDovolena() const { return m_priznaky.IsDruhy(); }
    // "L o ň s k á ...": the correction of last year's holiday account.
    void OnLonska();

private:
    CBoKontrolaMapa<CBoKXDovolWiz> m_mapa;
    quint16 m_cisloPomeru = 0;
    PriznakySkupiny m_priznaky;
    QGroupBox* m_pTitulDovolena = nullptr;
    QGroupBox* m_pTitulDodatkova = nullptr;
};
