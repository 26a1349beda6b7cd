#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

class CBoSlozkyStav;

// One entry of the wage-item picker menu: a component (its command id), a separator, or a
// popup with its own entries.
struct CAoSlozkyMenuPolozka
{
    QString text;
    int prikaz = 0;
    bool oddelovac = false;
    bool popup = false;
    std::vector<CAoSlozkyMenuPolozka> polozky;
};

// The wage-item picker menu: the firm's components grouped by the thousands and hundreds of
// their codes. The menu of a user-report column's basic page offers the codes a column value
// can be refined by (by their calculation method and information bits; whether the chosen
// value has a value for the component is not known here); the insert menu of the monthly lists
// offers, of those, only the components their definition offers in menus. A pick is the
// command 50000 plus the code.
class CBoSlozkyMenu
{
public:
    static constexpr int kPrikazZaklad = 50000;

    enum class Ucel
    {
        Sloupec,
        Vlozeni,
    };

    explicit CBoSlozkyMenu(const CBoSlozkyStav& slozky, Ucel ucel = Ucel::Sloupec)
        : m_slozky(slozky), m_ucel(ucel)
    {
    }

    // Fills the root with the levels from `prvni` to `posledni` (1 to 6; outside that range
    // the first means 1 and the last 6); one level fills the root directly. 1 when a level
    // received an item, else 0.
    int BuildSlozkyMenu(std::vector<CAoSlozkyMenuPolozka>& koren, int prvni, int posledni) const;
    bool IsSlozkaVMenu(quint16 kod) const;
    // Appends the component of `idKod` (the code modulo 10000) when it is offered, after a
    // separator the state asks for; 1 when appended.
    int AppendSlozkaItem(std::vector<CAoSlozkyMenuPolozka>& popup, int idKod, int& stav) const;
    // Which of the tax level's first two popups a tax item belongs to: 0 the income, tax and
    // insurance totals, 1 the allowances, -1 neither.
    static int DanovyPopup(quint16 kod);

private:
    bool BuildUroven(std::vector<CAoSlozkyMenuPolozka>& cil, int uroven) const;
    void BuildDane(std::vector<CAoSlozkyMenuPolozka>& cil, bool& maPolozky) const;
    std::vector<quint16> Kody(quint16 od, quint16 do_) const;

    const CBoSlozkyStav& m_slozky;
    Ucel m_ucel;
};
