#pragma once

// The work table of the confirmations of taxable income, described once.

#include "db/recordsets/ZsestPopis.h"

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

struct VazbaDanPrijmy
{
    static constexpr const char* kTabulka = "ZSEST_DAN_PRIJMY";
    using Zapis = CAoDanPrijmyData;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        Zsest::Zkraceny(p, Zsest::Text("adresa", 255), r.adresa);
        Zsest::Zkraceny(p, Zsest::Text("bod1_5", 255), r.bod1_5);
        Zsest::Zkraceny(p, Zsest::Text("bod6", 255), r.bod6);
        Zsest::Zkraceny(p, Zsest::Text("bod7", 255), r.bod7);
        Zsest::Zkraceny(p, Zsest::Text("bod8", 255), r.bod8);
        Zsest::Zkraceny(p, Zsest::Text("bod9_10", 255), r.bod9_10);
        Zsest::Zkraceny(p, Zsest::Text("dne", 255), r.dne, 80);
        p(Zsest::Long("firma_id"), k.firmaId);
        Zsest::Zkraceny(p, Zsest::Text("obdobi", 255), r.obdobi, 4);
        Zsest::Zkraceny(p, Zsest::Text("popl_text", 255), r.popl_text);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        Zsest::Zkraceny(p, Zsest::Text("telefon", 255), r.telefon, 80);
        Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 255), r.uplne_jmeno);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        Zsest::Zkraceny(p, Zsest::Text("vyhotovil", 255), r.vyhotovil);
        Zsest::Upraveny(p, Zsest::Short("kod_lst"), r.kod_lst,
                        [](quint16 kod) { return qint16(kod); });
        Zsest::Zkraceny(p, Zsest::Text("dic", 255), r.dic, 20);
    }
};
