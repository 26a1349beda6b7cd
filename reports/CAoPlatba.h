#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One payment item as the payment sources, the payment store and the medium writers exchange
// it: who pays from which account ("d_" fields), who receives on which account ("c_" fields),
// with which symbols, how much (`castka` in whole crowns, `poplatky` in hundredths), when, and
// on which collecting or payment medium.
class CAoPlatba
{
public:
    // Ways of payment.
    static constexpr quint8 kZpusobPrikaz = 100; // a payment order with a fee

    // The empty item: currency "CZK", every number 0, both dates and every text empty.
    CAoPlatba();

    qint32 sbmedium = 0;
    qint32 bkmedium = 0;
    qint32 poz_prikazy = 0;
    qint32 priorita = 0;
    QString avizo1_4;
    QString c_dom_cislo;
    QString c_konst_symbol;
    QString c_kratce;
    QString c_nazev1_4;
    QString c_bankakod;
    QString c_pred;
    QString c_zadany_ucet;
    QString c_psc;
    QString c_spec_symbol;
    QString c_ucet;
    QString c_var_symbol;
    qint32 castka = 0;
    QString d_bankakod;
    QString d_kratce;
    QString d_nazev1_4;
    QString d_pred;
    QString d_zadany_ucet;
    QString d_spec_symbol;
    QString d_ucet;
    QString d_var_symbol;
    COleDateTime datum;
    qint32 firma_id = 0;
    qint32 kod = 0;
    QString mena = QStringLiteral("CZK");
    qint32 platba = 0;
    QString pobocka;
    COleDateTime splatnost;
    qint32 uzivatel_id = 0;
    qint32 zpusob = 0;
    QString uplne_jmeno;
    qint32 zbyva = 0;
    qint32 minule = 0;
    qint32 poplatky = 0;
    qint32 poz_vse = 0;
    qint32 group_hprikazy = 0;
    QString rodne_cislo;
    QString osobni_cislo;
    QString evid_cislo;
    qint32 utvar = 0;
    QString utvar_nazev;
    QString text1;
    QString text2;
    QString poznamka;
    QString ucetni_klic;
};
