// The controllers of the employee's payment method, of one employee address and of a period
// of previous practice, each on an employee entered through the payroll engine in a firm made
// by the new-firm set-up.
#include "PracovFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CBoKPersonWiz.h"
#include "forms/CBoKPracAdresaWiz.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKPraxeWiz.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/IKontrolaZpravy.h"
#include "payroll/core/CBoPracMes.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "support/TestData.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers every question Yes and records what was shown.
class OsobniZpravy : public IKontrolaZpravy
{
public:
    void ShowChyba(int kod, const QString&) override { chyby.append(kod); }
    bool AskAnoNe(int kod, const QString&) override
    {
        otazky.append(kod);
        return ano;
    }
    void FocusPole(int, int) override {}
    QList<int> chyby;
    QList<int> otazky;
    bool ano = true;
};

class OsobniWizTest : public PracovTest
{
protected:
    void SetUp() override
    {
        PracovTest::SetUp();
        // A woman born on 12 May 1985 (855512/0002: 855512000 mod 11 = 2).
        ASSERT_NO_FATAL_FAILURE(zadatPracovnici([](CBoKPracovWiz& w) {
            w.m_rodinnyStav = 13 * 256 + 1;
            w.GetAdresa().obec = QStringLiteral("Brno");
            w.GetAdresa().ulice = QStringLiteral("Lesní");
            w.GetAdresa().cisdom_hod = 12;
        }));
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        pracovnik = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        ASSERT_EQ(stroj().OpenPracovnik(pracovnik), 0);
    }

    // An organisation of the kind, with an address in Praha and, when asked, an account.
    qint32 organizace(quint8 druh, const QString& nazev, bool sAdresou, bool sUctem)
    {
        const CAoOrganizace radek(druh, 0, QString(), QString(), nazev, QString(), QString(),
                                  QString(), 512);
        const CAoAdresa adresa(0, 512, QStringLiteral("Praha"), QString(), 5, 1,
                               QStringLiteral("Dlouhá"), 0, QChar(), QStringLiteral("11000"),
                               QString(), false, 0);
        const CAoBankSpojeni ucet(0, QStringLiteral("123456789"), QStringLiteral("0800"), QString(),
                                  QString(), QString(), 0, QString(), QString(), QString(), 0, 0);
        qint32 id = 0;
        Ulozit([&] {
            id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), sAdresou,
                                       sUctem, radek, 4608, adresa, ucet);
        });
        EXPECT_NE(id, 0) << nazev.toStdString();
        return id;
    }

    qint32 pracovnik = 0;
};

} // namespace

// The recipient of a pay-out to a recipient's account must have an account, of one to an
// address an address: a recipient without one is refused (15300 / 15299) and the recipient
// chosen before stays, with its data in the blocks; an accepted one becomes the recipient.
TEST_F(OsobniWizTest, ARecipientWithoutTheAccountOrAddressTheMethodNeedsIsRefused)
{
    const qint32 firma = organizace(8, QStringLiteral("Spořitelna klientů"), true, true);
    const qint32 osoba = organizace(9, QStringLiteral("Jan Novák"), true, false);
    const qint32 bezAdresy = organizace(8, QStringLiteral("Bez adresy"), false, true);
    CBoKSrazkaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    CAoKSrazkaSData& d = w.GetData();
    w.InitNew(CAoKSrazkaSData::kKodVyplata, stroj().GetPracMes());
    d.zpusob = 5;
    EXPECT_EQ(w.ZkusitPrijemce(firma), 0);
    w.PrijmoutPrijemce(firma, true);
    EXPECT_EQ(d.m_cilOrganizace, firma);
    EXPECT_EQ(d.m_organizace.nazev, "Spořitelna klientů");
    EXPECT_EQ(d.m_adresa.ucet, "123456789");

    // "Osoby" for a pay-out to an account: the person has no account.
    EXPECT_EQ(w.ZkusitPrijemce(osoba), CBoKSrazkaWiz::kPrijemceBezUctu);
    w.PrijmoutPrijemce(osoba, false);
    EXPECT_EQ(d.m_cilOrganizace, firma);
    EXPECT_EQ(d.m_organizace.nazev, "Spořitelna klientů");
    EXPECT_EQ(d.m_adresa.ucet, "123456789");
    EXPECT_NE(d.m_adresa.bspoj_id, 0);

    // To the recipient's address the person will do; an organisation without address not.
    d.zpusob = 4;
    EXPECT_EQ(w.ZkusitPrijemce(bezAdresy), CBoKSrazkaWiz::kPrijemceBezAdresy);
    w.PrijmoutPrijemce(bezAdresy, false);
    EXPECT_EQ(d.m_cilOrganizace, firma);
    EXPECT_EQ(w.ZkusitPrijemce(osoba), 0);
    w.PrijmoutPrijemce(osoba, true);
    EXPECT_EQ(d.m_cilOrganizace, osoba);
    EXPECT_EQ(d.m_organizace.nazev, "Jan Novák");
    EXPECT_EQ(d.m_adresa.obec, "Praha");
    EXPECT_EQ(d.m_adresa.ulice, "Dlouhá");

    // The chosen recipient is the pay-out's target in the stored month.
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    const CBoSrazkaS* vyplata = d.FindPolozka(CAoKSrazkaSData::kKodVyplata);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->zpusob, 4);
    EXPECT_EQ(vyplata->cil, osoba);
    stroj().ClosePracovnik();
    EXPECT_EQ(Value(QStringLiteral("SELECT zpusob || '/' || org_id FROM SRAZKA WHERE "
                                   "pracovnik_id = %1 AND kod = 5099")
                        .arg(pracovnik))
                  .toString(),
              QStringLiteral("4/%1").arg(osoba));
}

// Cancelling the guided new-employee sequence at the payment step closes the employee in the
// engine; outside the sequence the controller only clears its data.
TEST_F(OsobniWizTest, CancellingTheGuidedStepClosesTheEmployee)
{
    CBoKSrazkaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNew(CAoKSrazkaSData::kKodVyplata, stroj().GetPracMes());
    w.GetData().zpusob = 3;
    w.ClearResults();
    EXPECT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(w.GetData().zpusob, 0);

    pristup.krok = 'd';
    w.ClearResults();
    EXPECT_FALSE(stroj().IsOtevren());
}

// An address id the employee does not have opens blank, and a blank address is not written;
// a filled one is added to the employee's addresses; an existing one emptied is written too.
TEST_F(OsobniWizTest, TheAddressDialogWritesFilledOrExistingAddressesOnly)
{
    const std::size_t pred = stroj().m_adresy.size();
    CBoKPracAdresaWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadAdresa(stroj(), 987654, 1);
    EXPECT_FALSE(w.IsNalezena());
    EXPECT_FALSE(w.IsVyplnena());
    EXPECT_TRUE(w.GetAdresa().obec.isEmpty());
    EXPECT_EQ(w.Validate(0), 0);
    EXPECT_EQ(w.Save(0), 0);
    EXPECT_EQ(stroj().m_adresy.size(), pred);

    // Only a house number: filled, so the municipality becomes required.
    w.GetAdresa().cisdom_hod = 7;
    w.AfterLoad();
    EXPECT_TRUE(w.IsVyplnena());
    w.GetAdresa().obec = QStringLiteral("Olomouc");
    w.GetAdresa().ulice = QStringLiteral("Krátká");
    w.GetAdresa().m_bEvidencni = 1;
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    ASSERT_EQ(stroj().m_adresy.size(), pred + 1);
    const qint32 id = w.GetAdresa().adresa_id;
    const CAoAdresa* nova = stroj().GetAdresa(id);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->obec, "Olomouc");
    EXPECT_EQ(nova->cisdom_hod, 7);
    // The evidence flag is an evidence number, kind 2.
    EXPECT_EQ(nova->cisdom_typ, 2);
    EXPECT_FALSE(nova->trv_adr_prac);

    CBoKPracAdresaWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.LoadAdresa(stroj(), id, 1);
    EXPECT_TRUE(znovu.IsNalezena());
    EXPECT_EQ(znovu.GetAdresa().ulice, "Krátká");
    znovu.GetAdresa().obec.clear();
    znovu.GetAdresa().ulice.clear();
    znovu.GetAdresa().cisdom_hod = 0;
    EXPECT_EQ(znovu.Save(0), 0);
    EXPECT_TRUE(stroj().GetAdresa(id)->obec.isEmpty());
}

// The credited length of a practice period after its reduction, in years of 365 days and
// days; a new period of an unknown relation is refused with 15490, one of a known relation is
// added to it, and a stored one is changed in place.
TEST_F(OsobniWizTest, APracticePeriodIsCreditedAndWrittenIntoItsRelation)
{
    const struct
    {
        const char* pripad;
        COleDateTime od;
        COleDateTime do_;
        quint16 kraceni;
        quint16 dny;
    } pripady[] = {
        // 1 January 2007 to 31 December 2008: 365 + 366 = 731 days, 2 years and 1 day.
        {"two years", COleDateTime(2007, 1, 1, 0, 0, 0), COleDateTime(2008, 12, 31, 0, 0, 0),
         CAoPomerPraxS::kKraceniPlne, 731},
        // 1 January 2006 to 31 December 2007: 730 days, exactly 2 years.
        {"730 days", COleDateTime(2006, 1, 1, 0, 0, 0), COleDateTime(2007, 12, 31, 0, 0, 0),
         CAoPomerPraxS::kKraceniPlne, 730},
        // Credited one half: 730 / 2 = 365, 1 year and 0 days.
        {"one half", COleDateTime(2006, 1, 1, 0, 0, 0), COleDateTime(2007, 12, 31, 0, 0, 0), 5633,
         365},
        // Not credited at all.
        {"none", COleDateTime(2006, 1, 1, 0, 0, 0), COleDateTime(2007, 12, 31, 0, 0, 0), 5636, 0},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        CBoKPraxeWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitNew(1, false);
        w.m_od = c.od;
        w.m_do = c.do_;
        w.m_kraceni = c.kraceni;
        w.AfterLoad();
        EXPECT_EQ(w.m_dny, c.dny);
        EXPECT_EQ(w.m_roky, c.dny / 365);
        EXPECT_EQ(w.m_zbytekDnu, c.dny % 365);
    }

    CBoKPraxeWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNew(1, true);
    EXPECT_EQ(w.m_kraceni, 22 * 256 + 100);
    EXPECT_EQ(w.m_zamestnavatel, "Pila");
    w.m_od = COleDateTime(2006, 1, 1, 0, 0, 0);
    w.m_do = COleDateTime(2007, 12, 31, 0, 0, 0);
    EXPECT_EQ(w.Validate(0), CBoKPraxeWiz::kPomerNenalezen);

    CAoPracPomerS pomer(1);
    pomer.praczac = COleDateTime(2010, 1, 1, 0, 0, 0);
    pomer.funkce = QStringLiteral("Pilař");
    stroj().InsertPomer(pomer);
    CBoKPraxeWiz nova(nullptr, 0, ParamKontextu(casovyStav));
    nova.InitNew(1, true);
    EXPECT_EQ(nova.m_pozice, "Pilař");
    EXPECT_TRUE(IsDatumEqual(nova.m_od, pomer.praczac));
    nova.m_zamestnavatel = QStringLiteral("Truhlárna");
    nova.m_od = COleDateTime(2006, 1, 1, 0, 0, 0);
    nova.m_do = COleDateTime(2007, 12, 31, 0, 0, 0);
    ASSERT_EQ(nova.Validate(0), 0);
    ASSERT_EQ(nova.Save(0), 0);
    CAoPracPomerS* ulozeny = stroj().GetPomer(1);
    ASSERT_NE(ulozeny, nullptr);
    ASSERT_EQ(ulozeny->praxe.size(), 1u);
    EXPECT_EQ(ulozeny->praxe.front().zamestnavatel, "Truhlárna");
    EXPECT_EQ(ulozeny->praxe.front().delka_dny, 730);

    // A second period is checked against the first: its end on or before its start, and a
    // shared day with the stored period, are refused.
    CBoKPraxeWiz druha(nullptr, 0, ParamKontextu(casovyStav));
    druha.InitNew(1, false);
    druha.m_od = COleDateTime(2008, 1, 1, 0, 0, 0);
    druha.m_do = COleDateTime(2008, 1, 1, 0, 0, 0);
    EXPECT_EQ(druha.Validate(0), 15241);
    druha.m_od = COleDateTime(2007, 12, 31, 0, 0, 0);
    druha.m_do = COleDateTime(2008, 6, 30, 0, 0, 0);
    EXPECT_EQ(druha.Validate(0), 15205);
    druha.m_od = COleDateTime(2008, 1, 1, 0, 0, 0);
    EXPECT_EQ(druha.Validate(0), 0);

    CBoKPraxeWiz zmena(nullptr, 0, ParamKontextu(casovyStav));
    zmena.InitFromRecord(1, ulozeny->praxe.front(), false);
    EXPECT_EQ(zmena.m_bEditovatelny, 0);
    EXPECT_EQ(zmena.m_roky, 2);
    EXPECT_EQ(zmena.m_zbytekDnu, 0);
    zmena.m_pozice = QStringLiteral("Mistr");
    EXPECT_EQ(zmena.Validate(0), 0) << "a stored period does not collide with itself";
    ASSERT_EQ(zmena.Save(0), 0);
    ASSERT_EQ(ulozeny->praxe.size(), 1u);
    EXPECT_EQ(ulozeny->praxe.front().pozice, "Mistr");
}

// Handed the form context of its data set, a practice period takes the firm and the relation
// of that engine and is written into it, and the personal data reach that engine's employee,
// while the program holds another period state, one without a data set or an employee.
TEST_F(OsobniWizTest, TheEmployeesPagesWorkInTheContextTheyAreHanded)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = COleDateTime(2010, 1, 1, 0, 0, 0);
    pomer.funkce = QStringLiteral("Pilař");
    stroj().InsertPomer(pomer);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);

    CBoKPraxeWiz praxe(nullptr, 0, ParamKontextu(casovyStav));
    praxe.SetKontext(kontext);
    praxe.InitNew(1, true);
    EXPECT_EQ(praxe.m_zamestnavatel, "Pila");
    EXPECT_EQ(praxe.m_pozice, "Pilař");
    // 1 January 2006 to 31 December 2007: 365 + 365 = 730 days.
    praxe.m_od = COleDateTime(2006, 1, 1, 0, 0, 0);
    praxe.m_do = COleDateTime(2007, 12, 31, 0, 0, 0);
    ASSERT_EQ(praxe.Validate(0), 0);
    ASSERT_EQ(praxe.Save(0), 0);
    ASSERT_EQ(stroj().GetPomer(1)->praxe.size(), 1u);
    EXPECT_EQ(stroj().GetPomer(1)->praxe.front().delka_dny, 730);

    CBoKPersonWiz osobni(nullptr, 0, ParamKontextu(casovyStav));
    osobni.SetKontext(kontext);
    osobni.LoadFromStroj(stroj());
    osobni.m_predchozi = QStringLiteral("Malá");
    ASSERT_EQ(osobni.Validate(0), 0);
    ASSERT_EQ(osobni.Save(0), 0);
    EXPECT_EQ(stroj().m_person.predchozi, "Malá");
}

// The personal data reach the employee; a temporary address is added only once something of
// it is typed, and the credit of service counted from the 18th birthday is checked and stored
// by the engine.
TEST_F(OsobniWizTest, PersonalDataAndTheCreditOfServiceReachTheEmployee)
{
    OsobniZpravy zpravy;
    CBoKPersonWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetZpravy(&zpravy);
    w.LoadFromStroj(stroj());
    const std::size_t adresy = stroj().m_adresy.size();
    w.m_predchozi = QStringLiteral("Malá");
    w.m_telefon1 = QStringLiteral("777 123 456");
    w.m_telefon1Typ = 3;
    w.m_skupiny = {0, 1, 0, 0, 0, 1};
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(stroj().m_adresy.size(), adresy);
    EXPECT_EQ(stroj().m_person.predchozi, "Malá");
    EXPECT_EQ(stroj().m_person.osd_telefon1_typ, 3);
    // B and T: 2 + 32.
    EXPECT_EQ(stroj().m_person.osd_skup_ridic, 34);
    EXPECT_EQ(stroj().m_person.prech_adr, 0);

    w.GetAdresa().obec = QStringLiteral("Jihlava");
    w.GetAdresa().cisdom_hod = 3;
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    ASSERT_EQ(stroj().m_adresy.size(), adresy + 1);
    ASSERT_NE(stroj().FindAdresaOsoby(), nullptr);
    EXPECT_EQ(stroj().FindAdresaOsoby()->obec, "Jihlava");
    // The permanent address stays the permanent one.
    EXPECT_EQ(stroj().FindAdresaTrvala()->obec, "Brno");

    // Born 12 May 1985, 18 on 12 May 2003; to 31 December 2010 that is 7 whole years and part
    // of the eighth.
    w.m_zapocetDatum = COleDateTime(2010, 12, 31, 0, 0, 0);
    ASSERT_EQ(w.ZapocetDleNarozeni(), 0);
    EXPECT_EQ(w.m_zapocet / 512, 7u);
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_roku, 7);
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_dnu, qint16(w.m_zapocet % 512));
    EXPECT_GT(w.m_zapocet % 512, 200u);
    EXPECT_TRUE(zpravy.chyby.isEmpty());

    // At a date before the 18th birthday there is nothing to credit.
    w.m_zapocetDatum = COleDateTime(2002, 6, 30, 0, 0, 0);
    ASSERT_EQ(w.ZapocetDleNarozeni(), 0);
    EXPECT_EQ(w.m_zapocet, 0u);
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_roku, 0);
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_dnu, 0);
}

// A temporary address the clerk empties in the personal data is deleted when the employee is
// saved, not kept as an empty row; one typed again later becomes a new row.
TEST_F(OsobniWizTest, AnEmptiedTemporaryAddressIsDeletedWhenTheEmployeeIsSaved)
{
    const auto adresyPracovnika = [&] {
        return Value(QStringLiteral("SELECT count(*) FROM ADRESA WHERE pracovnik_id = %1")
                         .arg(pracovnik))
            .toInt();
    };
    const auto ulozit = [&](const std::function<void(CBoKPersonWiz&)>& uprava) {
        CBoKPersonWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.LoadFromStroj(stroj());
        uprava(w);
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        ASSERT_TRUE(stroj().SavePracovnik());
        stroj().ClosePracovnik();
        ASSERT_EQ(stroj().OpenPracovnik(pracovnik), 0);
    };
    ASSERT_EQ(adresyPracovnika(), 1);

    ASSERT_NO_FATAL_FAILURE(ulozit([](CBoKPersonWiz& w) {
        w.GetAdresa().obec = QStringLiteral("Jihlava");
        w.GetAdresa().cisdom_hod = 3;
    }));
    EXPECT_EQ(adresyPracovnika(), 2);
    ASSERT_NE(stroj().FindAdresaOsoby(), nullptr);

    ASSERT_NO_FATAL_FAILURE(ulozit([](CBoKPersonWiz& w) {
        w.GetAdresa().obec.clear();
        w.GetAdresa().cisdom_hod = 0;
    }));
    EXPECT_EQ(adresyPracovnika(), 1);
    EXPECT_EQ(stroj().FindAdresaOsoby(), nullptr);
    EXPECT_EQ(stroj().FindAdresaTrvala()->obec, "Brno");

    ASSERT_NO_FATAL_FAILURE(ulozit([](CBoKPersonWiz& w) {
        w.GetAdresa().obec = QStringLiteral("Třebíč");
        w.GetAdresa().cisdom_hod = 8;
    }));
    EXPECT_EQ(adresyPracovnika(), 2);
    ASSERT_NE(stroj().FindAdresaOsoby(), nullptr);
    EXPECT_EQ(stroj().FindAdresaOsoby()->obec, "Třebíč");
}

// The text of an education field code is the first entry of the classification with that code;
// an unknown code, an empty code and a missing file give no text.
TEST(PersonKkovTest, TheCodeTextComesFromTheClassificationFile)
{
    const QString soubor = testDataFolder() + QStringLiteral("/codelist_picker.xml");
    EXPECT_EQ(CBoKPersonWiz::NajitTextKkov(soubor, QStringLiteral("111")), "Zákonodárci");
    EXPECT_EQ(CBoKPersonWiz::NajitTextKkov(soubor, QStringLiteral("211")), "Fyzici");
    EXPECT_EQ(CBoKPersonWiz::NajitTextKkov(soubor, QStringLiteral("999")), QString());
    EXPECT_EQ(CBoKPersonWiz::NajitTextKkov(soubor, QString()), QString());
    EXPECT_EQ(
        CBoKPersonWiz::NajitTextKkov(soubor + QStringLiteral(".chybi"), QStringLiteral("111")),
        QString());
}
