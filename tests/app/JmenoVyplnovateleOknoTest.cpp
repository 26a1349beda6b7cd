// The premium overview of January 2010 names who filled it in. The head "Vedoucí" of the firm
// "Pila" has no name of his own, only his login name: the first run of the overview from
// "Formuláře, hlášení" asks him for his first name and surname once, stores them with his user
// and the overview's XML and printed form carry them; the next output asks nothing. "Storno"
// runs the output without a name and stores nothing, so the next output asks again.

#include "SocPojFormulareFixture.h"
#include "UrednikRuce.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/ModalAnswers.h"
#include "support/PsaniDoPole.h"
#include "ui/CUiJmenoVyplnovateleDlg.h"
#include "views/CUiVSestavView.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

class JmenoVyplnovateleOknoTest : public SocPojFormulareFixture
{
protected:
    JmenoVyplnovateleOknoTest() { m_jmenoVedouciho = {}; }

    // The head's stored first name, surname and full name.
    QString ulozeneJmeno()
    {
        QSqlQuery dotaz(doc().GetData<CDaoZulpasDataPrihlaseni>().GetDatabase().connection());
        dotaz.prepare(
            QStringLiteral("SELECT coalesce(pjmeno,'') || '|' || coalesce(prijmeni,'') || '|' || "
                           "coalesce(uplne_jmeno,'') FROM UZIVATEL WHERE uzivjmeno = ?"));
        dotaz.addBindValue(QStringLiteral("Vedoucí"));
        if (!dotaz.exec() || !dotaz.next())
            return QStringLiteral("<none>");
        return dotaz.value(0).toString();
    }

    // The question answered by typing the name into its fields and clicking OK, which stays
    // greyed while both are empty.
    static ModalAnswers::Answer zadatJmeno(const QString& jmeno, const QString& prijmeni)
    {
        return [jmeno, prijmeni](QWidget* okno) {
            auto* dialog = qobject_cast<CUiJmenoVyplnovateleDlg*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            EXPECT_FALSE(dialog->OkButton()->isEnabled());
            QTest::mouseClick(dialog->JmenoEdit(), Qt::LeftButton);
            PsatZnaky(dialog->JmenoEdit(), jmeno);
            QTest::mouseClick(dialog->PrijmeniEdit(), Qt::LeftButton);
            PsatZnaky(dialog->PrijmeniEdit(), prijmeni);
            ASSERT_TRUE(dialog->OkButton()->isEnabled());
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        };
    }

    // The question closed with "Storno" after a name was begun.
    static ModalAnswers::Answer storno()
    {
        return [](QWidget* okno) {
            auto* dialog = qobject_cast<CUiJmenoVyplnovateleDlg*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            QTest::keyClicks(dialog->PrijmeniEdit(), QStringLiteral("Nikdo"));
            QPushButton* zrusit = nullptr;
            for (QPushButton* tlacitko : dialog->findChildren<QPushButton*>())
                if (tlacitko->text() == QLatin1String("Storno"))
                    zrusit = tlacitko;
            ASSERT_NE(zrusit, nullptr);
            QTest::mouseClick(zrusit, Qt::LeftButton);
        };
    }

    // The overview's XML exported into a folder of its own, read back: the filer's element.
    QString pracovnikXml(CUiVSestavView* view, const QString& prvek)
    {
        const QString slozka = m_folder.file(QStringLiteral("xml"));
        EXPECT_TRUE(QDir().mkpath(slozka));
        exportovatDoSouboru(view, kPrehled, QDir(slozka).filePath(QStringLiteral("PREHLED.XML")),
                            m_zpravy, CUiVSestavView::kCmdExportXml);
        const QStringList soubory =
            QDir(slozka).entryList({QStringLiteral("*.XML"), QStringLiteral("*.xml")}, QDir::Files);
        EXPECT_EQ(soubory.size(), 1) << soubory.join(u' ').toStdString();
        if (soubory.isEmpty())
            return QStringLiteral("<none>");
        QFile soubor(QDir(slozka).filePath(soubory.front()));
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        QDomDocument dokument;
        EXPECT_TRUE(dokument.setContent(&soubor, true));
        return dokument.documentElement()
            .firstChildElement(QStringLiteral("prehled"))
            .firstChildElement(QStringLiteral("pracovnik"))
            .firstChildElement(prvek)
            .text();
    }
};

TEST_F(JmenoVyplnovateleOknoTest, TheNamelessClerkIsAskedOnceAndHisNameReachesTheOverview)
{
    CUiVSestavView* view = vyberSestav(okno(), kFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(ulozeneJmeno(), QStringLiteral("||"));
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(
        view, kPrehled, {zadatJmeno(QStringLiteral("Jana"), QStringLiteral("Veselá"))}));
    EXPECT_EQ(ulozeneJmeno(), QStringLiteral("Jana|Veselá|Jana Veselá"));

    // The export settings come first: the question is not put again.
    EXPECT_EQ(pracovnikXml(view, QStringLiteral("jmeno")), QStringLiteral("Jana"));
    EXPECT_EQ(pracovnikXml(view, QStringLiteral("prijmeni")), QStringLiteral("Veselá"));
    const QStringList strany =
        exportovatSestavu(view, kPrehled, m_folder.file(QStringLiteral("prehled.PDF")), m_zpravy);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("Jana Vesela"))) << strany[0].toStdString();

    // A report that names nobody asks nothing either way: the list of the insured.
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kSeznamPojistencu));
}

TEST_F(JmenoVyplnovateleOknoTest, StornoRunsTheOutputWithoutANameAndTheNextOutputAsksAgain)
{
    CUiVSestavView* view = vyberSestav(okno(), kFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kPrehled, {storno()}));
    EXPECT_EQ(ulozeneJmeno(), QStringLiteral("||"));

    // Asked again before the export, cancelled again: the file names no one, not the login.
    kliknoutSestavu(view, kPrehled);
    const QString pdf = m_folder.file(QStringLiteral("bez-jmena.PDF"));
    {
        ModalAnswers odpovedi(20000);
        odpovedi.then(storno()).then(zadatSouborExportu(pdf)).then([](QWidget* okno) {
            okno->close();
        });
        EXPECT_TRUE(view->OnCommand(CUiVSestavView::kCmdExportPdf));
        EXPECT_TRUE(odpovedi.allGiven()) << m_zpravy.join(u'|').toStdString();
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const QString strana = dukaz::textStrany(pdf, 1);
    EXPECT_TRUE(strana.contains(QStringLiteral("Prehled o vysi pojistneho")))
        << strana.toStdString();
    EXPECT_FALSE(strana.contains(QStringLiteral("Vedouci"))) << strana.toStdString();
    EXPECT_FALSE(strana.contains(QStringLiteral("Nikdo"))) << strana.toStdString();
    EXPECT_EQ(ulozeneJmeno(), QStringLiteral("||"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetCeleJmeno(), QString());
}

TEST_F(JmenoVyplnovateleOknoTest, ThePayOutAsksTheNamelessClerkOnceBeforeItsOwnReports)
{
    // The settlement makes the reports marked for the month's output by itself, among them
    // the health insurers' overview, whose contact is the clerk: he is asked once, after the
    // sheet, and the next month's settlement asks nothing.
    m_ruce->jmenoVyplnovatele = {QStringLiteral("Jana"), QStringLiteral("Veselá")};
    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    EXPECT_EQ(m_ruce->dotazuNaJmeno, 1);
    EXPECT_EQ(ulozeneJmeno(), QStringLiteral("Jana|Veselá|Jana Veselá"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetCeleJmeno(),
              QStringLiteral("Jana Veselá"));
    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    EXPECT_EQ(m_ruce->dotazuNaJmeno, 1);
}

} // namespace
