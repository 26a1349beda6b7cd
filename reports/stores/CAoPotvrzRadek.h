#pragma once

#include <QString>
#include <QtGlobal>

// One page of a relation on the employer's certificate for the health insurers
// (ZSEST_POTVRZ_ZP): the code, assessment base and premium of two insurers A and B.
struct CAoPotvrzZPRadek
{
    qint16 pomer_id = 0;
    qint16 pomer_pg = 0;
    QString zdravA_kod;
    qint32 zdravA_zak = 0;
    qint32 zdravA_poj = 0;
    QString zdravB_kod;
    qint32 zdravB_zak = 0;
    qint32 zdravB_poj = 0;
};

// One page of a relation on the certificate of the social insurance bases (ZSEST_POTVRZ_SP).
struct CAoPotvrzSPRadek
{
    qint16 pomer_id = 0;
    qint16 pomer_pg = 0;
    QString soc_kod;
    qint32 soc_zak = 0;
    qint32 soc_poj = 0;
};

// A certificate row with its employee and the employee's sort text.
template <class Radek> struct CAoPotvrzZapis
{
    qint32 pracovnik_id = 0;
    QString vtrideni;
    Radek radek;
};
