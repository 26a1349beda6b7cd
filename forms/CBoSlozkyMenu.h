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
// their codes. Each form that picks a component asks for its own offer: the user-report
// column's basic page and the employee column view dialog offer the codes the column's chosen
// report value has a value for (by their calculation method and information bits), the item
// filter form the codes of its category, and the insert menu of the monthly lists, of the
// basic page's codes, only the components their definition offers in menus. A pick is the
// command 50000 plus the code.
class CBoSlozkyMenu
{
public:
    static constexpr int kPrikazZaklad = 50000;

    enum class Ucel
    {
        // The user-report column's basic page.
        Sloupec,
        // The employee column view dialog.
        SloupecPohledu,
        // The item filter form.
        FiltrPolozek,
        // The insert menu of the monthly lists.
        Vlozeni,
    };

    // `hodnota`: the report value chosen in the column (the column forms); a code it has no
    // value field for is not offered. 0: no value is known, every code passes that test.
    explicit CBoSlozkyMenu(const CBoSlozkyStav& slozky, Ucel ucel = Ucel::Sloupec,
                           qint32 hodnota = 0)
        : m_slozky(slozky), m_ucel(ucel), m_hodnota(hodnota)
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

    bool IsSloupec() const { return m_ucel == Ucel::Sloupec || m_ucel == Ucel::SloupecPohledu; }
    // The averages and the methods without a field layout (0 and 60): which codes go on to the
    // information bits (1), are offered at once (2) or not at all (0).
    int MetodaBezPoli(quint16 kod) const;

    const CBoSlozkyStav& m_slozky;
    Ucel m_ucel;
    qint32 m_hodnota = 0;
};
