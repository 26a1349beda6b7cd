// The pay-out sheet under the offscreen platform: the archive page first where the data set is
// archived here, then the clerk chooses to pay out, types a date and finishes; refused dates keep
// the sheet open with their message.

#include "forms/CUiArchivVyplatPsh.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/StavProgramu.h"
#include "support/VyplataArchivStranka.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Answers the message boxes that open while it lives with `odpoved` (Ok where the box has no
// such button) and keeps their texts.
class Odpovedi
{
public:
    explicit Odpovedi(QMessageBox::StandardButton odpoved)
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this, odpoved] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty << box->text();
            QAbstractButton* tlacitko = box->button(odpoved);
            (tlacitko ? tlacitko : box->button(QMessageBox::Ok))->click();
        });
        m_casovac.start(10);
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

class ArchivVyplatPshTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.ResetBezFirmy();
        InitNovaFirma(CBoFormKontext(casovyStav), QStringLiteral("12345678"),
                      QStringLiteral("Pila"), QStringLiteral("Brno"), QStringLiteral("C 1234"), 0,
                      1, 3, 2009, 3, 2009);
        // Pay day 15 of the month after the processed March 2009.
        CAoStavKonfig& konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
        konfig.denvyplaty = 15;
        konfig.vpocmesv = 0;
        konfig.denvyplpred = 0;
        konfig.denzaloh = 0;
    }

    static void napsatDatum(QDateEdit* pole, const QString& text)
    {
        pole->setFocus();
        // The day section selected, as a click into it leaves it; each section typed over.
        pole->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(pole, text);
    }

    // A click on the radio's indicator (its hit area does not reach the middle of a wide row).
    static void kliknout(QRadioButton* volba)
    {
        QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(6, volba->height() / 2));
    }

    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + QStringLiteral("/") + nazev));
    }

    // The archive step of a user who may archive, where the test passes the page without an
    // archive: it must not be taken.
    static CUiArchivVyplat1Ppg::Archivace nikdyNearchivuje()
    {
        return {[] {},
                [](const QString&, bool) {
                    ADD_FAILURE() << "archived";
                    return -1;
                },
                [](int) { return true; }};
    }

    // The archive page passed without an archive, as the clerk passes it.
    static void minoutArchiv(CUiArchivVyplatPsh& sheet)
    {
        ASSERT_TRUE(urednik::minoutArchiv(
            &sheet, [](QAbstractButton* dalsi) { QTest::mouseClick(dalsi, Qt::LeftButton); }));
        ASSERT_EQ(sheet.currentPage(), sheet.GetVyplataPage());
    }

    StavProgramu casovyStav{&DataCelek(data)};
};

// The archive page comes first only for the kinds this program archives, connected; its text
// recommends the archive before the pay-out of its kind. Moving on archives into the folder
// typed there, then the pay-out page shows.
TEST_F(ArchivVyplatPshTest, TheArchivePageComesFirstForTheKindsThisProgramArchives)
{
    struct Pripad
    {
        qint32 druhDatabaze;
        bool pripojeno;
        bool archiv;
    };
    for (const Pripad p : {Pripad{1, true, true}, Pripad{10, true, true}, Pripad{1, false, false},
                           Pripad{10, false, false}, Pripad{6, true, false}, Pripad{2, true, false},
                           Pripad{0, true, false}}) {
        CUiArchivVyplatPsh sheet(1, casovyStav, p.druhDatabaze, p.pripojeno, QString(),
                                 nikdyNearchivuje(), CBoFormKontext(casovyStav));
        EXPECT_EQ(sheet.GetArchivPage() != nullptr, p.archiv) << p.druhDatabaze;
        EXPECT_EQ(sheet.pageIds().size(), p.archiv ? 2 : 1) << p.druhDatabaze;
    }
    // Without an archive step (a user who may not archive) the pay-out page stands alone.
    {
        CUiArchivVyplatPsh sheet(1, casovyStav, 1, true, QString(), {}, CBoFormKontext(casovyStav));
        EXPECT_EQ(sheet.GetArchivPage(), nullptr);
        EXPECT_EQ(sheet.pageIds().size(), 1);
    }

    const QString textVyuctovani =
        QStringLiteral("Před výplatou vyúčtování doporučujeme archivovat data, chráníte se tak "
                       "před náhodnou ztrátou důležitých dat.");
    const QString textZaloh =
        QStringLiteral("Před vyúčtováním řádných záloh doporučujeme archivovat data, chráníte se "
                       "tak před náhodnou ztrátou důležitých dat.");
    for (const int druh : {0, 1}) {
        QStringList archivy;
        CUiArchivVyplatPsh sheet(druh, casovyStav, 1, true, QStringLiteral("/data/archiv"),
                                 {[] {},
                                  [&](const QString& slozka, bool) {
                                      archivy << slozka;
                                      return 1;
                                  },
                                  [](int) { return true; }},
                                 CBoFormKontext(casovyStav));
        sheet.show();
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        ASSERT_EQ(sheet.currentPage(), sheet.GetArchivPage());
        auto* text = qobject_cast<QLabel*>(GetDlgItem(&sheet, CUiArchivVyplat1Ppg::kIdText));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), druh == 1 ? textVyuctovani : textZaloh);
        EXPECT_TRUE(GetDlgItem(&sheet, CUiArchivVyplat1Ppg::kIdNearchivovat)->isVisible());
        EXPECT_FALSE(sheet.button(QWizard::FinishButton)->isVisible());
        if (druh == 1)
            snimek(&sheet, QStringLiteral("zulpas-vyplata-archiv.png"));
        auto* slozka = qobject_cast<QLineEdit*>(GetDlgItem(&sheet, CUiArchivVyplat1Ppg::kIdSlozka));
        ASSERT_NE(slozka, nullptr);
        slozka->setFocus();
        QTest::keyClick(slozka, Qt::Key_End);
        QTest::keyClicks(slozka, QStringLiteral("/mzdy"));
        QTest::mouseClick(sheet.button(QWizard::NextButton), Qt::LeftButton);
        EXPECT_EQ(archivy, QStringList{QStringLiteral("/data/archiv/mzdy")});
        EXPECT_EQ(sheet.GetArchivPage()->GetVysledek(), 1);
        EXPECT_EQ(sheet.currentPage(), sheet.GetVyplataPage());
    }
}

TEST_F(ArchivVyplatPshTest, FinishWaitsForThePayOutAndAcceptsOnlyADateThatPasses)
{
    CUiArchivVyplatPsh sheet(1, casovyStav, 1, true, QStringLiteral("/data/archiv"),
                             nikdyNearchivuje(), CBoFormKontext(casovyStav));
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Průvodce"));
    ASSERT_NO_FATAL_FAILURE(minoutArchiv(sheet));
    CUiArchivVyplat2Ppg* page = sheet.GetVyplataPage();
    EXPECT_EQ(page->title(), QStringLiteral("Výplata vyúčtování"));
    auto* datum = qobject_cast<QDateEdit*>(GetDlgItem(page, CUiArchivVyplat2Ppg::kIdDatum));
    auto* provest = qobject_cast<QRadioButton*>(GetDlgItem(page, CUiArchivVyplat2Ppg::kIdProvest));
    auto* storno = qobject_cast<QRadioButton*>(GetDlgItem(page, CUiArchivVyplat2Ppg::kIdStorno));
    ASSERT_TRUE(datum && provest && storno);
    QAbstractButton* dokoncit = sheet.button(QWizard::FinishButton);
    EXPECT_EQ(dokoncit->text(), QStringLiteral("Vyplatit"));
    // Pay day 15 of April: Wednesday 15 April 2009.
    EXPECT_EQ(datum->date(), QDate(2009, 4, 15));
    EXPECT_TRUE(storno->isChecked());
    EXPECT_TRUE(storno->font().bold());
    EXPECT_FALSE(dokoncit->isEnabled());

    kliknout(provest);
    EXPECT_TRUE(dokoncit->isEnabled());
    EXPECT_TRUE(provest->font().bold());
    EXPECT_FALSE(storno->font().bold());
    kliknout(storno);
    EXPECT_FALSE(dokoncit->isEnabled());
    kliknout(provest);
    ASSERT_TRUE(dokoncit->isEnabled());

    // May is beyond April, the month after March: refused with its message.
    napsatDatum(datum, QStringLiteral("15052009"));
    {
        Odpovedi odpovedi(QMessageBox::Ok);
        dokoncit->setFocus(); // the clerk tabbed to Finish: the refusal brings him back
        QTest::mouseClick(dokoncit, Qt::LeftButton);
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral(
                                      "Vybrané datum je mimo rozsah účetního a následujícího "
                                      "měsíce!")});
    }
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.focusWidget(), datum);

    // Saturday 11 April 2009 passes the rules but is no working day: No keeps the sheet.
    napsatDatum(datum, QStringLiteral("11042009"));
    snimek(&sheet, QStringLiteral("zulpas-vyplata.png"));
    const QString otazka =
        QStringLiteral("Zadané datum výplaty není pracovním dnem!\nPřesto ponechat?");
    {
        Odpovedi odpovedi(QMessageBox::No);
        QTest::mouseClick(dokoncit, Qt::LeftButton);
        EXPECT_EQ(odpovedi.texty, QStringList{otazka});
    }
    EXPECT_TRUE(sheet.isVisible());
    {
        Odpovedi odpovedi(QMessageBox::Yes);
        QTest::mouseClick(dokoncit, Qt::LeftButton);
        EXPECT_EQ(odpovedi.texty, QStringList{otazka});
    }
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.GetDatum(), InitDatum(2009, 4, 11));
}

TEST_F(ArchivVyplatPshTest, TheAdvancePageHasItsOwnTextsAndTheAdvanceDate)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().denzaloh = 25; // 25 March 2009, a Wednesday
    CUiArchivVyplatPsh sheet(0, casovyStav, 10, true, QStringLiteral("/data/archiv"),
                             nikdyNearchivuje(), CBoFormKontext(casovyStav));
    sheet.show();
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(minoutArchiv(sheet));
    CUiArchivVyplat2Ppg* page = sheet.GetVyplataPage();
    EXPECT_EQ(page->title(), QStringLiteral("Výplata záloh"));
    auto* datum = qobject_cast<QDateEdit*>(GetDlgItem(page, CUiArchivVyplat2Ppg::kIdDatum));
    auto* provest = qobject_cast<QRadioButton*>(GetDlgItem(page, CUiArchivVyplat2Ppg::kIdProvest));
    ASSERT_TRUE(datum && provest);
    EXPECT_EQ(datum->date(), QDate(2009, 3, 25));
    EXPECT_EQ(provest->text(), QStringLiteral("Provést výplatu záloh"));
    kliknout(provest);
    // A working day within the rules: Finish ends the sheet without a question.
    Odpovedi odpovedi(QMessageBox::Ok);
    QTest::mouseClick(sheet.button(QWizard::FinishButton), Qt::LeftButton);
    EXPECT_TRUE(odpovedi.texty.isEmpty());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.GetDatum(), InitDatum(2009, 3, 25));
}

} // namespace
