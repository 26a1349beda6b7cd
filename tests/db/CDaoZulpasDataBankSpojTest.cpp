/*
 * Exercises the data layer's handling of BANK_SPOJ rows: inserting, loading, updating, deleting
 * and turning them into text. The tests write rows through the data layer inside Ulozit, then
 * check the outcome with raw SQL (Radek, Value, Pocet, UlozeneRadky) or by loading a row back.
 * Banka supplies the bank organisation whose texts a loaded connection shows, and Spojeni a
 * connection with fixed codes. Many expectations turn on the difference between a NULL and a 0
 * column, and on the firm id, which a row must match to be found or changed.
 */
#include "DataServicesFixture.h"

namespace {

class BankSpojTest : public DataServicesTest
{
protected:
    // The expected strings below spell this number out as "7", so changing it means changing them
    // too.
    static constexpr qint32 kPracovnik = 7;

    // A bank organisation, with an address when `posta`, `cast` or `obec` is given.
    qint32 Banka(const QString& misto, const QString& obec = {}, const QString& cast = {},
                 const QString& posta = {}, bool adresa = true)
    {
        // The name is fixed and the place varies, because the bank's displayed name joins the two:
        // 'Banka' with 'Praha' is expected as "Banka Praha", and with an empty place as plain
        // "Banka".
        const qint32 id = Vlozit(QStringLiteral("ORGANIZACE"),
                                 QStringLiteral("firma_id, druh, nazev, misto, zkratka, ico_kod"),
                                 QStringLiteral("1, 6, 'Banka', '%1', 'KB', '0100'").arg(misto));
        // Passing false leaves the organisation without an ADRESA row, which is a different case
        // from an address row whose texts are empty.
        if (adresa)
            Vlozit(QStringLiteral("ADRESA"),
                   QStringLiteral("firma_id, org_id, obec, cast_obce, nazev_posty, cisdom_hod"),
                   QStringLiteral("1, %1, '%2', '%3', '%4', 5").arg(id).arg(obec, cast, posta));
        return id;
    }
    // Gives one connection as employee|organisation|bank|account|konsymb, with N for a NULL
    // column, so that a stored 0 and a missing value can be told apart.
    QString Radek(qint32 bspoj)
    {
        // In SQL, joining text with a NULL gives NULL, so without coalesce one missing column
        // would blank the whole string.
        return Value(QStringLiteral("SELECT coalesce(pracovnik_id, 'N')||'|'||coalesce(org_id, "
                                    "'N')||'|'||coalesce(banka_id, 'N')||'|'||coalesce(ucet, 'N')"
                                    "||'|'||coalesce(konsymb, 'N') FROM BANK_SPOJ WHERE "
                                    "bspoj_id=%1")
                         .arg(bspoj))
            .toString();
    }
};

// The fixed values come back as ustav 0100, varsymb 123 and specsymb 9. A bank of 0 means that the
// connection has none.
CAoBankSpojeni Spojeni(const QString& ucet, qint32 banka, const QString& konsymb = {})
{
    CAoBankSpojeni spojeni;
    spojeni.SetUcet(ucet, QStringLiteral("0100"), QStringLiteral("123"), konsymb,
                    QStringLiteral("9"));
    spojeni.banka_id = banka;
    return spojeni;
}

TEST_F(BankSpojTest, AnEmployeesConnectionsLoadWithTheirBankTexts)
{
    // The municipality and its part are given but the post office is left empty, so that the
    // choice of the bank's place falls through to the part.
    const qint32 banka =
        Banka(QStringLiteral("Praha"), QStringLiteral("Praha"), QStringLiteral("Nové Město"), {});
    qint32 sBankou = 0, bezBanky = 0;
    Ulozit([&] {
        sBankou = data.InsertBankSpojPrac(kFirma, kPracovnik, Spojeni(QStringLiteral("1"), banka));
        bezBanky = data.InsertBankSpojPrac(kFirma, kPracovnik, Spojeni(QStringLiteral("2"), 0));
        // This row belongs to employee 8 and must stay out of the load below, which expects two
        // connections from three inserts.
        data.InsertBankSpojPrac(kFirma, kPracovnik + 1, Spojeni(QStringLiteral("3"), 0));
    });
    EXPECT_EQ(Radek(sBankou), QStringLiteral("7|N|%1|1|N").arg(banka));
    // The bank was passed as 0, yet the column reads N: the insert turns "no bank" into NULL.
    EXPECT_EQ(Radek(bezBanky), QStringLiteral("7|N|N|2|N"));

    StrojFake stroj;
    data.LoadBankSpojPrac(kFirma, kPracovnik, stroj);
    ASSERT_EQ(stroj.spojeni_.size(), 2);
    const CAoBankSpojeni& prvni = stroj.spojeni_[0];
    EXPECT_EQ(prvni.bspoj_id, sBankou);
    EXPECT_EQ(prvni.banka_id, banka);
    EXPECT_EQ(prvni.zkratka_banky, QStringLiteral("KB"));
    EXPECT_EQ(prvni.nazev_banky, QStringLiteral("Banka Praha"));
    // Without a post office the part of the municipality is the bank's place.
    EXPECT_EQ(prvni.misto_banky, QStringLiteral("Nové Město"));
    EXPECT_EQ(prvni.specsymb, QStringLiteral("9"));
    const CAoBankSpojeni& druhe = stroj.spojeni_[1];
    // The NULL bank column comes back as 0, so callers of the load do not see the difference
    // between the two.
    EXPECT_EQ(druhe.banka_id, 0);
    EXPECT_TRUE(druhe.zkratka_banky.isEmpty() && druhe.nazev_banky.isEmpty());
}

TEST_F(BankSpojTest, BankTextsComeFromTheBanksRowAndAddress)
{
    // The outputs start filled so that the first call can prove it empties them for bank id 0.
    QString ico = QStringLiteral("x"), zkratka = QStringLiteral("x"), nazev = QStringLiteral("x"),
            misto = QStringLiteral("x");
    EXPECT_EQ(data.GetBankaTexty(kFirma, 0, &ico, &zkratka, &nazev, &misto), 0);
    EXPECT_TRUE(ico.isEmpty() && zkratka.isEmpty() && nazev.isEmpty() && misto.isEmpty());

    // An id that is not 0 but finds no bank behaves differently from 0: the result is 0 as well,
    // but the outputs keep their former contents.
    ico = misto = QStringLiteral("untouched");
    EXPECT_EQ(data.GetBankaTexty(kFirma, 99, &ico, &zkratka, &nazev, &misto), 0);
    EXPECT_EQ(ico, QStringLiteral("untouched"));

    // Without an address the call still returns 0, although it has filled in the code and the
    // name. The return value therefore cannot be used to tell whether the bank row was found, and
    // the place keeps the text set earlier.
    const qint32 bezAdresy = Banka({}, {}, {}, {}, false);
    EXPECT_EQ(data.GetBankaTexty(kFirma, bezAdresy, &ico, &zkratka, &nazev, &misto), 0);
    EXPECT_EQ(ico, QStringLiteral("0100"));
    EXPECT_EQ(nazev, QStringLiteral("Banka"));
    EXPECT_EQ(misto, QStringLiteral("untouched"));

    // With all three places present the post office wins over the part and the municipality.
    const qint32 sPostou = Banka(QStringLiteral("Brno"), QStringLiteral("Brno"),
                                 QStringLiteral("Žabovřesky"), QStringLiteral("Brno 16"));
    // Outputs that the caller does not want may be null.
    EXPECT_EQ(data.GetBankaTexty(kFirma, sPostou, nullptr, nullptr, &nazev, &misto), sPostou);
    EXPECT_EQ(nazev, QStringLiteral("Banka Brno"));
    EXPECT_EQ(misto, QStringLiteral("Brno 16"));
    // The last step of the choice: no post office and no part, so the municipality itself is the
    // place.
    const qint32 jenObec = Banka({}, QStringLiteral("Tábor"));
    EXPECT_EQ(data.GetBankaTexty(kFirma, jenObec, nullptr, nullptr, nullptr, &misto), jenObec);
    EXPECT_EQ(misto, QStringLiteral("Tábor"));
}

TEST_F(BankSpojTest, AnOrganisationsConnectionsAreReadFirstAndUpdatedTogether)
{
    const qint32 org = 40;
    qint32 prvni = 0;
    Ulozit([&] {
        // The first of the two inserts is the one that the single-row load must return, so the
        // order of these calls matters.
        prvni = data.InsertBankSpojOrg(kFirma, org, Spojeni(QStringLiteral("1"), 0));
        data.InsertBankSpojOrg(kFirma, org, Spojeni(QStringLiteral("2"), 0));
    });
    EXPECT_EQ(Radek(prvni), QStringLiteral("N|40|N|1|N"));
    CAoBankSpojeni spojeni;
    // The connection has no bank, so the load has to clear this text rather than leave the value
    // of an earlier use.
    spojeni.zkratka_banky = QStringLiteral("stale");
    EXPECT_EQ(data.LoadBankSpojOrg(kFirma, org, &spojeni), prvni);
    EXPECT_EQ(spojeni.ucet, QStringLiteral("1"));
    EXPECT_TRUE(spojeni.zkratka_banky.isEmpty());
    EXPECT_EQ(data.LoadBankSpojOrg(kFirma, org + 1, &spojeni), 0);

    // The update is addressed by organisation, not by connection id, so both rows take account 5.
    Ulozit([&] { data.UpdateBankSpojOrg(kFirma, org, Spojeni(QStringLiteral("5"), 0)); });
    // The update writes a missing bank as 0.
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("ucet='5' AND banka_id=0")), 2);
}

TEST_F(BankSpojTest, AConnectionOfNoOneIsFoundOnlyByItsId)
{
    qint32 id = 0;
    Ulozit([&] {
        // This overload takes the texts one by one and no owner. The employee is then stored as 0
        // while the organisation stays NULL, hence "0|N" in the row below.
        id = data.InsertBankSpojPrac(kFirma, QStringLiteral("19-2000145399"),
                                     QStringLiteral("0800"), {}, QStringLiteral("0558"), {}, 0);
    });
    EXPECT_EQ(Radek(id), QStringLiteral("0|N|N|19-2000145399|0558"));
    StrojFake stroj;
    data.LoadBankSpojPrac(kFirma, kPracovnik, stroj);
    EXPECT_TRUE(stroj.spojeni_.isEmpty());
    // Asking for organisation 0 does not match the row, whose organisation is NULL, and a null
    // target is accepted here.
    EXPECT_EQ(data.LoadBankSpojOrg(kFirma, 0, nullptr), 0);

    // The text is account/bank code, two spaces, then KS: with the constant symbol. The empty
    // symbols passed to the insert leave no trace in it.
    EXPECT_EQ(data.FormatBankSpojText(id), QStringLiteral("19-2000145399/0800  KS:0558"));
    EXPECT_TRUE(data.FormatBankSpojText(0).isEmpty());
    EXPECT_TRUE(data.FormatBankSpojText(id + 1).isEmpty());
    // The formatting takes no firm argument and goes by the current firm, so the same id gives
    // nothing once firm 2 is current.
    firma.firma = 2;
    EXPECT_TRUE(data.FormatBankSpojText(id).isEmpty());
}

TEST_F(BankSpojTest, SingleColumnsAndWholeConnectionsChange)
{
    qint32 id = 0;
    Ulozit([&] {
        id = data.InsertBankSpojPrac(kFirma, kPracovnik,
                                     Spojeni(QStringLiteral("1"), 0, QStringLiteral("0308")));
    });
    Ulozit([&] {
        // The second text is the specific symbol. Passing it empty overwrites the 9 from the
        // insert with NULL, as checked below, while konsymb 0308 stays.
        data.SetBankSpojUcet(kFirma, id, QStringLiteral("77"), {});
        data.SetBankSpojOrg(kFirma, id, 12);
    });
    EXPECT_EQ(Radek(id), QStringLiteral("7|12|N|77|0308"));
    // The table holds a single row here, so the query needs no condition.
    EXPECT_EQ(Value(QStringLiteral("SELECT specsymb IS NULL FROM BANK_SPOJ")).toInt(), 1);

    Ulozit([&] {
        // Rewrites the texts and the bank but leaves both owners: 7 and 12 survive, the empty
        // konsymb becomes NULL and the bank is written as 0, unlike on insert.
        data.UpdateBankSpoj(kFirma, id, QStringLiteral("88"), QStringLiteral("0300"), {}, {}, {},
                            0);
    });
    EXPECT_EQ(Radek(id), QStringLiteral("7|12|0|88|N"));
    CAoBankSpojeni spojeni;
    EXPECT_EQ(data.LoadBankSpoj(kFirma, id, &spojeni), 1);
    EXPECT_EQ(spojeni.ustav, QStringLiteral("0300"));
    EXPECT_EQ(spojeni.org_id, 12);
    EXPECT_EQ(data.LoadBankSpoj(kFirma, id + 1, &spojeni), 0);

    // The object still has to identify the row loaded two calls earlier. The unsuccessful load in
    // between must not have changed that, or the table would not be empty afterwards.
    Ulozit([&] { data.DeleteBankSpoj(kFirma, spojeni); });
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ")), 0);
}

TEST_F(BankSpojTest, AnOrganisationWithAConnectionHasABankText)
{
    const qint32 org = Banka(QStringLiteral("Praha"), QStringLiteral("Praha"));
    // An organisation without a connection gives an empty text even though its name and address
    // exist.
    EXPECT_TRUE(data.GetBankSpojOrganizaceText(org).isEmpty());
    Ulozit([&] { data.InsertBankSpojOrg(kFirma, org, Spojeni(QStringLiteral("1"), 0)); });
    // The 5 is the house number that Banka writes into each address. The organisation's name
    // appears here without its place.
    EXPECT_EQ(data.GetBankSpojOrganizaceText(org), QStringLiteral("Banka; Praha 5"));
}

TEST_F(BankSpojTest, ARefusedInsertGivesZeroAndIsShown)
{
    OdmitatVlozeni(QStringLiteral("BANK_SPOJ"));
    Ulozit([&] {
        // A refused insert is reported through the 0 result and one entry in the handler's errors,
        // not through an exception.
        EXPECT_EQ(data.InsertBankSpojPrac(kFirma, kPracovnik, Spojeni(QStringLiteral("1"), 0)), 0);
    });
    EXPECT_EQ(handler.errors.size(), 1);
}

// An inserted connection keeps every column as written: its owner (the other owner column
// NULL), no bank as NULL, empty texts as NULL.
TEST_F(BankSpojTest, AnInsertedConnectionKeepsEveryColumn)
{
    CAoBankSpojeni prazdne;
    qint32 prac = 0, org = 0;
    Ulozit([&] {
        // This test creates no organisation 44, yet the bank id must be stored just as given.
        prac = data.InsertBankSpojPrac(kFirma, kPracovnik,
                                       Spojeni(QStringLiteral("19-2000145399"), 44, "0308"));
        org = data.InsertBankSpojOrg(kFirma, 3, prazdne);
    });
    EXPECT_EQ(UlozeneRadky(QStringLiteral("BANK_SPOJ"), QStringLiteral("1=1")),
              QStringLiteral("ucet='19-2000145399' ustav='0100' varsymb='123' konsymb='0308' "
                             "specsymb='9' bspoj_id=%1 firma_id=1 org_id=NULL pracovnik_id=7 "
                             "banka_id=44\n"
                             "ucet=NULL ustav=NULL varsymb=NULL konsymb=NULL specsymb=NULL "
                             "bspoj_id=%2 firma_id=1 org_id=3 pracovnik_id=NULL banka_id=NULL")
                  .arg(prac)
                  .arg(org));
}

} // namespace

// Both connections start with the same account, so only the id and the firm can tell the two
// updates apart.
TEST_F(BankSpojTest, TheSavingsBankConversionChangesTheAccountOfOneConnectionOfTheFirm)
{
    qint32 nase = 0;
    qint32 cizi = 0;
    Ulozit([&] {
        nase = data.InsertBankSpojOrg(kFirma, 40, Spojeni(QStringLiteral("19-2000145399"), 0));
        cizi = data.InsertBankSpojOrg(kFirma + 1, 41, Spojeni(QStringLiteral("19-2000145399"), 0));
        data.UpdateBankSpojUcet(kFirma, nase, QStringLiteral("2000145399"),
                                QStringLiteral("0000000"));
        // Another firm's connection of the same id is not reached through this firm.
        data.UpdateBankSpojUcet(kFirma, cizi, QStringLiteral("1"), QStringLiteral("1"));
    });
    EXPECT_EQ(Value(QStringLiteral("SELECT ucet || '/' || specsymb FROM BANK_SPOJ WHERE "
                                   "bspoj_id = %1")
                        .arg(nase))
                  .toString(),
              QStringLiteral("2000145399/0000000"));
    // The update named the right id but the wrong firm, so the account must still be the one
    // inserted.
    EXPECT_EQ(Value(QStringLiteral("SELECT ucet FROM BANK_SPOJ WHERE bspoj_id = %1").arg(cizi))
                  .toString(),
              QStringLiteral("19-2000145399"));
}
