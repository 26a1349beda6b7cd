// The report-list entries of media: every medium is also a row of SESTAVY_LST with one
// SESTAVY_ULST row per user (and, for accounting media, one SESTAVY_UDATA row per user).

#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/SestavyRecordsets.h"

#include <set>

namespace {

// The fixed values of a medium's entry by kind.
struct DruhLst
{
    qint32 od;   // the first code of the kind's range
    qint32 do_;  // the code after the range
    bool ucetni; // accounting media: the data code is the list code, own per-user data rows
};

bool NajdiDruh(qint32 druh, DruhLst& lst)
{
    switch (druh) {
    case 1:
        lst = {17000, 18000, true};
        return true;
    case 2:
        lst = {15000, 16000, false};
        return true;
    case 3:
        lst = {16000, 17000, false};
        return true;
    default:
        return false;
    }
}

CDaoRowValues KlicMedia(qint32 firma, qint32 mediumId, qint32 druh)
{
    CDaoRowValues key;
    key.Long("firma_id", firma).Long("subjekt_id", mediumId).Byte("typ_lst", quint8(druh));
    return key;
}

// The first code of the range that no entry of the firm has; 0 when all are taken.
qint32 VolnyKod(CDaoZulpasData& data, qint32 firma, const DruhLst& lst)
{
    CDaoSestavyLst rs(&data.GetDatabase());
    std::set<qint32> obsazene;
    CDaoRowFilter filter(CDaoRowValues().Long("firma_id", firma));
    filter.BetweenLong("kod_lst", lst.od, lst.do_ - 1);
    CDaoRowMapper(data).Load(rs, filter, {}, [&] { obsazene.insert(quint16(rs.m_kod_lst)); });
    for (qint32 kod = lst.od; kod < lst.do_; ++kod) {
        if (!obsazene.contains(kod))
            return kod;
    }
    return 0;
}

// The code of the medium's entry; 0 when it has none.
qint32 KodMedia(CDaoZulpasData& data, qint32 firma, qint32 mediumId, qint32 druh)
{
    CDaoSestavyLst rs(&data.GetDatabase());
    CDaoRowMapper(data).Open(rs, KlicMedia(firma, mediumId, druh));
    return rs.IsEOF() ? 0 : quint16(rs.m_kod_lst);
}

// The condition "[kod_lst] IN" the codes of the medium's entries.
CDaoSqlText KodyMedia(const CDaoZulpasData& data, qint32 firma, qint32 mediumId, qint32 druh)
{
    CDaoSqlText condition(
        QStringLiteral("[kod_lst] IN (SELECT [kod_lst] FROM [SESTAVY_LST] WHERE "));
    KlicMedia(firma, mediumId, druh).ComposeConditions(data, condition);
    condition += QStringLiteral(")");
    return condition;
}

// A medium's new entry of the report list. Its bindings below write the values every medium's
// entry has beside the members; they are written, never read.
struct ZaznamLstMedia
{
    quint16 kod_data = 0;
    quint16 kod_lst = 0;
    quint8 typ_lst = 0;
    QString nazev;
    QString trideni;
    qint32 subjekt_id = 0;
    QString soubor;
};

struct VazbaLstMedia
{
    template <class P, class R> void operator()(P& p, R& z) const
    {
        p("kod_data", z.kod_data);
        p("kod_lst", z.kod_lst);
        p("typ_lst", z.typ_lst);
        p("druh", 1);
        CDaoVazbaRadku::TextDoSirky(p, "nazev", z.nazev);
        p("trideni", z.trideni);
        p("skupina", 5);
        p("subjekt_id", z.subjekt_id);
        CDaoVazbaRadku::TextDoSirky(p, "soubor", z.soubor);
        p("informace", 0);
        p("oddelovac_pol", QStringLiteral("0"));
        p("oddelovac_rad", QString());
        p("typcrlf_rad", 0);
    }
};

// A user's row of a medium's entry (printed and sorted as every medium's) and, for an
// accounting medium, the user's data row over no months.
struct UzivatelLstMedia
{
    qint32 uzivatel_id = 0;
    quint16 kod = 0;
    QString exp_cesta;
};

struct VazbaUzivateleLstMedia
{
    template <class P, class R> void operator()(P& p, R& u) const
    {
        p("uzivatel_id", u.uzivatel_id);
        p("kod_lst", u.kod);
        p("tisknout", 3);
        p("tridit", 5);
        p("pg_margins", 0);
        p("filtr_zobr", 0);
        CDaoVazbaRadku::TextDoSirky(p, "exp_cesta", u.exp_cesta);
        p("lst_param", QString());
        p("txt_param", QString());
        p("msg_param", QString());
        p("papir", 1);
    }
};

struct VazbaUzivateleDataMedia
{
    template <class P, class R> void operator()(P& p, R& u) const
    {
        p("uzivatel_id", u.uzivatel_id);
        p("kod_data", u.kod);
        p("mesic_od", 0);
        p("mesic_do", 0);
        p("rok", 0);
    }
};

} // namespace

int CDaoZulpasData::CreateMediumLst(qint32 mediumId, const QString& nazev, const QString& soubor,
                                    const QString& expCesta, qint32 druh)
{
    DruhLst lst{};
    if (!NajdiDruh(druh, lst))
        return 0;
    const qint32 firma = MediaFirma(*this);
    // Nothing reserves the code between the search and the insert: one user at a time
    // creates media.
    const qint32 kod = VolnyKod(*this, firma, lst);
    if (kod == 0)
        return 0;
    const quint16 kodData = lst.ucetni ? quint16(kod) : quint16(7);
    VlastniRamec(*this, [&] {
        const ZaznamLstMedia zaznam{
            kodData,
            quint16(kod),
            quint8(druh),
            nazev,
            lst.ucetni ? QStringLiteral("02.fin") : QStringLiteral("03.plt"),
            mediumId,
            soubor,
        };
        TabulkaRadku<ZaznamLstMedia, VazbaLstMedia, "SESTAVY_LST">().Insert(*this, {firma}, zaznam);

        // One row per user of the firm, in the table's order.
        CDaoUzivStart users(&GetDatabase());
        CDaoRowMapper(*this).Load(users, CDaoRowValues().Long("firma_id", firma), {}, [&] {
            if (lst.ucetni) {
                const UzivatelLstMedia data{users.m_uuzivatel_id, kodData, {}};
                TabulkaRadku<UzivatelLstMedia, VazbaUzivateleDataMedia, "SESTAVY_UDATA">().Insert(
                    *this, {firma}, data);
            }
            const UzivatelLstMedia radek{users.m_uuzivatel_id, quint16(kod), expCesta};
            TabulkaRadku<UzivatelLstMedia, VazbaUzivateleLstMedia, "SESTAVY_ULST">().Insert(
                *this, {firma}, radek);
        });
    });
    return 1;
}

void CDaoZulpasData::ReadMediumLst(qint32 mediumId, QString* nazev, QString* soubor,
                                   QString* expCesta, qint32 druh)
{
    const qint32 firma = MediaFirma(*this);
    CDaoSestavyLst entry(&GetDatabase());
    CDaoRowMapper mapper(*this);
    mapper.Open(entry, KlicMedia(firma, mediumId, druh));
    if (entry.IsEOF())
        return;
    if (nazev)
        entry.GetFieldString(QStringLiteral("nazev"), *nazev);
    if (soubor)
        entry.GetFieldString(QStringLiteral("soubor"), *soubor);
    if (!expCesta)
        return;
    qint16 kod = 0;
    entry.GetFieldShort(QStringLiteral("kod_lst"), kod);
    // Renaming gives every user the same path, so the first row found answers for all.
    CDaoSestavyULst userRow(&GetDatabase());
    CDaoRowValues key;
    key.Long("firma_id", firma).Word("kod_lst", quint16(kod));
    mapper.Open(userRow, key);
    if (!userRow.IsEOF())
        userRow.GetFieldString(QStringLiteral("exp_cesta"), *expCesta);
}

void CDaoZulpasData::RenameMediumLst(qint32 mediumId, const QString& nazev, const QString& soubor,
                                     const QString& expCesta, qint32 druh)
{
    const qint32 firma = MediaFirma(*this);
    const QString kAnd = QStringLiteral(" AND ");
    CDaoSestavyLst entry(nullptr);
    CDaoSestavyULst userRow(nullptr);
    VlastniRamec(*this, [&] {
        CDaoSqlText statement;
        BeginUpdate(entry, statement);
        AddSetString(statement, QStringLiteral(","), QStringLiteral("[nazev]"),
                     Orizni(entry, "nazev", nazev));
        AddSetString(statement, {}, QStringLiteral("[soubor]"), Orizni(entry, "soubor", soubor));
        BeginWhere(statement);
        AddWhereLong(statement, kAnd, QStringLiteral("[firma_id]"), firma);
        statement += KodyMedia(*this, firma, mediumId, druh);
        ExecuteSQL(statement);

        statement.clear();
        BeginUpdate(userRow, statement);
        AddSetString(statement, {}, QStringLiteral("[exp_cesta]"),
                     Orizni(userRow, "exp_cesta", expCesta));
        BeginWhere(statement);
        AddWhereLong(statement, kAnd, QStringLiteral("[firma_id]"), firma);
        statement += KodyMedia(*this, firma, mediumId, druh);
        ExecuteSQL(statement);
    });
}

void CDaoZulpasData::DeleteMediumLst(qint32 mediumId, qint32 druh)
{
    const qint32 firma = MediaFirma(*this);
    CDaoRowMapper mapper(*this);
    VlastniRamec(*this, [&] {
        if (const qint32 kod = KodMedia(*this, firma, mediumId, druh); kod != 0) {
            if (druh == 1) {
                CDaoSestavyData userData(nullptr);
                mapper.Delete(
                    userData,
                    CDaoRowValues().Long("firma_id", firma).Word("kod_data", quint16(kod)));
            }
            CDaoSestavyULst userRow(nullptr);
            mapper.Delete(userRow,
                          CDaoRowValues().Long("firma_id", firma).Word("kod_lst", quint16(kod)));
        }
        CDaoSestavyLst entry(nullptr);
        mapper.Delete(entry, KlicMedia(firma, mediumId, druh));
    });
}
