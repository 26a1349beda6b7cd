// The tables and views of the current schema. A table's columns are those its recordset binds;
// this file adds what the bindings do not say: keys, identity columns, indexes for the key
// filters, columns no recordset binds, and the views' joins.

#include "db/recordsets/CDaoPPomer.h"
#include "db/recordsets/CDaoStredRozpocet.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/ImpRecordsets.h"
#include "db/recordsets/MediaRecordsets.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/MzdovyListRecordsets.h"
#include "db/recordsets/PomerDovolenaRecordsets.h"
#include "db/recordsets/PomerMesicRecordsets.h"
#include "db/recordsets/PracRecordsets.h"
#include "db/recordsets/PrijmyRecordsets.h"
#include "db/recordsets/ReldpRecordsets.h"
#include "db/recordsets/Schema.h"
#include "db/recordsets/SestavyRecordsets.h"
#include "db/recordsets/SlozkaRecordsets.h"
#include "db/recordsets/StavRecordsets.h"
#include "db/recordsets/UcetniRecordsets.h"
#include "db/recordsets/VyberPracovnikuRecordsets.h"
#include "db/recordsets/VyberReldpRecordsets.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "db/recordsets/ZsestDanPrijmy.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "db/recordsets/ZsestDavkaUcetni.h"
#include "db/recordsets/ZsestDpzv.h"
#include "db/recordsets/ZsestEldp04.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "db/recordsets/ZsestNemDavky.h"
#include "db/recordsets/ZsestP104.h"
#include "db/recordsets/ZsestPlatbyRecordsets.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "db/recordsets/ZsestPojistne.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "db/recordsets/ZsestPrehVyuctFin.h"
#include "db/recordsets/ZsestPrilohaSocp.h"
#include "db/recordsets/ZsestReldp09.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "db/recordsets/ZsestSlevaSP.h"
#include "db/recordsets/ZsestVypDane.h"
#include "db/recordsets/ZsestVyplaty.h"
#include "db/recordsets/ZsestZadNem.h"
#include "db/recordsets/ZsestZadostBonusMR.h"
#include "db/recordsets/ZsestZdrav.h"
#include "db/recordsets/ZsestZmenyZP.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {

// Splits a blank-separated list of column names, keeping their order, which becomes the column
// order of the key or index. Empty parts are dropped, so a doubled blank does no harm and "" gives
// an empty list; that is how a table without a key is declared. "firma_id druh" gives firma_id,
// then druh. Nothing here checks that the table has such columns.
QStringList names(const char* list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// Adds key, identity, indexes and unbound columns to a table taken from its recordset.
class TableDetails
{
public:
    // Keeps a reference to a table that already lies in the builder's list, so the calls chained
    // on it change the schema directly and need no closing step.
    explicit TableDetails(SchemaTable& table) : m_table(table) {}

    // Records the name and nothing more: the column is neither added nor put into the key. A
    // numbered column that no recordset binds therefore needs column() as well, as with
    // sestavy_id, and one that belongs to the key must also stand in the key string.
    TableDetails& identity(const char* column)
    {
        m_table.identity = QString::fromLatin1(column);
        return *this;
    }
    // Appends one non-unique index per call, so several calls give several indexes. Rows may
    // repeat the indexed values; uniqueness comes from the key alone.
    TableDetails& index(const char* columns)
    {
        m_table.indexes.append({names(columns), false});
        return *this;
    }
    // Appends behind the columns the recordset binds, which keeps the binding order at the front
    // of the list undisturbed. An index over such a column depends on this call: the imported
    // deductions are indexed by cislo, which exists in their table only because it is added here.
    // The width stays 0 where none is given, as for the Long columns.
    TableDetails& column(const char* name, CDaoColumnType type, int width = 0)
    {
        m_table.columns.append({QString::fromLatin1(name), type, width});
        return *this;
    }

private:
    // Refers to an element of the builder's table list. Appending the next table can move the
    // elements, so a TableDetails must be used up within the statement that made it and not kept
    // across another table() or sestava() call.
    SchemaTable& m_table;
};

// A table a view reads, under the alias the view's query gives it.
struct ViewSource
{
    // Must be spelt as in the view's FROM text, since it is pasted in front of the column name;
    // nothing compares the two. An alias that FROM uses may be left out of the sources, and its
    // columns are then reached through expressions alone.
    const char* alias;
    // Looked up among the tables registered so far, so it has to be the name the recordset or
    // report description gives, not the class name.
    const char* table;
};

// A view column that is not the same-named column of one of the sources.
struct ViewExpression
{
    // The name as the view's recordset binds it, compared with regard to case.
    const char* column;
    // SQL text that goes into the select list unchanged, so it must carry its own brackets and
    // aliases, and an aggregate where the view groups its rows.
    const char* expression;
};

// Gathers the description step by step: table() and sestava() append tables, the returned
// TableDetails completes the one just added, view() builds a query against the tables already
// present, and take() hands over the result. Views must follow the tables they read, because their
// columns are resolved at once and not at the end.
class SchemaBuilder
{
public:
    // `key` lists the key columns separated by blanks; empty when the table has no key.
    template <class Recordset> TableDetails table(const char* key)
    {
        // The recordset is created without a database just to be asked for its table name and
        // bindings, so a column added to a recordset's binding reaches the schema without a change
        // in this catalogue.
        Recordset recordset(nullptr);
        SchemaTable table;
        table.name = recordset.GetTableName();
        table.columns = recordset.DescribeColumns();
        table.key = names(key);
        m_schema.tables.append(std::move(table));
        // The reference is taken after the append, from the list's own element; the local table
        // has been moved from by then, and details added to it would be lost.
        return TableDetails(m_schema.tables.last());
    }

    // A report work table from its one description (db/recordsets/ZsestPopis.h).
    template <class Vazba> TableDetails sestava(const char* key)
    {
        SchemaTable table;
        // Name and columns come from the description type itself, so unlike table() no recordset
        // object is needed. The result is an ordinary table that views can read in the same way.
        table.name = QString::fromLatin1(Vazba::kTabulka);
        table.columns = Zsest::Sloupce<Vazba>();
        table.key = names(key);
        m_schema.tables.append(std::move(table));
        return TableDetails(m_schema.tables.last());
    }

    // Each column the view's recordset binds is the expression given for it, or else the
    // same-named column of the first source (in the order given) whose table has it.
    template <class Recordset>
    void view(std::initializer_list<ViewSource> sources, const QString& from,
              std::initializer_list<ViewExpression> expressions = {})
    {
        // As with tables, an unconnected recordset supplies the name and the columns. The select
        // list is then built from those columns, so view and recordset agree in names and order.
        Recordset recordset(nullptr);
        SchemaView view;
        view.name = recordset.GetTableName();
        view.columns = recordset.DescribeColumns();
        QStringList items;
        // Every item gets an explicit alias, because the source may be named differently or be an
        // expression: usestavy_id becomes "[UZ].[sestavy_id] AS [usestavy_id]". Without the alias
        // the view would not offer the column under the name its recordset asks for.
        for (const CDaoColumnInfo& column : view.columns)
            items.append(sourceOf(view.name, column.name, sources, expressions) +
                         QStringLiteral(" AS [") + column.name + u']');
        // `from` is everything after the select list, so it may also hold WHERE and GROUP BY. It
        // is joined on unchanged and not examined here; a mistake in it shows when the database
        // reads the statement.
        view.select = QStringLiteral("SELECT ") + items.join(u", ") + u' ' + from;
        m_schema.views.append(std::move(view));
    }

    // Moves the description out and so ends the builder's use; tables or views added afterwards
    // would not reach the description already returned.
    SchemaDescription take() { return std::move(m_schema); }

private:
    // Finds the SQL for one view column. Sources are tried by table, not by what FROM joins: the
    // employee selection reads DAN as both DU and DS but lists DS alone, so a same-named DAN
    // column comes from the 6101 row, while values of the 6100 row need an expression with [DU].
    // The same holds for UP beside U.
    QString sourceOf(const QString& view, const QString& column,
                     std::initializer_list<ViewSource> sources,
                     std::initializer_list<ViewExpression> expressions) const
    {
        // Expressions go first so that they can replace a column a source also has. In the
        // settlement sums hodnota_numb exists in the work table itself; were sources asked first,
        // the view would show a single row's value in place of SUM.
        for (const ViewExpression& expression : expressions) {
            if (column == QLatin1String(expression.column))
                return QString::fromLatin1(expression.expression);
        }
        // The first match wins, so the order of the sources decides where a shared name such as
        // firma_id comes from. In a LEFT JOIN this matters: the side that always has a row must
        // stand first, or the shared column would be null for rows without a partner.
        for (const ViewSource& source : sources) {
            // An unregistered table gives null and is passed over. A misspelt table name, or a
            // view built before its tables, therefore shows as a column without a source, or goes
            // unnoticed when a later source has the same column.
            const SchemaTable* table = m_schema.table(QString::fromLatin1(source.table));
            if (table && table->column(column))
                return u'[' + QString::fromLatin1(source.alias) + QStringLiteral("].[") + column +
                       u']';
        }
        // Reached when a recordset binds a column that neither an expression nor a source covers.
        // It stops the building of the whole schema and names view and column, so the mismatch
        // appears on the first use of CurrentSchema and not later, when the view is queried.
        throw std::logic_error(
            QStringLiteral("view %1: no source for column %2").arg(view, column).toStdString());
    }

    // Tables and views in the order they were added. sourceOf() searches this same list while it
    // is still growing.
    SchemaDescription m_schema;
};

// Ties a medium to its report definition. %1 is the medium's alias with its brackets, %2 the bare
// name of its id column, %3 the kind of definition. The kind is needed because the three media
// tables number their rows separately: payment medium 5 and collection medium 5 can both exist,
// and subjekt_id alone would match the definitions of both.
constexpr const char* kMediumJoin =
    " JOIN [SESTAVY_LST] [SLST] ON [SLST].[firma_id] = %1.[firma_id]"
    " AND [SLST].[subjekt_id] = %1.[%2] AND [SLST].[typ_lst] = %3";

// The firm table is keyed by its own number, ffirma_id; the other tables here carry that number as
// firma_id and put it first in key and indexes, so a search within one firm can use any of them.
void addFirmTables(SchemaBuilder& b)
{
    b.table<CDaoFirma>("ffirma_id").identity("ffirma_id");
    b.table<CDaoUzivatel>("firma_id uuzivatel_id")
        .identity("uuzivatel_id")
        .index("firma_id uzivjmeno");
    // The index on druh also serves the firm selection view, which looks for a firm's organisation
    // of kind 1.
    b.table<CDaoOrganizace>("firma_id org_id")
        .identity("org_id")
        .index("firma_id druh")
        .index("firma_id ico_kod");
    // An address can be reached from an organisation or from an employee, hence one index for each
    // way; bank connections below are arranged alike.
    b.table<CDaoAdresa>("firma_id adresa_id")
        .identity("adresa_id")
        .index("firma_id org_id")
        .index("firma_id pracovnik_id");
    b.table<CDaoBankSpoj>("firma_id bspoj_id")
        .identity("bspoj_id")
        .index("firma_id org_id")
        .index("firma_id pracovnik_id")
        .index("firma_id banka_id");
    b.table<CDaoUtvar>("firma_id uutvar_id").identity("uutvar_id").index("firma_id uzivatel_id");
    b.table<CDaoDivizeStred>("firma_id ddivize_id").identity("ddivize_id");
    b.table<CDaoStredCinnZak>("firma_id strcinzak_id")
        .identity("strcinzak_id")
        .index("firma_id druh");
    b.table<CDaoStredRozpocet>("firma_id rozpocet_id").index("firma_id rok");
}

// Several tables here have an index that repeats key columns but leaves out a middle one. An index
// helps a search through its leading columns: with the key firma_id, trida_id, jazyk, a filter on
// firm and language can use the firm part alone, so firma_id, jazyk is indexed separately. Tables
// declared with "" accept repeated rows and rely on their index for lookups.
void addCodeListTables(SchemaBuilder& b)
{
    b.table<CDaoUzivCiselnik>("firma_id uzc_ciselnik uzc_kod").index("firma_id uzc_kod");
    b.table<CDaoNavestiUziv>("firma_id kod_navesti");
    b.table<CDaoNavestiFiltr>("").index("firma_id kod_navesti typ_filtru poradi");
    b.table<CDaoValutaKurz>("firma_id vvaluta_cislo");
    b.table<CDaoValutaMes>("firma_id valuta_cislo mesic");
    b.table<CDaoZemePKoef>("firma_id zzeme_cislo");
    b.table<CDaoZemePKoefMes>("firma_id zeme_cislo mesic");
    b.table<CDaoSvatek>("firma_id datum");
    b.table<CDaoTarifTrida>("firma_id ttrida_id");
    b.table<CDaoTarifTridaT>("firma_id trida_id jazyk").index("firma_id jazyk");
    b.table<CDaoTarifTridaH>("firma_id trida_id trida_zvys platnost_od")
        .index("firma_id platnost_od");
    b.table<CDaoPoplatek>("").index("firma_id smedium_id platnost_od");
    b.table<CDaoPopisSlozka>("firma_id ppsloz_kod");
    b.table<CDaoPopisSlozkaH>("firma_id psloz_kod");
    b.table<CDaoPopisSlozkaT>("firma_id psloz_kod jazyk").index("firma_id jazyk");
}

// Keys follow the span a row is valid for: the firm, the firm's month or the firm's year. The
// semaphore table has no key, and its two indexes allow a search by user or by employee within one
// kind. The table behind CDaoStavDatabaze gets neither key nor index.
void addStateTables(SchemaBuilder& b)
{
    b.table<CDaoStavKonfig>("firma_id");
    b.table<CDaoStavMes>("firma_id mesic");
    b.table<CDaoStavMesDan>("firma_id mesic fuorg_id");
    b.table<CDaoStavStat>("firma_id rok");
    b.table<CDaoStavDefault>("firma_id rok");
    b.table<CDaoStavOzp>("firma_id rok stan_pdoba");
    b.table<CDaoStavSemafor>("")
        .index("firma_id semaf_type uzivatel_id")
        .index("firma_id semaf_type pracov_id");
    b.table<CDaoStavMessage>("firma_id cislo");
    b.table<CDaoStavPrihlaseni>("firma_id uzivjmeno");
    b.table<CDaoStavDatabaze>("");
}

void addReportDefinitionTables(SchemaBuilder& b)
{
    // The index has exactly the columns on which the media views join this table: firm, kind of
    // definition and medium number.
    b.table<CDaoSestavyLst>("firma_id kod_lst").index("firma_id typ_lst subjekt_id");
    // The key of the per-user row that the report list and the media views show; no
    // recordset binds it, the database numbers it.
    b.table<CDaoSestavyULst>("firma_id uzivatel_id kod_lst")
        .column("sestavy_id", CDaoColumnType::Long)
        .identity("sestavy_id")
        .index("firma_id kod_lst");
    // The key has the user in second place, so a search by firm and data code over all users needs
    // an index of its own. The per-user report rows above have one on firma_id, kod_lst for the
    // same reason, and the media views join them without naming a user.
    b.table<CDaoSestavyData>("firma_id uzivatel_id kod_data").index("firma_id kod_data");
    b.table<CDaoSestUDetaily>("firma_id kod_lst kod_detail navesti_id poradi")
        .index("firma_id kod_lst poradi");
    b.table<CDaoSestavyFiltr>("firma_id kod_lst poradi typ_filtru");
    b.table<CDaoSestUData>("").index("firma_id uzivatel_id kod_lst typ_radku cislo_radku");
}

// The database numbers employees, batches and record sheets; rows that depend on an employee are
// keyed by pracovnik_id plus a month, year or running number. Detail tables without a key may hold
// several like rows for one employee.
void addEmployeeTables(SchemaBuilder& b)
{
    b.table<CDaoPrac>("firma_id ppracovnik_id")
        .identity("ppracovnik_id")
        .index("firma_id osobni_cislo")
        .index("firma_id rodne_cislo");
    b.table<CDaoOsdata>("firma_id pracovnik_id");
    b.table<CDaoPojistitel>("firma_id pracovnik_id cislo");
    b.table<CDaoHlaseniZP>("firma_id pracovnik_id mesic cislo").index("firma_id mesic");
    b.table<CDaoPracNeprit>("firma_id pracovnik_id cislo");
    b.table<CDaoPrijmySSP>("firma_id pracovnik_id mesic");
    b.table<CDaoPrijmy>("firma_id pracovnik_id rok cislo_platce");
    b.table<CDaoPrijmyMes>("firma_id pracovnik_id mesic cislo_platce");
    b.table<CDaoRodina>("firma_id pracovnik_id cislo_prisl");
    b.table<CDaoProhlaseni>("firma_id pracovnik_id rok cislo_platce kod cislo");
    b.table<CDaoUzivReldpDavka>("firma_id ddavka_reldp_id").identity("ddavka_reldp_id");
    b.table<CDaoPracReldpListek>("firma_id llistek_reldp_id")
        .identity("llistek_reldp_id")
        .index("firma_id davka_reldp_id")
        .index("firma_id pracovnik_id");
    // Matches the join of the pre-2009 sheet view, which finds a sheet's lines by firm, sheet and
    // page.
    b.table<CDaoPracReldpData>("")
        .index("firma_id listek_reldp_id eldppgn")
        .index("firma_id pracovnik_id");
    // These two tables share the batch, employee and sprava_id columns on which the view of the
    // 2009 lines joins them, so they are indexed alike.
    b.table<CDaoPracRELDP09DataPrac>("")
        .index("firma_id davka_reldp_id pracovnik_id sprava_id")
        .index("firma_id pracovnik_id");
    b.table<CDaoPracRELDP09DataPoj>("")
        .index("firma_id davka_reldp_id pracovnik_id sprava_id")
        .index("firma_id pracovnik_id");
}

// The keys extend the relation's own key, firma_id, pracovnik_id, cislo_pp, by a year, month or
// running number, so all rows of one relation lie together in the key.
void addRelationTables(SchemaBuilder& b)
{
    b.table<CDaoPPomer>("firma_id pracovnik_id cislo_pp");
    b.table<CDaoPPomerDovRok>("firma_id pracovnik_id cislo_pp rok");
    b.table<CDaoPPomerDov>("firma_id pracovnik_id cislo_pp mesic");
    b.table<CDaoPPomerPrax>("firma_id pracovnik_id cislo_pp cislo");
    b.table<CDaoPPomerOzp>("firma_id pracovnik_id cislo_pp mesic");
    b.table<CDaoPPomerSum>("firma_id pracovnik_id cislo_pp mesic");
    b.table<CDaoPPomerMes>("firma_id pracovnik_id cislo_pp mesic");
    // The key has cislo_pp before mesic, so the additional index serves a search for one
    // employee's month across all relations.
    b.table<CDaoUvazek>("firma_id pracovnik_id cislo_pp mesic odkud kod")
        .index("firma_id pracovnik_id mesic");
    b.table<CDaoUzivDataPPomer>("firma_id pracovnik_id cislo_pp mesic poradi");
}

// Items are told apart by origin, code and number within a month, and in two of the four tables by
// relation too. The key also bounds the views: fixing odkud, kod and cislo leaves at most one DAN
// row per employee and month, so joining the 6100 item does not multiply an employee's rows.
void addMonthTables(SchemaBuilder& b)
{
    b.table<CDaoMzda>("firma_id pracovnik_id cislo_pp mesic odkud kod cislo")
        .index("firma_id pracovnik_id mesic kod");
    // The index on firma_id, mesic, kod finds one code for all employees of a month, where the key
    // would first need the employee.
    b.table<CDaoDan>("firma_id pracovnik_id mesic odkud kod cislo").index("firma_id mesic kod");
    b.table<CDaoNeprit>("firma_id pracovnik_id cislo_pp mesic odkud kod cislo")
        .index("firma_id pracovnik_id mesic");
    b.table<CDaoSrazka>("firma_id pracovnik_id mesic odkud kod cislo")
        .index("firma_id org_id")
        .index("firma_id mesic kod");
}

void addMediaTables(SchemaBuilder& b)
{
    b.table<CDaoPlatbyKonfig>("firma_id platba_kod");
    b.table<CDaoPlatbyUtvary>("firma_id utvar_id platba_kod").index("firma_id platba_kod");
    b.table<CDaoPlatebniMedium>("firma_id pmedium_id").identity("pmedium_id");
    b.table<CDaoSberneMedium>("firma_id smedium_id").identity("smedium_id");
    b.table<CDaoFiltrMedia>("firma_id filtr_id").identity("filtr_id").index("firma_id smedium_id");
    b.table<CDaoFiltrPMedia>("firma_id filtr_id").identity("filtr_id").index("firma_id pmedium_id");
    // A detail row can be looked up through any of three kinds of medium, so each has its index.
    // With skupina and poradi behind the medium's number, the index can also deliver the lines
    // already in that order.
    b.table<CDaoDetailMedia>("firma_id detail_id")
        .identity("detail_id")
        .index("firma_id smedium_id skupina poradi")
        .index("firma_id umedium_id skupina poradi")
        .index("firma_id pmedium_id skupina poradi");
    b.table<CDaoUcetniOsnova>("firma_id ucet_kod").identity("ucet_kod");
    b.table<CDaoUcetniMedium>("firma_id umedium_id").identity("umedium_id");
}

// Rows here belong to a firm and the user who runs the report, and each index starts with that
// pair, so one user's output can be found apart from another's. Apart from the table behind
// CDaoSestPPomery they have no key, so repeated rows are accepted. The views over pay slips,
// social insurance and the settlement read such work tables and need them registered beforehand.
void addReportWorkTables(SchemaBuilder& b)
{
    b.table<CDaoSestPracovnici>("").index("firma_id uzivatel_id pracovnik_id");
    b.table<CDaoSestPPomery>("firma_id uzivatel_id pracovnik_id pomer_id");
    b.table<CDaoSestMzdList>("").index("firma_id uzivatel_id pracovnik_id pomer_id kod");
    b.table<CDaoSestNeprit>("").index("firma_id uzivatel_id pracovnik_id datum_od");
    b.table<CDaoSestNezdanit>("").index("firma_id uzivatel_id pracovnik_id");
    // The bank identification of both sides is kept in the table although no recordset binds
    // it yet.
    b.table<CDaoSestPlatStyk>("")
        .column("d_bankabic", CDaoColumnType::Text, 20)
        .column("d_bankaadr", CDaoColumnType::Text, 255)
        .column("d_iban_ucet", CDaoColumnType::Text, 40)
        .column("c_bankabic", CDaoColumnType::Text, 20)
        .column("c_bankaadr", CDaoColumnType::Text, 255)
        .column("c_iban_ucet", CDaoColumnType::Text, 40)
        .index("firma_id uzivatel_id poz_vse");
    b.sestava<VazbaVyplListky>("").index("firma_id uzivatel_id pracovnik_id radek typ");
    b.sestava<VazbaVyplListiny>("").index("firma_id uzivatel_id kod_lst pracovnik_id");
    b.table<CDaoSestRekapitulace>("").index("firma_id uzivatel_id kod_lst skupina poradi");
    b.table<CDaoSestVyuctZmeny>("").index("firma_id uzivatel_id kod_lst");
    b.table<CDaoSestZapLHlav>("").index("firma_id uzivatel_id pracovnik_id pomer_id");
    b.sestava<VazbaZdrav>("").index("firma_id uzivatel_id kod_data pracovnik_id cislo_pp");
    b.table<CDaoSestSocial>("").index("firma_id uzivatel_id kod_data pracovnik_id cislo_pp");
    b.sestava<VazbaNemDavky>("").index("firma_id uzivatel_id socsprava_id");
    b.sestava<VazbaVypDane>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaDanPrijmy>("").index("firma_id uzivatel_id pracovnik_id kod_lst");
    b.sestava<VazbaDpzv2D>("").index("firma_id uzivatel_id rok vyuctgr fuorg_id");
    b.sestava<VazbaDpzv2O>("").index("firma_id uzivatel_id rok vyuctgr fuorg_id mesic");
    b.sestava<VazbaDpzv2F>("").index("firma_id uzivatel_id pracovnik_id rok vyuctgr fuorg_id");
}

// The work tables of the certificates, tax statements, financial overview, statistics,
// accounting batch and insurance reports; every reader selects by firm and report user and,
// where the table has it, by data code or report definition.
void addReportStoreTables(SchemaBuilder& b)
{
    // None of these tables has a key. Where kod_data or kod_lst is indexed, it stands before
    // pracovnik_id, so that the rows of one data set or report can be picked out with or without
    // naming an employee.
    b.table<CDaoSestP313Pohl>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.table<CDaoSestP313Nesch>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.table<CDaoSestP313Vedl>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.table<CDaoSestPotvHlav>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.table<CDaoSestPotOsr111>("").index("firma_id uzivatel_id pracovnik_id");
    b.table<CDaoSestPotVpt>("").index("firma_id uzivatel_id pracovnik_id");
    b.table<CDaoSestPotVptRozhObd>("").index("firma_id uzivatel_id pracovnik_id");
    b.table<CDaoSestPotvDavSSP>("").index("firma_id uzivatel_id kod_lst pracovnik_id");
    b.table<CDaoSestPotvZP>("").index("firma_id uzivatel_id pracovnik_id");
    b.table<CDaoSestPotvSP>("").index("firma_id uzivatel_id pracovnik_id");
    b.table<CDaoSestPPomerPrax>("").index("firma_id uzivatel_id pracovnik_id");
    b.table<CDaoSestPrijmySSP>("").index("firma_id uzivatel_id kod_lst pracovnik_id");
    b.sestava<VazbaDpzvS2O>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaDpzvS2E>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaDpzv2E>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaDpzv2C>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaDpzv2B>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaDpzv2G>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaZadostBonusMR>("").index("firma_id uzivatel_id");
    b.sestava<VazbaPrehVyuctFin>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.sestava<VazbaDavkaUcetni>("").index("firma_id uzivatel_id");
    b.sestava<VazbaP104>("").index("firma_id uzivatel_id");
    b.sestava<VazbaP104Tar>("").index("firma_id uzivatel_id");
    b.sestava<VazbaPrehlZdrp>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.sestava<VazbaSlevaSP>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.sestava<VazbaPrehlSocp>("").index("firma_id uzivatel_id kod_data pracovnik_id");
    b.sestava<VazbaPrilohaSocp>("").index("firma_id uzivatel_id");
    b.sestava<VazbaOznamSocp>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaRegistrCSSZ>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaZmenyZP>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaNemDavky09>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaZadNem>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaZadNemNesch>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaZadNemRozhObd>("").index("firma_id uzivatel_id pracovnik_id");
    b.sestava<VazbaEldp04>("").index("firma_id uzivatel_id pracovnik_id eldpRok");
    b.sestava<VazbaReldp09Prac<false>>("").index("firma_id uzivatel_id pracovnik_id sprava_id");
    b.table<CDaoSestRELDP09Poj>("").index(
        "firma_id uzivatel_id pracovnik_id sprava_id stranka radek");
}

// Builds the FROM part shared by the three media views. For "PLATEBNI_MEDIUM", "PM", "pmedium_id"
// and 3 it begins "FROM [PLATEBNI_MEDIUM] [PM] JOIN [SESTAVY_LST] [SLST]" and requires subjekt_id
// = [PM].[pmedium_id] and typ_lst = 3. Both joins are inner: a medium without a report definition,
// or whose definition has no user row, does not appear, and one with rows for three users appears
// three times.
QString mediumFrom(const char* table, const char* alias, const char* id, int typLst)
{
    const QString medium = u'[' + QLatin1String(alias) + u']';
    // The first arg() fills %1, in both its places, and %2 in one pass; the second then finds %3
    // as the lowest marker left. Another text argument would have to keep to this numbering.
    return QStringLiteral("FROM [") + QLatin1String(table) + QStringLiteral("] ") + medium +
           QString::fromLatin1(kMediumJoin).arg(medium, QLatin1String(id)).arg(typLst) +
           QStringLiteral(" JOIN [SESTAVY_ULST] [ULST] ON [ULST].[firma_id] = [SLST].[firma_id]"
                          " AND [ULST].[kod_lst] = [SLST].[kod_lst]");
}

// Runs after all tables are registered. In the firm selection the kind is tested in ON and not in
// WHERE, as a WHERE would drop the firms without such an organisation that the LEFT JOIN is there
// to keep. In the social insurance view PRAC is an alias for a second reading of ZSEST_SOCIAL, not
// the employee table: an employee with rows for relations 0, 1 and 2 gives two rows, both showing
// the sums of row 0.
void addViews(SchemaBuilder& b)
{
    // One row per firm, with the firm's own organisation record (kind 1) when it has one.
    b.view<CDaoVyberFirmy>({{"F", "FIRMA"}, {"O", "ORGANIZACE"}},
                           "FROM [FIRMA] [F] LEFT JOIN [ORGANIZACE] [O]"
                           " ON [O].[firma_id] = [F].[ffirma_id] AND [O].[druh] = 1");

    // A report stands in a user's list only with both the user's settings row and the user's
    // data state row of the report's data code.
    b.view<CDaoSestavyVyber>(
        {{"SLST", "SESTAVY_LST"},
         {"ULST", "SESTAVY_ULST"},
         {"UDATA", "SESTAVY_UDATA"},
         {"UZ", "UZIVATEL"}},
        "FROM [SESTAVY_LST] [SLST]"
        " JOIN [UZIVATEL] [UZ] ON [UZ].[firma_id] = [SLST].[firma_id]"
        " JOIN [SESTAVY_ULST] [ULST] ON [ULST].[firma_id] = [SLST].[firma_id]"
        " AND [ULST].[uzivatel_id] = [UZ].[uuzivatel_id] AND [ULST].[kod_lst] = [SLST].[kod_lst]"
        " JOIN [SESTAVY_UDATA] [UDATA] ON [UDATA].[firma_id] = [SLST].[firma_id]"
        " AND [UDATA].[uzivatel_id] = [UZ].[uuzivatel_id]"
        " AND [UDATA].[kod_data] = [SLST].[kod_data]",
        {{"usestavy_id", "[UZ].[sestavy_id]"}});

    // Every medium with its report definition (typ_lst 1 accounting, 2 collection, 3 payment)
    // and that definition's per-user rows.
    b.view<CDaoVyberPLMedia>(
        {{"PM", "PLATEBNI_MEDIUM"}, {"SLST", "SESTAVY_LST"}, {"ULST", "SESTAVY_ULST"}},
        mediumFrom("PLATEBNI_MEDIUM", "PM", "pmedium_id", 3));
    // The kind number and the id column must change together: with 3 in place of 2 the collection
    // media would be matched with the definitions of payment media.
    b.view<CDaoVyberSBMedia>(
        {{"SM", "SBERNE_MEDIUM"}, {"SLST", "SESTAVY_LST"}, {"ULST", "SESTAVY_ULST"}},
        mediumFrom("SBERNE_MEDIUM", "SM", "smedium_id", 2));
    b.view<CDaoVyberUCMedia>(
        {{"UM", "UCETNI_MEDIUM"}, {"SLST", "SESTAVY_LST"}, {"ULST", "SESTAVY_ULST"}},
        mediumFrom("UCETNI_MEDIUM", "UM", "umedium_id", 1));

    // Employees by month through the department assignment item (DAN 6100, origin 0, number
    // 1): one row per employee and month, the department being the item's `sazba`.
    b.view<CDaoKrokujAllPrac>(
        {{"F", "FIRMA"}, {"P", "PRAC"}, {"U", "UTVAR"}, {"D", "DAN"}},
        "FROM [FIRMA] [F]"
        " JOIN [PRAC] [P] ON [P].[firma_id] = [F].[ffirma_id]"
        " JOIN [DAN] [D] ON [D].[firma_id] = [P].[firma_id]"
        " AND [D].[pracovnik_id] = [P].[ppracovnik_id]"
        " AND [D].[odkud] = 0 AND [D].[kod] = 6100 AND [D].[cislo] = 1"
        " JOIN [UTVAR] [U] ON [U].[firma_id] = [D].[firma_id] AND [U].[uutvar_id] = [D].[sazba]",
        {{"prac_neuplny", "[P].[logicky_neuplny]"}, {"vyuct_cast", "[D].[informace]"}});

    // One row per relation and month in which the employee has both the department
    // assignment (6100) and the accounting assignment (6101); the transfer department is the
    // department item's `hodnota`, the user the department's `uzivatel_id`.
    b.view<CDaoVyberPracovniky>(
        {{"F", "FIRMA"},
         {"P", "PRAC"},
         {"PP", "PPOMER"},
         {"DS", "DAN"},
         {"U", "UTVAR"},
         {"UZ", "UZIVATEL"}},
        "FROM [FIRMA] [F]"
        " JOIN [PRAC] [P] ON [P].[firma_id] = [F].[ffirma_id]"
        " JOIN [PPOMER] [PP] ON [PP].[firma_id] = [P].[firma_id]"
        " AND [PP].[pracovnik_id] = [P].[ppracovnik_id]"
        " JOIN [DAN] [DU] ON [DU].[firma_id] = [P].[firma_id]"
        " AND [DU].[pracovnik_id] = [P].[ppracovnik_id]"
        " AND [DU].[odkud] = 0 AND [DU].[kod] = 6100 AND [DU].[cislo] = 1"
        " JOIN [DAN] [DS] ON [DS].[firma_id] = [DU].[firma_id]"
        " AND [DS].[pracovnik_id] = [DU].[pracovnik_id] AND [DS].[mesic] = [DU].[mesic]"
        " AND [DS].[odkud] = 0 AND [DS].[kod] = 6101 AND [DS].[cislo] = 1"
        " JOIN [UTVAR] [U] ON [U].[firma_id] = [DU].[firma_id] AND [U].[uutvar_id] = [DU].[sazba]"
        " JOIN [UTVAR] [UP] ON [UP].[firma_id] = [DU].[firma_id]"
        " AND [UP].[uutvar_id] = [DU].[hodnota]"
        " JOIN [UZIVATEL] [UZ] ON [UZ].[firma_id] = [U].[firma_id]"
        " AND [UZ].[uuzivatel_id] = [U].[uzivatel_id]",
        {{"prac_neuplny", "[P].[logicky_neuplny]"},
         {"vyuct_cast", "[DU].[informace]"},
         {"utpres_id", "[UP].[uutvar_id]"},
         {"uprnazev", "[UP].[utvnazev]"},
         {"uziv_pres", "[UP].[uzivatel_id]"},
         {"pers_pres", "[UP].[personal_id]"},
         {"proh_pres", "[UP].[prohlizet_id]"},
         {"omez_pres", "[UP].[omezproh_id]"},
         {"refz_pres", "[UP].[referzp_id]"},
         {"utvar_zdroj", "[U].[zdroj_id]"},
         {"utvar_stred", "[U].[stred_id]"},
         {"utvar_cinn", "[U].[cinn_id]"},
         {"utvar_zakaz", "[U].[zakaz_id]"},
         {"upres_zdroj", "[UP].[zdroj_id]"},
         {"upres_stred", "[UP].[stred_id]"},
         {"upres_cinn", "[UP].[cinn_id]"},
         {"upres_zakaz", "[UP].[zakaz_id]"}});
    // Item values of the financial-settlement overview added up over the months, per group
    // and code, and per code alone; line rows (month 0) and ordered lines stay out.
    b.view<CDaoSestHodnVyuctFin>(
        {{"VFIN", "ZSEST_PREHVYUCTFIN"}},
        "FROM [ZSEST_PREHVYUCTFIN] [VFIN] WHERE [VFIN].[mesic] <> 0 AND [VFIN].[poradi] = 0"
        " GROUP BY [VFIN].[firma_id], [VFIN].[kod_data], [VFIN].[uzivatel_id], [VFIN].[skupina],"
        " [VFIN].[kod]",
        {{"hodnota_numb", "SUM([VFIN].[hodnota_numb])"}});
    // The same filter as the view above but without skupina in the grouping: 100 in group 1 and 50
    // in group 2 under one code give two rows there and a single 150 here. The WHERE parts must
    // stay alike for the totals to agree. A column bound by the recordset but missing from GROUP
    // BY would be taken by SQLite from some row of the group.
    b.view<CDaoSestCelkVyuctFin>(
        {{"VFIN", "ZSEST_PREHVYUCTFIN"}},
        "FROM [ZSEST_PREHVYUCTFIN] [VFIN] WHERE [VFIN].[mesic] <> 0 AND [VFIN].[poradi] = 0"
        " GROUP BY [VFIN].[firma_id], [VFIN].[kod_data], [VFIN].[uzivatel_id], [VFIN].[kod]",
        {{"hodnota_numb", "SUM([VFIN].[hodnota_numb])"}});

    // Pay-slip lines beside the same employee's lines of type 2 and 1, whose texts order them.
    b.view<CDaoSestVyplListkySort>(
        {{"L", "ZSEST_VYPL_LISTKY"}},
        "FROM [ZSEST_VYPL_LISTKY] [L], [ZSEST_VYPL_LISTKY] [LISTKYP], [ZSEST_VYPL_LISTKY] [LISTKYU]"
        " WHERE [LISTKYP].[pracovnik_id] = [L].[pracovnik_id]"
        " AND [LISTKYP].[firma_id] = [L].[firma_id] AND [LISTKYP].[uzivatel_id] = [L].[uzivatel_id]"
        " AND [LISTKYU].[pracovnik_id] = [L].[pracovnik_id]"
        " AND [LISTKYU].[firma_id] = [L].[firma_id] AND [LISTKYU].[uzivatel_id] = [L].[uzivatel_id]"
        " AND [LISTKYP].[typ] = 2 AND [LISTKYU].[typ] = 1",
        {{"typ_pr", "[LISTKYP].[typ]"},
         {"text_pr", "[LISTKYP].[text]"},
         {"typ_ut", "[LISTKYU].[typ]"},
         {"text_ut", "[LISTKYU].[text]"}});

    // Social-insurance relation rows, each with its employee's total row (relation 0) under
    // the same office.
    b.view<CDaoSestSocialR08>({{"PPOM", "ZSEST_SOCIAL"}},
                              "FROM [ZSEST_SOCIAL] [PRAC], [ZSEST_SOCIAL] [PPOM]"
                              " WHERE [PRAC].[firma_id] = [PPOM].[firma_id] AND "
                              "[PRAC].[uzivatel_id] = [PPOM].[uzivatel_id]"
                              " AND [PRAC].[kod_data] = [PPOM].[kod_data] AND "
                              "[PRAC].[pracovnik_id] = [PPOM].[pracovnik_id]"
                              " AND [PRAC].[socsprava_id] = [PPOM].[socsprava_id]"
                              " AND [PRAC].[cislo_pp] = 0 AND [PPOM].[cislo_pp] <> 0",
                              {{"max_vymzakl", "[PRAC].[druh_cinnosti]"},
                               {"sum_prijem", "[PRAC].[zap_prijem]"},
                               {"pojsum_org", "[PRAC].[pojist_org]"},
                               {"pojsum_zam", "[PRAC].[pojistne_zam]"}});

    // The stored batches of record sheets: the lines of a pre-2009 sheet with the sheet and
    // its batch (lines by sheet and page), the 2009 lines with their person and batch, and
    // one row per batch with the largest values of the group.
    b.view<CDaoVyberReldpData>(
        {{"D", "UZIV_RELDP_DAVKA"}, {"L", "PRAC_RELDP_LISTEK"}, {"R", "PRAC_RELDP_DATA"}},
        "FROM [UZIV_RELDP_DAVKA] [D]"
        " JOIN [PRAC_RELDP_LISTEK] [L] ON [L].[firma_id] = [D].[firma_id]"
        " AND [L].[davka_reldp_id] = [D].[ddavka_reldp_id]"
        " JOIN [PRAC_RELDP_DATA] [R] ON [R].[firma_id] = [L].[firma_id]"
        " AND [R].[listek_reldp_id] = [L].[llistek_reldp_id] AND [R].[eldppgn] = [L].[eldppgn]",
        {{"davka_reldp_id", "[D].[ddavka_reldp_id]"}});
    // The joined sheets repeat the batch, and grouping brings it back to one row. vydano_dat and
    // info_davka are the same throughout a group, so MAX merely returns them; eldprok can differ,
    // and sheets of 2006 and 2007 show 2007. The inner join leaves out a batch without sheets.
    b.view<CDaoVyberReldpDavka>(
        {{"D", "UZIV_RELDP_DAVKA"}, {"L", "PRAC_RELDP_LISTEK"}},
        "FROM [UZIV_RELDP_DAVKA] [D]"
        " JOIN [PRAC_RELDP_LISTEK] [L] ON [L].[firma_id] = [D].[firma_id]"
        " AND [L].[davka_reldp_id] = [D].[ddavka_reldp_id]"
        " GROUP BY [D].[firma_id], [D].[ddavka_reldp_id], [D].[uzivatel_id]",
        {{"davka_reldp_id", "[D].[ddavka_reldp_id]"},
         {"vydano_dat", "MAX([D].[vydano_dat])"},
         {"info_davka", "MAX([D].[info_davka])"},
         {"eldprok", "MAX([L].[eldprok])"}});
    // Without expressions, each bound column must exist under its own name in one of the three
    // tables, and a shared name is taken from the batch first. A person with two insurance lines
    // under one sprava_id gives two rows that repeat the person's data.
    b.view<CDaoVyberReldp09Data>(
        {{"D", "UZIV_RELDP_DAVKA"},
         {"P", "PRAC_RELDP09_DATA_PRAC"},
         {"J", "PRAC_RELDP09_DATA_POJ"}},
        "FROM [UZIV_RELDP_DAVKA] [D]"
        " JOIN [PRAC_RELDP09_DATA_PRAC] [P] ON [P].[firma_id] = [D].[firma_id]"
        " AND [P].[davka_reldp_id] = [D].[ddavka_reldp_id] AND [P].[uzivatel_id] = "
        "[D].[uzivatel_id]"
        " JOIN [PRAC_RELDP09_DATA_POJ] [J] ON [J].[firma_id] = [P].[firma_id]"
        " AND [J].[davka_reldp_id] = [P].[davka_reldp_id] AND [J].[uzivatel_id] = [P].[uzivatel_id]"
        " AND [J].[pracovnik_id] = [P].[pracovnik_id] AND [J].[sprava_id] = [P].[sprava_id]");
    // The counterpart of the earlier batch view for the 2009 lines, whose year column is eldp_rok.
    // Here the person rows must also carry the batch's user, and a batch that has none of them is
    // left out.
    b.view<CDaoVyberReldp09Davka>(
        {{"D", "UZIV_RELDP_DAVKA"}, {"P", "PRAC_RELDP09_DATA_PRAC"}},
        "FROM [UZIV_RELDP_DAVKA] [D]"
        " JOIN [PRAC_RELDP09_DATA_PRAC] [P] ON [P].[firma_id] = [D].[firma_id]"
        " AND [P].[davka_reldp_id] = [D].[ddavka_reldp_id] AND [P].[uzivatel_id] = "
        "[D].[uzivatel_id]"
        " GROUP BY [D].[firma_id], [D].[ddavka_reldp_id], [D].[uzivatel_id]",
        {{"davka_reldp_id", "[D].[ddavka_reldp_id]"},
         {"vydano_dat", "MAX([D].[vydano_dat])"},
         {"info_davka", "MAX([D].[info_davka])"},
         {"eldp_rok", "MAX([P].[eldp_rok])"}});
}

void addImportTables(SchemaBuilder& b)
{
    // The staged import: batches, pairs of personal numbers and one staging table per record
    // type; a staging row is numbered by the database in the order of staging.
    b.table<CDaoImpDavka>("firma_id davka_id").identity("davka_id");
    b.table<CDaoImpPnr>("firma_id pnr_ok");
    // One key for all the staging tables: firm, batch and the row number that the database
    // assigns, so rows that repeat a personal number can stand side by side in a batch.
    const char* const klic = "firma_id davka_id impRadek_id";
    // Staged rows are found by personal number within their batch, which the key cannot do. Record
    // types with several entries per person extend the index by id, by cislo or by both.
    b.table<CDaoImp01Prac>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp51Prac>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp02ZpVyplaty>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp03Osdata>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp31PrAdresa>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp05ZdrPoj>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp06SocPoj>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp07PrijmyProhl>(klic).identity("impRadek_id").index("firma_id davka_id pnr id");
    b.table<CDaoImp08ProhlMes>(klic).identity("impRadek_id").index("firma_id davka_id pnr");
    b.table<CDaoImp09Dite>(klic).identity("impRadek_id").index("firma_id davka_id pnr id");
    b.table<CDaoImp17Pomer>(klic).identity("impRadek_id").index("firma_id davka_id pnr cislo");
    b.table<CDaoImp18Uvazek>(klic).identity("impRadek_id").index("firma_id davka_id pnr cislo");
    b.table<CDaoImp19Mzda>(klic).identity("impRadek_id").index("firma_id davka_id pnr id cislo");
    b.table<CDaoImp20Neprit>(klic).identity("impRadek_id").index("firma_id davka_id pnr id cislo");
    // The deductions' relation number is a column no binding reads.
    b.table<CDaoImp21Srazka>(klic)
        .identity("impRadek_id")
        .column("cislo", CDaoColumnType::Long)
        .index("firma_id davka_id pnr cislo");
    // The last two record types do not describe a person, so they are indexed by nazev and by id
    // in place of pnr.
    b.table<CDaoImp101Utvar>(klic).identity("impRadek_id").index("firma_id davka_id nazev");
    b.table<CDaoImp102Strcz>(klic).identity("impRadek_id").index("firma_id davka_id id");
}

// The table groups can be added in any order, since none refers to another while it is built.
SchemaDescription buildSchema()
{
    SchemaBuilder b;
    addFirmTables(b);
    addCodeListTables(b);
    addStateTables(b);
    addReportDefinitionTables(b);
    addEmployeeTables(b);
    addRelationTables(b);
    addMonthTables(b);
    addMediaTables(b);
    addReportWorkTables(b);
    addReportStoreTables(b);
    addImportTables(b);
    // Must stay behind the table groups: view() resolves columns from the tables present at that
    // moment and throws when it finds no source.
    addViews(b);
    return b.take();
}

} // namespace

// Gives out one shared, read-only description; the reference stays valid until the program's
// static objects are destroyed. kSchemaVersion is a separate constant in the header and does not
// follow changes made in this catalogue.
const SchemaDescription& CurrentSchema()
{
    // Built on the first call, and the language ensures that concurrent first callers wait for one
    // initialisation. If building throws, the exception reaches the caller, the variable stays
    // uninitialised and the next call tries again.
    static const SchemaDescription schema = buildSchema();
    return schema;
}
