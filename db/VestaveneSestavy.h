#pragma once

#include <QString>
#include <QtGlobal>
#include <map>

// One built-in report definition as it is written into a firm's report list: the definition
// row's values and the settings every user's row starts with.
struct CDaoVestavenaSestava
{
    QString trideni; // the sort group text
    int nazevId = 0; // string-table id of the name
    quint16 kod_data = 0;
    quint8 typ_lst = 0;
    quint8 druh = 0;
    quint8 skupina = 0;
    quint8 tisknout = 0; // per user
    quint8 tridit = 0;   // per user
    quint8 papir = 0;    // per user
    QString lst_param;   // per user
    quint16 informace = 0;
};

// Built-in report definitions by report code (kod_lst).
using CDaoVestaveneSestavy = std::map<quint16, CDaoVestavenaSestava>;

// The sort group text of a built-in report ("01.vyp" to "12.stat"); empty with `skupiny`
// false and for codes of no group.
QString GetSestavaSkupina(quint16 kodLst, bool skupiny);
