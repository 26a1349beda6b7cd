// The older premium overview previewed page by page in the program's print preview, after the
// social-insurance overview source filled its table from months the program computed: the
// pages turned with the keyboard as the clerk turns them, each one saved as a screenshot.

#include "../reports/SocialFixture.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyCssz.h"
#include "ui/CUiSestavyTisk.h"
#include "ui/CZuPreviewView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

class SocPojNahledTest : public SocialFixture
{
protected:
    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev + QStringLiteral(".png")));
    }
};

} // namespace

TEST_F(SocPojNahledTest, TheOverviewIsPreviewedPageByPage)
{
    mesic(3, 2007);
    pojistenec({"Novák", "8001011234", 20000, kSocialSpravaA});
    pojistenec({"Malá", "8552150011", 5000, kSocialSpravaA, InitDatumNull(), 0x01});
    pojistenec({"Dvořák", "7001011113", 20000, kSocialSpravaB});
    spustitSocial();

    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyCssz(tovarna, &m_sestavy);
    CZulpasSestavy sestavy(
        [&](quint16 kod, const CAoSestParam& param) { return tovarna.CreateSestava(kod, param); });
    CAoSestParam param;
    param.druh = 1;
    param.kod_data = CBoZdrojSocPoj::kKodData;
    param.obdobiOd = m_obdobi;
    param.obdobiDo = m_obdobi;
    sestavy.AddSestava(1, param);

    QPrinter printer(QPrinter::HighResolution);
    CUiSestavyTisk tisk(sestavy);
    CZuPreviewView nahled(tisk, printer);
    nahled.resize(900, 1100);
    nahled.show();
    auto* strany = nahled.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(strany, nullptr);
    const auto vyckat = [](const std::function<bool()>& podminka) {
        for (int i = 0; i < 500 && !podminka(); ++i)
            QTest::qWait(10);
        return podminka();
    };
    ASSERT_TRUE(vyckat([strany] { return strany->pageCount() > 0; }));
    // Office A: its overview and the page of the one outside sickness insurance; office B.
    ASSERT_EQ(strany->pageCount(), 3);
    // The preview's button of the next page, as the clerk clicks it.
    QToolButton* dalsi = nullptr;
    for (QToolButton* tlacitko : nahled.findChildren<QToolButton*>())
        if (tlacitko->defaultAction() &&
            tlacitko->defaultAction()->text() == QLatin1String("Next page"))
            dalsi = tlacitko;
    ASSERT_NE(dalsi, nullptr);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(vyckat([&] { return strany->currentPage() == n; })) << n;
        snimek(&nahled, QStringLiteral("socialni-prehled-1997-strana-%1").arg(n));
        QTest::mouseClick(dalsi, Qt::LeftButton);
    }
    nahled.reject();
}
