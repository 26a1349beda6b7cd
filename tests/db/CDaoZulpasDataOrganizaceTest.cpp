/*
 * Runs the organisation services against a data set filled by plain SQL: look-ups, writers,
 * ready-made organisations, combo boxes and lists. Reads by id go through a cache that lives until
 * ResetCaches, so rows changed by SQL stay unseen until then. Searches by number or name look into
 * that cache before the table, and a PametOrganizaci object can remember their answers for its
 * lifetime. Writes run inside Ulozit, and their effect is checked both in the tables and through
 * the cached texts, because the two can differ.
 */
#include "DataServicesFixture.h"
#include "common/CItemList.h"
#include "common/CListRows.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/DataServiceHelpers.h"

namespace {

// Rows are stored by SQL past the data object, so that setting up a test neither fills nor empties
// its caches.
class OrganizaceTest : public DataServicesTest
{
protected:
    // An organisation of firm 1 stored through SQL; its id.
    qint32 Org(int druh, const QString& nazev, const QString& ico = {},
               const QString& misto = QStringLiteral("Praha"), const QString& zkratka = {},
               int stat = 512, qint32 firmaId = kFirma)
    {
        // The short name and number come from Text with their own quotes or as NULL, so their
        // places have no quotes here. An empty place name is quoted by the pattern and is stored
        // as an empty text, not as NULL.
        return Vlozit(QStringLiteral("ORGANIZACE"),
                      QStringLiteral("firma_id, druh, info_org, nazev, misto, zkratka, ico_kod, "
                                     "stat_kod, okres_kod"),
                      QStringLiteral("%1, %2, 0, '%3', '%4', %5, %6, %7, 4608")
                          .arg(firmaId)
                          .arg(druh)
                          .arg(nazev, misto, Text(zkratka), Text(ico))
                          .arg(stat));
    }
    void AdresaOrg(qint32 org, const QString& obec, int stat = 512)
    {
        Vlozit(QStringLiteral("ADRESA"),
               QStringLiteral("firma_id, org_id, obec, ulice, cisdom_hod, stat_kod"),
               QStringLiteral("1, %1, '%2', 'Dlouhá', 12, %3").arg(org).arg(obec).arg(stat));
    }
    void Polozka(int kod, const QString& text, const QString& stat)
    {
        // The code list number is the upper part of the item code: 515 / 256 gives list 2.
        Vlozit(QStringLiteral("UZIV_CISELNIK"),
               QStringLiteral("firma_id, uzc_kod, uzc_ciselnik, uzc_text, uzc_stat, zruseno"),
               QStringLiteral("1, %1, %2, '%3', '%4', 0").arg(kod).arg(kod / 256).arg(text, stat));
    }
    // An SQL literal for a column that holds NULL when the text is empty.
    static QString Text(const QString& text)
    {
        return text.isEmpty() ? QStringLiteral("NULL") : u'\'' + text + u'\'';
    }
    // Reads the table itself, so the result does not depend on the cache.
    QString Nazev(qint32 org)
    {
        return Value(QStringLiteral("SELECT nazev FROM ORGANIZACE WHERE org_id=%1").arg(org))
            .toString();
    }
};

// An address for the writers, in which just the town, street and house number vary.
CAoAdresa AdresaOrganizace(const QString& obec, const QString& ulice, quint16 cislo)
{
    CAoAdresa adresa;
    adresa.Set(203, obec, {}, cislo, 1, ulice, 0, QChar(), QStringLiteral("11000"),
               QStringLiteral("Praha 1"), true);
    return adresa;
}

// A bank connection for the writers. With bank 0 an insert stores NULL as banka_id, while an
// update stores 0.
CAoBankSpojeni Spojeni(const QString& ucet, qint32 banka = 0)
{
    CAoBankSpojeni spojeni;
    spojeni.SetUcet(ucet, QStringLiteral("0100"), QStringLiteral("77"), {}, {});
    spojeni.banka_id = banka;
    return spojeni;
}

// ---- the organisation cache ----

TEST_F(OrganizaceTest, TheCacheReadsAnOrganisationOnceUntilTheCachesAreEmptied)
{
    const qint32 org = Org(2, QStringLiteral("Pojišťovna"), QStringLiteral("111"),
                           QStringLiteral("Praha"), QStringLiteral("VZP"));
    AdresaOrg(org, QStringLiteral("Brno"));

    // Loads the organisation and its address together into one entry; the texts below are built
    // from it.
    const CAoOrganAdresa& entry = data.GetOrganAdresa(org);
    EXPECT_EQ(entry.organizace.druh, 2);
    EXPECT_EQ(entry.organizace.zkratka, QStringLiteral("VZP"));
    EXPECT_EQ(entry.adresa.obec, QStringLiteral("Brno"));
    QString text;
    data.GetOrganizaceKod(org, text);
    EXPECT_EQ(text, QStringLiteral("(111) VZP"));
    data.GetOrganizaceNazevAdresa(org, text);
    // The town comes from the address row (Brno), not from the organisation's own place (Praha).
    EXPECT_EQ(text, QStringLiteral("(111) Pojišťovna; Brno, Dlouhá 12"));

    // Changes the row behind the cache's back: the old short name must still be shown until
    // ResetCaches.
    Exec(QStringLiteral("UPDATE ORGANIZACE SET zkratka='ZPMV'"));
    data.GetOrganizaceKod(org, text);
    EXPECT_EQ(text, QStringLiteral("(111) VZP"));
    data.ResetCaches();
    data.GetOrganizaceKod(org, text);
    EXPECT_EQ(text, QStringLiteral("(111) ZPMV"));
}

TEST_F(OrganizaceTest, AnUnknownIdIsCachedEmptyAndIdZeroGivesEmptyTexts)
{
    const qint32 sprava = Org(3, QStringLiteral("OSSZ Praha"), QStringLiteral("300"));
    QString text = QStringLiteral("old");
    data.GetOrganizaceKod(sprava, text);
    // An organisation of kind 3 without a short name gives its bare number, with no brackets.
    EXPECT_EQ(text, QStringLiteral("300"));

    data.GetOrganizaceNazev(0, text);
    EXPECT_TRUE(text.isEmpty());
    data.GetOrganizaceAdresaText(0, text);
    EXPECT_TRUE(text.isEmpty());
    // Id 0 is answered without a look-up and leaves no entry behind.
    EXPECT_EQ(data.m_organAdresy.count(0), 0u);

    // The next id to be handed out. The test needs this, because the organisation stored further
    // down has to receive exactly this id.
    const qint32 neznama = sprava + 1;
    // An unknown id gets an empty entry with kind 0, so Get can always return a reference. Find
    // tells the cases apart and returns null for such an entry.
    EXPECT_EQ(data.GetOrganAdresa(neznama).organizace.druh, 0);
    EXPECT_EQ(data.FindOrganAdresa(neznama), nullptr);
    EXPECT_NE(data.FindOrganAdresa(sprava), nullptr);
    // A row stored later under that id is not seen until the cache is emptied.
    Org(1, QStringLiteral("Firma"));
    data.GetOrganizaceNazev(neznama, text);
    EXPECT_TRUE(text.isEmpty());
    data.ResetCaches();
    data.GetOrganizaceNazev(neznama, text);
    EXPECT_EQ(text, QStringLiteral("Firma"));
    // A CDaoDataCache over the same data object gives the same organisation.
    EXPECT_EQ(CDaoDataCache(DataCelek(data)).GetOrganAdresa(neznama)->organizace.nazev,
              QStringLiteral("Firma"));
}

TEST_F(OrganizaceTest, TheFirmTextNeedsExactlyOneOrganisationOfKindOne)
{
    QString text = QStringLiteral("old");
    // With no organisation of kind 1 the old text is cleared, not kept.
    data.GetFirmaOrganizaceText(text);
    EXPECT_TRUE(text.isEmpty());
    const qint32 vlastni = Org(1, QStringLiteral("Stavby s.r.o."));
    AdresaOrg(vlastni, QStringLiteral("Kolín"));
    Org(1, QStringLiteral("Stavby s.r.o."), {}, {}, {}, 512, 2); // another firm's own record
    // The record of firm 2 is not counted, so firm 1 still has exactly one.
    data.GetFirmaOrganizaceText(text);
    EXPECT_EQ(text, QStringLiteral("Stavby s.r.o.; Kolín, Dlouhá 12"));
    // With a second one of kind 1 the choice is no longer clear, and the text is empty again.
    Org(1, QStringLiteral("Druhá"));
    data.GetFirmaOrganizaceText(text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(OrganizaceTest, FindByNumberSearchesTheCacheFirstThenTheTable)
{
    const qint32 prvni = Org(2, QStringLiteral("A"), QStringLiteral("111"));
    const qint32 druha = Org(2, QStringLiteral("B"), QStringLiteral("111"));
    const qint32 bezDruhu = Org(0, QStringLiteral("C"), QStringLiteral("222"));
    const qint32 sprava = Org(3, QStringLiteral("D"), QStringLiteral("333"));

    // Nothing is cached yet, so the table answers, with the earlier of the two organisations that
    // share 111.
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111")), prvni);
    data.GetOrganAdresa(druha);
    // The cached organisation wins over the earlier one, which is so far just in the table. The
    // result for a shared number thus depends on what was read before.
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111")), druha);
    data.GetOrganAdresa(prvni);
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111")), prvni);
    // The name narrows the search to one of the two; the empty place before it is not compared.
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111"), {}, QStringLiteral("B")),
              druha);

    // Kind 0 matches cached organisations of any kind, but only rows of kind 0 in the table.
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 0, QStringLiteral("333")), 0);
    data.GetOrganAdresa(sprava);
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 0, QStringLiteral("333")), sprava);
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 0, QStringLiteral("222")), bezDruhu);
    // A number is a value, never SQL.
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("1' OR '1'='1")), 0);
    // The cache holds organisations with this number, but they belong to firm 1.
    EXPECT_EQ(data.FindOrganizaceByIco(2, 2, QStringLiteral("111")), 0);
}

TEST_F(OrganizaceTest, RememberedLookUpsAreForgottenByEveryOrganisationWriteAndEndWithTheirScope)
{
    const qint32 vzp = Org(2, QStringLiteral("VZP"), QStringLiteral("111"));
    const qint32 sprava = Org(3, QStringLiteral("OSSZ"), QStringLiteral("333"));
    // The number of statements run so far. An unchanged number between two points proves that the
    // answers came from memory.
    const auto prikazu = [&] { return data.GetDatabase().GetStatementCount(); };
    const CAoOrganizace nova(2, 0, {}, QStringLiteral("N"), QStringLiteral("Nová"),
                             QStringLiteral("Brno"), QStringLiteral("444"), {}, 512);
    qint32 pridana = 0;
    {
        // The memory lasts as long as this object, hence the inner block.
        const CDaoZulpasDataFirma::PametOrganizaci pamet(DataCelek(data));
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111")), vzp);
        // "Not found" is remembered too, which is why the insert below has to make the memory
        // forget it.
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("444")), 0);
        EXPECT_EQ(data.FindOrganizaceIdByDruh(kFirma, 3), sprava);
        const qint64 pred = prikazu();
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111")), vzp);
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("444")), 0);
        EXPECT_EQ(data.FindOrganizaceIdByDruh(kFirma, 3), sprava);
        // The three repeated questions ran no statement.
        EXPECT_EQ(prikazu(), pred);
        // Other questions are asked of the table.
        EXPECT_EQ(
            data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111"), QStringLiteral("Ostrava")),
            0);
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 3, QStringLiteral("111")), 0);
        EXPECT_EQ(data.FindOrganizaceByIco(2, 2, QStringLiteral("111")), 0);

        // An organisation added meanwhile is found, and makes the kind's one no longer the only.
        Ulozit([&] { pridana = data.InsertOrganizace(kFirma, false, false, nova, 4608, {}, {}); });
        ASSERT_GT(pridana, 0);
        // The remembered 0 for this number was dropped by the insert.
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("444")), pridana);
        // The look-up by kind answers just when the kind has a single organisation. Kind 2 now has
        // two, so the result is 0.
        EXPECT_EQ(data.FindOrganizaceIdByDruh(kFirma, 2), 0);
        Ulozit([&] {
            data.InsertOrganizace(kFirma, false, false,
                                  CAoOrganizace(3, 0, {}, {}, QStringLiteral("OSSZ 2"),
                                                QStringLiteral("Kolín"), QStringLiteral("335"), {},
                                                512),
                                  4608, {}, {});
        });
        // The same for kind 3: the remembered id is no longer valid once a second organisation
        // exists.
        EXPECT_EQ(data.FindOrganizaceIdByDruh(kFirma, 3), 0);

        // A changed number, a removed organisation and a new country are seen too.
        CAoOrganizace zmenena = nova;
        zmenena.ico_kod = QStringLiteral("445");
        Ulozit(
            [&] { data.UpdateOrganizace(kFirma, pridana, false, false, zmenena, 4608, {}, {}); });
        // The update must drop the answer for the old number as well as for the new one; otherwise
        // 444 would still lead to this organisation.
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("444")), 0);
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("445")), pridana);
        Ulozit([&] { data.DeleteOrganizace(kFirma, pridana); });
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("445")), 0);
        Ulozit([&] { data.SetOrganizaceStatKod(kFirma, 2, 203); });
        const qint64 poZmene = prikazu();
        EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111")), vzp);
        // The answer for 111 had been remembered, so the one extra statement shows that the change
        // of country emptied the memory.
        EXPECT_EQ(prikazu(), poZmene + 1);
    }
    // Without the memory every look-up reads the table: a row written past the data object
    // is found.
    const qint32 mimo = Org(2, QStringLiteral("Mimo"), QStringLiteral("555"));
    const qint64 pred = prikazu();
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("111")), vzp);
    EXPECT_EQ(data.FindOrganizaceByIco(kFirma, 2, QStringLiteral("555")), mimo);
    // Two look-ups, two statements: nothing is remembered once the object is gone, not even for
    // 111.
    EXPECT_EQ(prikazu(), pred + 2);
}

TEST_F(OrganizaceTest, FindByNameComparesTheGivenTextsExactly)
{
    const qint32 banka = Org(6, QStringLiteral("Banka"), QStringLiteral("0100"),
                             QStringLiteral("Praha"), QStringLiteral("KB"));
    // Kind 0 matches any kind here, also in the table, unlike the search by number: this
    // organisation is of kind 6 and not cached yet.
    EXPECT_EQ(data.FindOrganizaceByNazev(kFirma, 0, QStringLiteral("Banka")), banka);
    EXPECT_EQ(data.FindOrganizaceByNazev(kFirma, 6, QStringLiteral("banka")), 0);
    EXPECT_EQ(
        data.FindOrganizaceByNazev(kFirma, 6, QStringLiteral("Banka"), QStringLiteral("Brno")), 0);
    // From here on the organisation is cached, so the next two searches test the comparison on the
    // cached entry as well.
    data.GetOrganAdresa(banka);
    EXPECT_EQ(data.FindOrganizaceByNazev(kFirma, 6, QStringLiteral("Banka"), {},
                                         QStringLiteral("KB"), QStringLiteral("0100")),
              banka);
    // A wrong kind is refused even though the cached name matches.
    EXPECT_EQ(data.FindOrganizaceByNazev(kFirma, 5, QStringLiteral("Banka")), 0);
}

TEST_F(OrganizaceTest, CountAndLoadReadTheTable)
{
    const qint32 a = Org(2, QStringLiteral("A"), QStringLiteral("111"));
    Org(2, QStringLiteral("B"), QStringLiteral("111"));
    Org(3, QStringLiteral("C"), QStringLiteral("111"));
    qint32 prvni = -1;
    // Gives the number of matches and, through the pointer, the id of the first one.
    EXPECT_EQ(data.CountOrganizace(kFirma, 2, QStringLiteral("111"), &prvni), 2);
    EXPECT_EQ(prvni, a);
    // Kind 0 and an empty number do not restrict the count, so organisations of both kinds are
    // included.
    EXPECT_EQ(data.CountOrganizace(kFirma, 0, {}, &prvni), 3);
    EXPECT_EQ(data.CountOrganizace(kFirma, 4, {}, &prvni), 0);
    // With no match the id is set to 0, so the one from the call before does not linger.
    EXPECT_EQ(prvni, 0);

    CAoOrganizace o;
    o.nazev = QStringLiteral("untouched");
    qint16 okres = 0;
    // The id lies beyond the three stored rows. The result is 0 and the record stays untouched, so
    // a caller has to test the result before using it.
    EXPECT_EQ(data.LoadOrganizace(kFirma, a + 10, &o, &okres), 0);
    EXPECT_EQ(o.nazev, QStringLiteral("untouched"));
    EXPECT_EQ(data.LoadOrganizace(kFirma, a, &o, &okres), 1);
    EXPECT_EQ(o.nazev, QStringLiteral("A"));
    EXPECT_EQ(okres, 4608);
}

// ---- writers ----

TEST_F(OrganizaceTest, AnInsertedOrganisationHasItsAddressAndConnection)
{
    const CAoOrganizace o(10, 4, QStringLiteral("UK1"), QStringLiteral("ÚP"),
                          QStringLiteral("Úřad práce"), QStringLiteral("Kolín"),
                          QStringLiteral("123"), {}, 203);
    qint32 org = 0;
    // The two flags ask for an address row and a connection row; the id is carried out through the
    // captured local.
    Ulozit([&] {
        org = data.InsertOrganizace(
            kFirma, true, true, o, 4608,
            AdresaOrganizace(QStringLiteral("Kolín"), QStringLiteral("Nová"), 5),
            Spojeni(QStringLiteral("19-123")));
    });
    ASSERT_GT(org, 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT druh||'|'||info_org||'|'||ucetni_kod||'|'||stat_kod||"
                                   "'|'||okres_kod||'|'||(dic IS NULL) FROM ORGANIZACE"))
                  .toString(),
              QStringLiteral("10|4|UK1|203|4608|1"));
    // The address belongs to the organisation alone: it has no worker and its permanent flag is 0.
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"),
                    QStringLiteral("org_id=%1 AND pracovnik_id IS NULL AND trv_adr_prac=0 AND "
                                   "obec='Kolín' AND cisdom_hod=5")
                        .arg(org)),
              1);
    // Bank 0 means no bank and is stored as NULL.
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"),
                    QStringLiteral("org_id=%1 AND pracovnik_id IS NULL AND banka_id IS NULL AND "
                                   "ucet='19-123'")
                        .arg(org)),
              1);
    // An insert does not fill the cache; the organisation is read when somebody first asks for it.
    EXPECT_EQ(data.m_organAdresy.count(org), 0u);

    // Without the flags no side rows are written, so the one address is still that of the first
    // organisation.
    Ulozit([&] { data.InsertOrganizace(kFirma, false, false, o, 4608, {}, {}); });
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 1);

    // Every column of both rows: empty texts as NULL, the state and district signed.
    const CAoOrganizace osoba(2, 0x10000, {}, {}, QStringLiteral("Nová;Jana"), {}, {},
                              QStringLiteral("CZ123"), 65535);
    qint32 druha = 0;
    Ulozit([&] { druha = data.InsertOrganizace(kFirma, false, false, osoba, -1, {}, {}); });
    // The state 65535 goes into a signed 16-bit column as 65535 - 65536 = -1. The value 0x10000 of
    // info_org is kept whole as 65536.
    EXPECT_EQ(UlozeneRadky(QStringLiteral("ORGANIZACE"),
                           QStringLiteral("org_id IN (%1, %2)").arg(org).arg(druha)),
              QStringLiteral("firma_id=1 org_id=%1 druh=10 info_org=4 nazev='Úřad práce' "
                             "misto='Kolín' zkratka='ÚP' ico_kod='123' ucetni_kod='UK1' dic=NULL "
                             "stat_kod=203 okres_kod=4608\n"
                             "firma_id=1 org_id=%2 druh=2 info_org=65536 nazev='Nová;Jana' "
                             "misto=NULL zkratka=NULL ico_kod=NULL ucetni_kod=NULL dic='CZ123' "
                             "stat_kod=-1 okres_kod=-1")
                  .arg(org)
                  .arg(druha));
}

TEST_F(OrganizaceTest, ARefusedRowLeavesNoPartOfTheOrganisation)
{
    const CAoOrganizace o(2, 0, {}, {}, QStringLiteral("Pojišťovna"), {}, {}, {}, 512);
    // The organisation and address are acceptable and just the connection is refused, so a partly
    // written organisation would show up in the two counts below.
    OdmitatVlozeni(QStringLiteral("BANK_SPOJ"));
    Ulozit([&] {
        EXPECT_EQ(data.InsertOrganizace(kFirma, true, true, o, 4608,
                                        AdresaOrganizace(QStringLiteral("Kolín"), {}, 1),
                                        Spojeni(QStringLiteral("1"))),
                  0);
    });
    // The refusal is reported once and the caller gets 0 instead of an id.
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE")), 0);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 0);

    // This time the main row itself is refused, and no address may be left without its
    // organisation. The connection is not asked for, as its table still refuses rows.
    OdmitatVlozeni(QStringLiteral("ORGANIZACE"));
    Ulozit([&] {
        EXPECT_EQ(data.InsertOrganizace(kFirma, true, false, o, 4608,
                                        AdresaOrganizace(QStringLiteral("Kolín"), {}, 1), {}),
                  0);
    });
    EXPECT_EQ(handler.errors.size(), 2);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 0);
}

TEST_F(OrganizaceTest, AnUpdateChangesTheRowTheCacheAndOnlyExistingSideRows)
{
    const qint32 s = Org(2, QStringLiteral("Stará"), QStringLiteral("111"));
    const qint32 bez = Org(2, QStringLiteral("Bez adresy"), QStringLiteral("222"));
    AdresaOrg(s, QStringLiteral("Brno"));
    // Two connections for one organisation, to show that an update reaches both.
    Exec(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, org_id, ucet) VALUES (1, %1, '1'), "
                        "(1, %1, '2')")
             .arg(s));
    // Puts the old values into the cache, so that the text read after the update would reveal an
    // entry left stale.
    data.GetOrganAdresa(s);

    const CAoOrganizace o(2, 0, {}, QStringLiteral("N"), QStringLiteral("Nová"),
                          QStringLiteral("Ostrava"), QStringLiteral("111"), {}, 512);
    const CAoAdresa adresa = AdresaOrganizace(QStringLiteral("Opava"), QStringLiteral("Krátká"), 9);
    Ulozit([&] {
        EXPECT_EQ(data.UpdateOrganizace(kFirma, s, true, true, o, 4608, adresa,
                                        Spojeni(QStringLiteral("3"))),
                  s);
        // This organisation has neither an address nor a connection, and the flags of an update do
        // not create them.
        data.UpdateOrganizace(kFirma, bez, true, true, o, 4608, adresa, Spojeni({}));
    });
    QString text;
    data.GetOrganizaceNazevAdresa(s, text);
    EXPECT_EQ(text, QStringLiteral("(111) Nová; Opava, Krátká 9"));
    // The cached address must agree with the stored one, where the permanent flag is 0 after the
    // update.
    EXPECT_FALSE(data.GetOrganAdresa(s).adresa.trv_adr_prac);
    EXPECT_EQ(Nazev(s), QStringLiteral("Nová"));
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("obec='Opava' AND trv_adr_prac=0")),
              1);
    // Both connections of the first organisation now have account 3; the update does not pick one
    // of them.
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("ucet='3' AND banka_id=0")), 2);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("org_id=%1").arg(bez)), 0);
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("org_id=%1").arg(bez)), 0);
}

TEST_F(OrganizaceTest, DeletingAnOrganisationTakesItsTaxRowsAddressAndConnections)
{
    const qint32 urad = Org(4, QStringLiteral("FÚ"));
    const qint32 jiny = Org(4, QStringLiteral("Jiný FÚ"));
    AdresaOrg(urad, QStringLiteral("Kolín"));
    Exec(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, org_id, ucet) VALUES (1, %1, '1')")
             .arg(urad));
    // Two tax rows refer to the office to be deleted and one to the other office, which must keep
    // it.
    Exec(QStringLiteral("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id) VALUES "
                        "(1, 903, %1), (1, 904, %1), (1, 903, %2)")
             .arg(urad)
             .arg(jiny));
    QString text;
    // Read before the delete so that the organisation is in the cache.
    data.GetOrganizaceNazev(urad, text);

    Ulozit([&] { data.DeleteOrganizace(kFirma, urad); });
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("STAV_MES_DAN")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")) + Pocet(QStringLiteral("BANK_SPOJ")), 0);
    data.GetOrganizaceNazev(urad, text);
    // The delete leaves the cached entry, so the name can still be shown. After ResetCaches it
    // would be gone.
    EXPECT_EQ(text, QStringLiteral("FÚ"));
}

TEST_F(OrganizaceTest, AFailedDeleteLeavesTheOrganisationWhole)
{
    const qint32 urad = Org(4, QStringLiteral("FÚ"));
    AdresaOrg(urad, QStringLiteral("Kolín"));
    Exec(QStringLiteral("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id) VALUES (1, 903, %1)")
             .arg(urad));
    // The trigger makes the removal of the connection fail, so the delete breaks off in the middle
    // of its work.
    Exec(QStringLiteral("CREATE TRIGGER drzet BEFORE DELETE ON BANK_SPOJ BEGIN "
                        "SELECT RAISE(ABORT, 'kept'); END"));
    Exec(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, org_id, ucet) VALUES (1, %1, '1')")
             .arg(urad));

    // A failed delete does not return an error value: it ends in an exception, after the handler
    // was told once.
    EXPECT_THROW(data.DeleteOrganizace(kFirma, urad), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    // The scope is closed on the way out, and its rollback brings back what had been deleted
    // before the failure.
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_EQ(Pocet(QStringLiteral("STAV_MES_DAN")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE")), 1);
}

TEST_F(OrganizaceTest, TheCountryOfAKindChangesInEveryOrganisationOfIt)
{
    Org(2, QStringLiteral("A"));
    Org(2, QStringLiteral("B"));
    Org(3, QStringLiteral("C"));
    Ulozit([&] { data.SetOrganizaceStatKod(kFirma, 2, 515); });
    // The organisation of kind 3 keeps its country, so two rows match, not three.
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("stat_kod=515")), 2);
}

// ---- ready-made organisations ----

TEST_F(OrganizaceTest, AReadyMadeOrganisationGetsItsVariableSymbol)
{
    struct Case
    {
        int druh;
        const char* vzorIco; // the reference organisation's number; null for none
        const char* zaklad;
        const char* symbol;
    };
    // For kind 2 the reference number gets the ending 03 if the result fits ten characters:
    // 12345678 gives 1234567803. With nine digits the ending would make eleven, so it is left out,
    // and twelve digits are cut to the first ten. Without a reference the base text takes the
    // number's place: 55 gives 5503. Kind 10 takes the number without an ending, or eight zeros
    // when there is no reference.
    const Case cases[] = {
        {2, "12345678", "", "1234567803"},
        {2, "123456789", "", "123456789"},
        {2, "123456789012", "", "1234567890"},
        {10, "12345678", "", "12345678"},
        {10, nullptr, "", "00000000"},
        {2, nullptr, "", "03"},
        {2, nullptr, "55", "5503"},
    };
    for (const Case& c : cases) {
        // The symbols differ from case to case, so a failure names its case.
        SCOPED_TRACE(c.symbol);
        // Each case with a number stores its own reference organisation; id 0 stands for none.
        const qint32 vzor = c.vzorIco
                                ? Org(2, QStringLiteral("Vzor"), QString::fromLatin1(c.vzorIco),
                                      QStringLiteral("Jihlava"))
                                : 0;
        qint32 org = 0;
        Ulozit([&] {
            org = data.CreateOrganizace(
                vzor, quint8(c.druh), 203, QString::fromLatin1(c.zaklad), 1303,
                QStringLiteral("Kolín"), QStringLiteral("999"), QStringLiteral("ÚP"),
                AdresaOrganizace(QStringLiteral("Kolín"), {}, 7), QStringLiteral("1234"),
                QStringLiteral("0710"), QStringLiteral("1148"));
        });
        ASSERT_GT(org, 0);
        EXPECT_EQ(Value(QStringLiteral("SELECT varsymb FROM BANK_SPOJ WHERE org_id=%1").arg(org))
                      .toString(),
                  QString::fromLatin1(c.symbol));
        // The place is taken from the reference organisation when there is one, otherwise from the
        // argument.
        EXPECT_EQ(Value(QStringLiteral("SELECT misto FROM ORGANIZACE WHERE org_id=%1").arg(org))
                      .toString(),
                  vzor ? QStringLiteral("Jihlava") : QStringLiteral("Kolín"));
    }
    // The last case stores no reference organisation, so the highest id is the one just created.
    const qint32 posledni = Value(QStringLiteral("SELECT max(org_id) FROM ORGANIZACE")).toInt();
    // The full name is not among the arguments, which carry just the short form; the method
    // supplies it.
    EXPECT_EQ(Nazev(posledni), QStringLiteral("Úřad práce"));
    EXPECT_EQ(Value(QStringLiteral("SELECT okres_kod||'|'||stat_kod||'|'||info_org FROM "
                                   "ORGANIZACE WHERE org_id=%1")
                        .arg(posledni))
                  .toString(),
              QStringLiteral("4608|203|0"));
    // The address row has its own state, 512, although the organisation was created with 203.
    EXPECT_EQ(Value(QStringLiteral("SELECT stat_kod||'|'||cisdom_hod||'|'||trv_adr_prac FROM "
                                   "ADRESA WHERE org_id=%1")
                        .arg(posledni))
                  .toString(),
              QStringLiteral("512|7|0"));
    // The constant symbol is the last argument. The specific symbol and the bank were not given
    // and stay NULL.
    EXPECT_EQ(Value(QStringLiteral("SELECT konsymb||'|'||(specsymb IS NULL)||'|'||"
                                   "(banka_id IS NULL) FROM BANK_SPOJ WHERE org_id=%1")
                        .arg(posledni))
                  .toString(),
              QStringLiteral("1148|1|1"));
}

// ---- combo boxes and lists ----

TEST_F(OrganizaceTest, TheComboOffersTheMatchingNumbersFirst)
{
    const qint32 a = Org(2, QStringLiteral("Alfa"), QStringLiteral("222"), QStringLiteral("Brno"));
    const qint32 b = Org(2, QStringLiteral("Beta"), QStringLiteral("111"), {});
    Org(3, QStringLiteral("Správa"), QStringLiteral("111"));
    CItemList combo;
    // An item from an earlier use, which the fill must remove: the count below would otherwise be
    // 4.
    combo.AddItem(QStringLiteral("stale"), 0);

    // The result is the number of organisations that match the given number, 0 here because none
    // was given. The items then follow by number after the empty choice with code 0.
    EXPECT_EQ(data.FillOrganizaceCombo(&combo, kFirma, 2, {}, false), 0);
    ASSERT_EQ(combo.Count(), 3);
    EXPECT_EQ(combo.Text(0), QStringLiteral("<nezadáno>"));
    EXPECT_EQ(qint32(combo.Code(0)), 0);
    // An empty place adds nothing after the name.
    EXPECT_EQ(combo.Text(1), QStringLiteral("(111) Beta"));
    EXPECT_EQ(combo.Text(2), QStringLiteral("(222) Alfa Brno"));
    EXPECT_EQ(qint32(combo.Code(2)), a);

    // The organisation with 222 moves ahead of 111, right after the empty choice.
    EXPECT_EQ(data.FillOrganizaceCombo(&combo, kFirma, 2, QStringLiteral("222"), false), 1);
    ASSERT_EQ(combo.Count(), 3);
    EXPECT_EQ(qint32(combo.Code(1)), a);
    EXPECT_EQ(qint32(combo.Code(2)), b);

    // With the last flag set the combo holds the matches alone, without the empty choice. Kind 0
    // takes both kinds that have this number.
    EXPECT_EQ(data.FillOrganizaceCombo(&combo, kFirma, 0, QStringLiteral("111"), true), 2);
    EXPECT_EQ(combo.Count(), 2);
    // No number matches nothing, so the combo is emptied and stays empty.
    EXPECT_EQ(data.FillOrganizaceCombo(&combo, kFirma, 2, {}, true), 0);
    EXPECT_EQ(combo.Count(), 0);
}

// A row that does not exist gives an empty list, so the comparison fails with a message instead of
// reading past the end.
QStringList Radek(const CListRows& list, int radek)
{
    return list.Rows().value(radek).texts;
}

TEST_F(OrganizaceTest, TheListShowsTheColumnsOfItsKind)
{
    // The first part of this text, up to the semicolon, is the country's short form shown in the
    // lists.
    Polozka(515, QStringLiteral("Slovensko"), QStringLiteral("SK;703"));
    const qint32 p = Org(2, QStringLiteral("Pojišťovna"), QStringLiteral("111"),
                         QStringLiteral("Praha"), QStringLiteral("VZP"));
    Org(2, QStringLiteral("Jiná"), QStringLiteral("1 11"));
    Org(12, QStringLiteral("Cizí"), QStringLiteral("900"), QStringLiteral("Bratislava"), {}, 515);
    CListRows list(4);
    const std::map<quint8, int> obrazky{{2, 7}, {12, 4}};

    EXPECT_EQ(data.FillOrganizaceList(&list, obrazky, kFirma, 2), 2);
    // The numbers are sorted as texts: a space comes before a digit, so "1 11" precedes "111".
    EXPECT_EQ(Radek(list, 0), QStringList({"1 11", "", "Jiná", "Praha"}));
    EXPECT_EQ(Radek(list, 1), QStringList({"111", "VZP", "Pojišťovna", "Praha"}));
    EXPECT_EQ(list.ItemData(1), p);
    EXPECT_EQ(list.Image(1), 7);

    list.Clear();
    QString filtr = QStringLiteral(" 1 1 1 ");
    EXPECT_EQ(data.FillOrganizaceList(&list, obrazky, kFirma, 2, &filtr), 1);
    // Spaces are removed from the filter, and the caller gets the tidied text back. Stored numbers
    // are not tidied the same way: "1 11" does not match.
    EXPECT_EQ(filtr, QStringLiteral("111"));
    EXPECT_EQ(list.ItemData(0), p);

    list.Clear();
    EXPECT_EQ(data.FillOrganizaceList(&list, obrazky, kFirma, 12), 1);
    // Kind 12 has other columns: the name moves to the second place and the country's short form
    // replaces the organisation's.
    EXPECT_EQ(Radek(list, 0), QStringList({"900", "Cizí", "SK", "Bratislava"}));
    // Without a list there is nothing to fill, and the result is 0 although one organisation of
    // the kind exists.
    EXPECT_EQ(data.FillOrganizaceList(nullptr, obrazky, kFirma, 12), 0);
}

TEST_F(OrganizaceTest, TheOtherOrganisationsShowTheirCountry)
{
    Polozka(515, QStringLiteral("Slovensko"), QStringLiteral("SK;703"));
    Polozka(516, QStringLiteral("Polsko"), QStringLiteral("PL;616"));
    Org(1, QStringLiteral("Firma"));
    Org(5, QStringLiteral("Banka"));
    Org(6, QStringLiteral("Vlastní stát"), {}, QStringLiteral("Žilina"), {}, 515);
    const qint32 sAdresou = Org(7, QStringLiteral("Stát z adresy"));
    AdresaOrg(sAdresou, QStringLiteral("Krakov"), 516);
    Org(8, QStringLiteral("Bez státu"));
    CListRows list(3);

    // Five organisations are stored, but those of kinds 1 and 5 do not belong to this list.
    EXPECT_EQ(data.FillOstatniOrganizaceList(&list, {{6, 1}}, kFirma), 3);
    EXPECT_EQ(Radek(list, 0), QStringList({"Vlastní stát", "Žilina", "SK"}));
    // The organisation's own state 512 has no item in the code list here, so the country comes
    // from its address, where 516 gives PL.
    EXPECT_EQ(Radek(list, 1), QStringList({"Stát z adresy", "Praha", "PL"}));
    // Neither the organisation nor an address gives a listed country, and the column stays empty.
    EXPECT_EQ(Radek(list, 2), QStringList({"Bez státu", "Praha", ""}));
    EXPECT_EQ(list.Image(0), 1);
}

// ---- code-list look-ups and shared helpers ----

TEST_F(OrganizaceTest, CodeListItemsAreReadByTheirId)
{
    Polozka(513, QStringLiteral("Česká republika"), QStringLiteral("CZ;203;CZ;061"));
    const CDaoDataCache cache(DataCelek(data));
    EXPECT_EQ(cache.GetUzivCiselnikText(513), QStringLiteral("Česká republika"));
    EXPECT_EQ(cache.GetUzivCiselnikZkratka(513), QStringLiteral("CZ"));
    EXPECT_EQ(cache.GetUzivCiselnikCast(513, 1), QStringLiteral("203"));
    EXPECT_EQ(cache.GetUzivCiselnikCast(513, 3), QStringLiteral("CZ"));
    EXPECT_TRUE(cache.GetUzivCiselnikText(514).isEmpty());
    // The cache object asks for the current firm at each call. The item of firm 1 is not offered
    // to firm 2, even though it was read a moment ago.
    firma.firma = 2;
    EXPECT_TRUE(cache.GetUzivCiselnikText(513).isEmpty());
}

// Both helpers return 1 or 0. Upper and lower case count as different, and two empty texts are
// equal.
TEST(DataServiceHelpers, TextsCompareExactly)
{
    EXPECT_EQ(IsEqualString(QStringLiteral("Praha"), QStringLiteral("praha")), 0);
    EXPECT_EQ(IsEqualString({}, {}), 1);
    EXPECT_EQ(IsDifferentString(QStringLiteral("Praha"), QStringLiteral("praha")), 1);
    EXPECT_EQ(IsDifferentString(QStringLiteral("Žďár"), QStringLiteral("Žďár")), 0);
}

} // namespace
