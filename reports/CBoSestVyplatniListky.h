#pragma once

#include "reports/CAoRadkyVL.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CDBSestavy;

// The printed pay slips (report kind 12): the slips that the pay-slip source stored, one or
// two on a page at fixed rows, a slip too long for its place cut into parts that repeat its
// header; in the window-envelope layout with fold marks and the employee's postal address.
class CBoSestVyplatniListky : public CBoSestava
{
public:
    // One part of a slip placed on a page: the employee (0 an empty place), the page row it
    // starts at, its first and last line and its number among the employee's parts.
    struct ListekCast
    {
        qint32 pracovnik = 0;
        int pocatek = 0;
        int prvni = 0;
        int posledni = 0;
        int cast = 0;
    };
    struct ListkyStrana
    {
        ListekCast prvni;
        ListekCast druha;
        QString titul;
    };
    // What the layouts take of each employee in print order.
    struct Listek
    {
        qint32 pracovnik = 0;
        int radku = 0;
        int hlavicka = 0;
        QString skupina;
    };
    // The title of a page whose slips are not grouped.
    static inline const QString kBezTitulu = QStringLiteral("#$#$#");

    CBoSestVyplatniListky(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    QString GetPageTitle(const CAoTiskInfo* info) const override;
    int PreparePages(int firstPage) override;
    void DrawPage(CAoTiskInfo& info) override;
    int BuildPages() override;

    // One slip part a page, from row `a` with `b` rows.
    static std::vector<ListkyStrana> LayoutJednotlive(const std::vector<Listek>& listky,
                                                      bool skupiny, int a, int b);
    // Two places a page: from row `a` with `b` rows and from row `c` with `d` rows;
    // `celaStrana` lets a slip that does not fit its place grow over the rest of the page.
    static std::vector<ListkyStrana> LayoutPoDvou(const std::vector<Listek>& listky, bool skupiny,
                                                  int a, int b, int c, int d, bool celaStrana);

    const std::vector<ListkyStrana>& Strany() const { return m_strany; }
    // The slips of the page last drawn, as they were cut for it.
    const std::vector<CAoRadkyVL>& ListkyStrany() const { return m_listky; }
    // How many times the slips of a page were read from the work table.
    int PocetNacteni() const { return m_pocetNacteni; }

private:
    void loadStrana(int index);
    void selectCast(CAoRadkyVL& listek, const ListekCast& cast) const;
    int pocetCasti(qint32 pracovnik) const;
    void kreslitAdresu();
    int volba(int n) const;

    CDBSestavy* m_sestavy = nullptr;
    int m_strana = -1;
    bool m_celaStrana = true;
    std::vector<CAoRadkyVL> m_listky;
    std::vector<ListkyStrana> m_strany;
    QString m_poznamka;
    QString m_text;
    int m_pocetNacteni = 0;
};
