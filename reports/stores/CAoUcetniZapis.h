#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One row of the accounting batch (ZSEST_DAVKA_UCETNI) as a posting fills it. The batch writer
// adds what the row takes from the medium and the period (the medium, the sign text, the
// currency, the document kind and the accounting month).
struct CAoUcetniZapis
{
    QString uctovani_klic; // the medium's turnover key of the row's side
    QString uhrada_typ;
    QString ukontace_typ;
    QString doklad_text;
    qint32 doklad_cislo = 0;
    COleDateTime doklad_den = InitDatumNull();
    COleDateTime splatnost = InitDatumNull();
    QString mducet_skup;
    QString mducet_synt;
    QString mducet_anal;
    QString dalucet_skup;
    QString dalucet_synt;
    QString dalucet_anal;
    qint32 castka_mddal = 0; // hundredths of a crown
    // The signed amount of the posting: it decides the sign text when the medium writes
    // negative amounts reversed and keeps their sign.
    qint32 castka_znamenko = 0;
    QString rozp_kapitola;
    QString rozp_polozka;
    QString rozp_paragraf;
    QString rozp_podpoloz;
    QString rozp_zazpoloz;
    QString rozp_ucelzdroj;
    QString rozp_kompetent;
    QString rozp_akce;
    QString zdroj;
    QString stredisko;
    QString cinnost;
    QString zakazka;
    QString divize;
    QString prac_usek;
    QString osobni_cislo;
    QString evid_cislo;
    QString uplne_jmeno;
    QString radek_text;
    QString banka_text;
};

// A row of the batch as it is stored: the posting with what the batch writer added from the
// medium and the period.
struct CAoUcetniDavkaRadek
{
    CAoUcetniZapis zapis;
    quint8 ucetni_mes = 0;
    qint16 ucetni_rok = 0;
    quint8 gener_mes = 0;
    qint16 gener_rok = 0;
    QString doklad_druh;
    QString znam_mddal;
    QString mena_kod;
};
