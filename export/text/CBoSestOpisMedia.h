#pragma once

#include "reports/CBoSestava.h"

#include <QString>
#include <vector>

class CDBSestavy;

// What the printed transcripts of the media share: the writer's data service and the folder
// it names files in, the page geometry of the orientation the report asks for (50 lines up
// to 1830 in portrait, 31 lines up to 2700 in landscape), and pages under the report's
// header with the period line.
class CBoSestOpisMedia : public CBoSestava
{
public:
    static constexpr int kFont = 2313;

    // `exportAdresar` is the folder the writer names the files in when the medium has none.
    CBoSestOpisMedia(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                     QString exportAdresar);

    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    int GetRadkuNaStranu() const { return m_radkuNaStranu; }

protected:
    // Whether the writer's data can be read.
    bool MaData() const;
    // A new build: no pages and no columns yet, the line counter at the end of a page so that
    // the first line opens one.
    void ZacitStranky();
    // Takes a column line of the writer (kind 2), counted from 0: 0 is kept as the column
    // captions, 1 gives the widths (characters, kept in 0.1 mm), 2 the alignments; the number
    // of the line, 3 for each row of values after them.
    int PrevzitSloupce(const QString& radek);
    // The column row of the line on the current line: the fields in columns of the widths
    // with 1 mm between them, each aligned by its column's code (3 right and 2 centred, both
    // shortened to the column; any other code left) or all by `zarovnani` when it is 0 or
    // more. A column of width 0 is drawn at x, which moves by the gap alone, unless
    // `bezNulovych` leaves it out (x does not move for it).
    void DrawRadekSloupcu(const QString& radek, int zarovnani, bool bezNulovych = false);
    int y() const { return -50 * m_radek; }

    // The transcripts of labelled records and item columns (accounting and collecting media):
    // the caption of a new page by the section being printed.
    virtual int NadpisStrany() const { return 0; }
    // The line counter moves on; past the page's last line a page opens with the caption and
    // "STRANA:" and its number on line 1, and the caller prints on line 3.
    void NextRadekSNadpisem();
    // A column line of the writer: the caption row is drawn after the alignments, then every
    // row of values, each on its line. The first of them ends the header section: the items
    // begin on a new page.
    void DrawSloupcovyRadek(const QString& radek);
    void DrawSloupce(const QString& radek, int zarovnani);

    CDBSestavy* m_sestavy = nullptr;
    QString m_exportAdresar;
    int m_portrait = 1;
    int m_radkuNaStranu = 50;
    int m_pravyOkraj = 1830;
    int m_radek = 0;
    QString m_nadpisySloupcu;
    std::vector<int> m_sirky;
    std::vector<int> m_zarovnani;
    // Sections: the header's labelled lines, the item columns.
    bool m_uvodni = false;
    bool m_sloupce = false;

private:
    int m_sloupcove = 0;
};
