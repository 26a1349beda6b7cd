#pragma once

// The period state's side of its tables: every load and write of the state rows and of the
// period state goes through here to the data-access object's table operations, for the firm of
// the period state given and inside its transaction. A write for no period state (a row in
// memory only) stores nothing. The rows convert member by member to the records the table
// operations take.

#include "common/CAoSestParam.h"

#include <QString>
#include <QtGlobal>

class CAoStavDan;
class CAoStavKonfig;
class CAoStavMemItem;
class CAoStavMes;
class CAoStavMessage;
class CAoStavStat;
class CAoStavZpsSPD;
class CAoStavZpsSum;
class CBoStavMes;
class CBoStavStat;
class CBoStavZps;
class CBoCasovyStav;

namespace StavTabulky {

// The key of the owning row an item is written for: the period key of a month row, the year
// of a quota row.
quint16 MesicVlastnika(const CAoStavMemItem* parent);
quint16 RokVlastnika(const CAoStavMemItem* parent);

// The four writes of a row by its key.
enum class Operace
{
    Insert,
    Update,
    Delete,
    Write, // insert when the table has no row with the key, else update
};

// Each load reads the rows of the firm of the period state the holder belongs to; a holder of
// none (rows in memory only) reads nothing.
// STAV_MES with STAV_MES_DAN: false when the tax rows could not be read.
bool LoadStavMes(CBoStavMes& mesice);
void ZapisStavMes(CBoCasovyStav* stav, Operace operace, const CAoStavMes& row);
void ZapisStavMesDan(CBoCasovyStav* stav, Operace operace, quint16 mesic, const CAoStavDan& row);

// STAV_STAT.
void LoadStavStat(CBoStavStat& statistika);
void ZapisStavStat(CBoCasovyStav* stav, Operace operace, const CAoStavStat& row);

// STAV_OZP: the totals of a year and the items of its working times.
void LoadStavOzp(CBoStavZps& ozp);
void ZapisStavOzp(CBoCasovyStav* stav, Operace operace, const CAoStavZpsSum& row);
void ZapisStavOzpObdobi(CBoCasovyStav* stav, Operace operace, quint16 rok,
                        const CAoStavZpsSPD& row);

// SVATEK into the configuration's holiday list.
void LoadSvatky(const CBoCasovyStav& stav, CAoStavKonfig& konfig);

// STAV_MESSAGE.
void InsertStavMessage(CBoCasovyStav& stav, const CAoStavMessage& message);
void UpdateStavMessage(CBoCasovyStav& stav, const CAoStavMessage& message);
void DeleteStavMessage(CBoCasovyStav& stav, const CAoStavMessage& message);

// The user's report selections (saved query VYBERSESTAVY): all of them, or one list code;
// nothing without a period state over a data set.
void LoadSestavyVyberVse(const CBoCasovyStav* stav, qint32 uzivatel, CAoSestParamMap& vyber,
                         CAoSestParamMap& vyber8);
void LoadSestavyVyber(const CBoCasovyStav* stav, qint32 uzivatel, quint16 kodLst,
                      CAoSestParamMap& vyber, CAoSestParamMap& vyber8);
// The user's note lines in the UZIVATEL row; nothing without a period state over a data set.
void SaveUzivatelPoznamka(const CBoCasovyStav* stav, qint32 uzivatel, const QString& poznamka);

} // namespace StavTabulky
