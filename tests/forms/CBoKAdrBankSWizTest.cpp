// The address-and-bank sub-controller of the forms, over the controls of a form held in memory
// in the firm "Pila" of January 2010: the house-number-kind image, the country list filled
// once, the bank list filled anew only after the bank code or the bank changed, and the
// street's callback.

#include "forms/CBoKAdrBankSWiz.h"

#include "SrazkaFixture.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTlacitko = 5124;
constexpr int kStaty = 5153;
constexpr int kBanky = 4117;

using AdrBankSWizTest = SrazkaTest;

TEST_F(AdrBankSWizTest, TheButtonImageAndTheCountryListAreLeftToTheFormsThatHaveThem)
{
    CAoKSrazkaAData data;
    CBoKAdrBankSWiz wiz(data, nullptr, ParamKontextu(casovyStav));
    CAoKontrolaOkno okno;
    okno.AddPrvek(kTlacitko);
    okno.AddPrvek(kStaty);
    // Without ids the sub-controller touches neither control.
    EXPECT_EQ(wiz.SetupControl(&okno, kTlacitko, 80), 0);
    EXPECT_EQ(wiz.SetupControl(&okno, kStaty, 54), 0);
    EXPECT_TRUE(okno.FindPrvek(kStaty)->m_polozky.isEmpty());

    wiz.SetControlIds(kTlacitko, kStaty, 0);
    // No image before the first refresh; an evidence number then shows bitmap 301, a
    // descriptive number bitmap 302.
    EXPECT_EQ(wiz.SetupControl(&okno, kTlacitko, 80), 0);
    data.m_bEvidencni = 1;
    wiz.AfterLoad();
    EXPECT_EQ(wiz.GetObrazek(), 301);
    EXPECT_EQ(okno.FindPrvek(kTlacitko)->m_nObrazek, 0);
    EXPECT_EQ(wiz.SetupControl(&okno, kTlacitko, 80), 1);
    EXPECT_EQ(okno.FindPrvek(kTlacitko)->m_nObrazek, 301);
    data.m_bEvidencni = 0;
    wiz.AfterLoad();
    EXPECT_EQ(wiz.GetObrazek(), 302);

    // The country list is filled at the first set-up only.
    EXPECT_EQ(wiz.SetupControl(&okno, kStaty, 54), 1);
    CAoKontrolaPrvek& staty = *okno.FindPrvek(kStaty);
    ASSERT_FALSE(staty.m_polozky.isEmpty());
    const qsizetype pocet = staty.m_polozky.size();
    wiz.SetupControl(&okno, kStaty, 54);
    EXPECT_EQ(staty.m_polozky.size(), pocet);
}

TEST_F(AdrBankSWizTest, TheBankListIsFilledAgainOnlyAfterTheBankCodeChanged)
{
    // The fixture's organisations carry the code 11223344.
    const qint32 banka = organizace(5, QStringLiteral("Banka"), false, false);
    ASSERT_NE(banka, 0);
    CAoKSrazkaAData data;
    CBoKAdrBankSWiz wiz(data, nullptr, ParamKontextu(casovyStav));
    wiz.SetControlIds(0, 0, kBanky);
    CAoKontrolaOkno okno;
    okno.AddPrvek(kBanky);
    CAoKontrolaPrvek& banky = *okno.FindPrvek(kBanky);
    EXPECT_EQ(wiz.SetupControl(&okno, kBanky, 53), 1);
    ASSERT_TRUE(banky.m_data.contains(banka));
    const qsizetype pocet = banky.m_polozky.size();

    // Nothing changed: the filled list is kept.
    banky.m_polozky.append(QStringLiteral("navíc"));
    banky.m_data.append(-1);
    wiz.SetupControl(&okno, kBanky, 53);
    EXPECT_EQ(banky.m_polozky.size(), pocet + 1);

    // A bank code typed anew marks the list stale: the next set-up fills it from scratch.
    CAoKontrolaPrvek kod(4170);
    kod.m_text = QStringLiteral("11223344");
    wiz.OnUstavChanged(CAoKontrolaData::kSmerSave, kod, 30, KontrolaPole(&data.ustav));
    EXPECT_EQ(data.ustav, QStringLiteral("11223344"));
    wiz.SetupControl(&okno, kBanky, 53);
    EXPECT_EQ(banky.m_polozky.size(), pocet);
    EXPECT_FALSE(banky.m_data.contains(-1));
}

TEST_F(AdrBankSWizTest, ClearingTheStreetClearsTheOrientationNumber)
{
    CAoKSrazkaAData data;
    CBoKAdrBankSWiz wiz(data, nullptr, ParamKontextu(casovyStav));
    data.ulice = QStringLiteral("Holzova");
    data.cisor.m_wCislo = 3;
    data.cisor.m_cPismeno = u'a';
    CAoKontrolaPrvek ulice(5120);
    ulice.m_text = QStringLiteral("Holzova");
    wiz.OnUliceChanged(CAoKontrolaData::kSmerSave, ulice, 21, KontrolaPole(&data.ulice));
    EXPECT_EQ(data.cisor.m_wCislo, 3);
    ulice.m_text.clear();
    wiz.OnUliceChanged(CAoKontrolaData::kSmerSave, ulice, 21, KontrolaPole(&data.ulice));
    EXPECT_TRUE(data.ulice.isEmpty());
    EXPECT_EQ(data.cisor.m_wCislo, 0);
    EXPECT_TRUE(data.cisor.m_cPismeno.isNull());
}

} // namespace
