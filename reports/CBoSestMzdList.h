#pragma once

#include "db/recordsets/CAoMlNepritRadek.h"
#include "db/recordsets/CAoMlPomerRadek.h"
#include "db/recordsets/CAoMlPracovnikRadek.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;

// One line of the annual payroll sheet as read back: the correction period (empty for the
// year's own line), the twelve month texts and the total.
struct CAoMlHodnoty
{
    QString oprava;
    std::array<QString, 12> mesice;
    QString celkem;
};

// The lines of one key group of the sheet (a relation, the employee or a tax key) by row
// code; lines of the same code keep the order they were read in.
struct CAoMlSkupina
{
    qint32 klic = 0;
    QString popis;
    std::multimap<qint32, CAoMlHodnoty> radky;
    // A relation's block as read for drawing (empty in the counting pass).
    CAoMlPomerRadek udaje;
};

// One tax allowance of the year: the person (the second line of the stored name), the birth
// number, the reason, the months it applies in and the amount in whole crowns.
struct CAoMlNezdan
{
    int skupina = 0;
    QString jmeno;
    QString rodneCislo;
    QString duvod;
    QString platnostDo;
    QString castka;
};

// The printed annual payroll record sheet (report kind 18): for each employee of the last
// run of the sheet's source, a first part with the personal data, the relations with their
// holiday figures and the tax allowances (on portrait pages with option 0), then landscape
// pages of month tables (a column per month and the
// total) with the time data and wages of every relation, the income tax of the year, the
// advances, deductions and summary figures. The page count comes from a pass over the keys
// alone; a page's employee is read in full and laid out again when the page is drawn, and
// only that employee's pages hold drawing elements.
class CBoSestMzdList : public CBoSestava
{
public:
    CBoSestMzdList(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int PreparePages(int firstPage) override;
    void DrawPage(CAoTiskInfo& info) override;
    int BuildPages() override { return int(m_definice.PocetStran()); }
    // Empties the pages of the employees two or more places away from `pracovnik` in the
    // run's order, before his pages are laid out for drawing.
    void ReleaseOtherPages(qint32 pracovnik);

private:
    void loadPracovnik(qint32 pracovnik, bool kresleni);
    // The personal block, the relation blocks and the allowance tables, then the page closes.
    void layoutPrvniCast();
    void kreslitOsobu(int y);
    void kreslitOsobuPlnou(int y);
    // A personal-data label at x whose value begins at `hodnotaX`: it ends a millimetre before
    // the value, in the narrow face where the device's font makes it wider.
    void popisOsoby(int x, int y, int id, int hodnotaX);
    void kreslitPomer(const CAoMlSkupina& pomer, int y);
    void kreslitNezdan(const std::vector<CAoMlNezdan>& radky, int x, int y, bool celkem);
    int mez() const;
    // Lays the loaded employee out into `strany`, one element list per page.
    void layoutPracovnik(std::vector<CAoSestStrana>& strany);
    void ensure(int vyska);
    void closePage();
    void prazdnyRadek() { m_y += 40; }
    void caption(int cislo, int x, int linka, bool posunout = true);
    void hlavickaMesicu();
    void tabulka(int cislo);
    void radekPomeru(const CAoMlSkupina& skupina);
    void addRow(const QString& popis, qint32 kod);
    void addValueRows(qint32 kod);
    void addRozsah(qint32 od, qint32 po);
    void addSkupinaSlozek(qint32 od, qint32 po);
    void drawRow(CAoSestStrana& strana, int y, qint32 kod, const QString& popis);
    QString textPojistovny(const QString& id) const;
    void pridatSvislou(CAoSestStrana& strana, int y);
    void zavritSvislou(CAoSestStrana& strana);
    // The absences of the year in tables of at most 35 rows under caption 9 (compensations,
    // their time) or 10 (benefits, their document, rate and counted earnings).
    void tabulkyNepritomnosti(const std::vector<CAoMlNepritRadek>& radky, bool davky);

    CDBSestavy* m_sestavy = nullptr;
    QString m_opravyText;
    qint32 m_nacteny = -1;
    bool m_kresleni = false;
    std::vector<CAoMlSkupina> m_pomery;
    std::vector<CAoMlSkupina> m_pracovnik;
    // The personal block of the employee being drawn; empty without one.
    CAoMlPracovnikRadek m_osoba;
    std::vector<CAoMlNezdan> m_snizeni;
    std::vector<CAoMlNezdan> m_slevy;
    std::vector<CAoMlNepritRadek> m_nahrady;
    std::vector<CAoMlNepritRadek> m_davky;
    // The employee of each page.
    std::vector<qint32> m_pracovnikStran;
    // Layout state.
    std::vector<CAoSestStrana>* m_vystup = nullptr;
    CAoSestStrana m_sablona;
    const CAoMlSkupina* m_skupina = nullptr;
    int m_y = 160;
    int m_svislaHorni = 0;
    int m_svislaDolni = 0;
    quint16 m_rokOd = 0;
    quint16 m_rokDo = 0;
    bool m_sudeStrany = false;
    // Options 0, 2 and 3 of the report, and whether the page being laid out is portrait.
    bool m_portretVolba = false;
    bool m_bezPoznamky = false;
    bool m_bezOsobnichDat = false;
    bool m_portret = false;
};

// Registers the printed annual payroll sheet with the report factory.
void RegisterSestavyMzdList(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
