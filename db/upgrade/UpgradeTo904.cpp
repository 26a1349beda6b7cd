// The step to 9.04: the output table of the user-defined reports comes anew with eighty text
// columns and three indexes; the rows it held are work data and go with it.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"

bool CKonverzeAccessDB::UpgradeTo904(int)
{
    const CErDatabase db(&m_database);
    const QString tabulka = QStringLiteral("ZSEST_UZIV_SEST");
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    try {
        for (const char* index : {"XIF1ZSEST_UZIV_SEST", "XIF2ZSEST_UZIV_SEST"}) {
            // Opened anew in each round, so the second drop works on a definition read after the
            // first.
            CErTableDef t;
            db.OpenTableDef(t, tabulka);
            if (!standardGroup([&] { t.DeleteIndex(QString::fromLatin1(index)); }))
                return false;
        }
    } catch (const CDaoException&) {
        return false;
    }
    try {
        // An error of this drop is passed over; whether the step goes on is decided by tableGroup
        // below.
        db.DeleteTableDef(tabulka);
    } catch (const CDaoException&) {
    }

    showPhase(QStringLiteral("Vytváření tabulek..."));
    QString sloupce = QStringLiteral(
        "firma_id:L uzivatel_id:L kod_lst:I cislo_radku:L typ_radku:B pracovnik_id:L "
        "uplne_jmeno:T255");
    // Adds t1 to t80 to the seven fixed columns, 87 in all. Each piece begins with the space that
    // parts it from the one before.
    for (int i = 1; i <= 80; ++i)
        sloupce += QStringLiteral(" t") + FormatInt(i) + QStringLiteral(":T255");
    // The bytes from toLatin1() live only until the end of this call, so their pointer must not be
    // put in a variable beforehand.
    if (!tableGroup(tabulka, sloupce.toLatin1().constData(), true))
        return false;

    showPhase(QStringLiteral("Vytváření indexů..."));
    const bool indexy = standardGroup([&] {
        m_zpravy.ShowDetail(tabulka);
        const char* const posledni[][2] = {{"XIF1ZSEST_UZIV_SEST", "cislo_radku"},
                                           {"XIF2ZSEST_UZIV_SEST", "typ_radku"},
                                           {"XIF3ZSEST_UZIV_SEST", "pracovnik_id"}};
        for (const auto& [nazev, pole] : posledni) {
            CErTableDef t;
            db.OpenTableDef(t, tabulka);
            CErIndex index = CErTableDef::MakeIndex(QString::fromLatin1(nazev));
            // The first three fields are shared by all three indexes and the last is the index's
            // own: XIF2ZSEST_UZIV_SEST gets firma_id, uzivatel_id, kod_lst, typ_radku.
            for (const char* p : {"firma_id", "uzivatel_id", "kod_lst", pole})
                index.AddField(index.MakeField(QString::fromLatin1(p)));
            t.CreateIndex(index);
            t.Close();
        }
    });
    if (!indexy)
        return false;

    showPhase(QStringLiteral("Vytváření pohledů..."));
    dataPhaseWithoutChanges();
    beginRelationPhase();
    return true;
}
