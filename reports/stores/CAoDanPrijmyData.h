#pragma once

#include <QString>
#include <QtGlobal>

// The confirmation of taxable income of one employee and tax year, a row of ZSEST_DAN_PRIJMY:
// finished display texts, each line ended by "\n", which the printed form only places.
struct CAoDanPrijmyData
{
    qint32 pracovnik_id = 0;
    QString uplne_jmeno;
    QString obdobi;    // the tax year
    QString popl_text; // the taxpayer: name, birth number, address, declaration
    QString bod1_5;    // income, months, insurance, base, advances, reliefs, bonuses
    QString bod6;      // children: months and name lines
    QString bod7;      // invalidity: months and label lines
    QString bod8;      // studies: months and school lines
    QString bod9_10;   // mortgage interest, then the annual settlement block
    QString adresa;    // the payer's name and address
    QString dic;       // the payer's tax number in two lines
    QString vyhotovil;
    QString telefon;
    QString dne;
    quint16 kod_lst = 0;
};
