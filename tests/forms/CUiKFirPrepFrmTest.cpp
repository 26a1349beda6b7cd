// The recalculation page clicked under the offscreen platform: the question, the run and its
// closing message, through to the stored tax state.

#include "forms/CUiKFirPrepFrm.h"

#include "PreplatkyDaneFixture.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/StringTable.h"
#include "support/ObsahDatabaze.h"
#include "support/StornoPrubehu.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers every message box while it lives: the first `ano` questions with their confirm
// button, everything else with its default button; the texts are kept.
class PrepocetOdpovedi
{
public:
    explicit PrepocetOdpovedi(bool potvrdit) : m_potvrdit(potvrdit)
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty << box->text();
            QAbstractButton* tlacitko = box->button(QMessageBox::Cancel) && !m_potvrdit
                                            ? box->defaultButton()
                                            : box->button(QMessageBox::Ok);
            tlacitko->click();
        });
        m_casovac.start(20);
    }

    QStringList texty;

private:
    bool m_potvrdit;
    QTimer m_casovac;
};

QPushButton* prepocetTlacitko(QWidget* view, int id)
{
    return qobject_cast<QPushButton*>(GetDlgItem(view, id));
}

const char* const kPrepocetOtazka = "Před touto operací doporučujeme archivovat data, chráníte se "
                                    "tak před náhodnou ztrátou důležitých dat.\nPokračovat?";

using FirPrepFrmTest = PreplatkyDaneTest;

// The tax rows of the office `urad` the period state holds in memory for January to March.
QStringList pametDane(qint32 urad)
{
    QStringList radky;
    for (const quint16 mesic : {901, 902, 903}) {
        const CAoStavMes* m = CBoCasovyStav::ProgramovyStav()->GetStavMes().Find(mesic);
        const auto* d = m ? m->FindDan(urad) : nullptr;
        radky << (d ? QStringLiteral("%1 %2/%3/%4/%5/%6 %7/%8/%9/%10")
                          .arg(mesic)
                          .arg(d->preplslv)
                          .arg(d->prepldan)
                          .arg(d->preplrok)
                          .arg(d->preplmes)
                          .arg(d->prepldansr)
                          .arg(d->preplslvpo1)
                          .arg(d->prepldanpo1)
                          .arg(d->preplrokpo1)
                          .arg(d->preplmespo1)
                    : QString::number(mesic));
    }
    return radky;
}

TEST_F(FirPrepFrmTest, TheTaxRebuildRunsAfterTheQuestionAndEndsWithItsMessage)
{
    ulozeneMesice();
    CUiKFirPrepFrm view{CBoFormKontext(*m_stav)};
    QStringList denik;
    view.GetKontroler().SetProgressFactory([&] { return std::make_unique<TestProgress>(denik); });
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // The spare rows are hidden; the others show their button.
    for (const int id :
         {CBoKFirPrepWiz::kIdRezerva1, CBoKFirPrepWiz::kIdRezerva2, CBoKFirPrepWiz::kIdRezerva3})
        EXPECT_FALSE(prepocetTlacitko(&view, id)->isVisible()) << id;
    QPushButton* preplatky = prepocetTlacitko(&view, CBoKFirPrepWiz::kIdPreplatky);
    ASSERT_NE(preplatky, nullptr);
    EXPECT_TRUE(preplatky->isVisible());
    EXPECT_EQ(preplatky->text(), "Přepočítat");
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-firprep.png")));

    // Cancel, the default answer, runs nothing.
    {
        PrepocetOdpovedi odpovedi(false);
        QTest::mouseClick(preplatky, Qt::LeftButton);
        EXPECT_EQ(odpovedi.texty, QStringList{kPrepocetOtazka});
    }
    EXPECT_TRUE(denik.isEmpty());
    EXPECT_EQ(radek(903, kFinUrad), QString());

    {
        PrepocetOdpovedi odpovedi(true);
        QTest::mouseClick(preplatky, Qt::LeftButton);
        EXPECT_EQ(odpovedi.texty,
                  (QStringList{kPrepocetOtazka, QStringLiteral("Konverze dat ukončena!")}));
    }
    // The rows worked out for the same data set in the controller's test.
    EXPECT_EQ(radek(903, kFinUrad), "0/-2000/-3000/-4000/-35000 0/-2000/-3000/-4000/-35000");
    EXPECT_EQ(radek(903, kSprava), "0/0/0/0/-65000 0/0/0/0/-65000");
}

TEST_F(FirPrepFrmTest, AFailedRunSaysSoInsteadOfTheClosingMessage)
{
    ulozeneMesice();
    sql("UPDATE STAV_MES_DAN SET preplslv = -2147483000 WHERE mesic = 901 AND fuorg_id = 77");
    sql(QStringLiteral("UPDATE DAN SET hodnota = -10000 WHERE mesic = 901 AND kod = 3008"));
    CBoCasovyStav::ProgramovyStav()->GetStavMes().Clear();
    ASSERT_TRUE(StavTabulky::LoadStavMes(CBoCasovyStav::ProgramovyStav()->GetStavMes()));
    CUiKFirPrepFrm view{CBoFormKontext(*m_stav)};
    view.GetKontroler().SetProgressFactory([] { return std::make_unique<TestProgress>(); });
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    PrepocetOdpovedi odpovedi(true);
    QTest::mouseClick(prepocetTlacitko(&view, CBoKFirPrepWiz::kIdPreplatky), Qt::LeftButton);
    ASSERT_EQ(odpovedi.texty.size(), 2);
    EXPECT_TRUE(odpovedi.texty[1].startsWith(
        QStringLiteral("Přepočet se nezdařil, data zůstala beze změny.\n")))
        << odpovedi.texty[1].toStdString();
    EXPECT_EQ(radek(901, kSprava), "0/0/0/0/-200000 0/0/0/0/0");
}

// The runs of the page in one transaction: the clerk's "Storno" in its progress window,
// pressed once the bar has moved, leaves every stored row, and the tax state in memory, as
// they were before the run, and he is told so instead of the closing message. (The walks that
// save each employee as they close him keep those done; the running program's tests show it.)
TEST_F(FirPrepFrmTest, StornoInTheMiddleOfARunLeavesTheDataAsBefore)
{
    ulozeneMesice();
    CUiKFirPrepFrm view{CBoFormKontext(*m_stav)};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString zruseno = platform::tr(CBoPraceZrusena::kZprava);
    ASSERT_EQ(zruseno, QStringLiteral("Zpracování bylo zrušeno, data zůstala beze změny."));
    for (const int id : {CBoKFirPrepWiz::kIdPreplatky, CBoKFirPrepWiz::kIdDanAktualni,
                         CBoKFirPrepWiz::kIdDanMinuly, CBoKFirPrepWiz::kIdSsp}) {
        SCOPED_TRACE(id);
        const QStringList pred = obsahDatabaze(m_path);
        const QStringList predPamet = pametDane(kFinUrad);
        {
            StornoPrubehu storno(1);
            PrepocetOdpovedi odpovedi(true);
            QTest::mouseClick(prepocetTlacitko(&view, id), Qt::LeftButton);
            EXPECT_TRUE(storno.stisknuto);
            EXPECT_EQ(odpovedi.texty, (QStringList{kPrepocetOtazka, zruseno}));
        }
        EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(m_path)), QStringList());
        EXPECT_EQ(pametDane(kFinUrad), predPamet);
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsOtevren());
    }
}

} // namespace
