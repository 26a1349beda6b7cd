#include "forms/CUiKProhlaseniFrm.h"

#include "DovolOkna.h"
#include "ProhlaseniFixture.h"
#include "forms/CUiCalendarList.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/IKontrolaPristup.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace {

class ProhlaseniFrmTest : public ProhlaseniTest
{
protected:
    QCheckBox* box(QWidget* form, int id) { return qobject_cast<QCheckBox*>(GetDlgItem(form, id)); }
    // Clicks the check box on its box (the choices' texts are labels beside them).
    static void kliknout(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // The page shown and filled, the clerk's clicks going to it.
    static void ukazat(CUiKProhlaseniFrm& form)
    {
        form.resize(1000, 900);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.OnInitialUpdate();
        QApplication::setActiveWindow(&form);
    }
    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

// The clerk of a new employee's declaration step: the page opens signed with the relief on
// the taxpayer from April; clicking "Podepsal prohlášení" off and the advance-tax choice on
// rewrites April to December; the reliefs lock while the month is not signed; ticking the
// declaration again and then the invalidity relief writes its months; leaving the page with
// a typed tax number stores the header.
TEST_F(ProhlaseniFrmTest, TheClerkSignsTheDeclarationAndClaimsAReliefByClicking)
{
    stroj().SetStav(5);
    pristup.krok = 'e';
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazat(form));

    ASSERT_NE(prohlaseni(), nullptr);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    QCheckBox* podepsal = box(&form, CUiKProhlaseniFrm::kIdPodepsal);
    QCheckBox* zalohova = box(&form, CUiKProhlaseniFrm::kIdZalohova);
    QCheckBox* invalidita = box(&form, CUiKProhlaseniFrm::kIdInvalidita12);
    ASSERT_TRUE(podepsal && zalohova && invalidita);
    EXPECT_TRUE(podepsal->isChecked());
    EXPECT_TRUE(invalidita->isEnabled());
    auto* rok = qobject_cast<QLabel*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdObdobi));
    ASSERT_NE(rok, nullptr);
    EXPECT_FALSE(rok->text().isEmpty());
    auto* zalohovaText = qobject_cast<QLabel*>(GetDlgItem(&form, 3091));
    ASSERT_NE(zalohovaText, nullptr);
    EXPECT_EQ(zalohovaText->text(), QStringLiteral("Nepodepsal, danit vždy zálohově 15%"));

    // Advance tax from April on: value 1 in April to December; the reliefs lock.
    kliknout(zalohova);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(podepsal->isChecked());
    EXPECT_FALSE(invalidita->isEnabled());
    // April's month row: not signed, the current month (0 + 4).
    EXPECT_EQ(form.GetMesice(0)->GetShown()[3], 0 + CUiCalendarList::kAktualni);
    EXPECT_EQ(form.GetMesice(2)->GetShown()[3], 1 + CUiCalendarList::kAktualni);

    // Signed again: 3 from April; the invalidity relief follows the signed run to December.
    kliknout(podepsal);
    EXPECT_EQ(mesice(prohlaseni()->obdobi), (Mesice{0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    ASSERT_TRUE(invalidita->isEnabled());
    kliknout(invalidita);
    const CAoProhlaseniPolozka* inv = rok2010()->FindPolozkaKod2(3, 0);
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(mesice(inv->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(invalidita->isChecked());
    EXPECT_EQ(form.GetMesice(4)->GetShown()[3], 1 + CUiCalendarList::kAktualni);

    // The tax number typed and the page left: the header is written, the step goes on.
    auto* dic = qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdDic));
    ASSERT_NE(dic, nullptr);
    QTest::mouseClick(dic, Qt::LeftButton);
    QTest::keyClicks(dic, QStringLiteral("CZ8555120002"));
    QTest::keyClick(dic, Qt::Key_Tab);
    snimek(&form, QStringLiteral("zulpas-prohlaseni.png"));
    ASSERT_TRUE(form.ValidateAndSave());
    EXPECT_EQ(rok2010()->dic_drezid, QStringLiteral("CZ8555120002"));
    EXPECT_EQ(stroj().GetStav(), 6);

    // Stored with the employee and read back.
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    ASSERT_NE(rok2010(), nullptr);
    EXPECT_EQ(rok2010()->dic_drezid, QStringLiteral("CZ8555120002"));
    ASSERT_NE(rok2010()->FindPolozkaKod2(3, 0), nullptr);
    EXPECT_EQ(mesice(rok2010()->FindPolozkaKod2(3, 0)->obdobi),
              (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

// Another year's declaration shows "Rok" with the year and changes nothing: its choices and
// reliefs are hidden, not merely greyed.
TEST_F(ProhlaseniFrmTest, AnotherYearIsShownLocked)
{
    stroj().AddDanRokVlastni(2009, true);
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();
    form.GetKontroler().LoadRok(stroj(), stroj().FindDanRokPos(2009));
    form.OnUpdate();
    auto* rok = qobject_cast<QLabel*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdObdobi));
    ASSERT_NE(rok, nullptr);
    EXPECT_EQ(rok->text(), QStringLiteral("Rok 2009"));
    for (const int id : {CUiKProhlaseniFrm::kIdPodepsal, CUiKProhlaseniFrm::kIdSrazkova,
                         CUiKProhlaseniFrm::kIdPoplatnik}) {
        EXPECT_FALSE(box(&form, id)->isEnabled()) << id;
        EXPECT_FALSE(box(&form, id)->isVisible()) << id;
    }
}

// The view asked for the year 2009 shows that year's declaration from the start; the
// current year as the view's parameter shows the year in use.
TEST_F(ProhlaseniFrmTest, TheViewsParameterChoosesTheYear)
{
    class Pohled : public IKontrolaPristup
    {
    public:
        int GetActiveViewAccess() const override { return 0; }
        qint16 GetViewParam() const override { return rok; }
        qint16 rok = 0;
    } pohled;
    SetKontrolaPristup(&pohled);
    stroj().AddDanRokVlastni(2009, true);
    stroj().AddDanRokVlastni(2010, true);
    for (const auto& [parametr, rokFormulare] :
         {std::pair{2009, 2009}, std::pair{2010, 2010}, std::pair{0, 2010}}) {
        pohled.rok = qint16(parametr);
        CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.OnInitialUpdate();
        EXPECT_EQ(form.GetKontroler().m_nRok, rokFormulare) << parametr;
        auto* rok = qobject_cast<QLabel*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdObdobi));
        ASSERT_NE(rok, nullptr);
        EXPECT_EQ(rok->text() == QStringLiteral("Rok 2009"), parametr == 2009) << parametr;
    }
    SetKontrolaPristup(nullptr);
}

// The residency address: typed on the page it is kept with the employee's addresses and the
// record refers to it; the employee's permanent address is shown but not editable, and
// clearing it leaves the permanent address as it was and the record without an address.
TEST_F(ProhlaseniFrmTest, TheResidencyAddressIsEnteredOrTheStoredOneKept)
{
    stroj().AddDanRokVlastni(2010, true);
    {
        CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.OnInitialUpdate();
        QApplication::setActiveWindow(&form);
        const auto psat = [&form](int id, const QString& text) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(&form, id));
            ASSERT_NE(pole, nullptr) << id;
            QTest::mouseClick(pole, Qt::LeftButton);
            QTest::keyClicks(pole, text);
            QTest::keyClick(pole, Qt::Key_Tab);
        };
        psat(CUiKProhlaseniFrm::kIdAdresaObec, QStringLiteral("Brno"));
        psat(CUiKProhlaseniFrm::kIdAdresaUlice, QStringLiteral("Kounicova"));
        psat(CUiKProhlaseniFrm::kIdAdresaCisDom, QStringLiteral("95"));
        psat(CUiKProhlaseniFrm::kIdAdresaPsc, QStringLiteral("60200"));
        ASSERT_TRUE(form.ValidateAndSave());
    }
    const qint32 id = rok2010()->rezidadr_id;
    ASSERT_NE(id, 0);
    const CAoAdresa* adresa = stroj().GetAdresa(id);
    ASSERT_NE(adresa, nullptr);
    EXPECT_EQ(adresa->obec, QStringLiteral("Brno"));
    EXPECT_EQ(adresa->ulice, QStringLiteral("Kounicova"));
    EXPECT_EQ(adresa->cisdom_hod, 95);

    qint32 trvalaId = 0;
    ASSERT_EQ(stroj().AddAdresa(trvalaId, 203, QStringLiteral("Praha"), QString(), 7, 1,
                                QStringLiteral("Dlouhá"), 0, QChar(), QStringLiteral("11000"),
                                QStringLiteral("Praha 1"), true, false),
              0);
    CAoAdresa* trvala = stroj().FindAdresaTrvala();
    ASSERT_NE(trvala, nullptr);
    const QString obecTrvale = trvala->obec;
    rok2010()->rezidadr_id = trvala->adresa_id;
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();
    const auto obec = [&form] {
        return qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdAdresaObec));
    };
    EXPECT_TRUE(obec()->isReadOnly());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdAdresaObec))->text(),
              obecTrvale);
    QTest::mouseClick(
        qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdAdresaZrusit)),
        Qt::LeftButton);
    EXPECT_FALSE(obec()->isReadOnly());
    ASSERT_TRUE(form.ValidateAndSave());
    EXPECT_EQ(rok2010()->rezidadr_id, 0);
    EXPECT_EQ(stroj().FindAdresaTrvala()->obec, obecTrvale);
}

// Five children claimed from April: the rows show the last three (Cyril, Dana, Eva) with the
// row for a new child below them. The clerk opens Eva, unticks her relief and removes her: her
// entry goes and the rows move back by one, to Bára, Cyril and Dana, the row for a new child
// still below them.
TEST_F(ProhlaseniFrmTest, RemovingAChildMovesTheRowsBackByOne)
{
    stroj().AddDanRokVlastni(2010, true);
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazat(form));
    QCheckBox* podepsal = box(&form, CUiKProhlaseniFrm::kIdPodepsal);
    ASSERT_NE(podepsal, nullptr);
    if (!podepsal->isChecked())
        kliknout(podepsal);
    ASSERT_TRUE(podepsal->isChecked());
    CBoKProhlaseniWiz& w = form.GetKontroler();
    quint16 eva = 0;
    for (const char* jmeno : {"Adam", "Bára", "Cyril", "Dana", "Eva"}) {
        eva = dite(QString::fromUtf8(jmeno));
        ASSERT_EQ(w.SetMesiceRozsah(nullptr, 2, qint16(eva), true, 4, 12, 1, 0, true, true), 0);
    }
    form.OnUpdate();
    const auto radky = [&form] {
        QStringList texty;
        for (int k = 0; k < CBoKProhlaseniWiz::kOknoDeti; ++k) {
            auto* text =
                qobject_cast<QLineEdit*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdPrvniText + k));
            QString jmeno;
            for (const char* j : {"Adam", "Bára", "Cyril", "Dana", "Eva"})
                if (text && text->isVisible() && text->text().contains(QString::fromUtf8(j)))
                    jmeno = QString::fromUtf8(j);
            texty << jmeno;
        }
        return texty;
    };
    ASSERT_EQ(radky(), (QStringList{"Cyril", "Dana", "Eva", ""}));

    bool odstraneno = false;
    QTimer::singleShot(50, [&odstraneno] {
        auto* dlg = dynamic_cast<CUiKRodprisDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QApplication::setActiveWindow(dlg);
        dovolKlik(dlg, CUiKRodprisDlg::kIdUplatnit);
        ASSERT_TRUE(GetDlgItem(dlg, CUiKRodprisDlg::kIdOdstranit)->isEnabled());
        odstraneno = true;
        dovolKlik(dlg, CUiKRodprisDlg::kIdOdstranit);
    });
    dovolKlik(&form, CUiKProhlaseniFrm::kIdTlacitka[2]);
    ASSERT_TRUE(odstraneno);
    EXPECT_EQ(rok2010()->FindPolozkaKod2(2, qint16(eva)), nullptr);
    EXPECT_EQ(w.m_nPocetDeti, 4u);
    EXPECT_EQ(w.m_nPosunDeti, 1);
    EXPECT_EQ(radky(), (QStringList{QString::fromUtf8("Bára"), "Cyril", "Dana", ""}));
}

} // namespace
