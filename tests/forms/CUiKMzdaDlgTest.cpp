// The wage item window on an employee saved through the payroll engine (March 2009, one
// relation with a monthly wage of 20 000 Kč): the template chosen by the calculation method,
// typing through to the item the engine keeps, and the control states the data decide.

#include "forms/CUiKMzdaDlg.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "DovolOkna.h"
#include "common/CAoObdobiInline.h"
#include "forms/CBoKMzdaWiz.h"
#include "forms/NovaPolozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/StringTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kOdmena = 1100;      // a bonus of a fixed amount (method 4)
constexpr quint16 kHodinovka = 1150;   // overtime paid by hours (method 6)
constexpr quint16 kNadcas = 1160;      // extra hours paid by hours (method 5)
constexpr quint16 kValuta = 1500;      // an amount in a foreign currency (method 41)
constexpr quint16 kTarif = 1600;       // the tariff salary (method 32)
constexpr quint16 kNejvyssi = 1630;    // the class's highest step (method 136)
constexpr quint16 kDoMinimalni = 1710; // the top-up to the minimum wage (method 57)
constexpr quint16 kSluzba = 1720;      // service days (method 143)
constexpr quint16 kDoplatekZP = 1730;  // the health-insurance top-up (method 58)
constexpr quint16 kPrumer = 1740;      // a percentage of the average for hours (method 122)
constexpr quint16 kJednorazova = 2800; // a one-off benefit with its attachment (method 29)
constexpr quint16 kNeznamy = 1999;     // not in the catalogue
constexpr quint16 kPohotNa = 1509;     // standby at the workplace (method 70)
constexpr quint16 kPohotNaKlid = 1511; // the same on a rest day (method 70)
constexpr quint16 kPohotMimo = 1508;   // standby away from the workplace (method 124)
constexpr quint16 kPohotMimoPv = 1517; // the same paid from the average (method 149)
constexpr quint16 kEuro = 5;

class MzdaDlgTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& mesic()
    {
        return brezen2009({{kOdmena, 4},
                           {kHodinovka, 6},
                           {kNadcas, 5},
                           {kValuta, 41},
                           {kTarif, 32},
                           {kNejvyssi, 136},
                           {kDoMinimalni, 57},
                           {kSluzba, 143},
                           {kDoplatekZP, 58},
                           {kPrumer, 122},
                           {kJednorazova, 29},
                           {kPohotNa, 70},
                           {kPohotNaKlid, 70},
                           {kPohotMimo, 124},
                           {kPohotMimoPv, 149}});
    }

    // A new item of the code with its hours typed, confirmed and committed by the opener.
    void zadatHodiny(quint16 kod, const QString& hodiny)
    {
        SCOPED_TRACE(kod);
        CUiKMzdaDlg dlg(1, kod, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        dovolPsat(&dlg, CUiKMzdaDlg::kIdHodiny, hodiny);
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
    }

    // The year's row of a dialog: without this item, this item, in all.
    static QStringList rokRadek(const QWidget* dlg)
    {
        QStringList texty;
        for (const int id :
             {CUiKMzdaDlg::kIdRokBez, CUiKMzdaDlg::kIdRokPolozka, CUiKMzdaDlg::kIdRokCelkem})
            texty << dovolEdit(dlg, id)->text();
        return texty;
    }

    static CBoMzdaS* polozkaKodu(CBoMzdyStroj& s, quint16 kod)
    {
        return s.GetPracMes()->FindPomer(1)->FindPolozka(0, kod, 1);
    }

    static bool viditelny(const QWidget* okno, int id)
    {
        const QWidget* prvek = GetDlgItem(okno, id);
        return prvek && prvek->isVisible();
    }

    static bool jenCteni(const QWidget* okno, int id)
    {
        if (const QLineEdit* edit = dovolEdit(okno, id))
            return edit->isReadOnly() || !edit->isEnabled();
        const QWidget* prvek = GetDlgItem(okno, id);
        return prvek && !prvek->isEnabled();
    }

    static void otevrit(QDialog& dlg)
    {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
};

TEST_F(MzdaDlgTest, TemplateFollowsTheCalculationMethod)
{
    mesic();
    struct Pripad
    {
        quint16 kod;
        int sablona;
    };
    for (const Pripad p :
         {Pripad{kPlat, 14015}, Pripad{kOdmena, 14010}, Pripad{kHodinovka, 14019},
          Pripad{kValuta, 14031}, Pripad{kTarif, 14029}, Pripad{kNejvyssi, 14049},
          Pripad{kSluzba, 14007}, Pripad{kDoplatekZP, 14093}, Pripad{kNeznamy, 14006}})
        EXPECT_EQ(CUiKMzdaDlg::GetDialogId(p.kod, CBoFormKontext(*m_stav)), p.sablona) << p.kod;
    // Methods without a template of their own share the plain one.
    for (const quint8 v : {0, 38, 39, 60, 119, 139, 158, 200, 251})
        EXPECT_EQ(CUiKMzdaDlg::GetDialogIdVypoctu(v), 14006) << int(v);
    EXPECT_EQ(CUiKMzdaDlg::GetDialogIdVypoctu(250), 14027);
}

// A bonus of 5 000 Kč typed into a new item raises the gross wage to 25 000 Kč: social
// 6.5 % = 1 625, health 4.5 % = 1 125. Opened again on the stored item and changed to
// 1 000 Kč: gross 21 000, social 6.5 % = 1 365, health 4.5 % = 945.
TEST_F(MzdaDlgTest, TypedAmountIsStoredByTheOpenersCommit)
{
    CBoMzdyStroj& s = mesic();
    {
        CUiKMzdaDlg dlg(1, kOdmena, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_EQ(dlg.windowTitle(),
                  "Zadání složky mzdy / " +
                      CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kOdmena));
        EXPECT_FALSE(viditelny(&dlg, CUiXKontrolaDlg::kIdDalsi));
        EXPECT_FALSE(viditelny(&dlg, CUiXKontrolaDlg::kIdSmazat));
        EXPECT_TRUE(viditelny(&dlg, CUiKMzdaDlg::kIdStred));
        dovolPsat(&dlg, CUiKMzdaDlg::kIdCastka, QStringLiteral("5000"));
        dovolSnimek(&dlg, QStringLiteral("zulpas-mzda-odmena.png"));
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_FALSE(dlg.isVisible());
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
    }
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(polozkaKodu(s, kOdmena)->sazba, 500000);
    CBoPracMes& m = *s.GetPracMes();
    EXPECT_EQ(hodnota(m, 3004), 25000);
    EXPECT_EQ(hodnota(m, 3016), 1625);
    EXPECT_EQ(hodnota(m, 3025), 1125);

    CUiKMzdaDlg zmena(1, polozkaKodu(s, kOdmena), nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(zmena);
    // Opened on an existing item, the record buttons are offered.
    EXPECT_TRUE(viditelny(&zmena, CUiXKontrolaDlg::kIdDalsi));
    EXPECT_TRUE(viditelny(&zmena, CUiXKontrolaDlg::kIdPredchozi));
    dovolPsat(&zmena, CUiKMzdaDlg::kIdCastka, QStringLiteral("1000"));
    dovolKlik(&zmena, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(zmena.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(zmena.CommitData(), 0);
    EXPECT_EQ(polozkaKodu(s, kOdmena)->sazba, 100000);
    EXPECT_EQ(hodnota(m, 3004), 21000);
    EXPECT_EQ(hodnota(m, 3016), 1365);
    EXPECT_EQ(hodnota(m, 3025), 945);
}

// An amount the computation cannot hold (hundredths beyond 32 bits) is refused at its field
// with the field's message, the focus there and the window open; a sound one is then taken.
TEST_F(MzdaDlgTest, AnAmountBeyondTheComputationsRangeIsRefusedAtItsField)
{
    CBoMzdyStroj& s = mesic();
    CUiKMzdaDlg dlg(1, kOdmena, nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    for (const char* text : {"21474836,48", "-99999999999", "1e30", "21 474 836,48"}) {
        SCOPED_TRACE(text);
        DovolOdpovedi odpovedi;
        dovolPsat(&dlg, CUiKMzdaDlg::kIdCastka, QString::fromUtf8(text));
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(odpovedi.texty.isEmpty());
        for (const QString& zprava : odpovedi.texty)
            EXPECT_EQ(zprava, platform::tr(6989));
        EXPECT_EQ(dlg.focusWidget(), dovolEdit(&dlg, CUiKMzdaDlg::kIdCastka));
    }
    EXPECT_EQ(polozkaKodu(s, kOdmena), nullptr);
    dovolPsat(&dlg, CUiKMzdaDlg::kIdCastka, QStringLiteral("5000"));
    dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(polozkaKodu(s, kOdmena)->sazba, 500000);
}

// The percentage methods with "Sazba [%]" left empty: where the amount, rate, hours or shifts
// typed would give 0 % of themselves and count nowhere, OK refuses the item with the message
// naming "Sazba [%]", the window stays open with the value typed and no item is made, and
// with 10 % the item is taken. Hours that count in the month's worked time (a percentage of
// the average for hours worked) or in the year's standby hours are kept as typed.
TEST_F(MzdaDlgTest, APercentageItemWithoutItsPercentageIsRefusedNamingTheField)
{
    struct Pripad
    {
        quint16 kod;
        quint8 vypocet;
        int pole;
        const char* text;
        bool odmitnuto;
    };
    const Pripad pripady[] = {
        {1901, Vypocet::TARPR_MESINT, CUiKMzdaDlg::kIdHodnota, "1000", true},
        {1902, Vypocet::TARPRZA_MESINT, CUiKMzdaDlg::kIdHodnota, "1000", true},
        {1903, Vypocet::PROC_KCS, CUiKMzdaDlg::kIdCastka, "1000", true},
        {1904, Vypocet::PROC_HOD, CUiKMzdaDlg::kIdHodiny, "10:00", true},
        {1905, Vypocet::PROC_SMENPRUMV, CUiKMzdaDlg::kIdSmeny, "2", true},
        {1906, Vypocet::PROC_ODPRUMV, CUiKMzdaDlg::kIdHodiny, "10:00", false},
        {1907, Vypocet::POHOTNA_PROC_HOD, CUiKMzdaDlg::kIdHodiny, "10:00", false},
    };
    std::vector<std::pair<quint16, quint8>> slozky;
    for (const Pripad& p : pripady)
        slozky.emplace_back(p.kod, p.vypocet);
    CBoMzdyStroj& s = brezen2009(slozky);
    const QString zprava = platform::tr(CBoKMzdaWiz::kChybaProcento);
    EXPECT_TRUE(zprava.contains(u"„Sazba [%]“")) << zprava.toStdString();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        CUiKMzdaDlg dlg(1, p.kod, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        DovolOdpovedi odpovedi;
        dovolPsat(&dlg, p.pole, QString::fromUtf8(p.text));
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        if (p.odmitnuto) {
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(odpovedi.texty, QStringList{zprava});
            EXPECT_EQ(dovolEdit(&dlg, p.pole)->text().remove(u' ').remove(QChar(0xA0)).left(2),
                      QString::fromUtf8(p.text).left(2));
            EXPECT_EQ(polozkaKodu(s, p.kod), nullptr);
            dovolPsat(&dlg, CUiKMzdaDlg::kIdProcento, QStringLiteral("10"));
            dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        }
        EXPECT_TRUE(odpovedi.texty.size() == (p.odmitnuto ? 1 : 0));
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
        EXPECT_NE(polozkaKodu(s, p.kod), nullptr);
    }
    // 10 % of the supplement's base of 1 000 Kč for the whole month: 100 Kč.
    EXPECT_EQ(polozkaKodu(s, 1901)->hodnota, 100);
}

// The document's command for a new item of a wage code opens this dialog for the list's
// relation and commits it; a relation the engine does not hold opens nothing.
TEST_F(MzdaDlgTest, TheNewItemCommandOfAWageCodeOpensAndCommitsThisDialog)
{
    CBoMzdyStroj& s = mesic();
    QString titulek;
    QTimer::singleShot(0, [&titulek] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        titulek = dlg->windowTitle();
        dovolPsat(dlg, CUiKMzdaDlg::kIdCastka, QStringLiteral("5000"));
        dovolKlik(dlg, CUiXKontrolaDlg::kIdOk);
    });
    EXPECT_EQ(OtevritNovouPolozku(kOdmena, 1, nullptr, CBoFormKontext(*m_stav)),
              CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(titulek, "Zadání složky mzdy / " +
                           CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kOdmena));
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(polozkaKodu(s, kOdmena)->sazba, 500000);
    EXPECT_EQ(OtevritNovouPolozku(kOdmena, 7, nullptr, CBoFormKontext(*m_stav)), 0);
}

// The same command for the one-off benefit 2800 offers its attachment, and printing it stores
// the item first, as the confirmation does.
TEST_F(MzdaDlgTest, TheNewItemCommandOfTheOneOffBenefitOffersItsAttachment)
{
    CBoMzdyStroj& s = mesic();
    bool nabidnuta = false;
    QTimer::singleShot(0, [&nabidnuta] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        nabidnuta = viditelny(dlg, CUiXKontrolaDlg::kIdPriloha);
        dovolPsat(dlg, CUiKMzdaDlg::kIdCastka, QStringLiteral("1500"));
        if (nabidnuta)
            dovolKlik(dlg, CUiXKontrolaDlg::kIdPriloha);
        else
            dovolKlik(dlg, CUiXKontrolaDlg::kIdCancel);
    });
    EXPECT_EQ(OtevritNovouPolozku(kJednorazova, 1, nullptr, CBoFormKontext(*m_stav)),
              CUiXKontrolaDlg::kIdPriloha);
    EXPECT_TRUE(nabidnuta);
    // The benefit is filed with the wages.
    const CBoMzdaS* davka = s.GetPracMes()->FindPomer(1)->FindMzdaPolozka(0, kJednorazova, 0);
    ASSERT_NE(davka, nullptr);
    // 1 500 Kč in hundredths.
    EXPECT_EQ(davka->sazba, 150000);
}

// Storno leaves the month as it was; in delete mode the confirmed question ends with 101.
TEST_F(MzdaDlgTest, StornoChangesNothingAndDeleteModeEndsWith101)
{
    CBoMzdyStroj& s = mesic();
    {
        CUiKMzdaDlg dlg(1, kOdmena, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        dovolPsat(&dlg, CUiKMzdaDlg::kIdCastka, QStringLiteral("5000"));
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdCancel);
        EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    }
    EXPECT_EQ(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3004), 20000);

    CBoMzdaS doplatek;
    doplatek.kod = kDoplatekZP;
    doplatek.cislo = 1;
    for (const quint16 kod : {kOdmena, kDoplatekZP}) {
        CBoMzdaS polozka = doplatek;
        polozka.kod = kod;
        CUiKMzdaDlg dlg(1, &polozka, nullptr, CBoFormKontext(*m_stav), nullptr);
        dlg.GetKontroler().SetDeleteMode(true);
        otevrit(dlg);
        // The health-insurance top-up has no delete button at all.
        EXPECT_EQ(viditelny(&dlg, CUiXKontrolaDlg::kIdSmazat), kod == kOdmena) << kod;
        DovolOdpovedi odpovedi({true});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_EQ(odpovedi.texty.first(), "Přejete si opravdu zrušit tuto položku?");
        EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kVysledekSmazat);
    }
    EXPECT_EQ(CUiKMzdaDlg::GetDialogId(kDoplatekZP, CBoFormKontext(*m_stav)),
              CUiKMzdaDlg::kIddDoplatekZP);
}

// The monthly list opens the dialog on its item: a record move commits what was typed, and a
// confirmed removal takes the item out of the month.
TEST_F(MzdaDlgTest, MonthlyListCommitsOnRecordMoveAndRemoves)
{
    CBoMzdyStroj& s = mesic();
    CBoMzdaS odmena;
    odmena.kod = kOdmena;
    odmena.cislo = 1;
    odmena.sazba = 500000;
    s.GetPracMes()->FindPomer(1)->AddPolozka(odmena);
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);

    // 2 000 Kč typed, then "next record": gross 22 000, social 6.5 % = 1 430.
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        dovolPsat(dlg, CUiKMzdaDlg::kIdCastka, QStringLiteral("2000"));
        dovolKlik(dlg, CUiXKontrolaDlg::kIdDalsi);
    });
    int chyba = -1;
    EXPECT_EQ(CUiKMzdaDlg::OtevritZeSeznamu(1, polozkaKodu(s, kOdmena), nullptr, false, false,
                                            CBoFormKontext(*m_stav), nullptr, &chyba),
              CUiXKontrolaDlg::kIdDalsi);
    EXPECT_EQ(chyba, 0);
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(polozkaKodu(s, kOdmena)->sazba, 200000);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3004), 22000);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3016), 1430);

    // Storno keeps it; the confirmed removal brings the month back to 20 000: social 1 300.
    QTimer::singleShot(
        0, [] { dovolKlik(QApplication::activeModalWidget(), CUiXKontrolaDlg::kIdCancel); });
    EXPECT_EQ(CUiKMzdaDlg::OtevritZeSeznamu(1, polozkaKodu(s, kOdmena), nullptr, true, false,
                                            CBoFormKontext(*m_stav), nullptr),
              CUiXKontrolaDlg::kIdCancel);
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);
    DovolOdpovedi odpovedi({true});
    QTimer::singleShot(
        0, [] { dovolKlik(QApplication::activeModalWidget(), CUiXKontrolaDlg::kIdSmazat); });
    EXPECT_EQ(CUiKMzdaDlg::OtevritZeSeznamu(1, polozkaKodu(s, kOdmena), nullptr, true, false,
                                            CBoFormKontext(*m_stav), nullptr),
              CUiXKontrolaDlg::kVysledekSmazat);
    EXPECT_EQ(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3004), 20000);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3016), 1300);
}

// Controls the method hides or fixes whatever the data.
TEST_F(MzdaDlgTest, MethodsHideOrFixTheirControls)
{
    mesic();
    {
        // Method 57: hidden with its label for a new item, read-only for an existing one.
        CUiKMzdaDlg novy(1, kDoMinimalni, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(novy);
        EXPECT_FALSE(viditelny(&novy, CUiKMzdaDlg::kIdHodnota));
        EXPECT_TRUE(viditelny(&novy, CUiKMzdaDlg::kIdProcento));
        for (const QLabel* popis : novy.findChildren<QLabel*>())
            EXPECT_FALSE(popis->text() == "Minimální mzda [Kč]:" && popis->isVisible());
        CBoMzdaS polozka;
        polozka.kod = kDoMinimalni;
        polozka.cislo = 1;
        CUiKMzdaDlg stary(1, &polozka, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(stary);
        EXPECT_TRUE(viditelny(&stary, CUiKMzdaDlg::kIdHodnota));
        EXPECT_TRUE(jenCteni(&stary, CUiKMzdaDlg::kIdHodnota));
    }
    {
        // Method 143: only the days; hours and the automatic flag are hidden.
        CUiKMzdaDlg dlg(1, kSluzba, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_TRUE(viditelny(&dlg, CUiKMzdaDlg::kIdDny));
        EXPECT_FALSE(viditelny(&dlg, CUiKMzdaDlg::kIdHodiny));
        EXPECT_FALSE(viditelny(&dlg, CUiKMzdaDlg::kIdAutomaticky));
    }
    {
        // Method 136: the grade is hidden.
        CUiKMzdaDlg dlg(1, kNejvyssi, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_TRUE(viditelny(&dlg, CUiKMzdaDlg::kIdTabulka));
        EXPECT_FALSE(viditelny(&dlg, CUiKMzdaDlg::kIdStupen));
        EXPECT_TRUE(viditelny(&dlg, CUiKMzdaDlg::kIdProcento));
    }
    {
        // Method 58: the computed base is hidden; on a new item who pays may be chosen.
        CUiKMzdaDlg dlg(1, kDoplatekZP, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_EQ(dlg.windowTitle().section(" / ", 0, 0), "Doplatek zdravotního pojištění");
        EXPECT_FALSE(viditelny(&dlg, CUiKMzdaDlg::kIdJednotky));
        EXPECT_FALSE(jenCteni(&dlg, CUiKMzdaDlg::kIdPlatce));
        auto* platce = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKMzdaDlg::kIdPlatce));
        ASSERT_NE(platce, nullptr);
        EXPECT_EQ(platce->count(), 4);
    }
}

// Method 122 shows only the total of the year's row; the attachment of code 2800 is offered
// in 2009 only where the opener allowed it.
TEST_F(MzdaDlgTest, YearRowTotalAndAttachmentButton)
{
    mesic();
    {
        CUiKMzdaDlg dlg(1, kPrumer, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_FALSE(viditelny(&dlg, CUiKMzdaDlg::kIdRokBez));
        EXPECT_FALSE(viditelny(&dlg, CUiKMzdaDlg::kIdRokPolozka));
        EXPECT_TRUE(viditelny(&dlg, CUiKMzdaDlg::kIdRokCelkem));
        EXPECT_TRUE(jenCteni(&dlg, CUiKMzdaDlg::kIdRokCelkem));
    }
    for (const bool priloha : {false, true}) {
        CUiKMzdaDlg dlg(1, kJednorazova, nullptr, CBoFormKontext(*m_stav), nullptr);
        dlg.SetPriloha(priloha);
        otevrit(dlg);
        EXPECT_EQ(viditelny(&dlg, CUiXKontrolaDlg::kIdPriloha), priloha);
        EXPECT_TRUE(viditelny(&dlg, CUiKMzdaDlg::kIdDoklad));
        if (priloha) {
            dovolKlik(&dlg, CUiXKontrolaDlg::kIdPriloha);
            EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdPriloha);
        }
    }
}

// The tariff salary: with class and grade taken from the relation the table, class, grade and
// amount are fixed; unchecked again, the table and the amount are released, the class only
// while a table is chosen, the grade only while a class is.
TEST_F(MzdaDlgTest, ClassFromTheRelationFixesTheTariffControls)
{
    mesic();
    CUiKMzdaDlg dlg(1, kTarif, nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    auto* zPomeru = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKMzdaDlg::kIdTridaZPomeru));
    ASSERT_NE(zPomeru, nullptr);
    if (zPomeru->isChecked())
        QTest::mouseClick(zPomeru, Qt::LeftButton, {}, QPoint(5, zPomeru->height() / 2));
    ASSERT_FALSE(zPomeru->isChecked());
    const CBoKMzdaWiz& d = dlg.GetKontroler();
    EXPECT_FALSE(jenCteni(&dlg, CUiKMzdaDlg::kIdTabulka));
    EXPECT_FALSE(jenCteni(&dlg, CUiKMzdaDlg::kIdHodnota));
    EXPECT_TRUE(jenCteni(&dlg, CUiKMzdaDlg::kIdKategorie));
    EXPECT_EQ(jenCteni(&dlg, CUiKMzdaDlg::kIdTrida), d.m_tabulka == 7);
    EXPECT_EQ(jenCteni(&dlg, CUiKMzdaDlg::kIdStupen), d.m_tabulka == 7 || d.m_trida == 0)
        << int(d.m_tabulka) << " " << d.m_trida << " "
        << dlg.GetKontrolaMapa()->GetRuleState(CUiKMzdaDlg::kIdStupen);

    QTest::mouseClick(zPomeru, Qt::LeftButton, {}, QPoint(5, zPomeru->height() / 2));
    ASSERT_TRUE(zPomeru->isChecked());
    EXPECT_EQ(d.m_tridaZPomeru, 1);
    for (const int id : {CUiKMzdaDlg::kIdTabulka, CUiKMzdaDlg::kIdKategorie, CUiKMzdaDlg::kIdTrida,
                         CUiKMzdaDlg::kIdStupen, CUiKMzdaDlg::kIdHodnota})
        EXPECT_TRUE(jenCteni(&dlg, id)) << id;
    dovolSnimek(&dlg, QStringLiteral("zulpas-mzda-tarif.png"));
}

// Hours of overtime (method 6) count in the year's row at once, shown in red past the yearly
// limit; the same template for hours of method 5 hides the row.
TEST_F(MzdaDlgTest, OvertimeHoursFillTheYearRow)
{
    mesic();
    // A limit of 10 hours (600 minutes) of overtime in 2009.
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetLimity(false, 2009, 0, 600, 0, 0);
    CUiKMzdaDlg dlg(1, kHodinovka, nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    EXPECT_TRUE(viditelny(&dlg, CUiKMzdaDlg::kIdRokPolozka));
    EXPECT_TRUE(jenCteni(&dlg, CUiKMzdaDlg::kIdRokCelkem));
    const auto cervena = [&](int id) {
        return GetDlgItem(&dlg, id)->palette().color(QPalette::Text) == QColor(255, 0, 0);
    };
    dovolPsat(&dlg, CUiKMzdaDlg::kIdHodiny, QStringLiteral("9:30"));
    // 9 hours 30 minutes are 570 minutes; no overtime earlier in the year: 0 + 570 = 570.
    EXPECT_EQ(dlg.GetKontroler().m_hodiny, 570);
    EXPECT_EQ(dovolEdit(&dlg, CUiKMzdaDlg::kIdRokPolozka)->text(), "9:30");
    EXPECT_EQ(dovolEdit(&dlg, CUiKMzdaDlg::kIdRokCelkem)->text(), "9:30");
    EXPECT_FALSE(cervena(CUiKMzdaDlg::kIdRokCelkem));
    // 630 minutes pass the limit of 600: the total turns red, the hours so far (0) do not.
    dovolPsat(&dlg, CUiKMzdaDlg::kIdHodiny, QStringLiteral("10:30"));
    EXPECT_EQ(dovolEdit(&dlg, CUiKMzdaDlg::kIdRokCelkem)->text(), "10:30");
    EXPECT_TRUE(cervena(CUiKMzdaDlg::kIdRokCelkem));
    EXPECT_FALSE(cervena(CUiKMzdaDlg::kIdRokBez));
    dovolSnimek(&dlg, QStringLiteral("zulpas-mzda-prescas.png"));

    CUiKMzdaDlg bez(1, kNadcas, nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(bez);
    EXPECT_EQ(CUiKMzdaDlg::GetDialogId(kNadcas, CBoFormKontext(*m_stav)),
              CUiKMzdaDlg::GetDialogId(kHodinovka, CBoFormKontext(*m_stav)));
    EXPECT_TRUE(viditelny(&bez, CUiKMzdaDlg::kIdHodiny));
    for (const int id :
         {CUiKMzdaDlg::kIdRokBez, CUiKMzdaDlg::kIdRokPolozka, CUiKMzdaDlg::kIdRokCelkem})
        EXPECT_FALSE(viditelny(&bez, id)) << id;
}

// A year whose overtime limit is 0 still shows the overtime so far: the hours typed are this
// item's part of the year and, with no overtime earlier, the whole of it.
TEST_F(MzdaDlgTest, OvertimeHoursFillTheYearRowAlsoWithoutALimit)
{
    mesic();
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetLimity(false, 2009, 0, 0, 0, 0);
    CUiKMzdaDlg dlg(1, kHodinovka, nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    ASSERT_EQ(dlg.GetKontroler().m_rokLimit, 0);
    dovolPsat(&dlg, CUiKMzdaDlg::kIdHodiny, QStringLiteral("9:30"));
    EXPECT_EQ(dovolEdit(&dlg, CUiKMzdaDlg::kIdRokPolozka)->text(), "9:30");
    EXPECT_EQ(dovolEdit(&dlg, CUiKMzdaDlg::kIdRokCelkem)->text(), "9:30");
}

// Standby hours typed into the month's items count in the year's row of the next standby item
// of the same place (an item without hours of its own shows none): at the workplace 6:30 (1509) +
// 2:00 (1511) = 8:30, away from it 4:00 (1508) + 1:15 (1517, paid from the average) = 5:15. Opened
// on the stored 1509 item, the row shows the year without it, 8:30 - 6:30 = 2:00, beside its own
// 6:30.
TEST_F(MzdaDlgTest, EnteredStandbyHoursCountInTheYearRowOfTheirPlace)
{
    CBoMzdyStroj& s = mesic();
    zadatHodiny(kPohotNa, QStringLiteral("6:30"));
    zadatHodiny(kPohotNaKlid, QStringLiteral("2:00"));
    zadatHodiny(kPohotMimo, QStringLiteral("4:00"));
    zadatHodiny(kPohotMimoPv, QStringLiteral("1:15"));
    {
        CUiKMzdaDlg dlg(1, kPohotNaKlid, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_EQ(rokRadek(&dlg), QStringList({"8:30", "", "8:30"}));
    }
    {
        CUiKMzdaDlg dlg(1, kPohotMimo, nullptr, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_EQ(rokRadek(&dlg), QStringList({"5:15", "", "5:15"}));
    }
    ASSERT_NE(polozkaKodu(s, kPohotNa), nullptr);
    CUiKMzdaDlg zmena(1, polozkaKodu(s, kPohotNa), nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(zmena);
    EXPECT_EQ(rokRadek(&zmena), QStringList({"2:00", "6:30", "8:30"}));
    // Saved, the month's row of running sums holds the minutes: 510 and 315.
    ASSERT_TRUE(s.SavePracovnik());
    EXPECT_EQ(value(QStringLiteral("SELECT rokh_pohotnap || ' ' || rokh_pohmimop FROM PPOMER_SUM "
                                   "WHERE cislo_pp = 1 AND mesic = 903"))
                  .toString(),
              QStringLiteral("510 315"));
}

// The label of the amount in a foreign currency names the chosen currency.
TEST_F(MzdaDlgTest, CurrencyLabelFollowsTheChosenCurrency)
{
    mesic();
    CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    valuty.AddValuta(kEuro, QStringLiteral("EUR"), QStringLiteral("Euro"), false);
    valuty.SetValutaMes(kEuro, GetObdobiKod(CAoObdobi(3, 2009)), 0, 26500000, false);
    CUiKMzdaDlg dlg(1, kValuta, nullptr, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    auto* popis = qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKMzdaDlg::kIdPopisMeny));
    ASSERT_NE(popis, nullptr);
    EXPECT_FALSE(popis->text().contains("@@@"));
    auto* mena = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKMzdaDlg::kIdMena));
    ASSERT_NE(mena, nullptr);
    ASSERT_EQ(mena->count(), 2);
    mena->setFocus();
    QTest::keyClick(mena, Qt::Key_Down);
    EXPECT_EQ(dlg.GetKontroler().m_mena, kEuro);
    EXPECT_EQ(popis->text(), "Částka [EUR]:");
    EXPECT_TRUE(jenCteni(&dlg, CUiKMzdaDlg::kIdCastka));
    EXPECT_TRUE(jenCteni(&dlg, CUiKMzdaDlg::kIdKurz));
}

} // namespace

namespace {

// A relation of half the working time (4 of 8 hours a day, a shortened five-day week) in
// March 2009 with its monthly wage (method 1, a rate for the full working time).
class SazbaUvazkuDlgTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& polovicni()
    {
        Pomer polovina;
        polovina.sjednany = 240;
        polovina.druh = 1;
        return spocitej(3, 2009, {polovina}, [](CBoMzdyStroj&) {
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
        });
    }

    static QString textSazby(const QWidget* okno)
    {
        const auto* popis =
            qobject_cast<const QLabel*>(GetDlgItem(okno, CUiKMzdaDlg::kIdSazbaUvazku));
        return popis ? popis->text() : QStringLiteral("<none>");
    }
};

} // namespace

// The clerk types the agreed 12 000 Kč into the monthly rate of the half-time relation: the
// line under the field says at every key that the rate is for the full working time and what
// it gives, 12 000 x 240 / 480 = 6 000 Kč for the whole month (1 200 x 0.5 = 600 after the
// first four keys); confirmed, the month prices the wage at the same 6 000 Kč (all of March's
// 22 days worked).
TEST_F(SazbaUvazkuDlgTest, TheMonthlyRateSaysItIsForTheFullWorkingTime)
{
    CBoMzdyStroj& s = polovicni();
    CBoMzdaS* plat = s.GetPracMes()->FindPomer(1)->FindPolozka(0, kPlat, 1);
    ASSERT_NE(plat, nullptr);
    CUiKMzdaDlg dlg(1, plat, nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QLineEdit* sazba = dovolEdit(&dlg, CUiKMzdaDlg::kIdHodnota);
    ASSERT_NE(sazba, nullptr);
    QApplication::setActiveWindow(&dlg);
    QTest::mouseClick(sazba, Qt::LeftButton);
    QTest::keyClick(sazba, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(sazba, Qt::Key_Delete);
    EXPECT_EQ(textSazby(&dlg), QStringLiteral("Sazba je za plný pracovní úvazek."));
    QTest::keyClicks(sazba, QStringLiteral("1200"));
    EXPECT_EQ(textSazby(&dlg), QStringLiteral("Sazba je za plný pracovní úvazek; při úvazku "
                                              "poměru 50 % dá za celý měsíc 600 Kč."));
    QTest::keyClicks(sazba, QStringLiteral("0"));
    EXPECT_EQ(textSazby(&dlg), QStringLiteral("Sazba je za plný pracovní úvazek; při úvazku "
                                              "poměru 50 % dá za celý měsíc 6 000 Kč."));
    dovolSnimek(&dlg, QStringLiteral("zulpas-mzda-sazba-uvazku.png"));
    dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoMzdaS* ulozeny = s.GetPracMes()->FindPomer(1)->FindPolozka(0, kPlat, 1);
    ASSERT_NE(ulozeny, nullptr);
    EXPECT_EQ(ulozeny->sazba, 1200000);
    EXPECT_EQ(ulozeny->hodnota, 6000);
}

// A new salary of the half-time relation: the form opens with the one-line hint of an empty
// rate; the clerk types 12 000, the hint grows to two lines ("...; při úvazku poměru 50 % dá za
// celý měsíc 6 000 Kč.") and the form makes room for them, nothing under it covered.
TEST_F(SazbaUvazkuDlgTest, TheHintOfANewRateKeepsItsLinesInView)
{
    polovicni();
    CUiKMzdaDlg dlg(1, kPlat, nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(textSazby(&dlg), QStringLiteral("Sazba je za plný pracovní úvazek."));
    QLineEdit* sazba = dovolEdit(&dlg, CUiKMzdaDlg::kIdHodnota);
    ASSERT_NE(sazba, nullptr);
    QApplication::setActiveWindow(&dlg);
    QTest::mouseClick(sazba, Qt::LeftButton);
    QTest::keyClicks(sazba, QStringLiteral("12000"));
    QCoreApplication::processEvents();
    EXPECT_EQ(textSazby(&dlg), QStringLiteral("Sazba je za plný pracovní úvazek; při úvazku "
                                              "poměru 50 % dá za celý měsíc 6 000 Kč."));
    const auto* popis = qobject_cast<const QLabel*>(GetDlgItem(&dlg, CUiKMzdaDlg::kIdSazbaUvazku));
    ASSERT_NE(popis, nullptr);
    EXPECT_GE(popis->height(), popis->heightForWidth(popis->width()));
    const QRect radek(popis->mapTo(&dlg, QPoint(0, 0)), popis->size());
    for (const QWidget* w : dlg.findChildren<QWidget*>()) {
        if (w == popis || !w->isVisible() || w->isAncestorOf(popis) || w->window() != &dlg ||
            !(qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
              qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w)))
            continue;
        if (qobject_cast<const QComboBox*>(w->parentWidget()))
            continue;
        EXPECT_FALSE(QRect(w->mapTo(&dlg, QPoint(0, 0)), w->size()).intersects(radek))
            << w->metaObject()->className() << " " << GetDlgCtrlID(w);
    }
    dovolSnimek(&dlg, QStringLiteral("zulpas-mzda-nova-sazba-uvazku.png"));
}
