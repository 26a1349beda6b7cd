#pragma once

#include "forms/CBoKSnizdetiWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>
#include <array>

class CBoMzdaS;
class CBoMzdyStroj;
class CUiCalendarList;
class CUiHromadneDlgBar;
class QWidget;

// The detail of one tax relief item of the employee's month, shown only: the relief, whom it
// concerns, the end of the claim and the months of the year in which it applies. Opened from
// the monthly lists with the record buttons, and from the bulk processing.
class CUiKSnizdetiDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIddPoplatnik = 18026;
    static constexpr int kIddInvalidita = 18027;
    static constexpr int kIddDite = 18018;
    static constexpr int kIddStudent = 18020;
    static constexpr int kIddHypoteka = 18019;

    static constexpr int kIdNadpis = 8194;
    static constexpr int kIdRok = 8187;
    static constexpr int kIdHlavicka = 8174;
    static constexpr std::array<int, 4> kIdMesice{8175, 8176, 8177, 8178};
    static constexpr int kIdZalohova = 8303;
    static constexpr int kIdJmeno = 8171;
    static constexpr int kIdRodneCislo = 8170;
    static constexpr int kIdVarianta = CBoKSnizdetiWiz::kIdVarianta;
    static constexpr int kIdKonec = 8173;
    static constexpr int kIdSkola = 8182;
    static constexpr int kIdAdresa = 8183;
    static constexpr int kIdMesto = 8184;
    static constexpr int kIdPsc = 8185;
    static constexpr int kIdIco = 8186;
    static constexpr int kIdSmlouva = 8176;
    static constexpr int kIdBanka = 8177;
    static constexpr int kIdRocne = 8178;
    static constexpr int kIdAdresaHypoteky = 8179;
    static constexpr int kIdMesicu = 8180;
    static constexpr int kIdUcastniku = 8181;

    // The relief codes that open the dialog.
    static bool JeKodUlevy(qint32 kod);
    static int GetDialogId(qint32 kod);

    CUiKSnizdetiDlg(CBoMzdyStroj& stroj, const CBoMzdaS& polozka, qint32 kod,
                    const CBoFormKontext& kontext, QWidget* parent);
    ~CUiKSnizdetiDlg() override;

    CBoKSnizdetiWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiCalendarList* GetMesice(int radek) const { return m_mesice.at(radek); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    void Sestavit();

    CBoKontrolaMapa<CBoKSnizdetiWiz> m_mapa;
    CUiCalendarList* m_hlavicka = nullptr;
    std::array<CUiCalendarList*, 4> m_mesice{};
    CUiHromadneDlgBar* m_pBar = nullptr;
    bool m_bPripojena = false;
};
