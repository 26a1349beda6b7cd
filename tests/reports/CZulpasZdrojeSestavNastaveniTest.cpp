// The report-run manager begins on the user's stored report selections.

#include "../payroll/PayrollTestSupport.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoZdroj.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavy.h"

#include <memory>

namespace {

class TichyStroj : public CBoZdrojeStroj
{
public:
    int OpenPracovnik(qint32) override { return 1; }
    void ClosePracovnik() override {}
    bool IsOtevren() const override { return false; }
    QString FormatPracovnik() override { return {}; }
    void UlozUkazatele() override {}
};

// Firm 1 in June 2009, user 7; data code 80 has a plain source.
class ZdrojeNastaveniTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql(QStringLiteral("INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')"));
        sql(QStringLiteral("INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], "
                           "[uzivfunkce]) VALUES (1, 7, 'novak', 4)"));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 6, 2009, 0, 0, 0, 0, 0, 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        m_tovarna.Register(80, [](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<CBoZdroj>(vstup.sestavy, vstup.param);
        });
    }

    // Report `kodLst` of data code 80 for user 7, stored as the program registers a report.
    void definice(quint16 kodLst)
    {
        CDaoVestavenaSestava sestava;
        sestava.nazevId = 6559;
        sestava.kod_data = 80;
        sestava.druh = 1;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kodLst, sestava);
        m_stav->CommitTrans();
    }

    // A manager begun with the save mode adds the source of report `kodLst`; the number of
    // sources it then has.
    std::size_t pridat(int rezim, quint16 kodLst)
    {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, m_stroj, rezim);
        beh.SetTovarna(m_tovarna);
        beh.AddZdroj(kodLst);
        const std::size_t pocet = beh.GetZdroje().size();
        beh.ReleaseZdroje();
        return pocet;
    }

    CDBSestavy m_sestavy;
    CBoZdrojeTovarna m_tovarna;
    TichyStroj m_stroj;
};

} // namespace

TEST_F(ZdrojeNastaveniTest, ForcedModeWorksOnTheStoredSelections)
{
    CBoUzivatel& uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel();
    uzivatel.LoadNastaveni(-1);
    ASSERT_FALSE(uzivatel.IsZmeneno());
    // Stored after the selections were read, and not marked: only -1 sees it.
    definice(300);
    ASSERT_EQ(m_stav->FindUzivNastaveni(300), nullptr);
    EXPECT_EQ(pridat(-1, 300), 1u);
    ASSERT_NE(m_stav->FindUzivNastaveni(300), nullptr);
    EXPECT_EQ(m_stav->FindUzivNastaveni(300)->kod_data, 80);
    EXPECT_FALSE(uzivatel.IsZmeneno());
}

TEST_F(ZdrojeNastaveniTest, OtherModesReadTheSelectionsOnlyWhenChanged)
{
    CBoUzivatel& uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel();
    uzivatel.LoadNastaveni(-1);
    definice(301);
    // The indicators' mode 7 keeps the selections it has while nothing marked them.
    EXPECT_EQ(pridat(7, 301), 0u);
    EXPECT_EQ(m_stav->FindUzivNastaveni(301), nullptr);
    // Marked as changed (as every run leaves them), they are read again.
    uzivatel.SetZmeneno(true);
    EXPECT_EQ(pridat(7, 301), 1u);
    EXPECT_NE(m_stav->FindUzivNastaveni(301), nullptr);
    EXPECT_FALSE(uzivatel.IsZmeneno());
}
