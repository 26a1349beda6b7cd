#include "forms/CBoKUtvarWiz.h"

#include "UtvarFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/ImportZaznamu.h"
#include "payroll/core/CAoStavKonfig.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

bool maVysledek(const CBoKUtvarWiz& wiz, int kod)
{
    for (const auto& v : wiz.GetResults())
        if (v.kod == kod)
            return true;
    return false;
}

TEST_F(UtvarTest, ANewDepartmentIsCheckedInOrderAndStored)
{
    const qint32 mzdova = uzivatel(QStringLiteral("Mzdová"), 0x02);
    CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(wiz.m_druhZar, 5376); // list 21, item 0: 21 x 256
    EXPECT_EQ(wiz.Validate(0), CBoKUtvarWiz::kChybaNazev);
    wiz.m_nazev = QStringLiteral("Výroba");
    EXPECT_EQ(wiz.Validate(0), CBoKUtvarWiz::kChybaZeme);
    wiz.m_zeme = 2;
    // Equal dates are refused, as is an end before the start; an open side never is.
    wiz.m_platnostOd = InitDatum(2010, 3, 1);
    wiz.m_platnostDo = InitDatum(2010, 3, 1);
    EXPECT_EQ(wiz.Validate(0), CBoKUtvarWiz::kChybaDatumy);
    wiz.m_platnostDo = InitDatum(2010, 2, 28);
    EXPECT_EQ(wiz.Validate(0), CBoKUtvarWiz::kChybaDatumy);
    wiz.m_platnostOd = InitDatumNull();
    // Without a payroll user it is refused while every user sees every department...
    EXPECT_EQ(wiz.Validate(0), CBoKUtvarWiz::kChybaUzivatel);
    // ...and only asked about once users are limited to their own departments.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = CBoKUtvarWiz::kKonfigOmezeniUtvaru;
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_TRUE(maVysledek(wiz, CBoKUtvarWiz::kVarovaniBezUzivatele));
    EXPECT_EQ(wiz.GetResults().size(), 1);
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.GetResults().size(), 1);

    wiz.m_uzivatel = mzdova;
    wiz.m_nuts = QStringLiteral("CZ0612");
    wiz.m_ucetniKod = QStringLiteral("V01");
    ASSERT_EQ(wiz.Save(0), 0);
    ASSERT_NE(wiz.m_id, 0);
    // The cost objects not chosen are stored as NULL.
    EXPECT_EQ(sloupce(wiz.m_id, "utvnazev || '|' || uzivatel_id || '|' || zeme_cislo || '|' || "
                                "stat_nuts || '|' || ifnull(platnost_od, '-') || '|' || "
                                "substr(platnost_do, 1, 10) || '|' || ifnull(zdroj_id, 'NULL') "
                                "|| '|' || vyuctgr || '|' || druh_zar"),
              QStringLiteral("Výroba|%1|2|CZ0612|-|2010-02-28|NULL|0|5376").arg(mzdova));

    // Loaded again: the LAU1 code follows the NUTS code (CZ0612 -> CZ0632), the currency text
    // the country (Rakousko pays in EUR).
    CBoKUtvarWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.LoadUtvar(wiz.m_id);
    EXPECT_EQ(znovu.m_nazev, "Výroba");
    EXPECT_EQ(znovu.m_ucetniKod, "V01");
    EXPECT_EQ(znovu.m_lau1, "CZ0632");
    EXPECT_EQ(znovu.m_valuta, "EUR (euro)");
    EXPECT_EQ(znovu.m_uzivatel, mzdova);

    // A country the currency state lacks shows two empty texts.
    znovu.m_zeme = 9;
    znovu.NastavitValutu();
    EXPECT_EQ(znovu.m_valuta, " ()");

    // Read-only: nothing checked, nothing written.
    znovu.SetReadOnly(true);
    znovu.m_nazev.clear();
    EXPECT_EQ(znovu.Validate(0), 0);
    ASSERT_EQ(znovu.Save(0), 0);
    EXPECT_EQ(sloupce(wiz.m_id, "utvnazev"), "Výroba");

    // A missing row leaves the defaults.
    CBoKUtvarWiz chybi(nullptr, 0, ParamKontextu(casovyStav));
    chybi.LoadUtvar(4711);
    EXPECT_TRUE(chybi.m_nazev.isEmpty());
    EXPECT_EQ(chybi.m_zeme, 0);
}

TEST_F(UtvarTest, ChangingTheSettlementGroupMovesThisMonthsAssignmentsOnly)
{
    const qint32 spravce = uzivatel(QStringLiteral("Mzdová"), 0x02);
    const qint32 dilna = utvar(QStringLiteral("Dílna"), spravce);
    const qint32 sklad = utvar(QStringLiteral("Sklad"), spravce);
    // Informace 3 without the bit, 16387 = 0x4000 + 3 with it.
    zarazeni(101, kBrezen, dilna, dilna, 3);
    zarazeni(102, kBrezen, dilna, dilna, 16387);
    zarazeni(103, kBrezen, sklad, sklad, 3);
    zarazeni(104, 1002, dilna, dilna, 3);
    const auto informace = [&](qint32 pracovnik) {
        return Value(QStringLiteral("SELECT informace FROM DAN WHERE pracovnik_id = %1")
                         .arg(pracovnik))
            .toInt();
    };

    // Without a preliminary pay-out day the group cannot change.
    CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadUtvar(dilna);
    EXPECT_FALSE(wiz.IsVyuctGrZmenitelna());
    CBoCasovyStav::ProgramovyStav()->GetKonfig().denvyplpred = 10;
    wiz.LoadUtvar(dilna);
    EXPECT_EQ(wiz.m_presuny, 0);
    EXPECT_TRUE(wiz.IsVyuctGrZmenitelna());

    // An unchanged group leaves the items alone.
    wiz.m_poznamka = QStringLiteral("jen poznámka");
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(informace(101), 3);
    EXPECT_EQ(informace(102), 16387);

    // 0 -> 1: the bit is added where it is missing, in March and in this department only.
    wiz.m_vyuctGr = 1;
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(sloupce(dilna, "vyuctgr"), "1");
    EXPECT_EQ(informace(101), 16387);
    EXPECT_EQ(informace(102), 16387);
    EXPECT_EQ(informace(103), 3);
    EXPECT_EQ(informace(104), 3);
    // 1 -> 0 clears it again.
    CBoKUtvarWiz zpet(nullptr, 0, ParamKontextu(casovyStav));
    zpet.LoadUtvar(dilna);
    EXPECT_EQ(zpet.m_vyuctGrNactena, 1);
    zpet.m_vyuctGr = 0;
    ASSERT_EQ(zpet.Save(0), 0);
    EXPECT_EQ(informace(101), 3);
    EXPECT_EQ(informace(102), 3);
    EXPECT_EQ(informace(103), 3);

    // An employee moved from the store into the workshop this month freezes both groups.
    zarazeni(105, kBrezen, sklad, dilna, 0);
    CBoKUtvarWiz presun(nullptr, 0, ParamKontextu(casovyStav));
    presun.LoadUtvar(dilna);
    EXPECT_EQ(presun.m_presuny, 1);
    EXPECT_FALSE(presun.IsVyuctGrZmenitelna());
}

TEST_F(UtvarTest, TheCombosOfferUsersByRoleCountriesGroupsAndCostObjects)
{
    const qint32 mzdova = uzivatel(QStringLiteral("Mzdová"), 0x02);
    const qint32 personalni = uzivatel(QStringLiteral("Personální"), 0x01 | 0x20);
    uzivatel(QStringLiteral("Vedoucí"), 0x04);
    CAoKontrolaOkno okno;
    const int ids[] = {CBoKUtvarWiz::kIdDruhZar,   CBoKUtvarWiz::kIdUzivatel,
                       CBoKUtvarWiz::kIdPersonal,  CBoKUtvarWiz::kIdReferZp,
                       CBoKUtvarWiz::kIdProhlizet, CBoKUtvarWiz::kIdZeme,
                       CBoKUtvarWiz::kIdVyuctGr,   CBoKUtvarWiz::kIdZdroj};
    for (int id : ids)
        okno.AddPrvek(id);
    CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    for (int id : ids)
        EXPECT_EQ(wiz.SetupControl(&okno, id, 53), 1) << id;
    const auto polozky = [&](int id) { return okno.FindPrvek(id)->m_polozky; };
    // One payroll clerk: the head joins the list while there are fewer than two clerks.
    EXPECT_EQ(polozky(CBoKUtvarWiz::kIdUzivatel), QStringList({"Mzdová", "Vedoucí"}));
    EXPECT_EQ(wiz.m_uzivatel, 0);
    EXPECT_EQ(polozky(CBoKUtvarWiz::kIdPersonal), QStringList({"<nezadáno>", "Personální"}));
    EXPECT_EQ(okno.FindPrvek(CBoKUtvarWiz::kIdPersonal)->m_data, QList<qint32>({0, personalni}));
    EXPECT_EQ(polozky(CBoKUtvarWiz::kIdReferZp), QStringList({"<nezadáno>", "Personální"}));
    EXPECT_EQ(polozky(CBoKUtvarWiz::kIdProhlizet), QStringList({"<nezadáno>"}));
    EXPECT_EQ(okno.FindPrvek(CBoKUtvarWiz::kIdZeme)->m_data, QList<qint32>({1, 2}));
    EXPECT_EQ(polozky(CBoKUtvarWiz::kIdVyuctGr),
              QStringList({"V normálním termínu", "V předběžném termínu"}));
    EXPECT_EQ(polozky(CBoKUtvarWiz::kIdZdroj), QStringList({"<nezadáno>"}));
    // Filled once only.
    wiz.SetupControl(&okno, CBoKUtvarWiz::kIdVyuctGr, 55);
    EXPECT_EQ(polozky(CBoKUtvarWiz::kIdVyuctGr).size(), 2);

    // Two clerks: the head is left out; with users limited to their departments the list
    // starts with "<nezadáno>".
    const qint32 druha = uzivatel(QStringLiteral("Druhá"), 0x02);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = CBoKUtvarWiz::kKonfigOmezeniUtvaru;
    CAoKontrolaOkno omezene;
    omezene.AddPrvek(CBoKUtvarWiz::kIdUzivatel);
    wiz.SetupControl(&omezene, CBoKUtvarWiz::kIdUzivatel, 53);
    EXPECT_EQ(omezene.FindPrvek(CBoKUtvarWiz::kIdUzivatel)->m_data,
              QList<qint32>({0, mzdova, druha}));

    // With a single clerk and no limit the combo's only user is taken.
    Exec(QStringLiteral("DELETE FROM UZIVATEL WHERE uuzivatel_id <> %1").arg(mzdova));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = 0;
    CAoKontrolaOkno jediny;
    jediny.AddPrvek(CBoKUtvarWiz::kIdUzivatel);
    CBoKUtvarWiz novy(nullptr, 0, ParamKontextu(casovyStav));
    novy.SetupControl(&jediny, CBoKUtvarWiz::kIdUzivatel, 53);
    EXPECT_EQ(novy.m_uzivatel, mzdova);
}

TEST_F(UtvarTest, ImportRecordsAreCheckedFirstAndUpdateByExactName)
{
    const qint32 mzdova = uzivatel(QStringLiteral("Mzdová"), 0x02);
    const qint32 druha = uzivatel(QStringLiteral("Druhá"), 0x02);
    const qint32 dilna = utvar(QStringLiteral("Dílna"), mzdova, 2);
    Exec(QStringLiteral("UPDATE UTVAR SET vyuctgr = 1, stat_nuts = 'CZ0627', druh_zar = 5377, "
                        "platnost_od = '2009-01-01', platnost_do = '2012-12-31' "
                        "WHERE uutvar_id = %1")
             .arg(dilna));
    // A second department of the same name comes later and is not the one updated.
    const qint32 dilna2 = utvar(QStringLiteral("Dílna"), mzdova);

    const std::vector<CAoVeta> vety = {
        // 1: the existing workshop, to the second clerk, in Česko; valid-from "#" keeps the
        //    stored date, valid-to empty opens it.
        {"@101", "1", "Dílna", "D2", "nová", "Česko", "Druhá", "#", ""},
        // 2: an unknown country gives the home country 1; an unknown user the first clerk.
        {"@101", "1", "Expedice", "E1", "", "Atlantida", "Nikdo", "20100301", "20101231"},
        // 3: no name: refused.
        {"@101", "1", "", "", "", "Česko", "", "", ""},
        // 4: valid-to before valid-from: refused.
        {"@101", "1", "Sklad", "", "", "Česko", "", "20100301", "20100101"},
        // 5: the name differs in case from the workshop: a new department.
        {"@101", "1", "dílna", "", "", "Rakousko", "#", "", ""},
        // 6: Expedice again: the department record 2 makes is updated, not made twice.
        {"@101", "1", "Expedice", "E2", "druhá", "Atlantida", "#", "#", "#"},
    };
    CAoImportLog log;
    EXPECT_EQ(ImportovatZaznamy<CBoKUtvarWiz>(vety, log, CBoFormKontext(casovyStav)), 2);
    EXPECT_EQ(log.GetRadky(),
              QStringList({">>>Error:   \tNení zadán název útvaru!", ">>>Error:   \třádek 3",
                           ">>>Error:   \tDatum do nesmí být menší nebo stejné než datum od!",
                           ">>>Error:   \třádek 4"}));

    // The first workshop: NUTS code and facility kind kept, settlement group reset to 0.
    EXPECT_EQ(sloupce(dilna, "uzivatel_id || '|' || zeme_cislo || '|' || ucetni_kod || '|' || "
                             "poznamka || '|' || stat_nuts || '|' || druh_zar || '|' || "
                             "vyuctgr || '|' || substr(platnost_od, 1, 10) || '|' || "
                             "ifnull(platnost_do, '-')"),
              QStringLiteral("%1|1|D2|nová|CZ0627|5377|0|2009-01-01|-").arg(druha));
    EXPECT_EQ(sloupce(dilna2, "ifnull(ucetni_kod, '') || '|' || ifnull(poznamka, '')"), "|");
    EXPECT_EQ(Pocet("UTVAR", QStringLiteral("utvnazev = 'Expedice' AND zeme_cislo = 1 AND "
                                            "uzivatel_id = %1 AND ucetni_kod = 'E2' AND "
                                            "substr(platnost_do, 1, 10) = '2010-12-31'")
                                 .arg(mzdova)),
              1);
    EXPECT_EQ(Pocet("UTVAR", "utvnazev = 'dílna' AND zeme_cislo = 2"), 1);
    EXPECT_EQ(Pocet("UTVAR", "utvnazev = 'Sklad'"), 0);
    EXPECT_EQ(Pocet("UTVAR"), 4);
}

} // namespace

// Handed the form context of its data set, the controller checks and stores the department
// through it while the program holds another period state, one without a data set.
TEST_F(UtvarTest, TheControllerWorksInTheContextItIsHanded)
{
    const qint32 mzdova = uzivatel(QStringLiteral("Mzdová"), 0x02);
    casovyStav.GetKonfigZmeny().informace = CBoKUtvarWiz::kKonfigOmezeniUtvaru;
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(CBoFormKontext(casovyStav));
    wiz.m_nazev = QStringLiteral("Sklad");
    wiz.m_zeme = 2;
    // The context's firm limits users to their own departments: a department without a
    // payroll user is only warned about.
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_TRUE(maVysledek(wiz, CBoKUtvarWiz::kVarovaniBezUzivatele));
    wiz.m_uzivatel = mzdova;
    ASSERT_EQ(wiz.Save(0), 0);
    ASSERT_NE(wiz.m_id, 0);
    EXPECT_EQ(sloupce(wiz.m_id, "utvnazev || '|' || uzivatel_id || '|' || zeme_cislo"),
              QStringLiteral("Sklad|%1|2").arg(mzdova));
    EXPECT_EQ(Pocet("UTVAR", QStringLiteral("firma_id = %1").arg(kFirma)), 1);
}
