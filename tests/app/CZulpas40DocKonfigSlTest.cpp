#include "app/CZulpas40DocKonfigSl.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A document without a database whose user may change the configuration (rights 0x04).
class Zulpas40DocKonfigSlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_doc = std::make_unique<CZulpas40Doc>(m_appStav);
        m_doc->OnOpenDocument(m_folder.path(), QStringLiteral("TEST"), QStringLiteral("u"), false);
        m_doc->GetCasovyStav().ResetBezFirmy();
    }

    TempFolder m_folder;
    CUiAppStav m_appStav;
    std::unique_ptr<CZulpas40Doc> m_doc;
};

TEST_F(Zulpas40DocKonfigSlTest, TheListsReadAndChangeTheDocumentsSelection)
{
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0xFF);
    CZulpas40DocKonfigSl vyber(*m_doc);
    // The document starts with "Platový tarif" (0x20, bit 5) and the six whole groups.
    EXPECT_EQ(vyber.GetIndikator(), 0x20u);
    EXPECT_EQ(vyber.GetIndikatorBit(), 5);
    EXPECT_TRUE(vyber.IsTicked(44334));
    EXPECT_FALSE(vyber.IsTicked(44335));

    // 57030: 1 << 29.
    EXPECT_TRUE(vyber.SelectIndikator(57030));
    EXPECT_EQ(m_doc->GetVybranyUkazatel(), 0x20000000u);
    EXPECT_FALSE(vyber.SelectIndikator(44334));
    vyber.ToggleKategorie(44334);
    EXPECT_FALSE(m_doc->IsSlozkyGroupShown(44334));
    vyber.ToggleKategorie(44532);
    EXPECT_TRUE(vyber.IsTicked(44532));
}

} // namespace
