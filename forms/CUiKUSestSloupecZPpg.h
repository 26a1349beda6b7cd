#pragma once

#include "forms/CBoKUSestSloupecZWiz.h"
#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <vector>

class CAoKontrolaMapa;
class CAoUSestSloupecData;
class QGroupBox;

// The column sheet's page "Základní": heading and order, the value with its refinement, the
// format, the time choices, the layout in the printed report and the row and display
// conditions of one user-report column.
class CUiKUSestSloupecZPpg : public CUiXKontrolaPpg
{
public:
    // The command ids of the wage components offered for the refinement: 50000 plus the code.
    static constexpr int kPrikazSlozkaOd = 51000;
    static constexpr int kPrikazSlozkaDo = 56999;

    CUiKUSestSloupecZPpg(CAoUSestSloupecData* data, QList<CUiXKontrolaPpg*>* stranky,
                         const CBoFormKontext& kontext);

    CBoKUSestSloupecZWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

    // "Upřesnit ...": the wage-item menu at the button's right edge.
    void OnUpresnit();
    // A picked wage component (command 50000 plus its code) refines the value; other
    // commands are not the page's.
    bool OnSlozkaVybrana(int prikaz);

private:
    // A choice list the controller left empty is shown empty (the window keeps the items of
    // a combo box whose value has no items).
    void VyprazdnitSeznamy();

    CBoKUSestSloupecZWiz::Mapa m_mapa;
    QGroupBox* m_casoveUrceni = nullptr;
};
