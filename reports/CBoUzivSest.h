#pragma once

#include "common/CAoUSestSloupec.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <vector>

// The printed user report: the rows its source left in the work table, cut into pages of a
// table of the report's columns under their heading line, with group rows and the grand total;
// with the transposed option also the summed columns of each group row and of the grand total
// listed one per line on pages of their own. Only the page being printed is held.
class CBoSestavyTovarna;

class CBoUzivSest : public CBoSestava
{
public:
    static constexpr int kRadkuNaVysku = 50;
    static constexpr int kRadkuNaSirku = 31;
    // A definition of this many stored columns or more prints no page.
    static constexpr int kMaxSloupcu = 50;
    static constexpr quint16 kTransponovat = 0x100;
    static constexpr quint16 kBezPodrobnych = 0x200;
    // The variable whose cells on data rows number the printed rows.
    static constexpr qint32 kCisloRadku = 12193;

    CBoUzivSest(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    // Prints the user reports that the factory gives this class, reading their rows through
    // the data service.
    static void Register(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);

    void DrawPage(CAoTiskInfo& info) override;
    // The options are read when the report is made.
    void SetParams(const CAoSestParam& params) override { Q_UNUSED(params); }
    void SetupDC(CAoTiskInfo& info) override;
    int BuildPages() override;

    // Builds the drawing elements of page n (from 1) on the template page.
    void PreparePage(int n);
    const CAoSestStrana& Vzor() const { return m_vzor; }

private:
    quint16 kodLst() const { return Param().kod_data; }
    QString titul() const { return Param().popis.section(u'\n', 0, 0); }
    static int zarovnani(const CAoUSestSloupec& s) { return s.GetInfoPole4(); }
    std::vector<CAoUzivSestRadek> nacist(qint32 od, qint32 po, int a, int b) const;
    void pridatStrany(int prvni, int posledni, int skupina, const QString& titul1,
                      const QString& titul2);
    // Whether the column's cells fall outside the report's period: the variables of a month
    // range whose months lie outside the report's months (compared without years).
    bool mimoObdobi(const CAoUSestSloupec& s) const;
    void DrawRadek(int radek);
    // The month layout (report type 8): a line's first text, then its value in each month.
    void DrawRadekMesice(int radek);
    // The cells a row of the work table has: the columns, or the months of the run and the
    // line's heading in the month layout.
    int GetPocetBunek() const;
    void DrawSloupecRadek(const CAoUSestSloupec& sloupec, int j, int radek);

    CDBSestavy* m_sestavy;
    std::vector<CAoUSestSloupec> m_sloupce;
    CAoSestStrana m_vzor;
    int m_vzorStrana = 0;
    CAoUzivSestRadek m_radek;
    CAoUzivSestRadek m_nadpis;
    bool m_naVysku;
    int m_radkuNaStranu;
    int m_pocitadlo = 0;
    bool m_transponovat;
    bool m_bezPodrobnych;
    int m_prvniSouhrnna = 0;
    int m_prvniSkupinova = 0;
    int m_klicovy = 0;
    int m_sirkaCary = -1;
    bool m_mesice = false;
};
