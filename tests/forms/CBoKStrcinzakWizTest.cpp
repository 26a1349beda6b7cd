#include "forms/CBoKStrcinzakWiz.h"

#include "StrcinzakFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST_F(StrcinzakTest, ANewCategoryIsCheckedAndStoredWithItsKind)
{
    CBoKStrcinzakWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(wiz.m_druhZar, 5376);
    wiz.NovyDruh('d');
    EXPECT_EQ(wiz.m_druhNazev, "Středisko");
    EXPECT_EQ(wiz.Validate(0), CBoKStrcinzakWiz::kChybaNazev);
    wiz.m_nazev = QStringLiteral("Dílna");
    // A cost centre needs its division.
    EXPECT_EQ(wiz.Validate(0), CBoKStrcinzakWiz::kChybaDivize);
    wiz.m_divize = divize(QStringLiteral("Výroba"));
    // Equal dates are refused; one open side is not.
    wiz.m_platnostOd = InitDatum(2010, 3, 1);
    wiz.m_platnostDo = InitDatum(2010, 3, 1);
    EXPECT_EQ(wiz.Validate(0), CBoKStrcinzakWiz::kChybaDatumy);
    wiz.m_platnostDo = InitDatumNull();
    EXPECT_EQ(wiz.Validate(0), 0);
    wiz.m_nuts = QStringLiteral("CZ0101");
    ASSERT_EQ(wiz.Save(0), 0);
    ASSERT_NE(wiz.m_id, 0);
    EXPECT_EQ(sloupce(wiz.m_id, "druh || '|' || nazev || '|' || stat_nuts || '|' || "
                                "ifnull(platnost_do, '-') || '|' || druh_zar"),
              "100|Dílna|CZ0101|-|5376");

    // Loaded again: the LAU1 code follows the NUTS code and the kind name the kind.
    CBoKStrcinzakWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.LoadStredCinnZak(wiz.m_id);
    EXPECT_EQ(znovu.m_nazev, "Dílna");
    EXPECT_EQ(znovu.m_lau1, "CZ0100");
    EXPECT_EQ(znovu.m_druhNazev, "Středisko");
    EXPECT_EQ(znovu.m_divize, wiz.m_divize);

    // The other kinds are stored without a division; the kind is never rewritten.
    const qint32 zdroj = kategorie('n', QStringLiteral("Dotace"));
    EXPECT_EQ(sloupce(zdroj, "druh || '|' || ifnull(divize_id, 'NULL')"), "110|NULL");
    CBoKStrcinzakWiz zmena(nullptr, 0, ParamKontextu(casovyStav));
    zmena.LoadStredCinnZak(zdroj);
    EXPECT_EQ(zmena.m_druhNazev, "Zdroj");
    zmena.m_druh = 'f';
    zmena.m_nazev = QStringLiteral("Dotace EU");
    ASSERT_EQ(zmena.Save(0), 0);
    EXPECT_EQ(sloupce(zdroj, "druh || '|' || nazev"), "110|Dotace EU");

    // Read-only: nothing checked, nothing written.
    zmena.SetReadOnly(true);
    zmena.m_nazev.clear();
    EXPECT_EQ(zmena.Validate(0), 0);
    ASSERT_EQ(zmena.Save(0), 0);
    EXPECT_EQ(sloupce(zdroj, "nazev"), "Dotace EU");
}

TEST_F(StrcinzakTest, TheCombosOfferFacilityKindsDivisionsAndAccounts)
{
    Ulozit([&] {
        data.InsertUzivCiselnik(kFirma, 21, 1, QStringLiteral("Škola"), {}, {}, 0);
        data.InsertUzivCiselnik(kFirma, 21, 2, QStringLiteral("Zrušené"), {}, {}, 1);
        data.InsertUzivCiselnik(kFirma, 22, 1, QStringLiteral("Jiný seznam"), {}, {}, 0);
    });
    const qint32 vyroba = divize(QStringLiteral("Výroba"));
    divize(QStringLiteral("Stará"), InitDatum(2009, 12, 31));
    CAoKontrolaOkno okno;
    for (int id : {CBoKStrcinzakWiz::kIdDruhZar, CBoKStrcinzakWiz::kIdDivize,
                   CBoKStrcinzakWiz::kIdUcetMd, CBoKStrcinzakWiz::kIdUcetDal})
        okno.AddPrvek(id);
    CBoKStrcinzakWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.NovyDruh('d');
    for (int id : {CBoKStrcinzakWiz::kIdDruhZar, CBoKStrcinzakWiz::kIdDivize,
                   CBoKStrcinzakWiz::kIdUcetMd, CBoKStrcinzakWiz::kIdUcetDal})
        EXPECT_EQ(wiz.SetupControl(&okno, id, 53), 1);
    CAoKontrolaPrvek* druhZar = okno.FindPrvek(CBoKStrcinzakWiz::kIdDruhZar);
    EXPECT_TRUE(druhZar->m_polozky.contains("Škola"));
    EXPECT_TRUE(druhZar->m_data.contains(21 * 256 + 1));
    EXPECT_FALSE(druhZar->m_polozky.contains("Zrušené"));
    EXPECT_FALSE(druhZar->m_polozky.contains("Jiný seznam"));
    // Only the division valid in March 2010, and it is taken without a choice.
    EXPECT_EQ(okno.FindPrvek(CBoKStrcinzakWiz::kIdDivize)->m_polozky, QStringList({"Výroba"}));
    EXPECT_EQ(wiz.m_divize, vyroba);
    EXPECT_EQ(okno.FindPrvek(CBoKStrcinzakWiz::kIdUcetMd)->m_polozky.value(0),
              "<Nezadaný účet Má-dáti - neúčtuje se>");
    EXPECT_EQ(okno.FindPrvek(CBoKStrcinzakWiz::kIdUcetDal)->m_polozky.value(0),
              "<Nezadaný účet       Dal - neúčtuje se>");
    // Filled once only.
    wiz.SetupControl(&okno, CBoKStrcinzakWiz::kIdDivize, 53);
    EXPECT_EQ(okno.FindPrvek(CBoKStrcinzakWiz::kIdDivize)->m_polozky.size(), 1);

    // Other kinds list no divisions.
    CAoKontrolaOkno jine;
    jine.AddPrvek(CBoKStrcinzakWiz::kIdDivize);
    CBoKStrcinzakWiz cinnost(nullptr, 0, ParamKontextu(casovyStav));
    cinnost.NovyDruh('e');
    cinnost.SetupControl(&jine, CBoKStrcinzakWiz::kIdDivize, 53);
    EXPECT_TRUE(jine.FindPrvek(CBoKStrcinzakWiz::kIdDivize)->m_polozky.isEmpty());
    EXPECT_EQ(cinnost.m_divize, 0);
}

// Handed the form context of its data set, a new division's page offers the divisions of that
// firm valid in its period, while the program holds another period state, one without a data
// set or a period.
TEST_F(StrcinzakTest, TheDivisionComboTakesTheContextItIsHanded)
{
    const qint32 vyroba = divize(QStringLiteral("Výroba"));
    divize(QStringLiteral("Stará"), InitDatum(2009, 12, 31));
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKStrcinzakWiz::kIdDivize);
    CBoKStrcinzakWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(CBoFormKontext(casovyStav));
    wiz.NovyDruh('d');
    EXPECT_EQ(wiz.SetupControl(&okno, CBoKStrcinzakWiz::kIdDivize, 53), 1);
    EXPECT_EQ(okno.FindPrvek(CBoKStrcinzakWiz::kIdDivize)->m_polozky, QStringList({"Výroba"}));
    EXPECT_EQ(wiz.m_divize, vyroba);
}

// The firm import: every record loaded and checked first, refused ones logged with their
// line, then the accepted ones saved.
void importovat(const std::vector<CAoVeta>& vety, CAoImportLog& log, CBoCasovyStav& stav)
{
    std::vector<std::unique_ptr<CBoKStrcinzakWiz>> prijate;
    int radek = 0;
    for (const CAoVeta& veta : vety) {
        ++radek;
        auto wiz = std::make_unique<CBoKStrcinzakWiz>(nullptr, 0, ParamKontextu(stav));
        wiz->LoadFromVeta(veta);
        if (wiz->WriteLog(wiz->Validate(0), log, {}) != 0) {
            log.WriteChyba(QStringLiteral("řádek %1").arg(radek));
            continue;
        }
        prijate.push_back(std::move(wiz));
    }
    for (auto& wiz : prijate)
        EXPECT_EQ(wiz->Save(0), 0);
}

TEST_F(StrcinzakTest, ImportRecordsUpdateByKindAndNameAndARefusedOneIsLogged)
{
    const qint32 prvni = divize(QStringLiteral("Výroba"));
    const qint32 druha = divize(QStringLiteral("Správa"));
    // A stored cost centre with a NUTS code, facility kind and accounts; a second one of the
    // same name comes later and is not the one updated.
    const qint32 dilna = kategorie('d', QStringLiteral("Dílna"), druha);
    Exec(QStringLiteral("UPDATE STRED_CINZAK SET stat_nuts = 'CZ0611', druh_zar = 5377, "
                        "bezny_md = 7, bezny_dal = 8, platnost_do = '2012-12-31' "
                        "WHERE strcinzak_id = %1")
             .arg(dilna));
    const qint32 dilna2 = kategorie('d', QStringLiteral("Dílna"), druha);

    const std::vector<CAoVeta> vety = {
        // 1: the existing cost centre, moved to Výroba, dated from 2010.
        {"@102", "1", "Dílna", "501;1", "100", "nová poznámka", "Výroba", "20100101", "#"},
        // 2: a cost centre naming a division that does not exist: refused.
        {"@102", "1", "Sklad", "", "100", "", "Neznámá", "", ""},
        // 3: the same as a cost source: stored with the firm's first division.
        {"@102", "1", "Sklad", "", "110", "", "Neznámá", "", ""},
        // 4: an empty kind: nothing found, stored with kind 0.
        {"@102", "1", "Bez druhu", "", "", "", "", "", ""},
        // 5: no name: refused.
        {"@102", "1", "", "", "101", "", "", "", ""},
    };
    CAoImportLog log;
    importovat(vety, log, casovyStav);
    EXPECT_EQ(
        log.GetRadky(),
        QStringList({">>>Error:   \tNení vybraná divize!", ">>>Error:   \třádek 2",
                     ">>>Error:   \tNení zadán název účetní jednotky!", ">>>Error:   \třádek 5"}));

    // The first Dílna: NUTS code and facility kind kept, accounts cleared, valid-from set and
    // valid-to kept (field "#"), account code and note replaced.
    EXPECT_EQ(
        sloupce(dilna, "divize_id || '|' || stat_nuts || '|' || druh_zar || '|' || "
                       "ifnull(bezny_md, 0) || '|' || ifnull(bezny_dal, 0) || '|' || "
                       "ucetni_kod || '|' || poznamka || '|' || "
                       "substr(platnost_od, 1, 10) || '|' || substr(platnost_do, 1, 10)"),
        QStringLiteral("%1|CZ0611|5377|0|0|501;1|nová poznámka|2010-01-01|2012-12-31").arg(prvni));
    EXPECT_EQ(sloupce(dilna2, "divize_id || '|' || ifnull(poznamka, '')"),
              QStringLiteral("%1|").arg(druha));
    EXPECT_EQ(Pocet("STRED_CINZAK", "nazev = 'Sklad'"), 1);
    EXPECT_EQ(Pocet("STRED_CINZAK",
                    QStringLiteral("nazev = 'Sklad' AND druh = 110 AND divize_id = %1").arg(prvni)),
              1);
    EXPECT_EQ(Pocet("STRED_CINZAK", "nazev = 'Bez druhu' AND druh = 0"), 1);
    EXPECT_EQ(Pocet("STRED_CINZAK"), 4);
}

} // namespace
