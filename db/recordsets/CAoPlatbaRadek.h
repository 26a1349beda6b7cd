#pragma once

// One payment of the deduction and payment run as the payment store writes and reads it: the
// receiving side ("c_"), the paying side ("d_"), amount and fee, way of payment, media and the
// positions the numbering gives. `castka` is in whole crowns, `poplatky` in hundredths.

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <utility>

struct CAoPlatbaRadek
{
    QString avizo;
    qint32 bkmedium = 0;
    QString c_bankakod;
    QString c_dom_cislo;
    QString c_konst_symbol;
    QString c_kratce;
    QString c_nazev;
    QString c_pred;
    QString c_spec_symbol;
    QString c_ucet;
    QString c_zadany_ucet;
    QString c_var_symbol;
    QString c_psc;
    qint32 castka = 0;
    QString d_bankakod;
    QString d_kratce;
    QString d_nazev;
    QString d_pred;
    QString d_spec_symbol;
    QString d_ucet;
    QString d_var_symbol;
    QString d_zadany_ucet;
    COleDateTime datum = InitDatumNull();
    COleDateTime splatnost = InitDatumNull();
    qint32 kod = 0;
    QString mena = QStringLiteral("CZK");
    quint8 platba = 0;
    QString pobocka;
    qint32 poplatky = 0;
    qint32 sbmedium = 0;
    qint32 zbyva = 0;
    qint32 minule = 0;
    // The way of payment: as the source gives it when written, the stored method (0, 1, 2 or
    // 100) when read back.
    quint8 zpusob = 0;
    QString poznamka;
    QString evid_cislo;
    qint16 priorita = 0;
    QString ucetni_klic;
    QString uplne_jmeno;

    // Filled when a row is read back.
    qint32 firma_id = 0;
    qint32 uzivatel_id = 0;
    qint32 pracovnik_id = 0;
    QString rodne_cislo;
    QString osobni_cislo;
    QString utvar_nazev;
    qint32 poz_prikazy = 0;   // position in the collective payment orders
    qint32 poradi = 0;        // sequence value: what the reader says
    qint32 cislo_prikazu = 0; // number of the collective payment order

    // The amount in crowns and the fee in hundredths; the fee belongs to the payment only
    // when it is paid by way 100.
    std::pair<qint32, qint32> GetCastka() const { return {castka, zpusob == 100 ? poplatky : 0}; }
    // The total in hundredths.
    double GetCastkaHal() const
    {
        return double(castka) * 100.0 + (zpusob == 100 ? double(poplatky) : 0.0);
    }
};
