#pragma once

#include <QtGlobal>

// Rules of computing the employee month that change with the year, as rows valid from the
// year they take effect until the next row; a year after the last row takes the last row.
struct CAoPravidlaVypoctuMesice
{
    int odRoku = 0; // the first year of the row; 0 for the oldest row
    // The taxable parts of the employer's contributions (items 3000 to 3002) count in the
    // month's pass.
    bool zdanitelnePrispevky = false;
    // The first guess of the net-to-gross search: the employee's insurance rate per ten
    // thousand, and the further share of the gross lost to tax and the rest, per ten thousand.
    quint16 sazbaPojistnehoZam = 0;
    quint16 podilOdhaduDane = 0;
};

const CAoPravidlaVypoctuMesice& GetPravidlaVypoctuMesice(int rok);
