/*
 * Exercises how addresses of employees and organisations are inserted, loaded, updated and deleted
 * in the ADRESA table. The tests write inside Ulozit and then look two ways: Sloupec and the row
 * counts show what the table holds, while AdresyPracovnika shows what loading makes of it. The two
 * differ for a house number above 32767 or a letter column holding two characters. An employee's
 * address is updated by its own id, an organisation's by the organisation.
 */
#include "DataServicesFixture.h"

namespace {

class AdresaTest : public DataServicesTest
{
protected:
    static constexpr qint32 kPracovnik = 7;

    // Gives the new adresa_id, or 0 when the insert is refused, because id keeps its start value
    // if the assignment is not reached. The lambda writes to a local by reference, so Ulozit has
    // to run it before returning.
    qint32 Vlozit(const CAoAdresa& adresa, qint32 pracovnik = kPracovnik)
    {
        qint32 id = 0;
        Ulozit([&] { id = data.InsertAdresaPrac(kFirma, pracovnik, adresa); });
        return id;
    }
    // SQL NULL comes back as a marker text, which keeps it apart from an empty string. The column
    // name goes into the statement as it is, so it has to be a plain column name.
    QString Sloupec(const QString& column, qint32 id)
    {
        return Value(QStringLiteral("SELECT coalesce(%1, '<NULL>') FROM ADRESA WHERE adresa_id=%2")
                         .arg(column)
                         .arg(id))
            .toString();
    }
    QList<CAoAdresa> AdresyPracovnika(qint32 pracovnik = kPracovnik)
    {
        StrojFake stroj;
        data.LoadAdresyPrac(kFirma, pracovnik, stroj);
        return stroj.adresy;
    }
};

// cislo becomes the house number cisdom_hod and pismeno the letter after the fixed orientation
// number 12; a null QChar means no letter. No id is set, so a test that needs one fills it in or
// reads the row back.
CAoAdresa Adresa(const QString& obec, quint16 cislo, QChar pismeno, bool trvala = false)
{
    CAoAdresa adresa;
    adresa.Set(203, obec, QStringLiteral("Střed"), cislo, 2, QStringLiteral("Hlavní"), 12, pismeno,
               QStringLiteral("60200"), QStringLiteral("Brno 2"), trvala);
    return adresa;
}

TEST_F(AdresaTest, AnEmployeesAddressIsStoredAndReadBackWhole)
{
    const CAoAdresa adresa = Adresa(QStringLiteral("Brno"), 5, u'a', true);
    const qint32 id = Vlozit(adresa);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Sloupec(QStringLiteral("org_id"), id), QStringLiteral("<NULL>"));
    EXPECT_EQ(Sloupec(QStringLiteral("cisor_pis"), id), QStringLiteral("a"));

    const QList<CAoAdresa> adresy = AdresyPracovnika();
    ASSERT_EQ(adresy.size(), 1);
    CAoAdresa ocekavana = adresa;
    ocekavana.adresa_id = id;
    EXPECT_TRUE(adresy[0].IsEqual(ocekavana));
}

TEST_F(AdresaTest, TheOrientationLetterIsOneCharacterOrNone)
{
    const qint32 bezPismene = Vlozit(Adresa(QStringLiteral("Brno"), 1, QChar()));
    EXPECT_EQ(Sloupec(QStringLiteral("cisor_pis"), bezPismene), QStringLiteral("<NULL>"));
    const qint32 dlouhe = Vlozit(Adresa(QStringLiteral("Brno"), 2, u'x'));
    // Set takes the letter as a single QChar, so the two characters are put in by direct SQL; the
    // load then takes the first, b of bc.
    Exec(QStringLiteral("UPDATE ADRESA SET cisor_pis='bc' WHERE adresa_id=%1").arg(dlouhe));

    const QList<CAoAdresa> adresy = AdresyPracovnika();
    ASSERT_EQ(adresy.size(), 2);
    EXPECT_TRUE(adresy[0].cisor.m_cPismeno.isNull());
    EXPECT_EQ(adresy[1].cisor.m_cPismeno, u'b');

    CAoAdresa zmena = adresy[1];
    // The copy keeps the adresa_id it was loaded with, which leads the update to its row. The null
    // letter and post office replace stored values with NULL, and the owner column stays 7.
    zmena.Set(203, QStringLiteral("Jihlava"), {}, 3, 1, {}, 0, QChar(), {}, {}, false);
    Ulozit([&] { data.UpdateAdresa(kFirma, zmena); });
    EXPECT_EQ(Sloupec(QStringLiteral("cisor_pis"), dlouhe), QStringLiteral("<NULL>"));
    EXPECT_EQ(Sloupec(QStringLiteral("nazev_posty"), dlouhe), QStringLiteral("<NULL>"));
    EXPECT_EQ(Sloupec(QStringLiteral("obec"), dlouhe), QStringLiteral("Jihlava"));
    EXPECT_EQ(Sloupec(QStringLiteral("pracovnik_id"), dlouhe), QStringLiteral("7"));
}

TEST_F(AdresaTest, ThePaySlipAddressIsTheContactOrElseTheFirstPermanentOne)
{
    // A temporary address comes first, so being first is not enough to be chosen; the permanent
    // one of employee 8 must not be picked up either.
    Vlozit(Adresa(QStringLiteral("Dočasná"), 1, QChar()));
    Vlozit(Adresa(QStringLiteral("První trvalá"), 2, QChar(), true));
    const qint32 druha = Vlozit(Adresa(QStringLiteral("Druhá trvalá"), 3, QChar(), true));
    const qint32 kontaktni = Vlozit(Adresa(QStringLiteral("Kontaktní"), 4, QChar()));
    Vlozit(Adresa(QStringLiteral("Cizí"), 5, QChar(), true), kPracovnik + 1);

    EXPECT_EQ(data.GetKontaktniAdresaPrac(kFirma, kPracovnik).obec, QStringLiteral("První trvalá"));
    // prech_adr names the contact address by id, and it wins although that address is not
    // permanent.
    Exec(QStringLiteral("INSERT INTO OSDATA (firma_id, pracovnik_id, prech_adr) VALUES (1, 7, %1)")
             .arg(kontaktni));
    EXPECT_EQ(data.GetKontaktniAdresaPrac(kFirma, kPracovnik).obec, QStringLiteral("Kontaktní"));
    // A contact address that is gone leaves the pay slip without address.
    Exec(QStringLiteral("DELETE FROM ADRESA WHERE adresa_id=%1").arg(kontaktni));
    EXPECT_TRUE(data.GetKontaktniAdresaPrac(kFirma, kPracovnik).obec.isEmpty());
    EXPECT_GT(druha, 0);
}

TEST_F(AdresaTest, AnOrganisationsAddressIsOnlyEverUpdated)
{
    CAoAdresa adresa;
    // A marker to show that a load which finds no row returns 0 and leaves the caller's address as
    // it was.
    adresa.obec = QStringLiteral("untouched");
    EXPECT_EQ(data.LoadAdresaOrgPolozky(kFirma, 3, adresa), 0);
    EXPECT_EQ(adresa.obec, QStringLiteral("untouched"));
    EXPECT_TRUE(data.LoadAdresaOrg(kFirma, 3).obec.isEmpty());
    // With no row for organisation 3 the update changes nothing and does not insert one instead.
    Ulozit([&] { data.UpdateAdresaOrg(kFirma, 3, Adresa(QStringLiteral("Brno"), 1, QChar())); });
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 0);

    qint32 id = 0;
    Ulozit([&] { id = data.InsertAdresaOrg(kFirma, 3, Adresa(QStringLiteral("Brno"), 1, u'c')); });
    EXPECT_EQ(Sloupec(QStringLiteral("pracovnik_id"), id), QStringLiteral("<NULL>"));
    // The address passed has no id; the row is found by firm and organisation, and the load below
    // returns the id given at the insert.
    Ulozit([&] { data.UpdateAdresaOrg(kFirma, 3, Adresa(QStringLiteral("Tábor"), 8, QChar())); });
    EXPECT_EQ(data.LoadAdresaOrgPolozky(kFirma, 3, adresa), id);
    EXPECT_EQ(adresa.obec, QStringLiteral("Tábor"));
    EXPECT_EQ(adresa.cisdom_hod, 8);
    EXPECT_EQ(Sloupec(QStringLiteral("org_id"), id), QStringLiteral("3"));
}

TEST_F(AdresaTest, NumbersBeyondTheShortColumnsRangeAreStoredSignedAndReadBackWhole)
{
    // The short columns hold -32768 to 32767: 40000 is stored as 40000 - 65536 = -25536.
    const qint32 id = Vlozit(Adresa(QStringLiteral("Brno"), 40000, QChar()));
    EXPECT_EQ(Sloupec(QStringLiteral("cisdom_hod"), id), QStringLiteral("-25536"));
    // On an empty list value(0) gives a default address, so a failed load shows up as a wrong
    // number rather than an access out of range.
    CAoAdresa zmena = AdresyPracovnika().value(0);
    EXPECT_EQ(zmena.cisdom_hod, 40000);

    // Copied before the changes, because the update takes the row as read for its third argument.
    // The copy holds 40000 where the column holds -25536, so the two have to be matched in the
    // stored form.
    const CAoAdresa precteno = zmena;
    zmena.cisdom_hod = 65535;     // 65535 - 65536 = -1
    zmena.cisor.m_wCislo = 32768; // 32768 - 65536 = -32768
    Ulozit([&] { data.UpdateAdresa(kFirma, zmena, &precteno); });
    EXPECT_EQ(Sloupec(QStringLiteral("cisdom_hod"), id), QStringLiteral("-1"));
    EXPECT_EQ(Sloupec(QStringLiteral("cisor_hod"), id), QStringLiteral("-32768"));
    const CAoAdresa zpet = AdresyPracovnika().value(0);
    EXPECT_EQ(zpet.cisdom_hod, 65535);
    EXPECT_EQ(zpet.cisor.m_wCislo, 32768);
    // The row as read before still compares with the short values stored.
    Ulozit([&] { data.UpdateAdresa(kFirma, zpet, &zpet); });
}

TEST_F(AdresaTest, AnOrganisationsUpdateReachesEachOfItsAddressesAndNoOther)
{
    qint32 prvni = 0, druha = 0, cizi = 0;
    Ulozit([&] {
        prvni = data.InsertAdresaOrg(kFirma, 3, Adresa(QStringLiteral("A"), 1, QChar()));
        druha = data.InsertAdresaOrg(kFirma, 3, Adresa(QStringLiteral("B"), 2, QChar()));
        cizi = data.InsertAdresaOrg(kFirma, 4, Adresa(QStringLiteral("C"), 3, QChar()));
    });
    // One call has to change both rows of organisation 3, while the row of organisation 4 shows
    // that it reaches no further.
    Ulozit([&] { data.UpdateAdresaOrg(kFirma, 3, Adresa(QStringLiteral("Tábor"), 8, u'd')); });
    for (const qint32 id : {prvni, druha}) {
        EXPECT_EQ(Sloupec(QStringLiteral("obec"), id), QStringLiteral("Tábor"));
        EXPECT_EQ(Sloupec(QStringLiteral("cisor_pis"), id), QStringLiteral("d"));
        EXPECT_EQ(Sloupec(QStringLiteral("org_id"), id), QStringLiteral("3"));
    }
    EXPECT_EQ(Sloupec(QStringLiteral("obec"), cizi), QStringLiteral("C"));
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 3);
}

TEST_F(AdresaTest, DeletesTakeOneAddressOrAllOfOneEmployee)
{
    const qint32 a = Vlozit(Adresa(QStringLiteral("A"), 1, QChar()));
    Vlozit(Adresa(QStringLiteral("B"), 2, QChar()));
    Vlozit(Adresa(QStringLiteral("C"), 3, QChar()), kPracovnik + 1);
    CAoAdresa adresa;
    // The id and the firm are enough to delete; the other fields stay at their defaults.
    adresa.adresa_id = a;
    Ulozit([&] { data.DeleteAdresa(kFirma, adresa); });
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 2);
    Ulozit([&] { data.DeleteAdresyPrac(kFirma, kPracovnik); });
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("pracovnik_id=8")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 1);
}

TEST_F(AdresaTest, ARefusedInsertGivesZeroAndIsShown)
{
    OdmitatVlozeni(QStringLiteral("ADRESA"));
    EXPECT_EQ(Vlozit(Adresa(QStringLiteral("Brno"), 1, QChar())), 0);
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(handler.programEnds, 0);
}

// An inserted address keeps every column as written: its owner (the other owner column NULL),
// empty texts as NULL, the short numbers signed, the permanent flag as 0 or 1.
TEST_F(AdresaTest, AnInsertedAddressKeepsEveryColumn)
{
    // A new address: no state given (512), a descriptive house number (1).
    CAoAdresa prazdna;
    prazdna.cisdom_hod = 65535; // stored as 65535 - 65536 = -1
    qint32 prac = 0, org = 0, bezVlastnika = 0;
    Ulozit([&] {
        prac = data.InsertAdresaPrac(kFirma, kPracovnik,
                                     Adresa(QStringLiteral("Brno"), 5, u'a', true));
        org = data.InsertAdresaOrg(kFirma, 3, prazdna);
        // Employee 0 is written as 0, not as NULL, so this row has org_id NULL and pracovnik_id 0,
        // while the organisation's row has pracovnik_id NULL.
        bezVlastnika = data.InsertAdresaPrac(kFirma, 0, prazdna);
    });
    // The condition 1=1 selects the whole table, so a row too many fails the test as well. Rows
    // are expected in the order of insertion, one to a line, and the markers take the three ids in
    // turn.
    EXPECT_EQ(UlozeneRadky(QStringLiteral("ADRESA"), QStringLiteral("1=1")),
              QStringLiteral("firma_id=1 adresa_id=%1 obec='Brno' cast_obce='Střed' cisdom_typ=2 "
                             "cisdom_hod=5 ulice='Hlavní' cisor_hod=12 cisor_pis='a' "
                             "nazev_posty='Brno 2' org_id=NULL trv_adr_prac=1 pracovnik_id=7 "
                             "stat_kod=203 psc='60200'\n"
                             "firma_id=1 adresa_id=%2 obec=NULL cast_obce=NULL cisdom_typ=1 "
                             "cisdom_hod=-1 ulice=NULL cisor_hod=0 cisor_pis=NULL "
                             "nazev_posty=NULL org_id=3 trv_adr_prac=0 pracovnik_id=NULL "
                             "stat_kod=512 psc=NULL\n"
                             "firma_id=1 adresa_id=%3 obec=NULL cast_obce=NULL cisdom_typ=1 "
                             "cisdom_hod=-1 ulice=NULL cisor_hod=0 cisor_pis=NULL "
                             "nazev_posty=NULL org_id=NULL trv_adr_prac=0 pracovnik_id=0 "
                             "stat_kod=512 psc=NULL")
                  .arg(prac)
                  .arg(org)
                  .arg(bezVlastnika));
}

} // namespace
