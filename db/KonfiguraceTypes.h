#pragma once

// The types that the data-access object's operations on the configuration tables take and
// give, declared for the data-access object's header.

#include "common/CAoFiltrPolozka.h"
#include "common/CAoSestParam.h"
#include "common/CAoUzivCiselnik.h"
#include "common/CAoVeta.h"
#include "common/Datum.h"
#include "db/CDaoTarifniPlaty.h"
#include "db/UcetniRows.h"
#include "db/VestaveneSestavy.h"
#include "platform/COleDateTime.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

class CAoImportParam;
class CAoObdobi;
class CAoStavMessageList;
class CAoUSestSloupec;
class CDaoCasovyStav;
class CDaoProgress;
class CDaoSlozkyKatalog;
class CDaoTarifStav;
class CListRowSink;
struct CDaoStavDanRow;
struct CDaoStavDefaultRow;
struct CDaoStavMesRow;
struct CDaoStavOzpRok;
struct CDaoStavOzpRow;
struct CDaoStavStatRow;
struct CDaoStredRozpocetRow;
struct CDaoSvatekRow;
struct CDaoTarifHodnoty;
struct CDaoValutaKurzRow;
struct CDaoValutaRow;
struct CDaoZemeKoefRow;
struct CDaoZemeRow;

// The state of the data a report was last made from (SESTAVY_UDATA of a data code).
struct CDaoSestavaData
{
    quint16 kod_data = 0;
    COleDateTime vyuct_dat = InitDatumNull();
    quint16 mesic_od = 0;
    quint16 mesic_do = 0;
    qint16 rok = 0;
};
