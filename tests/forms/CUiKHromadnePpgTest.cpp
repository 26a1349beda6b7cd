// The bulk-processing page base: a page that attaches the multi-employee bar has it above its
// own controls, which keep their places relative to one another while the page grows; during a
// run the bar shows the toggle and the run's text, outside one only the information button.

#include "forms/CUiKHromadnePpg.h"

#include "forms/CAoHromadneParam.h"
#include "forms/CBoKTurnusWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiHromadneDlgBar.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A page of two fields over a controller that needs nothing.
class HromadnaStranka : public CUiKHromadnePpg
{
public:
    explicit HromadnaStranka(const CBoFormKontext& kontext)
        : CUiKHromadnePpg(13999, &m_stranky, kontext), m_mapa(GetOkno(), nullptr, 0, {})
    {
        auto* sloupec = new QVBoxLayout(this);
        prvni = new QLineEdit(this);
        druhe = new QLineEdit(this);
        sloupec->addWidget(prvni);
        sloupec->addWidget(druhe);
    }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void UpdateControls() override {}

    QLineEdit* prvni = nullptr;
    QLineEdit* druhe = nullptr;

private:
    QList<CUiXKontrolaPpg*> m_stranky;
    CBoKontrolaMapa<CBoKTurnusWiz, CAoKontrolaData> m_mapa;
};

class HromadnePpgTest : public ::testing::Test
{
protected:
    void SetUp() override { SetHromadneParamDokumentu(&param); }
    void TearDown() override { SetHromadneParamDokumentu(nullptr); }

    StavProgramu stav{nullptr};
    CAoHromadneParam param;
};

} // namespace

TEST_F(HromadnePpgTest, TheBarStandsAboveThePagesControls)
{
    HromadnaStranka stranka{CBoFormKontext(stav)};
    stranka.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stranka));
    const int mezera = stranka.druhe->y() - stranka.prvni->y();
    const int vyska = stranka.sizeHint().height();
    ASSERT_TRUE(stranka.AttachBar(QStringLiteral("Popis metody")));
    ASSERT_TRUE(stranka.AttachBar(QStringLiteral("jen jednou"))); // a second call adds nothing
    stranka.adjustSize();
    QTest::qWait(10);
    CUiHromadneDlgBar* lista = stranka.GetBar();
    ASSERT_NE(lista, nullptr);
    const QObjectList deti = stranka.children();
    EXPECT_EQ(std::count_if(deti.begin(), deti.end(),
                            [](QObject* o) { return dynamic_cast<CUiHromadneDlgBar*>(o); }),
              1);
    EXPECT_GT(stranka.sizeHint().height(), vyska);
    EXPECT_LT(lista->geometry().bottom(), stranka.prvni->y());
    EXPECT_EQ(stranka.druhe->y() - stranka.prvni->y(), mezera);
    EXPECT_EQ(lista->GetInfo(), "Popis metody");
    EXPECT_FALSE(GetDlgItem(lista, CUiHromadneDlgBar::kIdPrepinac)->isVisible());
    EXPECT_TRUE(GetDlgItem(lista, CUiHromadneDlgBar::kIdInfo)->isVisible());

    param.m_bAktivni = 1;
    param.m_nOperace = 1;
    HromadnaStranka behem{CBoFormKontext(stav)};
    behem.show();
    ASSERT_TRUE(behem.AttachBar(6209));
    EXPECT_EQ(behem.GetBar()->GetInfo(), "Vypíná hromadné zpracování pracovníků");
    EXPECT_TRUE(GetDlgItem(behem.GetBar(), CUiHromadneDlgBar::kIdPrepinac)->isVisible());
    EXPECT_EQ(behem.GetBar()->GetText(), "Vkládání/"); // no employee open
}
