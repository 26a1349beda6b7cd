// Unit administration: the unit list with responsible users and assignments, the delete check,
// counts, the hand-over of units between users and the texts of units abroad.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CListRowSink.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoValutyTexty.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "platform/PrintfFormat.h"

#include <algorithm>

namespace {

// Builds the rows of the unit list from the unit table, the user names and the assignment counts,
// and answers smaller questions about units, their users and their countries. FillListUtvary loads
// two lookup maps first and then makes one pass over the units, while SetListUtvarRow refreshes a
// single row with separate queries; both fill the same five columns and share utvarZemeSloupec for
// the last. Assignments are found in [DAN] by one common condition, for the current month or for
// all months.
const QString kAndUtvaru = QStringLiteral(" AND");
// The role bit of the users who see every unit.
constexpr quint8 kRoleVsechnyUtvary = 4;

// The employee's assignment to a unit: item 6100 number 1 of the month, with the unit's id in
// its rate.
constexpr char kZarazeni[] = "[odkud] = 0 AND [kod] = 6100 AND [cislo] = 1";

} // namespace

// Gives the country text for a unit abroad and the unit's note otherwise. Country numbers 0 and 1,
// a null valuty and a country without a text all lead to the note.
QString CDaoZulpasDataFirma::utvarZemeSloupec(qint16 zeme, const QString& poznamka,
                                              const CDaoValutyTexty* valuty) const
{
    QString nazev;
    QString mesto;
    if (zeme > 1 && valuty && valuty->GetZemeText(zeme, nazev, mesto)) {
        const QString zkratka = valuty->GetValutaText(valuty->FindZemeValuta(zeme));
        if (mesto.isEmpty())
            return platform::formatPrintf(u"[%3.3s] %-20.20s ", {zkratka, nazev});
        // The name is cut or padded to 20 characters so that the towns line up: EUR, Germany and
        // Berlin give "[EUR] Germany", 13 spaces of padding and " [Berlin]".
        return platform::formatPrintf(u"[%3.3s] %-20.20s [%s]", {zkratka, nazev, mesto});
    }
    QString text = poznamka;
    // A note of several lines has to fit one list cell, so "a\r\nb" becomes "a; b".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
}

int CDaoZulpasDataFirma::FillListUtvary(CListRowSink* list, int image,
                                        const CDaoValutyTexty* valuty)
{
    const qint32 firma = firmaSluzeb();
    // Without a period state the month code is 0, and the count then looks for rows of month 0.
    const quint16 mesic =
        m_casovyStav ? GetObdobiKod(m_casovyStav->GetAktualniObdobi()) : quint16(0);
    CDaoSqlText podminka(QStringLiteral(" "));
    // The connector goes behind its condition, so it is passed wherever another condition follows
    // and left empty for the last one.
    AddWhereLong(podminka, kAndUtvaru, kFirma, firma);
    AddWhereWord(podminka, kAndUtvaru, QStringLiteral("[mesic]"), mesic);
    podminka += QString::fromLatin1(kZarazeni);
    std::map<qint32, qint32> zarazeni;
    // One grouped query counts the assignments of all units by the unit id in the rate; a unit
    // without any has no entry in the map.
    LoadGroupCounts(QStringLiteral("[DAN]"), QStringLiteral("[sazba]"), podminka, zarazeni);

    CDaoSqlText podminkaFirmy(QStringLiteral(" "));
    AddWhereLong(podminkaFirmy, {}, kFirma, firma);
    std::map<qint32, QString> jmena;
    LoadValuePairs(QStringLiteral("[UZIVATEL]"), QStringLiteral("[uzivjmeno]"),
                   QStringLiteral("[uuzivatel_id]"), podminkaFirmy, jmena);

    CDaoUtvar rs(&GetDatabase());
    int row = 0;
    // The row callback cannot stop the reading, so this flag makes it skip the remaining units
    // once the list has refused a row. The result is then 0, even if earlier rows were added.
    bool refused = false;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), QStringLiteral("[utvnazev]"), [&] {
        if (refused)
            return;
        if (SetListItem(list, row, 0, rs.m_utvnazev, rs.m_uutvar_id, image) < 0) {
            refused = true;
            return;
        }
        SetListItem(list, row, 1, rs.m_ucetni_kod);
        const auto jmeno = jmena.find(rs.m_uzivatel_id);
        SetListItem(list, row, 2, jmeno == jmena.end() ? QString() : jmeno->second);
        const auto pocet = zarazeni.find(rs.m_uutvar_id);
        SetListItem(list, row, 3,
                    pocet == zarazeni.end() ? QString() : QString::number(pocet->second));
        SetListItem(list, row, 4, utvarZemeSloupec(rs.m_zeme_cislo, rs.m_poznamka, valuty));
        ++row;
    });
    return refused ? 0 : row;
}

// Rewrites a row that is already in the list. If the unit cannot be loaded, the row stays
// untouched and the result is 0.
int CDaoZulpasDataFirma::SetListUtvarRow(CListRowSink* list, qint32 id, int image, int row,
                                         const CDaoValutyTexty* valuty)
{
    const qint32 firma = firmaSluzeb();
    CDaoUtvarHodnoty utvar;
    if (LoadUtvar(firma, id, &utvar) == 0)
        return 0;
    UpdateListItem(list, row, 0, utvar.utvnazev, id, image);
    UpdateListItem(list, row, 1, utvar.ucetni_kod);
    UpdateListItem(list, row, 2, GetUzivatelJmeno(firma, utvar.uzivatel_id));
    UpdateListItem(list, row, 3, QString::number(CountZarazeniUtvar(firma, id, false)));
    UpdateListItem(list, row, 4, utvarZemeSloupec(utvar.zeme_cislo, utvar.poznamka, valuty));
    return 1;
}

int CDaoZulpasDataFirma::CanDeleteUtvar(qint32 firma, qint32 id)
{
    CDaoSqlText query(QStringLiteral(" FROM [DAN] WHERE "));
    AddWhereLong(query, kAndUtvaru, QStringLiteral("firma_id"), firma);
    // The unit may stand in the rate or in the value of the item; any month counts.
    query += QString::fromLatin1(kZarazeni) + QStringLiteral(" AND (");
    // The brackets keep the OR inside the firm and item conditions. For unit 12 they hold [sazba]
    // = 12 OR [hodnota] = 12; without them a row of another firm with the value 12 would count
    // too.
    AddWhereLong(query, QStringLiteral(" OR"), QStringLiteral("[sazba]"), id);
    AddWhereLong(query, {}, QStringLiteral("[hodnota]"), id);
    query += QStringLiteral(")");
    return CountRecords(query, true) > 0 ? 0 : 1;
}

// Looks at the rate only, whereas CanDeleteUtvar also looks at the value, so a count of 0 does not
// yet mean that the unit may be deleted. With rs given, the count runs on that recordset.
qint32 CDaoZulpasDataFirma::CountZarazeniUtvar(qint32 firma, qint32 id, bool vsechnyMesice,
                                               CDaoODBCRecordset* rs)
{
    CDaoSqlText query(QStringLiteral(" FROM [DAN] WHERE "));
    AddWhereLong(query, kAndUtvaru, QStringLiteral("firma_id"), firma);
    if (!vsechnyMesice) {
        const quint16 mesic =
            m_casovyStav ? GetObdobiKod(m_casovyStav->GetAktualniObdobi()) : quint16(0);
        AddWhereWord(query, kAndUtvaru, QStringLiteral("[mesic]"), mesic);
    }
    query += QString::fromLatin1(kZarazeni) + QStringLiteral(" AND ");
    AddWhereLong(query, {}, QStringLiteral("[sazba]"), id);
    return rs ? CountRecordsOn(query, true, *rs) : CountRecords(query, true);
}

// User 0 stands for no restriction and counts the units of the whole firm.
qint32 CDaoZulpasDataZaklad::CountUtvary(qint32 firma, qint32 uzivatel)
{
    return uzivatel == 0 ? CountUtvary(firma) : CountUtvaryUzivatele(firma, uzivatel);
}

// Counts the units held in memory without a query, so the result is as current as m_utvary.
qint32 CDaoZulpasDataFirma::CountUtvaryJinychUzivatelu(qint32 uzivatel) const
{
    return qint32(std::count_if(m_utvary.begin(), m_utvary.end(), [uzivatel](const auto& entry) {
        return entry.second.vlastnik_id != uzivatel;
    }));
}

void CDaoZulpasDataFirma::PrevedUtvaryUzivatele(qint32 firma, qint32 uzivatel, bool zpet)
{
    // With user 7 and the other administrator 2, the units go from 7 to 2, and with zpet from 2 to
    // 7. If no other administrator exists, 0 takes the place of 2.
    const qint32 jiny = FindJinyAdministrator(firma, uzivatel);
    const qint32 od = zpet ? jiny : uzivatel;
    const qint32 na = zpet ? uzivatel : jiny;
    CDaoUtvar rs(nullptr);
    CDaoRowMapper(*this).Update(
        rs, CDaoRowValues().Long(kFirma, firma).Long(QStringLiteral("[uzivatel_id]"), od),
        CDaoRowValues().Long(QStringLiteral("uzivatel_id"), na));
}

QString CDaoZulpasDataFirma::GetUzivatelJmeno(qint32 firma, qint32 uzivatel)
{
    CDaoUzivStart rs(&GetDatabase());
    QString jmeno;
    nacistPrvniRadek(
        rs, CDaoRowValues().Long(kFirma, firma).Long(QStringLiteral("[uuzivatel_id]"), uzivatel),
        [&] { jmeno = rs.m_uzivjmeno; });
    return jmeno;
}

qint32 CDaoZulpasDataFirma::FindJinyAdministrator(qint32 firma, qint32 uzivatel, QString* jmeno)
{
    CDaoUzivStart rs(&GetDatabase());
    qint32 jiny = 0;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] {
        // The first match wins and later rows are passed over. A role value of 5 contains the bit
        // 4 and matches, 3 does not. Without a match the result is 0 and jmeno keeps its content.
        if (jiny != 0 || (rs.m_uzivfunkce & kRoleVsechnyUtvary) == 0 ||
            rs.m_uuzivatel_id == uzivatel)
            return;
        jiny = rs.m_uuzivatel_id;
        if (jmeno)
            *jmeno = rs.m_uzivjmeno;
    });
    return jiny;
}

// Goes from the unit to its country number and from there to the country's row. If either is
// missing, the text is empty and valuta is not written.
QString CDaoZulpasDataFirma::GetUtvarZemeText(qint32 firma, qint32 id, qint16* valuta)
{
    CDaoUtvarHodnoty utvar;
    if (LoadUtvar(firma, id, &utvar) == 0)
        return {};
    CDaoZemePKoef zeme(&GetDatabase());
    QString text;
    nacistPrvniRadek(
        zeme,
        CDaoRowValues()
            .Long(kFirma, firma)
            .Short(QStringLiteral("[zzeme_cislo]"), utvar.zeme_cislo),
        [&] {
            text = platform::formatPrintf(u"(%s, %s)", {zeme.m_zeme_nazev, zeme.m_mesto_nazev});
            if (valuta)
                *valuta = zeme.m_valuta_cislo;
        });
    return text;
}

int CDaoZulpasDataFirma::GetValutaZkod(qint32 firma, qint16 valuta, QString* zkod)
{
    CDaoValutaKurz rs(&GetDatabase());
    // The text is handed over only through zkod, which keeps its content when the firm has no such
    // currency.
    nacistPrvniRadek(
        rs, CDaoRowValues().Long(kFirma, firma).Short(QStringLiteral("[vvaluta_cislo]"), valuta),
        [&] {
            if (zkod)
                *zkod = rs.m_valuta_zkod;
        });
    return 0;
}
