// The data updates after an upgrade that touch the firm's users and user code lists: the
// rights of the users of data sets older than 7.04 and the code-list keys 7.04 brought.

#include "db/CDaoPoUpgrade.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDataUzivCiselnikZapis.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/FirmaRecordsets.h"

#include <vector>

namespace {

// Versions are compared as whole numbers, 7.04 being 704.
constexpr qint32 kPoUpgradeUzivatele = 704;
constexpr qint32 kPoUpgradeOmezeni = 700;
// Bits of uzivfunkce. Old data can have both set (0x18); after the 7.04 update the whole-firm bit
// excludes the other.
constexpr quint8 kPravoCelaFirma = 0x10;
constexpr quint8 kPravoUtvary = 0x08;

// The differences of one code-list update written to the firm's rows in the run's transaction.
void poUpgradeZapsatCiselniky(CDaoZulpasData& data, qint32 firma,
                              const CAoUzivCiselnikList& aktualni,
                              const CAoUzivCiselnikList& snimek)
{
    // The writer is bound to one firm, and SaveUzivCiselnikDiff sends it what differs between the
    // two lists. Commit is the last step, so an exception while writing leaves the function before
    // it.
    CDaoUzivCiselnikZapis zapis(data, firma);
    CDaoTransScopeGuard scope(data.GetTransScope());
    SaveUzivCiselnikDiff(aktualni, snimek, zapis, 0);
    scope.Commit();
}

// A code-list update of one preparation: below its version the sets are prepared and written.
using PoUpgradePriprava = void (CDaoZulpasData::*)(qint32, CAoUzivCiselnikList&,
                                                   CAoUzivCiselnikList&);
// Shared path of the updates from 9.00 on, which have a single preparation each. The callers pass
// members of CDaoZulpasDataFirma; these fit the pointer type because a pointer to a base class
// member converts to one of the derived class.
void poUpgradeCiselnikyPred(CDaoZulpasData& data, qint32 stara, qint32 verze,
                            PoUpgradePriprava priprava, qint32 firma, CAoUzivCiselnikList& aktualni,
                            CAoUzivCiselnikList& snimek)
{
    // Data of this version or newer leave both lists untouched and write nothing.
    if (stara >= verze)
        return;
    (data.*priprava)(firma, aktualni, snimek);
    // The preparation fills or changes both lists through references, so the difference can be
    // taken only after it.
    poUpgradeZapsatCiselniky(data, firma, aktualni, snimek);
}

} // namespace

// Reads the rights of one user, adjusts them in local variables and writes them back through
// SaveUzivatelPrava. The caller repeats this for each user.
void CDaoZulpasDataPrihlaseni::FixDataBefore704Users(qint32 stara, qint32, qint32 firma,
                                                     qint32 uzivatel)
{
    if (stara >= kPoUpgradeUzivatele)
        return;
    // These zeros are also what gets passed on if no row matches the firm and user, so the user
    // should exist.
    quint8 funkce = 0;
    qint32 omez = 0, edit = 0, cfgOmez = 0, cfgEdit = 0;
    {
        // The block ends the recordset's life before the rights of the same user are written.
        CDaoUzivatel rs(&GetDatabase());
        nacistRadky(rs, CDaoRowValues().Long("firma_id", firma).Long("uuzivatel_id", uzivatel), {},
                    [&] {
                        funkce = rs.m_uzivfunkce;
                        omez = rs.m_uzivfunkce_omez;
                        edit = rs.m_uzivfunkce_edit;
                        cfgOmez = rs.m_uzivfuncfg_omez;
                        cfgEdit = rs.m_uzivfuncfg_edit;
                    });
    }
    // Before 7.00 a user of the whole firm or of chosen units kept a restriction mask that
    // no longer meant anything.
    if (stara < kPoUpgradeOmezeni) {
        // Looks at funkce as it was read, before the units bit is cleared below. With 0x08 or 0x10
        // set the mask becomes 0; with neither bit it stays as read.
        if ((funkce & kPravoCelaFirma) != 0 || (funkce & kPravoUtvary) != 0)
            omez = 0;
        SaveUzivatelPrava(firma, uzivatel, funkce, omez, edit, cfgOmez, cfgEdit);
    }
    // A user of the whole firm is no longer also one of chosen units.
    if ((funkce & kPravoCelaFirma) != 0)
        funkce = quint8(funkce & ~kPravoUtvary);
    // Reached by all data older than 7.04. For 7.00 to 7.03 it is the only write, and omez goes
    // back as it was read.
    SaveUzivatelPrava(firma, uzivatel, funkce, omez, edit, cfgOmez, cfgEdit);
}

// Fills czm_vkod in two passes under one scope: first every row of the firm gets its whole
// uzc_stat, then the rows of list 2 get the shortened key. In the reverse order the first pass
// would overwrite the shortened keys.
void CDaoZulpasDataPrihlaseni::FixDataBefore704CodeListTexts(qint32 stara, qint32, qint32 firma,
                                                             CDaoPoUpgrade& sluzby)
{
    if (stara >= kPoUpgradeUzivatele)
        return;
    CDaoScopeGuard scope(GetTransScope());
    const PoUpgradeKurzor kurzor(sluzby);
    CDaoUzivCiselnik table(nullptr);
    // An expression, not a text value: the database copies column to column, with no rows read
    // into the program.
    CDaoRowMapper(*this).Update(table, CDaoRowValues().Long("firma_id", firma),
                                CDaoRowValues().Expression("czm_vkod", "[uzc_stat]"));
    // The key of list 2 is the first part of the statistics text.
    struct Radek
    {
        quint8 ciselnik;
        qint16 kod;
        QString klic;
    };
    // The rows are collected first and updated after the recordset is gone, so the table is not
    // changed while it is being read.
    std::vector<Radek> radky;
    {
        CDaoUzivCiselnik rs(&GetDatabase());
        nacistRadky(rs, CDaoRowValues().Long("firma_id", firma).Byte("uzc_ciselnik", 2),
                    QStringLiteral("uzc_kod"), [&] {
                        // "12;34" gives the key "12". Without a semicolon indexOf returns -1 and
                        // the whole text is the key; a text that starts with one gives an empty
                        // key.
                        const qsizetype konec = rs.m_uzc_stat.indexOf(u';');
                        radky.push_back({rs.m_uzc_ciselnik, rs.m_uzc_kod,
                                         konec < 0 ? rs.m_uzc_stat : rs.m_uzc_stat.left(konec)});
                    });
    }
    // Firm, list and code together pick the row, so an equal code in another list is not touched.
    for (const Radek& r : radky)
        CDaoRowMapper(*this).Update(table,
                                    CDaoRowValues()
                                        .Long("firma_id", firma)
                                        .Byte("uzc_ciselnik", r.ciselnik)
                                        .Short("uzc_kod", r.kod),
                                    CDaoRowValues().Text("czm_vkod", r.klic));
    scope.Commit();
}

// Runs exactly one preparation and then writes its differences. The lists belong to the caller and
// hold the prepared state afterwards.
void CDaoZulpasDataPrihlaseni::FixDataBefore704CodeLists(qint32 stara, qint32, qint32 firma,
                                                         CAoUzivCiselnikList& aktualni,
                                                         CAoUzivCiselnikList& snimek)
{
    if (stara >= kPoUpgradeUzivatele)
        return;
    // Data older than 7.00 take the 700 preparation, data of 7.00 to 7.03 the 704 one.
    if (stara < kPoUpgradeOmezeni)
        PrepareUzivCiselniky700(firma, aktualni, snimek);
    else
        PrepareUzivCiselniky704(firma, aktualni, snimek);
    poUpgradeZapsatCiselniky(celek(), firma, aktualni, snimek);
}

void CDaoZulpasDataPrihlaseni::FixDataBefore804CodeLists(qint32 stara, qint32, qint32 firma,
                                                         CAoUzivCiselnikList& aktualni,
                                                         CAoUzivCiselnikList& snimek)
{
    if (stara >= 804)
        return;
    // One branch runs, chosen by the old version and not by the target: 799 takes 800, 801 takes
    // 802, and 803 takes 804. The order of the tests matters, since each relies on the one before
    // having failed.
    if (stara < 800)
        PrepareUzivCiselniky800(firma, aktualni, snimek);
    else if (stara < 802)
        PrepareUzivCiselniky802(firma, aktualni, snimek);
    else
        PrepareUzivCiselniky804(firma, aktualni, snimek);
    poUpgradeZapsatCiselniky(celek(), firma, aktualni, snimek);
}

// This and the following updates test only their own limit, so several can apply to one firm: data
// of 9.01 skip this one but pass through those for 902, 904, 906 and 1000.
void CDaoZulpasDataPrihlaseni::FixDataBefore900CodeLists(qint32 stara, qint32, qint32 firma,
                                                         CAoUzivCiselnikList& aktualni,
                                                         CAoUzivCiselnikList& snimek)
{
    poUpgradeCiselnikyPred(celek(), stara, 900, &CDaoZulpasDataFirma::PrepareUzivCiselniky900,
                           firma, aktualni, snimek);
}

// Applies to data up to 9.01. It works on the lists it is given, which may already carry the
// result of the update before it.
void CDaoZulpasDataPrihlaseni::FixDataBefore902CodeLists(qint32 stara, qint32, qint32 firma,
                                                         CAoUzivCiselnikList& aktualni,
                                                         CAoUzivCiselnikList& snimek)
{
    poUpgradeCiselnikyPred(celek(), stara, 902, &CDaoZulpasDataFirma::PrepareUzivCiselniky902,
                           firma, aktualni, snimek);
}

void CDaoZulpasDataPrihlaseni::FixDataBefore904CodeLists(qint32 stara, qint32, qint32 firma,
                                                         CAoUzivCiselnikList& aktualni,
                                                         CAoUzivCiselnikList& snimek)
{
    poUpgradeCiselnikyPred(celek(), stara, 904, &CDaoZulpasDataFirma::PrepareUzivCiselniky904,
                           firma, aktualni, snimek);
}

void CDaoZulpasDataPrihlaseni::FixDataBefore906CodeLists(qint32 stara, qint32, qint32 firma,
                                                         CAoUzivCiselnikList& aktualni,
                                                         CAoUzivCiselnikList& snimek)
{
    poUpgradeCiselnikyPred(celek(), stara, 906, &CDaoZulpasDataFirma::PrepareUzivCiselniky906,
                           firma, aktualni, snimek);
}

// The limit 1000 stands for 10.00; as the versions are numbers, 906 compares as older, which a
// comparison of texts would get wrong.
void CDaoZulpasDataPrihlaseni::FixDataBefore1000CodeLists(qint32 stara, qint32, qint32 firma,
                                                          CAoUzivCiselnikList& aktualni,
                                                          CAoUzivCiselnikList& snimek)
{
    poUpgradeCiselnikyPred(celek(), stara, 1000, &CDaoZulpasDataFirma::PrepareUzivCiselniky1000,
                           firma, aktualni, snimek);
}
