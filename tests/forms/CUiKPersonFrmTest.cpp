#include "forms/CUiKPersonFrm.h"

#include "PracovFixture.h"
#include "common/CAoAdresa.h"
#include "common/Datum.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/IKontrolaZpravy.h"
#include "support/PsaniDoPole.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Clicks into the edit, types the text and leaves it with Tab, as the clerk does.
void personPsat(QWidget* view, int id, const QString& text)
{
    PsatDoPoleZnaky(qobject_cast<QLineEdit*>(GetDlgItem(view, id)), text, id);
}

// Records the messages and answers every question Yes.
class PersonZpravy : public IKontrolaZpravy
{
public:
    void ShowChyba(int kod, const QString&) override { chyby.append(kod); }
    bool AskAnoNe(int kod, const QString&) override
    {
        otazky.append(kod);
        return true;
    }
    void FocusPole(int kod, int) override { chyby.append(kod); }
    QList<int> chyby;
    QList<int> otazky;
};

class PersonFrmTest : public PracovniceVBrneTest
{
};

} // namespace

// The personal data file: without a path ">> Otevřít soubor" is disabled; a file chosen with
// "Osobní data..." shows in the read-only box and enables it; opening asks first, and a
// program is never started. The temporary address: without a street the orientation number
// cannot be typed, a house number alone makes the municipality required, and what is typed
// reaches the employee when the form is left.
TEST_F(PersonFrmTest, TheFileButtonsAndTheTemporaryAddressFollowWhatIsTyped)
{
    TempFolder slozka;
    const QString dokument = slozka.filePath(QStringLiteral("osobni.txt"));
    {
        QFile soubor(dokument);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("spis");
    }
    const QString program = slozka.filePath(QStringLiteral("spust.sh"));
    {
        QFile soubor(program);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("#!/bin/sh\n");
        soubor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    CUiKPersonFrm form{CBoFormKontext(casovyStav)};
    QString vybrany = dokument;
    QStringList otazky;
    QStringList otevrene;
    form.SetVyberSouboru([&](QString& cesta) {
        cesta = vybrany;
        return true;
    });
    form.SetPotvrzeni([&](const QString& cesta) {
        otazky.append(cesta);
        return true;
    });
    form.SetOtevreni([&](const QString& cesta) {
        otevrene.append(cesta);
        return true;
    });
    form.resize(900, 1000);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();
    PersonZpravy zpravy;
    form.GetKontroler().SetZpravy(&zpravy);

    auto* otevrit = qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKPersonFrm::kIdOtevritSoubor));
    auto* osobniData = qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKPersonFrm::kIdOsobniData));
    ASSERT_NE(otevrit, nullptr);
    ASSERT_NE(osobniData, nullptr);
    EXPECT_FALSE(otevrit->isEnabled());
    QTest::mouseClick(osobniData, Qt::LeftButton);
    EXPECT_TRUE(otevrit->isEnabled());
    auto* cesta = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKPersonFrm::kIdOsdata));
    ASSERT_NE(cesta, nullptr);
    EXPECT_EQ(cesta->text(), dokument);
    EXPECT_TRUE(cesta->isReadOnly());
    QTest::mouseClick(otevrit, Qt::LeftButton);
    EXPECT_EQ(otazky, QStringList{dokument});
    EXPECT_EQ(otevrene, QStringList{dokument});

    // A program chosen as the file is refused before any question.
    vybrany = program;
    QTest::mouseClick(osobniData, Qt::LeftButton);
    otazky.clear();
    otevrene.clear();
    QTest::mouseClick(otevrit, Qt::LeftButton);
    EXPECT_TRUE(otazky.isEmpty());
    EXPECT_TRUE(otevrene.isEmpty());
    EXPECT_EQ(zpravy.chyby, QList<int>{CUiKPersonFrm::kNelzeOtevrit});
    zpravy.chyby.clear();

    auto* orient = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKPersonFrm::kIdOrient));
    ASSERT_NE(orient, nullptr);
    EXPECT_TRUE(orient->isReadOnly());
    EXPECT_FALSE(form.IsRequiredColoured(CUiKPersonFrm::kIdObec));
    personPsat(&form, CUiKPersonFrm::kIdCisDom, QStringLiteral("3"));
    EXPECT_TRUE(form.IsRequiredColoured(CUiKPersonFrm::kIdObec));
    personPsat(&form, CUiKPersonFrm::kIdUlice, QStringLiteral("Nová"));
    EXPECT_FALSE(orient->isReadOnly());
    personPsat(&form, CUiKPersonFrm::kIdObec, QStringLiteral("Jihlava"));
    personPsat(&form, CUiKPersonFrm::kIdPredchozi, QStringLiteral("Malá"));
    // The credit of service is required: 5 years and 10 days to the end of 2009, less than
    // the 6 years since her 18th birthday on 12 May 2003, so it does not contradict her age.
    // The date is stored as it is typed (with 0 years and 0 days); changing the years of a
    // credit dated before the firm's first month is asked (10003), here with Yes.
    personPsat(&form, CUiKPersonFrm::kIdZapocetDatum, QStringLiteral("31.12.2009"));
    EXPECT_TRUE(zpravy.otazky.isEmpty());
    personPsat(&form, CUiKPersonFrm::kIdZapocet, QStringLiteral("5/10"));
    EXPECT_EQ(zpravy.otazky, QList<int>{10003});
    zpravy.otazky.clear();
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_roku, 5);
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_dnu, 10);
    const QString slozkaSnimku =
        QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozkaSnimku));
    EXPECT_TRUE(form.grab().save(slozkaSnimku + QStringLiteral("/zulpas-osobni-udaje.png")));

    ASSERT_TRUE(form.ValidateAndSave());
    EXPECT_TRUE(zpravy.chyby.isEmpty());
    EXPECT_TRUE(zpravy.otazky.isEmpty()) << zpravy.otazky.value(0);
    EXPECT_EQ(stroj().m_person.predchozi, "Malá");
    EXPECT_EQ(stroj().m_person.osdata, program);
    ASSERT_NE(stroj().FindAdresaOsoby(), nullptr);
    EXPECT_EQ(stroj().FindAdresaOsoby()->obec, "Jihlava");
    EXPECT_EQ(stroj().FindAdresaOsoby()->ulice, "Nová");
    EXPECT_EQ(stroj().FindAdresaOsoby()->cisdom_hod, 3);
}

// The classification picker's confirmed entry becomes the code and its text, and marks the
// form changed even when the same code is chosen again. "Zápočet dle data narození >" at a
// date before the 18th birthday credits 0 years and 0 days.
TEST_F(PersonFrmTest, ThePickedCodeAndTheCreditFromTheBirthDate)
{
    stroj().m_person.osd_jkov = QStringLiteral("111");
    CUiKPersonFrm form{CBoFormKontext(casovyStav)};
    QStringList kody;
    form.SetVyberKlasifikace([&](const QString& cesta, const QString& kod, KlasifikaceVyber& v) {
        EXPECT_TRUE(cesta.endsWith(QStringLiteral("klasjkov.xml")));
        kody.append(kod);
        v.kod = QStringLiteral("111");
        v.text = QStringLiteral("Zákonodárci");
        return true;
    });
    form.resize(900, 1000);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();
    PersonZpravy zpravy;
    form.GetKontroler().SetZpravy(&zpravy);
    EXPECT_FALSE(form.GetKontroler().IsModified());

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKPersonFrm::kIdVyberKkov)),
                      Qt::LeftButton);
    EXPECT_EQ(kody, QStringList{QStringLiteral("111")});
    EXPECT_TRUE(form.GetKontroler().IsModified());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKPersonFrm::kIdKkov))->text(), "111");
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&form, CUiKPersonFrm::kIdKkovText))->text(),
              "Zákonodárci");

    // Born 12 May 1985, she is 17 on 30 June 2002.
    personPsat(&form, CUiKPersonFrm::kIdZapocetDatum, QStringLiteral("30.6.2002"));
    QTest::mouseClick(
        qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKPersonFrm::kIdZapocetNarozeni)),
        Qt::LeftButton);
    EXPECT_EQ(form.GetKontroler().m_zapocet, 0u);
    EXPECT_TRUE(
        IsDatumEqual(stroj().m_pracovnik.zap_puv_datum, COleDateTime(2002, 6, 30, 0, 0, 0)));
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_roku, 0);
    EXPECT_EQ(stroj().m_pracovnik.zap_puv_dnu, 0);
    EXPECT_TRUE(zpravy.chyby.isEmpty());
    EXPECT_TRUE(zpravy.otazky.isEmpty());
}
