#pragma once

#include "reports/CBoSestava.h"
#include "reports/stores/CAoPrehVyuctFinRadek.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The printed overview of the settlement of financial means (report kind 99): a grid of the
// payroll's cost and levy items by accounting unit, six units to a page, then pages with the
// totals column. Rows and columns are cut into pages once per print run; the sums of a page's
// columns are read when the page is first drawn and kept.
class CBoSestPrehVyuctFin : public CBoSestava
{
public:
    CBoSestPrehVyuctFin(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // A page of body rows: the order numbers of its first and last row.
    struct StranaRadku
    {
        qint32 prvni = 0;
        qint32 posledni = 0;
        bool operator==(const StranaRadku&) const = default;
    };
    // Cuts the body rows (in order) into pages of `radku` counted rows, preferring to start a
    // page at a row opened by a rule or to end it at a separator within the last `zona`
    // counted rows; a separator that ends a page begins the next one again.
    static std::vector<StranaRadku> RozdelRadky(const std::vector<CAoPrehVyuctFinRadek>& radky,
                                                int radku, int zona);

private:
    struct Sloupec
    {
        qint16 skupina = 0;
        std::map<qint32, QString> nadpisy; // heading text by descriptor code
    };
    void seradSloupce(std::vector<Sloupec>& sloupce);
    void nactiHodnoty(int stranaSloupcu);
    void kresliMrizku(CAoSestStrana& s, int x0, int y0, qint32 prvni, qint32 posledni,
                      int stranaSloupcu) const;
    bool naSirku() const;
    int sirkaSloupce() const;

    CDBSestavy* m_sestavy = nullptr;
    quint16 m_kodData = 0;
    std::vector<CAoPrehVyuctFinRadek> m_hlavicky;
    std::vector<CAoPrehVyuctFinRadek> m_radky;
    std::vector<std::vector<Sloupec>> m_stranySloupcu;
    std::map<qint32, QString> m_nadpisyCelkem;
    std::map<qint16, std::map<qint32, qint32>> m_hodnoty;
    std::map<qint32, qint32> m_celkem;
    bool m_celkemNacteno = false;
};

// Registers the printed overview of the settlement of financial means with the report factory.
void RegisterSestavyPrehVyuctFin(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
