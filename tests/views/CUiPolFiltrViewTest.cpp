// The item filter of a user label: its items checked by their form's controller, and the list
// driven in a window, items typed into their forms, through to the rows written when the list
// is left.

#include "views/CUiPolFiltrView.h"

#include "ParamOknoFixture.h"
#include "common/CAoFiltrPolozka.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKPolfiltrWiz.h"
#include "forms/CUiKPolfiltrDlg.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/CAoMapTypVecFiltr.h"
#include "support/KontextTestu.h"
#include "support/ModalAnswers.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Labels A, B and C of firm 1; B refers to A.
class PolFiltrTest : public ParamOknoTest
{
protected:
    void SetUp() override
    {
        ParamOknoTest::SetUp();
        Ulozit([&] {
            m_a = quint16(data.InsertNavestiUziv(kFirma, QStringLiteral("Mzdy A"), {}, false));
            m_b = quint16(data.InsertNavestiUziv(kFirma, QStringLiteral("Odkaz B"), {}, false));
            m_c = quint16(data.InsertNavestiUziv(kFirma, QStringLiteral("Cizí C"), {}, false));
        });
        ASSERT_TRUE(m_a && m_b && m_c);
        CAoMapTypVecFiltr odkaz;
        odkaz.pracovni[3].Add(CAoFiltrPolozka(1, m_b, 1, 3, 0, 0, 0, m_a, 0, 0, 0, 0));
        Ulozit([&] { odkaz.Save(casovyStav); });
    }

    // A controller of a new item of the type for label A, over the set.
    std::unique_ptr<CBoKPolfiltrWiz> nova(quint8 typ, CAoMapTypVecFiltr& filtry)
    {
        auto wiz = std::make_unique<CBoKPolfiltrWiz>(nullptr, 0, ParamKontextu(casovyStav));
        wiz->SetNova(1, m_a, typ, &filtry);
        return wiz;
    }

    QString radky()
    {
        QStringList vysledek;
        const int pocet = Pocet("NAVESTI_FILTR", QStringLiteral("kod_navesti = %1").arg(m_a));
        for (int i = 0; i < pocet; ++i)
            vysledek << Value(QStringLiteral("SELECT typ_filtru || '/' || poradi || ':' || "
                                             "typ_vyberu || ',' || kod_polozky || ',' || "
                                             "kod_begin || '-' || kod_end || ',' || zapocty || "
                                             "',' || sazba_pr FROM NAVESTI_FILTR WHERE "
                                             "kod_navesti = %1 ORDER BY typ_filtru, poradi "
                                             "LIMIT 1 OFFSET %2")
                                  .arg(m_a)
                                  .arg(i))
                            .toString();
        return vysledek.join(u' ');
    }

    quint16 m_a = 0;
    quint16 m_b = 0;
    quint16 m_c = 0;
};

TEST_F(PolFiltrTest, TheControllerRefusesWhatSelectsNothingOrRunsInACircle)
{
    CAoMapTypVecFiltr filtry;
    const struct
    {
        const char* pripad;
        quint8 typ;
        qint32 vyber;
        quint8 kategorie;
        quint16 polozka;
        quint16 od;
        quint16 po;
        int ocekavano;
    } pripady[] = {
        {"no category", 1, 0, 0, 0, 0, 0, CBoKPolfiltrWiz::kChybaBezKategorie},
        {"category 1, any kind", 1, 0, 1, 0, 0, 0, 0},
        {"category 6 of no selection", 1, 0, 6, 0, 0, 0, CBoKPolfiltrWiz::kChybaKategorie},
        {"item 999", 1, 1, 0, 999, 0, 0, CBoKPolfiltrWiz::kChybaPolozka},
        {"item 3015", 1, 1, 0, 3015, 0, 0, 0},
        {"5000 to 4000", 1, 2, 0, 0, 5000, 4000, CBoKPolfiltrWiz::kChybaPoradiIntervalu},
        {"999 to 2000", 1, 2, 0, 0, 999, 2000, CBoKPolfiltrWiz::kChybaInterval},
        {"4000 to 4000", 1, 2, 0, 0, 4000, 4000, 0},
        {"no credit ticked", 2, 0, 0, 0, 0, 0, CBoKPolfiltrWiz::kChybaBezVarianty},
        {"no label", 3, 0, 0, 0, 0, 0, CBoKPolfiltrWiz::kChybaBezNavesti},
        {"its own label", 3, 0, 0, m_a, 0, 0, CBoKPolfiltrWiz::kChybaCyklus},
        {"a label that refers back", 3, 0, 0, m_b, 0, 0, CBoKPolfiltrWiz::kChybaCyklus},
        {"another label", 3, 0, 0, m_c, 0, 0, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        auto wiz = nova(p.typ, filtry);
        wiz->m_typVyberu = p.vyber;
        wiz->m_kategorie = p.kategorie;
        wiz->m_kodPolozky = p.polozka;
        wiz->m_kodOd = p.od;
        wiz->m_kodDo = p.po;
        EXPECT_EQ(wiz->Validate(0), p.ocekavano);
    }
    EXPECT_TRUE(filtry.pracovni.empty());
}

// An item's order number is one byte. With 255 code items of type 1, a further one, and a
// negated item turned back into type 1, are refused, and the items stay numbered 1 to 255;
// the negated type still takes new items.
TEST_F(PolFiltrTest, TheItemAfterTheLastOrderNumberOfItsTypeIsRefused)
{
    CAoMapTypVecFiltr filtry;
    const auto pridat = [&](bool negace) {
        auto wiz = nova(1, filtry);
        wiz->m_typVyberu = 1;
        wiz->m_kodPolozky = 3015;
        wiz->m_negace = negace;
        const int chyba = wiz->Validate(0);
        return chyba != 0 ? chyba : wiz->Save(0);
    };
    for (int i = 1; i <= 255; ++i)
        ASSERT_EQ(pridat(false), 0) << i;
    ASSERT_EQ(pridat(true), 0);
    const auto cisla = [&](quint8 typ) {
        QList<int> c;
        for (const CAoFiltrPolozka& p : *filtry.GetVector(typ))
            c << p.poradi;
        return c;
    };
    QList<int> vsechna;
    for (int i = 1; i <= 255; ++i)
        vsechna << i;
    ASSERT_EQ(cisla(1), vsechna);

    EXPECT_EQ(pridat(false), CBoKPolfiltrWiz::kChybaPolozekTypu);
    CBoKPolfiltrWiz zpet(nullptr, 0, ParamKontextu(casovyStav));
    zpet.SetKontext(CBoFormKontext(casovyStav));
    zpet.SetPolozka(&(*filtry.GetVector(101))[0], &filtry);
    zpet.m_negace = false;
    EXPECT_EQ(zpet.Validate(0), CBoKPolfiltrWiz::kChybaPolozekTypu);
    EXPECT_EQ(cisla(1), vsechna);
    EXPECT_EQ(cisla(101), QList<int>{1});
    EXPECT_EQ(pridat(true), 0);
    EXPECT_EQ(cisla(101), (QList<int>{1, 2}));
}

// Handed the form context of its data set, a label item offers the labels of that firm and
// finds the circle through them, while the program holds another period state, one without a
// data set.
TEST_F(PolFiltrTest, TheLabelItemWorksInTheContextItIsHanded)
{
    CAoMapTypVecFiltr filtry;
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKPolfiltrWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(CBoFormKontext(casovyStav));
    wiz.SetNova(1, m_a, 3, &filtry);
    CAoKontrolaOkno okno;
    const CAoKontrolaPrvek& navesti = okno.AddPrvek(CBoKPolfiltrWiz::kIdNavesti);
    EXPECT_EQ(wiz.SetupControl(&okno, CBoKPolfiltrWiz::kIdNavesti, 53), 1);
    EXPECT_TRUE(navesti.m_polozky.contains(QStringLiteral("Cizí C")));
    wiz.m_kodPolozky = m_b;
    EXPECT_EQ(wiz.Validate(0), CBoKPolfiltrWiz::kChybaCyklus);
}

// A code item's row names the component as the catalogue of the list's firm has it, while the
// program holds another period state, whose catalogue does not know the code.
TEST_F(PolFiltrTest, ACodeItemIsNamedByTheCatalogueOfTheListsFirm)
{
    CBoSlozkyStav& slozky = CBoFormKontext(casovyStav).GetSlozkyStav();
    slozky.SetPopis(1234, CAoPopisSlozka());
    slozky.SetText(1234, QString(), QStringLiteral("Odměna za směny"), QString(), QChar());
    CAoMapTypVecFiltr vlastni;
    vlastni.pracovni[1].Add(CAoFiltrPolozka(1, m_a, 1, 1, 1, 1, 0, 1234, 0, 0, 0, 0));
    Ulozit([&] { vlastni.Save(casovyStav); });

    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    host.viewId = CUiPolFiltrView::kViewNavesti;
    CUiPolFiltrView seznam(&host, host, CUiPolFiltrView::kViewNavesti, m_a,
                           CBoFormKontext(casovyStav), nullptr);
    Zobrazit(seznam, CUiPolFiltrView::kViewNavesti);
    ASSERT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_EQ(seznam.topLevelItem(0)->text(2), QStringLiteral("Odměna za směny"));
}

TEST_F(PolFiltrTest, TheSpecialTaxRateAndTheNegationAreStoredAsTheyAreMeant)
{
    CAoMapTypVecFiltr filtry;
    // Only the tax ticked, "Zvláštní sazba" at 15.5 %: credit word 0x080, rate 1550.
    auto dan = nova(2, filtry);
    dan->m_dan = 1;
    dan->m_danVolba = 3;
    dan->m_sazba = 15.5;
    ASSERT_EQ(dan->Validate(0), 0);
    dan->Save(0);
    ASSERT_EQ(filtry.pracovni[2].GetSize(), 1u);
    EXPECT_EQ(filtry.pracovni[2][0].zapocty, CAoFiltrPolozka::kDanZvl);
    EXPECT_EQ(filtry.pracovni[2][0].sazba_pr, 1550);
    // Reopened it shows the choice and the rate; the social check ticked and unticked again
    // leaves no social bit.
    CBoKPolfiltrWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.SetPolozka(&filtry.pracovni[2][0], &filtry);
    EXPECT_EQ(znovu.m_danVolba, 3);
    EXPECT_DOUBLE_EQ(znovu.m_sazba, 15.5);
    EXPECT_EQ(znovu.m_socVolba, -1);
    znovu.m_soc = 1;
    znovu.m_socVolba = 0;
    znovu.m_soc = 0;
    znovu.Save(0);
    EXPECT_EQ(filtry.pracovni[2][0].zapocty, CAoFiltrPolozka::kDanZvl);

    // Three category items; negating the first moves it to type 101 and closes the gap.
    for (quint8 kategorie = 1; kategorie <= 3; ++kategorie) {
        auto k = nova(1, filtry);
        k->m_kategorie = kategorie;
        ASSERT_EQ(k->Validate(0), 0);
        k->Save(0);
    }
    CBoKPolfiltrWiz negace(nullptr, 0, ParamKontextu(casovyStav));
    negace.SetPolozka(&filtry.pracovni[1][0], &filtry);
    negace.m_negace = 1;
    ASSERT_EQ(negace.Validate(0), 0);
    negace.Save(0);
    ASSERT_EQ(filtry.pracovni[1].GetSize(), 2u);
    EXPECT_EQ(filtry.pracovni[1][0].kategorie, 2);
    EXPECT_EQ(filtry.pracovni[1][0].poradi, 1);
    EXPECT_EQ(filtry.pracovni[1][1].poradi, 2);
    ASSERT_EQ(filtry.pracovni[101].GetSize(), 1u);
    EXPECT_EQ(filtry.pracovni[101][0].kategorie, 1);
    EXPECT_EQ(filtry.pracovni[101][0].poradi, 1);
}

TEST_F(PolFiltrTest, ItemsTypedIntoTheirFormsAreWrittenWhenTheListIsLeft)
{
    host.viewId = CUiPolFiltrView::kViewNavesti;
    CUiPolFiltrView seznam(&host, host, CUiPolFiltrView::kViewNavesti, m_a,
                           CBoFormKontext(casovyStav), nullptr);
    Zobrazit(seznam, CUiPolFiltrView::kViewNavesti);
    EXPECT_EQ(seznam.topLevelItemCount(), 0);
    EXPECT_EQ(seznam.headerItem()->text(0), QStringLiteral("Typ filtru"));

    // Insert: an interval of codes, 4000 to 4999.
    Obslouzit([this](QWidget* okno) {
        auto* interval =
            qobject_cast<QAbstractButton*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdVyberIntervalu));
        auto* od = qobject_cast<QLineEdit*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdKodOd));
        auto* po = qobject_cast<QLineEdit*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdKodDo));
        if (!interval || !od || !po)
            return false;
        QTest::mouseClick(interval, Qt::LeftButton);
        od->setFocus();
        QTest::keyClicks(od, QStringLiteral("4000"));
        po->setFocus();
        QTest::keyClicks(po, QStringLiteral("4999"));
        Snimek(okno, QStringLiteral("CUiKPolfiltrDlg-kod.png"));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Insert);
    ASSERT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_EQ(seznam.topLevelItem(0)->text(3), QStringLiteral("Ne"));

    // By credits: the tax with the special rate of 15,5 %.
    Obslouzit([this](QWidget* okno) {
        auto* dan = qobject_cast<QAbstractButton*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdDan));
        auto* zvlastni =
            qobject_cast<QAbstractButton*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdDanNe + 3));
        auto* sazba = qobject_cast<QLineEdit*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdSazba));
        if (!dan || !zvlastni || !sazba)
            return false;
        QTest::mouseClick(dan, Qt::LeftButton);
        QTest::mouseClick(zvlastni, Qt::LeftButton);
        sazba->setFocus();
        sazba->selectAll();
        QTest::keyClicks(sazba, QStringLiteral("15,5"));
        Snimek(okno, QStringLiteral("CUiKPolfiltrDlg-zapocet.png"));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        return true;
    });
    ASSERT_TRUE(seznam.OnCommand(CUiPolFiltrView::kCmdZapocet));

    // Another label's filter: label C chosen from the combo box, negated.
    const quint16 c = m_c;
    Obslouzit([c](QWidget* okno) {
        auto* navesti = qobject_cast<QComboBox*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdNavesti));
        auto* negace = qobject_cast<QAbstractButton*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdNegace));
        if (!navesti || !negace)
            return false;
        const int index = navesti->findData(int(c));
        EXPECT_GE(index, 0);
        navesti->setFocus();
        navesti->setCurrentIndex(index);
        Q_EMIT navesti->activated(index);
        // On the box itself: the check box spans the dialog's width.
        QTest::mouseClick(negace, Qt::LeftButton, {}, QPoint(6, negace->height() / 2));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        return true;
    });
    ASSERT_TRUE(seznam.OnCommand(CUiPolFiltrView::kCmdNavesti));
    ASSERT_EQ(seznam.topLevelItemCount(), 3);
    EXPECT_EQ(seznam.topLevelItem(2)->text(0), QStringLiteral("Uživatelské návěští"));
    EXPECT_EQ(seznam.topLevelItem(2)->text(1), QStringLiteral("Cizí C"));
    EXPECT_EQ(seznam.topLevelItem(2)->text(3), QStringLiteral("Ano"));
    // Every row, of whichever type, shows the image the document keeps for item 12007 (the
    // test document numbers the images from 400: 12007 - 400).
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(seznam.topLevelItem(i)->data(0, kListImageRole).toInt(), 11607) << i;
    Snimek(&seznam, QStringLiteral("CUiPolFiltrView.png"));
    // Nothing is written before the list is left.
    EXPECT_EQ(radky(), QString());

    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(radky(), QStringLiteral("1/1:2,0,4000-4999,0,0 2/1:0,0,0-0,128,1550 "
                                      "103/1:0,%1,0-0,0,0")
                           .arg(m_c));

    // The first row deleted after the question, then the list left again.
    Kliknout(seznam, 0);
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(zpravy.value(0), QStringLiteral("Opravdu si přejete záznam/položku smazat?"));
    EXPECT_EQ(seznam.topLevelItemCount(), 2);
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(radky(), QStringLiteral("2/1:0,0,0-0,128,1550 103/1:0,%1,0-0,0,0").arg(m_c));
}

// The filter is configuration: a user without the administration right (or a read-only past
// period) opens the item forms read-only, so neither a typed change nor a new item is stored.
TEST_F(PolFiltrTest, WithoutTheConfigurationRightTheItemFormsChangeNothing)
{
    host.viewId = CUiPolFiltrView::kViewNavesti;
    CUiPolFiltrView seznam(&host, host, CUiPolFiltrView::kViewNavesti, m_a,
                           CBoFormKontext(casovyStav), nullptr);
    Zobrazit(seznam, CUiPolFiltrView::kViewNavesti);
    // An interval typed while the right was there.
    Obslouzit([](QWidget* okno) {
        auto* interval =
            qobject_cast<QAbstractButton*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdVyberIntervalu));
        auto* od = qobject_cast<QLineEdit*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdKodOd));
        auto* po = qobject_cast<QLineEdit*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdKodDo));
        if (!interval || !od || !po)
            return false;
        QTest::mouseClick(interval, Qt::LeftButton);
        od->setFocus();
        QTest::keyClicks(od, QStringLiteral("4000"));
        po->setFocus();
        QTest::keyClicks(po, QStringLiteral("4999"));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Insert);
    ASSERT_EQ(seznam.topLevelItemCount(), 1);

    host.konfigPristup = 1;
    // Edit: confirming is not offered.
    bool okPovoleno = true;
    Obslouzit([&okPovoleno](QWidget* okno) {
        auto* ok = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk));
        if (!ok)
            return false;
        okPovoleno = ok->isEnabled();
        QTest::keyClick(okno, Qt::Key_Escape);
        return true;
    });
    Kliknout(seznam, 0);
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_FALSE(okPovoleno);
    // A new item's form is read-only too: the tax chosen and confirmed adds nothing.
    okPovoleno = true;
    Obslouzit([&okPovoleno](QWidget* okno) {
        auto* dan = qobject_cast<QAbstractButton*>(GetDlgItem(okno, CBoKPolfiltrWiz::kIdDan));
        auto* ok = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk));
        if (!dan || !ok)
            return false;
        okPovoleno = ok->isEnabled();
        QTest::mouseClick(dan, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        if (okno->isVisible())
            QTest::keyClick(okno, Qt::Key_Escape);
        return true;
    });
    ASSERT_TRUE(seznam.OnCommand(CUiPolFiltrView::kCmdZapocet));
    EXPECT_FALSE(okPovoleno);
    EXPECT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(radky(), QStringLiteral("1/1:2,0,4000-4999,0,0"));
}

// The check list of a reference to label A, which takes the components 1000 to 1099 (1000 and
// 1050 of the three defined): a double click on its first row shows that component's
// definition read-only; "next" shows the second row's and selects it.
TEST_F(PolFiltrTest, ADoubleClickInTheCheckListShowsTheComponentsDefinitions)
{
    CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    for (const auto& [kod, nazev] :
         {std::pair<quint16, const char*>{1000, "Mzda"}, {1050, "Prémie"}, {1100, "Mimo"}}) {
        slozky.SetPopis(kod, CAoPopisSlozka());
        slozky.SetText(kod, QString(), QString::fromUtf8(nazev), QString(), QChar());
    }
    CAoMapTypVecFiltr vlastni;
    vlastni.pracovni[1].Add(CAoFiltrPolozka(1, m_a, 1, 1, 2, 0, 0, 0, 1000, 1099, 0, 0));
    Ulozit([&] { vlastni.Save(casovyStav); });
    CAoMapTypVecFiltr filtry;
    CAoFiltrPolozka odkaz(1, m_c, 1, 3, 0, 0, 0, m_a, 0, 0, 0, 0);
    filtry.pracovni[3].Add(odkaz);
    CUiKPolfiltrDlg dialog(&filtry.pracovni[3][0], &filtry, CBoFormKontext(casovyStav), nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* seznam = dialog.GetSeznam();
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    std::vector<quint16> kody;
    std::vector<bool> jenCteni;
    const auto list = [&](int tlacitko) {
        return [&, tlacitko](QWidget* okno) {
            auto* sheet = dynamic_cast<CUiKSlozPopisPsh*>(okno);
            ASSERT_NE(sheet, nullptr);
            kody.push_back(sheet->GetData().m_kod);
            jenCteni.push_back(sheet->GetStranka1().GetKontroler().IsReadOnly());
            auto* b = qobject_cast<QPushButton*>(GetDlgItem(sheet, tlacitko));
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    ModalAnswers odpovedi;
    odpovedi.then(list(CUiXKontrolaDlg::kIdDalsi)).then(list(CUiXKontrolaDlg::kIdCancel));
    const QPoint stred = seznam->visualItemRect(seznam->topLevelItem(0)).center();
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, stred);
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, stred);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(kody, std::vector<quint16>({1000, 1050}));
    EXPECT_EQ(jenCteni, std::vector<bool>({true, true}));
    ASSERT_FALSE(seznam->selectedItems().isEmpty());
    EXPECT_EQ(seznam->selectedItems().front()->text(0), QStringLiteral("1050"));
}

} // namespace
