#pragma once

#include "forms/CBoKZppomWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CBoMzdyStroj;
class QWidget;

// "Zrušení pracovního poměru": shows one relation of the employee open in the payroll engine
// and what removing it will ask or why it is refused. Nothing can be edited; "Zrušit pracovní
// poměr" confirms through the engine's check and its questions, and the opener removes the
// relation with CommitData and closes the employee.
class CUiKZppomDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 15032;
    static constexpr int kIdPopis = 5335;
    static constexpr int kIdZacatek = 5364;
    static constexpr int kIdKonec = 5307;
    static constexpr int kIdDuvodKonce = CBoKZppomWiz::kIdDuvodKonce;
    static constexpr int kIdDruhCinnosti = CBoKZppomWiz::kIdDruhCinnosti;

    CUiKZppomDlg(CBoMzdyStroj& stroj, quint16 cisloPomeru, const CBoFormKontext& kontext,
                 QWidget* parent);

    CBoKZppomWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CBoKontrolaMapa<CBoKZppomWiz> m_mapa;
};
