// The bulk-processing choice without a window: the group preset from the active view, the
// item of a menu command, the rights that preset viewing, the checks in their order and what
// a confirmed choice writes into the document's parameters.

#include "forms/CBoKHromadneWiz.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "forms/CAoHromadneParam.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

class HromadneWizTest : public CelyMesicFixture
{
protected:
    // The controller is made before the fixture opens its period state, and works in it.
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        wiz.SetKontext(CBoFormKontext(*m_stav));
    }

    CBoKHromadneWiz wiz{nullptr, 0, CAoParamKontextDDX({}, CBoFormKontext())};
    CAoHromadneParam param;
};

} // namespace

// Views of the item groups preset the group; any other view keeps the default 1.
TEST_F(HromadneWizTest, TheActiveViewPresetsTheGroup)
{
    const std::pair<int, int> pripady[] = {{44133, 3}, {44510, 3}, {44134, 4},
                                           {44140, 1}, {44141, 2}, {44132, 1}};
    for (const auto& [pohled, skupina] : pripady) {
        wiz.SetDefaults();
        wiz.SetHromadneParam(&param, pohled);
        EXPECT_EQ(wiz.m_skupina, skupina) << pohled;
    }
}

// 63016: code 3016 of a relation, named by the catalogue; 60000: the relation's tax and
// insurance as a whole, code 0 with the flag, its rights asked for code 10000; a user who may
// do nothing with the item gets "Prohlížení" (index 5) preset.
TEST_F(HromadneWizTest, AMenuCommandGivesTheItemAndTheRightsPresetTheOperation)
{
    spocitej(1, 2009, {Pomer{}});
    definuj(3016, 101);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        3016, QString(), QStringLiteral("Sociální pojištění"), QString(), QChar());
    QList<quint16> dotazy;
    const auto zadne = [&dotazy](quint16 kod) {
        dotazy.append(kod);
        return 1;
    };
    wiz.SetPolozka(63016);
    EXPECT_EQ(wiz.m_kod, 3016);
    EXPECT_EQ(wiz.m_pomer, 1);
    EXPECT_EQ(wiz.m_text, "Sociální pojištění");
    EXPECT_EQ(wiz.m_operace, -1);

    wiz.SetPrava(zadne, zadne, zadne);
    wiz.SetPolozka(60000);
    EXPECT_EQ(wiz.m_kod, 0);
    EXPECT_EQ(wiz.m_pomer, 1);
    EXPECT_EQ(wiz.m_text, "Pracovní poměr - daň, pojištění");
    EXPECT_EQ(wiz.m_operace, CBoKHromadneWiz::kProhlizeni);
    EXPECT_EQ(dotazy, (QList<quint16>{10000, 10000, 10000}));

    // Only deleting allowed: nothing is preset.
    wiz.SetPrava(zadne, zadne, [](quint16) { return 0; });
    wiz.SetPolozka(51000);
    EXPECT_EQ(wiz.m_kod, 1000);
    EXPECT_EQ(wiz.m_pomer, 0);
    EXPECT_EQ(wiz.m_operace, -1);
}

// The item is named by the catalogue of the context the controller is handed, whatever period
// state the program holds; a controller built while another one is the program's works in that
// one, whose catalogue names nothing.
TEST_F(HromadneWizTest, TheItemIsNamedInTheContextHanded)
{
    spocitej(1, 2009, {Pomer{}});
    definuj(3016, 101);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        3016, QString(), QStringLiteral("Sociální pojištění"), QString(), QChar());
    CBoKHromadneWiz vlastni(nullptr, 0, ParamKontextu(*m_stav));
    vlastni.SetKontext(CBoFormKontext(*m_stav));
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    vlastni.SetPolozka(63016);
    EXPECT_EQ(vlastni.m_text, "Sociální pojištění");
    CBoKHromadneWiz programu(nullptr, 0, ParamKontextu(jiny));
    programu.SetPolozka(63016);
    EXPECT_TRUE(programu.m_text.isEmpty());
}

// The checks in their order: group, item, operation, way; a read-only choice passes.
TEST_F(HromadneWizTest, TheChoiceIsCheckedInOrder)
{
    wiz.m_skupina = 0;
    EXPECT_EQ(wiz.Validate(0), CBoKHromadneWiz::kChybaSkupina);
    wiz.m_skupina = 1;
    EXPECT_EQ(wiz.Validate(0), CBoKHromadneWiz::kChybaPolozka);
    wiz.m_kod = 1000;
    EXPECT_EQ(wiz.Validate(0), CBoKHromadneWiz::kChybaOperace);
    wiz.m_operace = CBoKHromadneWiz::kVlozeni;
    EXPECT_EQ(wiz.Validate(0), CBoKHromadneWiz::kChybaZpusob);
    wiz.m_zpusob = 1;
    EXPECT_EQ(wiz.Validate(0), 0);
    wiz.m_kod = 0;
    wiz.m_pomer = 1; // the relation as a whole is an item too
    EXPECT_EQ(wiz.Validate(0), 0);
    wiz.m_skupina = 0;
    wiz.SetReadOnly(true);
    EXPECT_EQ(wiz.Validate(0), 0);
    QString text;
    wiz.GetMessageText(text, CBoKHromadneWiz::kChybaPolozka, {});
    EXPECT_EQ(text, "Není vybraná položka!");
}

// Saving writes the group's list view (44510 for the premium reliefs 3100 to 3106), the
// operation plus 1, the item, the way and the skip flag; a read-only controller writes nothing.
TEST_F(HromadneWizTest, SavingWritesTheParameters)
{
    wiz.SetHromadneParam(&param, 0);
    wiz.m_skupina = 3;
    wiz.m_kod = 3105;
    wiz.m_operace = CBoKHromadneWiz::kZruseni;
    wiz.m_zpusob = 3;
    wiz.m_preskocit = 0;
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(param.m_nPrikaz, 44510);
    EXPECT_EQ(param.m_nOperace, 5);
    EXPECT_EQ(param.m_nKod, 3105);
    EXPECT_EQ(param.m_nPomer, 0);
    EXPECT_EQ(param.m_nZpusob, 3);
    EXPECT_EQ(param.m_bPreskocit, 0);
    wiz.m_kod = 3016;
    wiz.Save(0);
    EXPECT_EQ(param.m_nPrikaz, 44133);
    for (const auto& [skupina, prikaz] : {std::pair{1, 44140}, {2, 44141}, {4, 44134}}) {
        wiz.m_skupina = skupina;
        wiz.Save(0);
        EXPECT_EQ(param.m_nPrikaz, prikaz) << skupina;
    }
    const CAoHromadneParam pred = param;
    wiz.SetReadOnly(true);
    wiz.m_operace = CBoKHromadneWiz::kVlozeni;
    wiz.Save(0);
    EXPECT_EQ(param.m_nOperace, pred.m_nOperace);
}
