#include "forms/CBoKOrgdataWiz.h"

#include "OrgdataFixture.h"
#include "common/AdresarProgramu.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// ---- the organisation block ----

TEST(CAoKSrazkaODataTest, TheKindDecidesTheUsedFieldsAndTheChecks)
{
    // Kind, then the switches address, bank, code, short name, numbers, place required, then
    // the result of the checks with every text empty, with the name only, with name and place.
    const struct
    {
        quint8 druh;
        qint32 adresa, banka, kod, zkratka, icoDic, misto;
        int prazdne, sNazvem, sNazvemAMistem;
    } pripady[] = {
        {0, 1, 0, 1, 1, 1, 1, 0, 0, 0},
        {1, 1, 1, 0, 0, 1, 1, 15303, 15308, 0},
        {2, 1, 1, 1, 1, 0, 0, 15303, 15305, 15305},
        {3, 1, 1, 1, 0, 0, 0, 15449, 0, 0},
        {4, 1, 1, 0, 0, 0, 1, 15303, 15308, 0},
        {5, 1, 0, 1, 1, 0, 0, 15303, 15304, 15304},
        {6, 1, 1, 0, 0, 0, 1, 15303, 15308, 0},
        {7, 1, 1, 0, 0, 0, 1, 15303, 15308, 0},
        {8, 1, 1, 0, 0, 1, 1, 15303, 15308, 0},
        {9, 1, 1, 0, 0, 0, 0, 15003, 0, 0},
        {10, 1, 1, 0, 0, 0, 1, 15303, 15308, 0},
        {11, 1, 1, 0, 0, 0, 1, 15303, 15308, 0},
        {12, 1, 0, 0, 0, 1, 1, 15303, 15308, 0},
        {13, 1, 0, 1, 1, 1, 1, 0, 0, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.druh));
        CAoKSrazkaOData data;
        data.NewOrganizace(p.druh);
        EXPECT_EQ(data.m_bAdresa, p.adresa);
        EXPECT_EQ(data.m_bBanka, p.banka);
        EXPECT_EQ(data.m_bKod, p.kod);
        EXPECT_EQ(data.m_bZkratka, p.zkratka);
        EXPECT_EQ(data.m_bIcoDic, p.icoDic);
        EXPECT_EQ(data.m_bMistoPovinne, p.misto);
        EXPECT_EQ(data.CheckUdaje(), p.prazdne);
        data.nazev = QStringLiteral("Název");
        EXPECT_EQ(data.CheckUdaje(), p.sNazvem);
        data.misto = QStringLiteral("Brno");
        EXPECT_EQ(data.CheckUdaje(), p.sNazvemAMistem);
    }
    // A bank with name, code and short name passes; so does a health insurer with both names.
    CAoKSrazkaOData banka;
    banka.NewOrganizace(5, QStringLiteral("Banka"));
    banka.ico_kod = QStringLiteral("0800");
    banka.zkratka = QStringLiteral("ČS");
    EXPECT_EQ(banka.CheckUdaje(), 0);
}

TEST(CBoKOrgDataSWizTest, ReadOnlyPassesAndTheOptionsFoldIntoTheInformationWord)
{
    CAoKSrazkaOData data;
    CBoKOrgDataSWiz wiz(data, nullptr, {});
    EXPECT_EQ(data.okres_kod, 0x1200);
    EXPECT_EQ(data.stat_kod, 0x200);
    wiz.InitNew(9);
    EXPECT_EQ(wiz.Validate(1), 15003);
    // Option 1 on, option 2 off over a word 0x6 gives 0x5.
    data.info_org = 0x6;
    data.m_bVolba1 = 1;
    data.m_bVolba2 = 0;
    EXPECT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(data.info_org, 0x5);

    wiz.SetReadOnly(true);
    data.m_bVolba2 = 1;
    EXPECT_EQ(wiz.Validate(1), 0);
    EXPECT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(data.info_org, 0x5);
}

TEST(CBoKOrgdataWizTest, TaxNumberSymbol)
{
    const struct
    {
        const char* dic;
        const char* symbol;
    } pripady[] = {
        {"CZ12345678", "12345678"},     // the letters before the digits are skipped
        {"123-4567890", "4567890"},     // the older form: the digits after the dash
        {"CZ123456789012", "12345678"}, // only the first 10 characters count
        {"CZ1234Z567", "1234"},         // up to the next C or Z
        {"CZ", ""},
        {"", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CBoKOrgdataWiz::TaxNumberSymbol(QString::fromLatin1(p.dic)),
                  QString::fromLatin1(p.symbol))
            << p.dic;
}

// ---- defaults of new organisations ----

TEST_F(OrgdataTest, ANewHealthInsurerTakesItsSymbolsFromTheFirm)
{
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.InitNew(2);
    // No list entry has key 1: no insurer is chosen yet.
    EXPECT_EQ(wiz.m_volba, 1);
    EXPECT_EQ(wiz.GetAdresa().konsymb, "3558");
    // The 8-digit company number followed by workplace number 5 as "05".
    EXPECT_EQ(wiz.GetAdresa().varsymb, "1234567805");

    // A 10-character company number gets no workplace number.
    Exec(QStringLiteral("UPDATE ORGANIZACE SET ico_kod = '1234567890' WHERE org_id = %1")
             .arg(firmaOrg));
    CBoKOrgdataWiz dlouhe(nullptr, 0, ParamKontextu(casovyStav));
    dlouhe.InitNew(2);
    EXPECT_EQ(dlouhe.GetAdresa().varsymb, "1234567890");

    // Choosing "Všeobecná zdravotní pojišťovna ČR" (key 1110) fills the names and the code.
    wiz.LoadPojistovny();
    ASSERT_TRUE(wiz.GetPojistovny().count(1110));
    CAoKontrolaPrvek combo(CBoKOrgdataWiz::kIdPojistovna);
    combo.m_polozky = {QStringLiteral("VZP")};
    combo.m_data = {1110};
    combo.m_nIndex = 0;
    wiz.OnPojistovna(CAoKontrolaData::kSmerSave, combo, 54, &wiz.m_volba);
    EXPECT_EQ(wiz.GetOrganizace().nazev, "Všeobecná zdravotní pojišťovna ČR");
    EXPECT_EQ(wiz.GetOrganizace().zkratka, "VZP");
    EXPECT_EQ(wiz.GetOrganizace().ico_kod, "111");
}

TEST_F(OrgdataTest, ANewTaxOfficeIsNamedAfterTheFirmsPlace)
{
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.InitNew(4);
    EXPECT_EQ(wiz.GetOrganizace().nazev, "Finanční úřad pro Brno");
    EXPECT_EQ(wiz.GetAdresa().varsymb, "12345678");
    EXPECT_TRUE(wiz.GetAdresa().konsymb.isEmpty());
}

TEST_F(OrgdataTest, ASocialSecurityOfficeTakesItsTypeFromItsCode)
{
    CBoKOrgdataWiz nova(nullptr, 0, ParamKontextu(casovyStav));
    nova.InitNew(3);
    EXPECT_EQ(nova.GetAdresa().konsymb, "7617");
    EXPECT_EQ(nova.m_volba, 0);
    // Choosing type 2 names the office.
    CAoKontrolaPrvek combo(CBoKOrgdataWiz::kIdSprava);
    combo.m_polozky = {QStringLiteral("O"), QStringLiteral("P")};
    combo.m_data = {1, 2};
    combo.m_nIndex = 1;
    nova.OnSprava(CAoKontrolaData::kSmerSave, combo, 54, &nova.m_volba);
    EXPECT_EQ(nova.GetOrganizace().ico_kod, "PSSZ");
    EXPECT_EQ(nova.GetOrganizace().nazev, "Pražská správa sociálního zabezpečení");

    const qint32 org = organizace(3, QStringLiteral("Správa"), QString(), QStringLiteral("PSSZ"));
    CBoKOrgdataWiz ulozena(nullptr, 0, ParamKontextu(casovyStav));
    ulozena.LoadOrganizace(org, 0);
    EXPECT_EQ(ulozena.m_volba, 2);
}

TEST_F(OrgdataTest, AStoredInsurerTakesTheListsNamesAndATaxOfficeItsNameFromTheFile)
{
    // A stored VZP under an old name is shown with the list's names and counts as changed.
    const qint32 vzp = organizace(2, QStringLiteral("VZP stará"), QString(), QStringLiteral("111"),
                                  QString(), QStringLiteral("V"));
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadOrganizace(vzp, 0);
    EXPECT_EQ(wiz.m_volba, 1110);
    EXPECT_EQ(wiz.GetOrganizace().nazev, "Všeobecná zdravotní pojišťovna ČR");
    EXPECT_EQ(wiz.GetOrganizace().zkratka, "VZP");
    EXPECT_TRUE(wiz.IsModified());

    // A code the list does not have keeps the stored names and chooses no insurer.
    const qint32 jina = organizace(2, QStringLiteral("Zahraniční"), QString(),
                                   QStringLiteral("999"), QString(), QStringLiteral("Z"));
    CBoKOrgdataWiz nezname(nullptr, 0, ParamKontextu(casovyStav));
    nezname.LoadOrganizace(jina, 0);
    EXPECT_EQ(nezname.GetOrganizace().nazev, "Zahraniční");
    EXPECT_EQ(nezname.GetOrganizace().zkratka, "Z");
    EXPECT_EQ(nezname.m_volba, 0);
    EXPECT_FALSE(nezname.IsModified());

    TempFolder slozka;
    QFile soubor(slozka.file(QStringLiteral("epoFUFR.xml")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<FU text="Finanční úřady"><P NO_FO="451" NAZEV="Finanční úřad pro Jihomoravský kraj"/>
<P NO_FO="45" NAZEV="Jiný"/></FU>)");
    soubor.close();
    SetAdresarCiselniku(slozka.path());
    const qint32 fu =
        organizace(4, QStringLiteral("FÚ"), QStringLiteral("Brno"), QStringLiteral("451"));
    CBoKOrgdataWiz urad(nullptr, 0, ParamKontextu(casovyStav));
    urad.LoadOrganizace(fu, 1);
    EXPECT_EQ(urad.m_nazevFU, "Finanční úřad pro Jihomoravský kraj");
    EXPECT_EQ(urad.m_stavZobrazeni, 1);
    // Without the file the name stays empty and nothing is said.
    SetAdresarCiselniku(slozka.file(QStringLiteral("jinde")));
    urad.LoadNazevFU();
    EXPECT_TRUE(urad.m_nazevFU.isEmpty());
    SetAdresarCiselniku(QString());
}

// ---- validation and saving ----

TEST_F(OrgdataTest, ANewOrganisationIsStoredWithAddressAndBankAndReadBack)
{
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.InitNew(4);
    // The bank connection is checked before the organisation: an empty account stops first.
    wiz.GetOrganizace().misto.clear();
    const int bezUctu = wiz.Validate(1);
    EXPECT_GE(bezUctu, 15000);
    EXPECT_NE(bezUctu, 15308);
    wiz.GetAdresa().ucet = QStringLiteral("19-2000145399");
    wiz.GetAdresa().ustav = QStringLiteral("0710");
    wiz.GetAdresa().obec = QStringLiteral("Brno");
    wiz.GetAdresa().ulice = QStringLiteral("Kounicova");
    wiz.GetAdresa().cisdom_hod = 670;
    wiz.GetAdresa().psc = QStringLiteral("60200");
    EXPECT_EQ(wiz.Validate(1), 15308);
    wiz.GetOrganizace().misto = QStringLiteral("Brno");
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const qint32 org = wiz.GetOrganizace().org_id;
    ASSERT_NE(org, 0);
    EXPECT_EQ(sloupec("ORGANIZACE", "druh || '|' || nazev || '|' || misto", org),
              "4|Finanční úřad pro Brno|Brno");
    EXPECT_EQ(sloupec("ADRESA", "obec || '|' || ulice || '|' || cisdom_hod || '|' || psc", org),
              "Brno|Kounicova|670|60200");
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav || ' ' || varsymb", org),
              "19-2000145399/0710 12345678");
    // A tax office gets its row of the month's tax state.
    EXPECT_EQ(Pocet(QStringLiteral("STAV_MES_DAN"), QStringLiteral("fuorg_id = %1").arg(org)), 1);

    CBoKOrgdataWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.LoadOrganizace(org, 0);
    EXPECT_EQ(znovu.GetOrganizace().nazev, "Finanční úřad pro Brno");
    EXPECT_EQ(znovu.GetAdresa().ulice, "Kounicova");
    EXPECT_EQ(znovu.GetAdresa().ucet, "19-2000145399");
    EXPECT_NE(znovu.GetAdresa().adresa_id, 0);
    EXPECT_NE(znovu.GetAdresa().bspoj_id, 0);

    // Saved again, the rows are updated, not doubled.
    znovu.GetAdresa().ulice = QStringLiteral("Lidická");
    ASSERT_EQ(znovu.Save(1), 0);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("org_id = %1").arg(org)), 1);
    EXPECT_EQ(sloupec("ADRESA", "ulice", org), "Lidická");
}

TEST_F(OrgdataTest, SavingAnOrganisationWithoutAddressRowInsertsOne)
{
    const qint32 org = organizace(6, QStringLiteral("Kooperativa"), QStringLiteral("Praha"));
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadOrganizace(org, 0);
    wiz.GetAdresa().obec = QStringLiteral("Praha");
    wiz.GetAdresa().ucet = QStringLiteral("19-2000145399");
    wiz.GetAdresa().ustav = QStringLiteral("0710");
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(sloupec("ADRESA", "obec", org), "Praha");
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet", org), "19-2000145399");
    EXPECT_NE(wiz.GetAdresa().adresa_id, 0);
}

TEST_F(OrgdataTest, AnotherFirmsBankConnectionIsUsedOnlyWhenItsFieldsAreFilled)
{
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.InitNew(8, QStringLiteral("Dodavatel"));
    EXPECT_EQ(wiz.m_bBankaPouzita, 0);
    wiz.GetOrganizace().misto = QStringLiteral("Ostrava");
    wiz.GetAdresa().obec = QStringLiteral("Ostrava");
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const qint32 org = wiz.GetOrganizace().org_id;
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("org_id = %1").arg(org)), 0);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("org_id = %1").arg(org)), 1);

    // Loaded with a bank field filled, the connection counts and its account is required.
    CBoKOrgdataWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.LoadOrganizace(org, 0);
    EXPECT_EQ(znovu.m_bBankaPouzita, 0);
    znovu.GetAdresa().ustav = QStringLiteral("0710");
    znovu.AfterLoad();
    EXPECT_EQ(znovu.m_bBankaPouzita, 1);
    EXPECT_GE(znovu.Validate(1), 15000);
}

TEST_F(OrgdataTest, AnImportedInsurerGetsTheDefaultSymbolsOnlyWhenItHasNone)
{
    // Record 100: key, an id, the kind, name, place, short name, accounting code, code, tax
    // number, nine address fields, five bank fields.
    const auto veta = [](const QString& varsymb, const QString& kod = QStringLiteral("201")) {
        return CAoVeta{
            "@100",          "0",    "2",  "Pojišťovna", "",        "XX",    "",        kod, "",
            "Praha",         "",     "12", "1",          "Orlická", "13000", "Praha 3", "4", "#",
            "19-2000145399", "0710", "",   varsymb,      ""};
    };
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadFromVeta(2, veta(QString()), 7);
    // The built-in list names the insurer of code 201 (entry 5909).
    EXPECT_EQ(wiz.GetOrganizace().nazev, "Vojenská zdravotní pojišťovna");
    EXPECT_EQ(wiz.GetOrganizace().zkratka, "VoZP");
    EXPECT_EQ(wiz.GetOrganizace().ico_kod, "201");
    EXPECT_EQ(wiz.GetAdresa().obec, "Praha");
    EXPECT_EQ(wiz.GetAdresa().cisor.m_wCislo, 4);
    EXPECT_EQ(wiz.GetAdresa().ucet, "19-2000145399");
    EXPECT_EQ(wiz.GetAdresa().konsymb, "3558");
    EXPECT_EQ(wiz.GetAdresa().varsymb, "1234567805");

    CBoKOrgdataWiz sSymbolem(nullptr, 0, ParamKontextu(casovyStav));
    sSymbolem.LoadFromVeta(2, veta(QStringLiteral("999")), 7);
    EXPECT_EQ(sSymbolem.GetAdresa().varsymb, "999");
    EXPECT_TRUE(sSymbolem.GetAdresa().konsymb.isEmpty());

    // The first entry of the list (code 111) cannot be told from "not found": the imported
    // names stay.
    CBoKOrgdataWiz prvni(nullptr, 0, ParamKontextu(casovyStav));
    prvni.LoadFromVeta(2, veta(QString(), QStringLiteral("111")), 7);
    EXPECT_EQ(prvni.GetOrganizace().nazev, "Pojišťovna");
    EXPECT_EQ(prvni.GetOrganizace().zkratka, "XX");

    // A social-security office is imported as a district office.
    CBoKOrgdataWiz sprava(nullptr, 0, ParamKontextu(casovyStav));
    sprava.LoadFromVeta(3, veta(QString()), 7);
    EXPECT_EQ(sprava.GetOrganizace().ico_kod, "OSSZ");
}

// An insurer of the built-in list cancelled before the current period (STAZPO, code 212,
// cancelled on 31 December 2003, period March 2010) is named with the mark of its cancellation;
// of two entries of code 205 the one not cancelled wins (ČPZP over HZamP, cancelled in 2009).
TEST_F(OrgdataTest, AnImportedInsurerCancelledEarlierIsMarkedSo)
{
    const auto importuj = [this](const char* kod) {
        CAoKSrazkaOData data;
        data.ImportOrganizace(
            2, CAoVeta{"@100", "0", "2", "Pojišťovna", "", "XX", "", QString::fromLatin1(kod), ""},
            0, CBoFormKontext(casovyStav));
        return data;
    };
    const CAoKSrazkaOData zrusena = importuj("212");
    EXPECT_EQ(zrusena.druh, 2);
    EXPECT_EQ(zrusena.zkratka, "STAZPO");
    EXPECT_EQ(zrusena.ico_kod, "212");
    EXPECT_TRUE(zrusena.nazev.startsWith(QStringLiteral("(zrušeno k ")))
        << zrusena.nazev.toStdString();
    EXPECT_TRUE(zrusena.nazev.endsWith(QStringLiteral(") Stavební zdravotní pojišťovna STAZPO")))
        << zrusena.nazev.toStdString();
    const CAoKSrazkaOData platna = importuj("205");
    EXPECT_EQ(platna.zkratka, "ČPZP");
    EXPECT_EQ(platna.nazev, "Česká průmyslová zdravotní pojišťovna");
}

// An id without a row keeps the texts loaded before, takes the id and the switches of the
// kind it keeps.
TEST_F(OrgdataTest, LoadingAMissingOrganisationKeepsTheEarlierTexts)
{
    const qint32 urad = organizace(4, QStringLiteral("Finanční úřad"), QStringLiteral("Brno"));
    CAoKSrazkaOData data;
    data.LoadOrganizace(urad, CBoFormKontext(casovyStav));
    ASSERT_EQ(data.druh, 4);
    data.m_bKod = 1;
    data.LoadOrganizace(urad + 1000, CBoFormKontext(casovyStav));
    EXPECT_EQ(data.org_id, urad + 1000);
    EXPECT_EQ(data.nazev, "Finanční úřad");
    EXPECT_EQ(data.misto, "Brno");
    EXPECT_EQ(data.m_bKod, 0);
    EXPECT_EQ(data.m_bBanka, 1);
    EXPECT_EQ(data.m_bMistoPovinne, 1);
}

TEST_F(OrgdataTest, ARefusedRowLeavesNothingAndIsNotReportedAsSaved)
{
    OdmitatVlozeni(QStringLiteral("BANK_SPOJ"));
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.InitNew(6, QStringLiteral("Pojišťovna"));
    wiz.GetOrganizace().misto = QStringLiteral("Praha");
    wiz.GetAdresa().obec = QStringLiteral("Praha");
    wiz.GetAdresa().ucet = QStringLiteral("19-2000145399");
    wiz.GetAdresa().ustav = QStringLiteral("0710");
    EXPECT_NE(wiz.Save(1), 0);
    EXPECT_EQ(wiz.GetOrganizace().org_id, 0);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 6")), 0);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 0);
}

TEST_F(OrgdataTest, TheListsOfTheFormAreFilledOnceAndTheBankListFollowsTheBankCode)
{
    organizace(5, QStringLiteral("Komerční banka"), QStringLiteral("Praha"), QStringLiteral("0100"),
               QString(), QStringLiteral("KB"));
    const qint32 csob = organizace(5, QStringLiteral("ČSOB"), QStringLiteral("Praha"),
                                   QStringLiteral("0300"), QString(), QStringLiteral("ČSOB"));
    CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetControlIds(0, 7021, 7029, 7011);
    wiz.InitNew(3);
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& sprava = okno.AddPrvek(CBoKOrgdataWiz::kIdSprava);
    CAoKontrolaPrvek& banka = okno.AddPrvek(7011);
    ASSERT_EQ(wiz.SetupControl(&okno, CBoKOrgdataWiz::kIdSprava, 54), 1);
    // The five types of office, by their names, the type as item data.
    ASSERT_EQ(sprava.m_polozky.size(), 5);
    EXPECT_EQ(sprava.m_polozky[2], "Česká správa sociálního zabezpečení");
    EXPECT_EQ(sprava.m_data, (QList<qint32>{1, 2, 3, 4, 5}));

    // The banks with the typed code come first, after "<nezadáno>".
    wiz.GetAdresa().ustav = QStringLiteral("0300");
    ASSERT_EQ(wiz.SetupControl(&okno, 7011, 53), 1);
    ASSERT_EQ(banka.m_data.size(), 3);
    EXPECT_EQ(banka.m_data[0], 0);
    EXPECT_EQ(banka.m_data[1], csob);
    // A filled list stays until the bank code or the bank changes.
    banka.m_polozky.append(QStringLiteral("navíc"));
    wiz.SetupControl(&okno, 7011, 53);
    EXPECT_EQ(banka.m_polozky.size(), 4);
    CAoKontrolaPrvek kod(7012);
    kod.m_text = QStringLiteral("0100");
    wiz.GetAdresa().banka_id = csob;
    wiz.OnUstav(CAoKontrolaData::kSmerSave, kod, 30, &wiz.GetAdresa().ustav);
    // The chosen bank has another code: it is no longer chosen, and the list is refilled.
    EXPECT_EQ(wiz.GetAdresa().banka_id, 0);
    wiz.SetupControl(&okno, 7011, 53);
    EXPECT_EQ(banka.m_polozky.size(), 3);
    EXPECT_NE(banka.m_data[1], csob);
}

} // namespace
