#pragma once

#include <QString>
#include <QtGlobal>

// The definition of one wage component as a row of POPIS_SLOZKA_H holds it, in the order the
// wage-component catalogue takes a definition (the budget texts in that order too, not in the
// table's).
struct CDaoPopisSlozkaHodnoty
{
    quint8 vypocet = 0;    // calculation method
    quint8 danzapocet = 0; // tax and insurance treatment bits
    qint16 sazbaproc = 0;  // tax percentage in hundredths of a per cent
    quint16 informace = 0; // information bits
    quint32 infsumace = 0; // summation bits
    quint32 infkategor = 0;
    quint32 infstatist = 0;
    quint32 infstat104 = 0;
    qint32 dat_ucet_kod = 0; // debit account; 0 for none
    qint32 dal_ucet_kod = 0; // credit account; 0 for none
    qint32 default_info = 0;
    qint32 default_sazba = 0;
    qint32 default_pocjed = 0;
    qint32 default_str = 0;
    qint32 default_cin = 0;
    qint32 default_zak = 0;
    qint32 default_org = 0;
    QString rozp_kapitola;
    QString rozp_kompetent;
    QString rozp_paragraf;
    QString rozp_podpoloz;
    QString rozp_polozka;
    QString rozp_ucelzdroj;
    QString rozp_zazpoloz;
    QString rozp_akce;
};
