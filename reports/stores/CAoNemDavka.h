#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One sickness-benefit item of the lists before 2009 (ZSEST_NEM_DAVKY): what a source writes
// and what the reader gives back. Amounts as the items carry them; a daily base is crowns
// (-1 none) and ten-thousandths.
struct CAoNemDavkaRadek
{
    qint32 pracovnik_id = 0;
    qint32 utvar_id = 0;
    qint32 doklad = 0;
    QString klic;
    QString osobni_cislo;
    QString rodne_cislo;
    COleDateTime nepr_od = COleDateTime(0.0);
    COleDateTime nepr_do = COleDateTime(0.0);
    qint16 dny = 0;
    qint16 dny2 = 0;
    qint32 minuty = 0;
    qint32 zap_vyd = 0;
    qint32 zap_des = 0;
    qint16 cast14 = 0;
    qint16 redu90 = 0;
    qint32 sazba = 0;
    qint32 castka = 0;
    qint32 kod = 0;
    // The chain of continuing absences the item belongs to.
    qint32 vazba = 0;
};

// One sickness-benefit item of the lists from 2009 (ZSEST_NEM_DAVKY_09).
struct CAoNemDavkaRadek09
{
    qint32 pracovnik_id = 0;
    qint32 utvar_id = 0;
    qint32 stred_id = 0;
    qint32 doklad = 0;
    QString text;
    QString klic;
    QString nazev_utvaru;
    QString osobni_cislo;
    QString rodne_cislo;
    QString varsymb;
    COleDateTime nepr_od = COleDateTime(0.0);
    COleDateTime nepr_do = COleDateTime(0.0);
    qint16 dny = 0;
    qint16 dny_prac = 0;
    qint16 dny2 = 0;
    qint32 minzac = 0;
    qint32 minkon = 0;
    qint32 minuty = 0;
    qint32 zap_vyd = 0;
    qint16 zap_des = 0;
    qint32 vym_zaklad = 0;
    // 0 sickness and the others, 1 care allowance, 2 maternity.
    quint8 skupina = 0;
    qint32 sazba = 0;
    qint32 castka = 0;
    quint16 kod = 0;
    quint16 vazba = 0;
    quint8 odkud = 0;
};

// One benefit period: consecutive rows of one person, certificate and chain of absences.
struct CAoNemDavkaSkupina
{
    qint32 prvni = -1;
    qint32 pocet = 0;
    COleDateTime od;
    COleDateTime po;
    qint32 dny = 0;
    qint32 zap_vyd = 0;
    qint16 zap_des = 0;
    qint32 castka = 0;
};
