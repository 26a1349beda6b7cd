#include "forms/CBoKPracovWiz.h"

#include "PracovFixture.h"
#include "common/CAoPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>

namespace {

QList<int> pracovKody(const CAoKontrolaData& kontroler)
{
    QList<int> kody;
    for (const CAoKontrolaData::Vysledek& v : kontroler.GetAllResults())
        kody.append(v.kod);
    return kody;
}

class PracovWizTest : public PracovTest
{
protected:
    // A woman born on 12 May 1985: 855512/0002, where 855512000 = 11 x 77773818 + 2 gives the
    // check digit 2.
    void vyplnit(CBoKPracovWiz& w)
    {
        vyplnitPracovnici(w);
        w.GetAdresa().obec = QStringLiteral("Brno");
        w.GetAdresa().ulice = QStringLiteral("Lesní");
        w.GetAdresa().cisdom_hod = 12;
        w.GetAdresa().psc = QStringLiteral("60200");
    }

    qint32 ulozitNovou(const std::function<void(CBoKPracovWiz&)>& uprava = {})
    {
        stroj().NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.ClearForNew();
        vyplnit(w);
        if (uprava)
            uprava(w);
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        // The later steps of the guided sequence bring the engine to the state that stores.
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        return id;
    }
};

// Each check of the master record, in the order the engine makes them; the first fault wins.
TEST_F(PracovWizTest, ValidationGivesTheFirstFaultOfTheRecord)
{
    const struct
    {
        const char* pripad;
        std::function<void(CBoKPracovWiz&)> uprava;
        int kod;
    } pripady[] = {
        {"complete", [](CBoKPracovWiz&) {}, 0},
        {"no birth number", [](CBoKPracovWiz& w) { w.m_rodneCislo.clear(); }, 15000},
        // Neither 9 nor 10 characters.
        {"short birth number", [](CBoKPracovWiz& w) { w.m_rodneCislo = "85551200"; }, 15009},
        // Day 32 of May is no date.
        {"impossible day", [](CBoKPracovWiz& w) { w.m_rodneCislo = "8505320000"; }, 15010},
        // Without a birth number the sex must be given.
        {"no sex",
         [](CBoKPracovWiz& w) {
             w.m_nemaRodCis = 1;
             w.m_rodneCislo = "X-1";
             w.m_pohlavi = 0;
         },
         15015},
        {"no birth surname", [](CBoKPracovWiz& w) { w.m_rodnePrijmeni.clear(); }, 15001},
        {"one-letter birth surname", [](CBoKPracovWiz& w) { w.m_rodnePrijmeni = "N"; }, 15005},
        {"no surname", [](CBoKPracovWiz& w) { w.m_prijmeni.clear(); }, 15002},
        {"one-letter surname", [](CBoKPracovWiz& w) { w.m_prijmeni = "N"; }, 15004},
        {"no first name", [](CBoKPracovWiz& w) { w.m_jmeno.clear(); }, 15003},
        // Receiving the pension before the entitlement date.
        {"pension before entitlement",
         [](CBoKPracovWiz& w) {
             w.m_duchodNarok = COleDateTime(2045, 5, 12, 0, 0, 0);
             w.m_duchodPobiraOd = COleDateTime(2045, 5, 11, 0, 0, 0);
         },
         15023},
        {"no department", [](CBoKPracovWiz& w) { w.m_utvar = 0; }, 15013},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        stroj().NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.ClearForNew();
        vyplnit(w);
        p.uprava(w);
        EXPECT_EQ(w.Validate(0), p.kod);
    }
}

// Questions are collected, not refused: a wrong check digit, a missing personal number and a
// personal number another employee has.
TEST_F(PracovWizTest, ValidationCollectsTheQuestions)
{
    ulozitNovou();
    stroj().NovyPracovnik();
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.ClearForNew();
    vyplnit(w);
    w.m_rodneCislo = QStringLiteral("8555120003"); // the check digit is 2
    EXPECT_EQ(w.Validate(0), 0);
    EXPECT_EQ(pracovKody(w), (QList<int>{10000, 10007}));

    w.ClearResults();
    w.m_rodneCislo = QStringLiteral("8555120002");
    w.m_osobniCislo.clear();
    EXPECT_EQ(w.Validate(0), 0);
    EXPECT_EQ(pracovKody(w), QList<int>{10006});
}

// A new employee is written into the engine, stored by it and read back field by field,
// the permanent address and the department included.
TEST_F(PracovWizTest, ANewEmployeeIsSavedAndReadBack)
{
    stroj().NovyPracovnik();
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.ClearForNew();
    vyplnit(w);
    w.m_titulPred = QStringLiteral("Ing.");
    w.m_deti = 2;
    w.m_prukaz = QStringLiteral("AB123");
    w.m_osamely = 1;
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    // The permanent address moves the new employee on to the state the guided sequence
    // stores.
    EXPECT_EQ(stroj().GetStav(), 2);
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(prac(QStringLiteral("prijmeni || '|' || jmeno || '|' || rodne_cislo || '|' || "
                                  "osobni_cislo || '|' || vychov_deti"),
                   id),
              "Nováková|Jana|8555120002|101|2");
    stroj().ClosePracovnik();

    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKPracovWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.LoadFromStroj(stroj());
    EXPECT_EQ(nacteny.m_prijmeni, "Nováková");
    EXPECT_EQ(nacteny.m_titulPred, "Ing.");
    EXPECT_EQ(nacteny.m_rodneCislo, "8555120002");
    EXPECT_EQ(nacteny.m_datumNarozeni, COleDateTime(1985, 5, 12, 0, 0, 0));
    EXPECT_EQ(nacteny.m_pohlavi, 2);
    EXPECT_EQ(nacteny.m_prukaz, "AB123");
    EXPECT_EQ(nacteny.m_osamely, 1);
    EXPECT_EQ(nacteny.m_utvar, utvar);
    EXPECT_EQ(nacteny.m_utvar2, 0);
    EXPECT_EQ(nacteny.GetAdresa().obec, "Brno");
    EXPECT_EQ(nacteny.GetAdresa().ulice, "Lesní");
    EXPECT_EQ(nacteny.GetAdresa().cisdom_hod, 12);

    // A change is written over the same employee.
    nacteny.m_jmeno = QStringLiteral("Jitka");
    nacteny.GetAdresa().obec = QStringLiteral("Praha");
    ASSERT_EQ(nacteny.Validate(0), 0);
    ASSERT_EQ(nacteny.Save(0), 0);
    stroj().ClosePracovnik();
    EXPECT_EQ(prac(QStringLiteral("jmeno"), id), "Jitka");
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 1);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT obec FROM ADRESA WHERE pracovnik_id = %1").arg(id)).toString(),
        "Praha");
}

// A blank employee keeps the state of birth, the pension settings and the holiday flag.
TEST_F(PracovWizTest, ClearingForANewEmployeeKeepsTheSettings)
{
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    // After construction: item 0 of the state list (kind 2: 2 x 256).
    EXPECT_EQ(w.m_statNarozeni, 512);
    vyplnit(w);
    w.m_statNarozeni = 512 + 3;
    w.m_vypocetVeku = 1;
    w.m_vekNaroku = 6302;
    w.m_eldp = 1;
    w.m_dovolenaOdpr = 1;
    w.m_rodinnyStav = 13 * 256 + 2;
    w.ClearForNew();
    EXPECT_TRUE(w.m_prijmeni.isEmpty());
    EXPECT_TRUE(w.m_rodneCislo.isEmpty());
    EXPECT_EQ(w.m_utvar, 0);
    EXPECT_TRUE(w.GetAdresa().obec.isEmpty());
    // Family status, citizenship, pension kind, health and disability: item 0 of kinds 13, 2,
    // 3, 1 and 15.
    EXPECT_EQ(w.m_rodinnyStav, 13 * 256);
    EXPECT_EQ(w.m_obcanstvi, 2 * 256);
    EXPECT_EQ(w.m_druhDuchodu, 3 * 256);
    EXPECT_EQ(w.m_zdravStav, 1 * 256);
    EXPECT_EQ(w.m_ozp, 15 * 256);
    EXPECT_EQ(w.m_statNarozeni, 515);
    EXPECT_EQ(w.m_vypocetVeku, 1);
    EXPECT_EQ(w.m_vekNaroku, 6302);
    EXPECT_EQ(w.m_eldp, 1);
    EXPECT_EQ(w.m_dovolenaOdpr, 1);
}

// 15017 names the open firm.
TEST_F(PracovWizTest, TheDuplicateMessageNamesTheFirm)
{
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    QString text;
    w.GetMessageText(text, CBoKPracovWiz::kDuplicitaRodnePrijmeni, {});
    EXPECT_EQ(text, "Pracovník s tímto rodným příjmením a rodným číslem již ve firmě <<Pila>> "
                    "existuje!");
}

// Handed the form context of its data set, the master record offers that firm's departments
// and its duplicate message names that firm, while the program holds another period state, one
// without a data set or a firm.
TEST_F(PracovWizTest, TheMasterRecordWorksInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    CAoKontrolaOkno okno;
    const CAoKontrolaPrvek& utvary = okno.AddPrvek(CBoKPracovWiz::kIdUtvar);
    EXPECT_EQ(w.SetupControl(&okno, CBoKPracovWiz::kIdUtvar, 53), 1);
    EXPECT_TRUE(utvary.m_data.contains(utvar));
    QString text;
    w.GetMessageText(text, CBoKPracovWiz::kDuplicitaRodnePrijmeni, {});
    EXPECT_TRUE(text.contains(QStringLiteral("<<Pila>>"))) << text.toStdString();
}

} // namespace
