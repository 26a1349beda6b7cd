#pragma once

#include "db/recordsets/CAoPrijemSSPRadek.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The rule, the two identity lines of an income confirmation (surname, first name and titles;
// birth surname and birth number, from the row's identity text) and the rule below them, from
// line r on; the line of the second rule.
int DrawIdentitaPrijmu(CAoSestStrana& s, int r, const QString& texty);

// The income confirmation for an application for state social support benefits (report kind
// 24, the year): a block per row of the report's code, three a page (option 1: two, option 2:
// one). The quarterly and monthly variants differ in the period line only.
class CBoSestPrijmySSP : public CBoSestava
{
public:
    CBoSestPrijmySSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    // The period line of a row.
    virtual QString GetObdobiRadku(const CAoPrijemSSPRadek& r) const;
    // The block of the row with the 1-based number k from line r on; the line after it.
    virtual int DrawPotvrzeni(CAoSestStrana& s, int r, int k, const CAoPrijemSSPRadek& radek) const;

    int GetBlokuNaStranu() const { return m_naStranu; }

protected:
    // " ( from - to )" of the row's period texts, empty unless both are there.
    static QString FormatInterval(const CAoPrijemSSPRadek& r);
    // The page's blocks, drawn once into the page template and printed.
    void DrawBloky(CAoTiskInfo& info);
    void SetBlokuNaStranu(int naStranu) { m_naStranu = naStranu; }

private:
    CDBSestavy* m_sestavy = nullptr;
    std::vector<CAoPrijemSSPRadek> m_radky;
    int m_naStranu = 3;
};

// The quarter (report kind 25).
class CBoSestPrijSSPctvrt : public CBoSestPrijmySSP
{
public:
    using CBoSestPrijmySSP::CBoSestPrijmySSP;
    QString GetObdobiRadku(const CAoPrijemSSPRadek& r) const override;
};

// The month (report kind 48): the payout date in place of the interval.
class CBoSestPrijSSPmes : public CBoSestPrijmySSP
{
public:
    using CBoSestPrijmySSP::CBoSestPrijmySSP;
    QString GetObdobiRadku(const CAoPrijemSSPRadek& r) const override;
};
