#pragma once

// Columns of the upgrade steps written as "name:kind": L (Long), I (Integer), B (Byte),
// O (Boolean), D (Date/Time) or Tn (Text of n characters). Numbers and Booleans are required
// with the default 0, dates and texts may stay empty; "!" after the kind makes a date or text
// required (a number required without a default), "?" leaves a number optional without a
// default, "~" optional with the default 0, "+" makes a Long the table's counter and "#" a
// text required and never empty.

#include "db/upgrade/CErSchema.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

CErField KonverzeSloupec(const QString& popis);
// The columns of a table, separated by blanks.
QStringList KonverzeSloupce(const char* popis);

// A table of a step: its name and its columns.
struct KonverzeTabulka
{
    const char* nazev;
    const char* sloupce;
};

// The sickness benefit application's work tables as 9.06 made them and 10.00 makes them again.
inline constexpr const char* kSloupceZadNem =
    "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I cislo_obj:I uplne_jmeno:T255 "
    "cislo_socpoj:T50 druh_duchodu:I dat_duchod_pob:D dat_zacatek_nesch:D dat_zamest_zac:D "
    "dat_zamest_kon:D kod_zamest_cinn:B kod_neprit:I prac_dny:I zbyva_zac:I smena_zac:I "
    "obdobi_zac:D obdobi_kon:D trideni:T255 cinn_mr:I prij_mr:L cis_rozhod:T255";
inline constexpr const char* kSloupceZadNemNesch =
    "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I cislo_obj:I nesch_kod:I "
    "nesch_druh:T255 nesch_zacatek:D nesch_konec:D poc_kaldnu:I poradi:I";
inline constexpr const char* kSloupceZadNemRozhobd =
    "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I cislo_obj:I zap_prijem:L "
    "obd_rozhod_dny:I vylouc_doby_01:I vylouc_doby_02:I vylouc_doby_03:I mes_ulozeni:I";

// A relation of a step: its name, the referenced table, the foreign table, the field pairs
// as "field=foreignField" separated by blanks, and the attributes (2: not enforced).
inline CErRelation KonverzeRelace(const char* nazev, const char* tabulka, const char* cizi,
                                  const char* pole, qint32 atributy)
{
    CErRelation relace;
    relace.m_strName = QString::fromLatin1(nazev);
    relace.m_strTable = QString::fromLatin1(tabulka);
    relace.m_strForeignTable = QString::fromLatin1(cizi);
    relace.m_lAttributes = atributy;
    for (const QString& dvojice : QString::fromLatin1(pole).split(u' ', Qt::SkipEmptyParts))
        relace.AddField(dvojice.section(u'=', 0, 0), dvojice.section(u'=', 1, 1));
    return relace;
}

// Makes the table (nothing when it exists) or opens it, and adds the columns ("name:kind");
// the table definition is closed, a new table appended with them.
void KonverzeTabulkaSloupce(const CErDatabase& db, CErTableDef& t, const char* nazev,
                            const char* sloupce, bool nova);
// Makes the saved query with its text; one that exists keeps its own.
void KonverzeDotaz(const CErDatabase& db, const char* nazev, const char* sql);
// Makes the index of the table over the fields in order; a primary one is the table's key.
void KonverzeIndex(const CErDatabase& db, const char* tabulka, const char* nazev, bool primarni,
                   std::initializer_list<const char*> pole);
// The same with the fields separated by blanks.
void KonverzeIndex(const CErDatabase& db, const char* tabulka, const char* nazev, bool primarni,
                   const char* pole);
