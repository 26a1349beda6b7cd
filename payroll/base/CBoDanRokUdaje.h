#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// What the tax forms hand the payroll engine's checks and changes of the yearly tax records.
// A value that is not set was not entered in the form.

// The income of another payer: name, tax id, settlement months and the twelve amounts from
// `nez_prijem` to `deti_bonus` in the field order of CAoDanRok.
struct CBoPrijemPlatce
{
    enum Castka
    {
        NezPrijem,
        NezPojistne,
        ZalPrijem,
        ZalPojistne,
        Zaloha,
        SrazPrijem,
        SrazPojistne,
        Srazka,
        PoplSleva,
        PoplBonus,
        DetiSleva,
        DetiBonus,
        PocetCastek
    };

    std::optional<QString> platce;
    std::optional<QString> dic_platce;
    std::optional<qint32> obdobi;
    std::array<std::optional<qint32>, PocetCastek> castky;
};

// The data of the annual settlement kept on the employer's own record of the settlement year.
struct CBoZuctovaniUdaje
{
    std::optional<qint32> penzpoj;
    std::optional<qint32> kzivpoj;
    std::optional<qint32> duchod;
    std::optional<qint32> dar;
    std::optional<qint32> dar_povod;
    std::optional<qint32> odbory;
    std::optional<qint32> zkousky;
    std::optional<quint8> osobaozp;
    std::optional<qint32> hypodpoc;
    std::optional<bool> zal_zuctovat;
    std::optional<bool> sraz_zuctovat;
};

// The mortgage of a year: interest paid (hundredths), months of repayment, participants.
struct CBoHypotekaUdaje
{
    std::optional<qint32> hypoteka;
    std::optional<quint8> pocmeshyp;
    std::optional<quint8> pocucasthyp;
};

// The outputs of the annual tax settlement of a year, whole crowns unless stated; every one
// is 0 when the year has no own record.
struct CBoRocniZuctovani
{
    qint32 prijem = 0;           // income subject to advances
    qint32 pojistne = 0;         // its premiums, hundredths
    qint64 zakladDane = 0;       // hundredths
    qint32 nezdanPoplatnik = 0;  // taxpayer's non-taxable amount (until 2005)
    qint32 nezdanDeti = 0;       // children's (until 2004)
    qint32 nezdanManzel = 0;     // spouse's (until 2005)
    qint32 nezdanInvalidita = 0; // partial disability
    qint32 nezdanPlnaInvalidita = 0;
    qint32 nezdanZtpp = 0;
    qint32 nezdanStudent = 0;
    qint32 dary = 0;
    qint32 daryPovodne = 0; // 2002 and 2003
    qint32 odbory = 0;
    qint32 zkousky = 0;
    qint32 penzijni = 0;
    qint32 nula16 = 0;
    qint32 zivotni = 0;
    qint32 nula18 = 0;
    qint32 hypoteka = 0;
    qint32 nezdanCelkem = 0;
    qint64 zakladZaokrouhleny = 0; // tax base after deductions, whole hundreds of crowns
    qint32 slevaPoplatnik = 0;     // from 2006
    qint32 slevaDeti = 0;          // child relief of the year
    qint32 slevaManzel = 0;
    qint32 slevaInvalidita = 0;
    qint32 slevaPlnaInvalidita = 0;
    qint32 slevaZtpp = 0;
    qint32 slevaStudent = 0;
    qint32 slevyCelkem = 0; // without the child relief
    qint64 dan = 0;
    qint64 slevaUplatnena = 0;
    qint64 slevaDetiUplatnena = 0;
    qint64 danPoSlevach = 0;
    qint64 danPoSlevaDeti = 0;
    qint32 bonusDeti = 0;
    qint32 zalohy = 0;           // advances withheld
    qint32 mesicniSlevy = 0;     // monthly reliefs granted
    qint32 mesicniSlevyDeti = 0; // monthly child reliefs granted
    qint64 zalohyBezSlev = 0;    // max(0, advances - monthly reliefs)
    qint64 zalohyBezSlevDeti = 0;
    qint32 mesicniBonusy = 0; // monthly child bonuses paid
};

// The values of a family member or relief subject as the relief forms enter them.
struct CBoRodinaUdaje
{
    std::optional<QString> rodcislo_ico; // birth number, or the mortgage account's number
    std::optional<COleDateTime> datum_narozeni;
    quint8 nema_rodcis = 0;
    std::optional<QString> prijmeni_nazev; // surname, or the school's name
    std::optional<QString> jmeno;
    quint8 pomer = 0;
    std::optional<CAoObdobi> sniz_dan; // the period up to which the relief is claimed
};
