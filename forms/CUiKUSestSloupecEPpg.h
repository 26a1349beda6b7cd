#pragma once

#include "forms/CBoKUSestSloupecEWiz.h"
#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <QString>

class CAoKontrolaMapa;
class CAoUSestSloupecData;
class QGroupBox;

// The column sheet's page "Export (TXT,XML)": how one user-report column is written by the
// text, XML and spreadsheet exports; heading and order are edited here as on the first page.
class CUiKUSestSloupecEPpg : public CUiXKontrolaPpg
{
public:
    CUiKUSestSloupecEPpg(CAoUSestSloupecData* data, QList<CUiXKontrolaPpg*>* stranky,
                         const CBoFormKontext& kontext);

    CBoKUSestSloupecEWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override;

    // Every change of the attribute name while it is typed.
    void OnEnChangeAtribut(const QString& text);

private:
    CBoKUSestSloupecEWiz::Mapa m_mapa;
    QGroupBox* m_xml = nullptr;
    QGroupBox* m_xls = nullptr;
};
