#pragma once

#include "common/CAoSestParam.h"
#include "db/recordsets/ZsestZmenyZP.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CDBSestavy;
struct CAoTiskInfo;

// The employer's collective notice of changes to a health insurer (report kind 28), from the
// rows the notice source wrote: a notice for every insurer and month of the rows, on as many
// sheets as its rows need (six to a sheet on the generic form, five on the own forms of the
// insurers "211" and "209"). A sheet is built from its template when it is drawn, its rows read
// again; drawing the sheet last built again outputs it unchanged.
class CBoSestZmenyZP : public CBoSestava
{
public:
    static constexpr int kDruh = 28;

    // The layouts, by the insurer's code.
    static constexpr int kVzpSObrazkem = 4;
    static constexpr int kObecny = 5;
    static constexpr int kZpmv = 6;
    static constexpr int kZps = 7;

    CBoSestZmenyZP(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    static int GetRozvrzeni(const QString& kodPojistovny);
    static int GetRadkuListu(int rozvrzeni);
    // The code as the generic form prints it: three characters spaced out, others unchanged.
    static QString FormatKodPojistovny(const QString& kod);

    const std::vector<CAoZmenaZP>& GetZmeny() const { return m_zmeny; }
    const CAoSestStrana& GetSablona(int i) const { return m_sablony.at(std::size_t(i)); }

    // The templates: the generic layout, the formal layout and the overlays "211" and "209".
    void BuildSablony();
    void LoadZmeny(qint32 pojistovna, qint16 mesic);

private:
    void FillStranaHromadna(CAoSestStrana& s, qint16 mesic, int prvni, int posledni, bool obrazek);
    void FillStranaFormular(CAoSestStrana& s, int overlay, qint16 mesic, int prvni, int posledni,
                            bool obrazek, int rozvrzeni);
    void DrawCisloPlatce(CAoSestStrana& s, qint32 pojistovna, bool formular) const;
    void DrawZmena(CAoSestStrana& s, int k, bool formular);
    bool IsObrazky() const;

    CDBSestavy* m_sestavy = nullptr;
    std::vector<CAoSestStrana> m_sablony = std::vector<CAoSestStrana>(4);
    std::vector<CAoZmenaZP> m_zmeny;
    int m_pozice = 0;
    // The key of the sheet last built: insurer (-1 for none), layout word and sheet text.
    qint32 m_posledniPojistovna = -1;
    int m_posledniRozvrzeni = 0;
    QString m_posledniText;
};
