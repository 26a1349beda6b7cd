#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class CAoSestStrana;

// What attachments 3 and 4 of the annual settlement print of one summed correction: the
// subject (1 an advance or a monthly bonus, 2 the tax or the additional bonus payment), the
// wrongly settled and the correcting period keys, the due date, the date of the additional
// withholding, the request date (attachment 4 only) and the amount in whole crowns.
struct DpzvOpravaTisk
{
    quint8 predmet = 0;
    qint16 mesic_nespr = 0;
    COleDateTime d_puvsraz;
    qint16 mesic_opr = 0;
    COleDateTime d_dodsraz;
    std::optional<COleDateTime> d_zadosti;
    qint32 castka = 0;
};

// The correction table of one of the two attachments: its column edges from the table's left
// edge (the inner ones drawn as lines, the last the edge the amount is right-aligned to), the
// header's height, the line above the units, the letter of subject 1 and the column captions
// with the offset of their first line.
struct DpzvOpravyTabulka
{
    struct Sloupec
    {
        const char* popis;
        int prvniOdsazeni;
        const char* jednotka;
    };
    std::vector<int> okraje;
    int hlavicka = 200;
    int jednotkaCara = 160;
    QChar pismeno;
    std::vector<Sloupec> sloupce;
    // The face of column 2, the narrow one where a month name with its year would not fit.
    int fontObdobi = 10;
};

// The table's frame, column lines, header and row lines for `radku` rows, its top-left corner
// at (l, t) and its right edge at l + 1760; the header in 7 points.
void DpzvOpravyMrizka(CAoSestStrana& page, const DpzvOpravyTabulka& tab, int l, int t, int radku);
// The rows from `od`, at most `radku`, into the table whose top-left corner is (l, t).
void DpzvOpravyRadky(CAoSestStrana& page, const DpzvOpravyTabulka& tab, int l, int t,
                     const std::vector<DpzvOpravaTisk>& radky, std::size_t od, std::size_t radku);
// Column 2's text of a correction: an advance's month name and year ("Březen 2010"), the year
// before a tax's period ("2009"); empty for another subject or a period that is not a month of
// a year after 1990.
QString DpzvOpravaObdobi(quint8 predmet, qint16 kod);
// The month name of a period key alone; empty as above.
QString DpzvOpravaMesic(qint16 kod);
