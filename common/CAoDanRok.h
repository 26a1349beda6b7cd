#pragma once

#include "common/CAoProhlaseniPolozka.h"

#include <QString>
#include <QtGlobal>
#include <list>

// One year of an employee's income-tax data from one payer (table PRIJMY) with the year's
// declaration items (table PROHLASENI). Payer 1 is the employer itself.
class CAoDanRok
{
public:
    // Item 0 of user code list 2, the countries.
    static constexpr qint16 kStatNezadan = 512;

    // The record's own fields equal; the items are compared item by item by their owner.
    bool IsEqual(const CAoDanRok& other) const;
    // Inserts the item in code and number order; a number 0 becomes the previous item's
    // number of the same code + 1, else 1. An item whose code and number are present already
    // is not inserted again. Returns the item in the list.
    CAoProhlaseniPolozka& AddPolozka(const CAoProhlaseniPolozka& polozka);

    quint16 rok = 0;
    quint8 cislo_platce = 0;
    QString platce;
    QString dic_platce;
    QString dic_drezid;
    qint16 stat_rezident = kStatNezadan;
    qint32 rezidadr_id = 0;
    qint32 obdobi = 0;
    qint32 nez_prijem = 0;
    qint32 nez_pojistne = 0;
    qint32 zal_prijem = 0;
    qint32 zal_pojistne = 0;
    qint32 zaloha = 0;
    qint32 sraz_prijem = 0;
    qint32 sraz_pojistne = 0;
    qint32 srazka = 0;
    qint32 popl_sleva = 0;
    qint32 popl_bonus = 0;
    qint32 deti_sleva = 0;
    qint32 deti_bonus = 0;
    qint32 penzpoj = 0;
    qint32 penzppr = 0;
    qint32 kzivpoj = 0;
    qint32 kzivppr = 0;
    qint32 duchod = 0;
    qint32 dar = 0;
    qint32 dar_povod = 0;
    qint32 odbory = 0;
    qint32 zkousky = 0;
    quint8 osobaozp = 0;
    bool zal_zuctovat = false;
    bool sraz_zuctovat = false;
    quint16 mesic_zuctovani = 0; // period key of the settlement
    quint8 den_zuctovani = 0;
    qint32 hypodpoc = 0;
    qint32 hypoteka = 0;
    quint8 pocmeshyp = 0;
    quint8 pocucasthyp = 0;
    std::list<CAoProhlaseniPolozka> polozky;
};
