// The step to 6.04: the relation sums' two reduction columns, and the social-security and
// health-insurance work tables anew in their per-employee layout.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

namespace {

// Each entry pairs a table name with its column list, one name:type item per column. UpgradeTo604
// walks the array twice, first to delete the tables and then to create them, so a name added here
// is both dropped and rebuilt.
const KonverzeTabulka kTabulky604[] = {
    {"ZSEST_SOCIAL",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L rodne_cislo:T12! uplne_jmeno:T255! "
     "socsprava_id:L ucast_poj:O koef_poj:B zap_prijem:L pojistne_zam:L pojist_org:L "
     "druh_cinnosti:B absence:I vyl_doby:I nemoc_dny:I nemoc_kc:L osetrovani_dny:I "
     "osetrovani_kc:L materstvi_n:I materstvi_kc:L vyrovnani_n:I vyrovnani_kc:L davka_e_kod:I "
     "davka_e_kc:L davka_f_kod:I davka_f_kc:L"},
    {"ZSEST_ZDRAV",
     "firma_id:L uzivatel_id:L kod_data:I pracovnik_id:L rodne_cislo:T12! uplne_jmeno:T255! "
     "zdravpoj_id:L ucast_poj:O koef_poj:B zap_prijem:L pojistne_zam:L pojist_org:L duvod:T70 "
     "plati_stat:L"},
};

} // namespace

bool CKonverzeAccessDB::UpgradeTo604(int)
{
    const CErDatabase db(&m_database);
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    // The tables go first because the same names are created again below. Their rows go with them;
    // nothing here copies the contents over.
    for (const KonverzeTabulka& tabulka : kTabulky604)
        if (!standardGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka.nazev)); }))
            return false;

    showPhase(QStringLiteral("Vytváření tabulek..."));
    {
        // One definition object serves PPOMER_SUM and then both new tables. The block ends its
        // lifetime before the UPDATE below runs on PPOMER_SUM.
        CErTableDef t;
        const bool sloupce = standardGroup([&] {
            db.OpenTableDef(t, QStringLiteral("PPOMER_SUM"));
            for (const QString& popis : KonverzeSloupce("mzvd_kratitnh:L mzvp_kratitnh:L"))
                t.CreateField(KonverzeSloupec(popis));
        });
        if (!sloupce)
            return false;
        // Both tables in one group: an error in the first leaves the second out.
        const bool tabulky = standardGroup([&] {
            for (const KonverzeTabulka& tabulka : kTabulky604)
                KonverzeTabulkaSloupce(db, t, tabulka.nazev, tabulka.sloupce, true);
        });
        if (!tabulky)
            return false;
    }

    showPhase(QStringLiteral("Vytváření indexů..."));
    showPhase(QStringLiteral("Vytváření pohledů..."));

    showPhase(QStringLiteral("Aktualizace tabulek..."));
    // Rows that were there before the two columns were added get 0 in both instead of NULL. The
    // columns must exist by now, so this follows the table phase.
    if (!standardGroup([&] {
            m_database.Execute(CDaoSqlText(
                QStringLiteral("UPDATE PPOMER_SUM SET mzvd_kratitnh= 0, mzvp_kratitnh= 0")));
        }))
        return false;

    showPhase(QStringLiteral("Vytváření relací..."));
    return true;
}
