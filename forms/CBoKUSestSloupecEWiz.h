#pragma once

#include "forms/CBoKSloupecbaseWiz.h"
#include "forms/CBoKontrolaMapa.h"

#include <QString>
#include <QtGlobal>
#include <set>

class CAoKontrolaMapa;
class CAoUSestSloupecData;

// The controller of the column sheet's page "Export (TXT,XML)": how a user-report column is
// written by the exports (item length, padding, quotes, line end and the text before the value
// of the text export; attribute or element name, parent node and attribute-or-text of the XML
// export; the cell name of the spreadsheet export).
class CBoKUSestSloupecEWiz : public CBoKSloupecbaseWiz
{
public:
    using Mapa = CBoKontrolaMapa<CBoKUSestSloupecEWiz, CAoUSestSloupecData>;

    static constexpr int kIdd = 16040;
    static constexpr int kIdNadpis = 6014;
    static constexpr int kIdPoradi = 6013;
    static constexpr int kIdDelka = 6011;
    static constexpr int kIdPevnaDelka = 6012;
    static constexpr int kIdUvozovky = 6031;
    static constexpr int kIdZarovnavani = 6009;
    static constexpr int kIdTextPred = 6016;
    static constexpr int kIdCrlf = 6029;
    static constexpr int kIdAtribut = 6039;
    static constexpr int kIdUzel = 6040;
    static constexpr int kIdXmlText = 6041;
    static constexpr int kIdBunka = 6364;

    static constexpr int kChybaDelka = 15417;
    static constexpr int kChybaAtribut = 15542;
    static constexpr int kChybaStejneNazvy = 15543;
    static constexpr int kChybaUzel = 15545;

    // The XML structure values: root, row and element, and the three whole structures.
    static constexpr qint32 kXmlRoot = 14005;
    static constexpr qint32 kXmlRow = 14006;
    static constexpr qint32 kXmlElement = 14007;
    static constexpr qint32 kXmlIsp = 14008;
    static constexpr qint32 kXmlIspv = 14009;
    static constexpr qint32 kXmlIspv2009 = 14010;
    // The report type of the spreadsheet export.
    static constexpr quint8 kTypExcel = 8;

    CBoKUSestSloupecEWiz(CAoUSestSloupecData* data, qint32 id, const CAoParamDDX& param);

    static void RegisterRules(Mapa& mapa);
    void UpdateStavy(CAoKontrolaMapa& mapa) const;
    // What typing into the attribute name changes before the name is stored: outside the XML
    // group, the name is required and the node and attribute-or-text shown exactly while the
    // typed text is not empty; an empty text empties the node name. False in the XML group,
    // where typing changes nothing.
    bool OnAtributText(CAoKontrolaMapa& mapa, const QString& text);

    // The node names the other columns use, for the node choice.
    void CollectNodeNames();
    const std::set<QString>& GetNodeNames() const { return m_uzly; }

    int Validate(int mode) override;
    int Save(int mode) override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int CheckColumn();

    int OnPevnaDelkaChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnAtributChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUzelChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

private:
    std::set<QString> m_uzly;
};
