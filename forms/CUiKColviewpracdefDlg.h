#pragma once

#include "forms/CAoUSestSloupecData.h"
#include "forms/CBoKColviewpracdefWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// "Definice sloupců" (dialog 12005): the five user columns of the employee list, a heading per
// column and, for the column chosen with its radio button, the report value, format, alignment
// and refining wage component. Ends with IDOK, IDCANCEL, 7 ("Aktualizace sloupců") or 6
// ("Přepočet dat v měsíci"); the two last ones are confirmed as OK is and the dialog commits
// before it ends with them.
class CUiKColviewpracdefDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12005;
    static constexpr int kIdSloupec = 2020; // 2020-2024
    static constexpr int kIdNadpis = 2015;  // 2015-2019
    static constexpr int kIdSkupina = 2010;
    static constexpr int kIdTyp = 2011;
    static constexpr int kIdHodnota = 2012;
    static constexpr int kIdFormat = 2013;
    static constexpr int kIdUpresnit = 2014;
    static constexpr int kIdUpresneni = 2009;
    static constexpr int kIdZarovnani = 2008;
    static constexpr int kIdSmazat = 2025;
    static constexpr int kIdAktualizace = 7;
    static constexpr int kIdPrepocet = 6;
    // The control ids of the two buttons that end the dialog with 7 and 6.
    static constexpr int kIdTlacitkoAktualizace = 3007;
    static constexpr int kIdTlacitkoPrepocet = 3006;

    CUiKColviewpracdefDlg(CBoKColviewpracdefWiz::Sloupce* sloupce, const CBoFormKontext& kontext,
                          QWidget* parent = nullptr);
    ~CUiKColviewpracdefDlg() override;

    CBoKColviewpracdefWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

    void OnSmazatSloupec();
    void OnUpresnit();
    // A button that confirms as OK does, and ends with its id.
    void OnUkoncit(int vysledek);
    // Offers the two buttons whose work the caller does after the dialog (greyed otherwise).
    void SetPrepocty(bool aktualizace, bool prepocet);

private:
    CAoUSestSloupecData m_data;
    CBoKontrolaMapa<CBoKColviewpracdefWiz, CAoUSestSloupecData> m_mapa;
};
