#pragma once

#include "forms/CBoKPojistOZPWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CAoPojistitelS;
class QMenu;
class QWidget;

// The employee's record as a person with a disability: health state, category, validity of
// the decision, state of registration and the issuing body, chosen by its kind from a pop-up
// menu and then from the organisation register. Opened from the employee's list of disability
// records for a new row or on a row; the opener commits after IDOK, 900 or 901.
class CUiKPojistOZPDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 18033;
    static constexpr int kIdStat = CBoKPojistitelZaklad::kIdStat;
    static constexpr int kIdZdravStav = CBoKPojistOZPWiz::kIdZdravStav;
    static constexpr int kIdKategorie = CBoKPojistOZPWiz::kIdKategorie;
    static constexpr int kIdOd = 8014;
    static constexpr int kIdDo = 8015;
    static constexpr int kIdNazev = 8018;
    static constexpr int kIdAdresa = 8019;
    static constexpr int kIdVydavatel = 8017;
    // The issuers' menu: social security administration, holder of foreign insurance, labour
    // office.
    static constexpr int kCmdSpravaSZ = 44463;
    static constexpr int kCmdCiziPojistitel = 44464;
    static constexpr int kCmdUradPrace = 44465;

    explicit CUiKPojistOZPDlg(const CBoFormKontext& kontext, QWidget* parent);
    CUiKPojistOZPDlg(const CAoPojistitelS& zaznam, const CBoFormKontext& kontext, QWidget* parent);

    CBoKPojistOZPWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;

    // "Vydavatel...": the menu of issuers under its bold title, at the button's right edge.
    void OnVydavatel();
    // One of the issuers' commands: the organisation picked from that kind.
    void OnVydavatelDruh(int prikaz);
    // The menu with its title and the three issuers (the caller owns it).
    QMenu* VytvoritMenu();

private:
    CBoKontrolaMapa<CBoKPojistOZPWiz> m_mapa;
};
