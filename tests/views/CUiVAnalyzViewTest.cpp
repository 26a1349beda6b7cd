#include "views/CUiVAnalyzView.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/PracovFixture.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "support/KontextTestu.h"
#include "ui/CZulpasListHost.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "views/CUiVyberAnalyzList.h"
#include "views/DruhPomeruTexty.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class AnalyzHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return CUiVAnalyzView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int) override {}
};

// Answers every message box with the button, keeping the texts.
class AnalyzOdpovedi
{
public:
    explicit AnalyzOdpovedi(QMessageBox::StandardButton odpoved)
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this, odpoved] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty.append(box->text());
            QAbstractButton* tlacitko = box->button(odpoved);
            (tlacitko ? tlacitko : box->button(QMessageBox::Ok))->click();
        });
        m_casovac.start();
    }
    QStringList texty;

private:
    QTimer m_casovac;
};

// A progress window whose Cancel counts as pressed from the n-th poll on.
class AnalyzProgress : public CZulpasProgDlg
{
public:
    explicit AnalyzProgress(int zrusitOd) : m_zrusitOd(zrusitOd) {}
    bool CheckCancel() override { return m_zrusitOd >= 0 && ++m_dotazu > m_zrusitOd; }

private:
    int m_zrusitOd;
    int m_dotazu = 0;
};

struct AnalyzPomer
{
    COleDateTime zacatek;
    COleDateTime konec; // null: open-ended
};

COleDateTime analyzDen(int rok, int mesic, int den)
{
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

// The firm "Pila" (from January 2010) with its administrator (rights 0x04); employees are
// entered through the master record and relation controllers.
class AnalyzViewTest : public PracovTest
{
protected:
    void SetUp() override
    {
        PracovTest::SetUp();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(CUiVAnalyzView::kPravoSprava);
    }

    // Women born in May 1985 (day `den`): the birth number 8555dd000c, c making it divisible
    // by 11: day 12 gives 2, day 13 gives 1, day 14 gives 0.
    qint32 ulozit(int den, const QString& osobniCislo, const QString& prijmeni,
                  const QList<AnalyzPomer>& pomery)
    {
        static const char* const kontrola[] = {"2", "1", "0"};
        stroj().NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.ClearForNew();
        w.m_rodneCislo = QStringLiteral("8555") + QString::number(den) + QStringLiteral("000") +
                         QString::fromLatin1(kontrola[den - 12]);
        w.m_datumNarozeni = analyzDen(1985, 5, den);
        w.m_pohlavi = 2;
        w.m_osobniCislo = osobniCislo;
        w.m_rodnePrijmeni = w.m_prijmeni = prijmeni;
        w.m_jmeno = QStringLiteral("Jana");
        w.m_utvar = utvar;
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        for (const AnalyzPomer& pomer : pomery) {
            CBoKXPomerWiz p(nullptr, 0, ParamKontextu(casovyStav));
            p.NovyPomer(stroj());
            p.m_zacatek = pomer.zacatek;
            p.m_zpracovaniOd = pomer.zacatek;
            p.m_cinnostPoj = 1;
            p.m_cinnostPoj09 = 1;
            if (pomer.konec.GetStatus() == COleDateTime::valid) {
                p.m_konec = pomer.konec;
                p.m_duvodKonce = 6 * 256 + 2;
            }
            EXPECT_EQ(p.Validate(0), 0);
            EXPECT_EQ(p.Save(0), 0);
            stroj().GetVarovani().clear();
        }
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        return id;
    }

    // `zruseni`: for each run in turn, the poll from which Cancel counts as pressed (none: -1).
    std::unique_ptr<CUiVAnalyzView> otevrit(QList<int> zruseni = {})
    {
        auto seznam = std::make_unique<CUiVAnalyzView>(&host, CBoFormKontext(casovyStav));
        seznam->SetProgressFactory([zruseni]() mutable {
            return std::make_unique<AnalyzProgress>(zruseni.isEmpty() ? -1 : zruseni.takeFirst());
        });
        seznam->resize(1000, 300);
        seznam->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(seznam.get()));
        seznam->OnInitialUpdate();
        return seznam;
    }

    static QList<qint32> radky(const CUiVAnalyzView& seznam)
    {
        QList<qint32> ids;
        for (int row = 0; row < seznam.topLevelItemCount(); ++row)
            ids.append(qint32(GetListItemData(&seznam, row)));
        return ids;
    }

    qint32 pocetPrac(qint32 id)
    {
        return Value(QStringLiteral("SELECT count(*) FROM PRAC WHERE ppracovnik_id = %1").arg(id))
            .toInt();
    }

    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    AnalyzHost host;
    // Kind 1 of 2009 on: "1 - jeden (první) pracovní poměr".
    const std::set<quint8> prvniPomer{1};
};

} // namespace

// Relations ended by March 2010 and analysed as of April: the employee with no data from April
// on is listed and marked; a relation that begins after April (the employee is out of work in
// April but not for good) and an open relation keep theirs off the list; an empty kind set
// lists nobody; a freshly built list is empty and cannot delete.
TEST_F(AnalyzViewTest, OnlyEmployeesWithEveryRelationEndedBeforeThePeriodAreListed)
{
    const qint32 ukonceny = ulozit(12, QStringLiteral("101"), QStringLiteral("Nováková"),
                                   {{analyzDen(2010, 1, 1), analyzDen(2010, 3, 31)}});
    ulozit(13, QStringLiteral("102"), QStringLiteral("Malá"),
           {{analyzDen(2010, 1, 1), analyzDen(2010, 2, 28)},
            {analyzDen(2010, 6, 1), InitDatumNull()}});
    ulozit(14, QStringLiteral("103"), QStringLiteral("Velká"),
           {{analyzDen(2010, 1, 1), InitDatumNull()}});
    auto seznam = otevrit();
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
    EXPECT_EQ(seznam->columnCount(), 7);
    EXPECT_EQ(seznam->headerItem()->text(6), QStringLiteral("Činnost ČSSZ"));
    EXPECT_EQ(seznam->GetCommandState(CUiVAnalyzView::kCmdOdstranit), 0);

    seznam->Analyzovat(CAoObdobi(4, 2010), 0, prvniPomer);
    ASSERT_EQ(radky(*seznam), QList<qint32>{ukonceny});
    EXPECT_TRUE(seznam->IsOznacen(0));
    EXPECT_EQ(seznam->topLevelItem(0)->text(0), QStringLiteral("101"));
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("855512/0002"));
    EXPECT_EQ(seznam->topLevelItem(0)->text(6), platform::tr(11823));
    EXPECT_EQ(seznam->GetCommandState(CUiVAnalyzView::kCmdOdstranit), 1);
    EXPECT_FALSE(stroj().IsOtevren());
    snimek(seznam.get(), QStringLiteral("zulpas-analyza.png"));

    seznam->Analyzovat(CAoObdobi(4, 2010), 0, {});
    EXPECT_TRUE(radky(*seznam).isEmpty());
    // A rebuild empties the list.
    seznam->Analyzovat(CAoObdobi(4, 2010), 0, prvniPomer);
    seznam->OnUpdate();
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
}

// An absence row of the period keeps the employee; a deduction of code 5099 alone does not.
TEST_F(AnalyzViewTest, AnAbsenceInThePeriodKeepsTheEmployeeAPayoutDeductionDoesNot)
{
    const qint32 id = ulozit(12, QStringLiteral("101"), QStringLiteral("Nováková"),
                             {{analyzDen(2010, 1, 1), analyzDen(2010, 3, 31)}});
    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    const quint16 duben = GetObdobiKod(CAoObdobi(4, 2010));
    Exec(QStringLiteral("INSERT INTO SRAZKA (firma_id, pracovnik_id, mesic, odkud, kod, cislo) "
                        "VALUES (%1, %2, %3, 0, 5099, 1)")
             .arg(firma)
             .arg(id)
             .arg(duben));
    ASSERT_EQ(Value(QStringLiteral("SELECT count(*) FROM SRAZKA")).toInt(), 1);
    auto seznam = otevrit();
    seznam->Analyzovat(CAoObdobi(4, 2010), 0, prvniPomer);
    EXPECT_EQ(radky(*seznam), QList<qint32>{id});

    Exec(QStringLiteral("INSERT INTO NEPRIT (firma_id, pracovnik_id, cislo_pp, mesic, odkud, "
                        "cislo, kod) VALUES (%1, %2, 1, %3, 0, 1, 1001)")
             .arg(firma)
             .arg(id)
             .arg(duben));
    ASSERT_EQ(Value(QStringLiteral("SELECT count(*) FROM NEPRIT")).toInt(), 1);
    seznam->Analyzovat(CAoObdobi(4, 2010), 0, prvniPomer);
    EXPECT_TRUE(radky(*seznam).isEmpty());
}

// Confirmed, the marked employees are deleted with their rows and the unmarked row stays;
// answered No, nothing is deleted; cancelled after the first, that one stays deleted.
TEST_F(AnalyzViewTest, TheMarkedEmployeesAreDeletedAfterTheQuestion)
{
    const qint32 a = ulozit(12, QStringLiteral("101"), QStringLiteral("Nováková"),
                            {{analyzDen(2010, 1, 1), analyzDen(2010, 3, 31)}});
    const qint32 b = ulozit(13, QStringLiteral("102"), QStringLiteral("Malá"),
                            {{analyzDen(2010, 1, 1), analyzDen(2010, 2, 28)}});
    const qint32 c = ulozit(14, QStringLiteral("103"), QStringLiteral("Velká"),
                            {{analyzDen(2010, 1, 1), analyzDen(2010, 1, 31)}});
    // The analysis runs through; the second removal is cancelled before its second employee.
    auto seznam = otevrit({-1, 1});
    seznam->Analyzovat(CAoObdobi(4, 2010), 0, prvniPomer);
    ASSERT_EQ(radky(*seznam), (QList<qint32>{a, b, c}));
    {
        AnalyzOdpovedi ne(QMessageBox::No);
        seznam->OnCommand(CUiVAnalyzView::kCmdOdstranit);
        EXPECT_EQ(ne.texty, QStringList{platform::tr(CUiVAnalyzView::kOtazkaOdstranit)});
    }
    EXPECT_EQ(pocetPrac(a), 1);

    // Employee b unmarked by a click on its check box; of a and c only a goes before Cancel.
    QTreeWidgetItem* radekB = seznam->topLevelItem(1);
    const QRect rect = seznam->visualItemRect(radekB);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + 10, rect.center().y()));
    if (seznam->IsOznacen(1))
        radekB->setCheckState(0, Qt::Unchecked);
    ASSERT_FALSE(seznam->IsOznacen(1));
    {
        AnalyzOdpovedi ano(QMessageBox::Yes);
        seznam->OnCommand(CUiVAnalyzView::kCmdOdstranit);
    }
    EXPECT_EQ(pocetPrac(a), 0);
    EXPECT_EQ(pocetPrac(b), 1);
    EXPECT_EQ(pocetPrac(c), 1);
    EXPECT_EQ(radky(*seznam), (QList<qint32>{b, c}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Column 3 (start): every start is 1 January; column 4 (end): the first click sorts the ends
// oldest first, the second newest first; another column starts ascending again.
TEST_F(AnalyzViewTest, AHeaderClickSortsAndASecondClickTurnsTheDirection)
{
    const qint32 a = ulozit(12, QStringLiteral("101"), QStringLiteral("Nováková"),
                            {{analyzDen(2010, 1, 1), analyzDen(2010, 3, 31)}});
    const qint32 b = ulozit(13, QStringLiteral("102"), QStringLiteral("Malá"),
                            {{analyzDen(2010, 1, 1), analyzDen(2010, 2, 28)}});
    const qint32 c = ulozit(14, QStringLiteral("103"), QStringLiteral("Velká"),
                            {{analyzDen(2010, 1, 1), analyzDen(2010, 1, 31)}});
    auto seznam = otevrit();
    seznam->Analyzovat(CAoObdobi(4, 2010), 0, prvniPomer);
    QHeaderView* hlavicka = seznam->header();
    const auto klik = [&](int sloupec) {
        QTest::mouseClick(
            hlavicka->viewport(), Qt::LeftButton, {},
            QPoint(hlavicka->sectionViewportPosition(sloupec) + 10, hlavicka->height() / 2));
    };
    klik(4);
    EXPECT_EQ(radky(*seznam), (QList<qint32>{c, b, a}));
    EXPECT_EQ(seznam->GetSmer(4), 1);
    klik(4);
    EXPECT_EQ(radky(*seznam), (QList<qint32>{a, b, c}));
    EXPECT_EQ(seznam->GetSmer(4), -1);
    // Names: "Malá", "Nováková", "Velká".
    klik(1);
    EXPECT_EQ(radky(*seznam), (QList<qint32>{b, a, c}));
    EXPECT_EQ(seznam->GetSmer(4), 0);
}

// The dialog lists the kinds in ascending code order (40 after 22 up to 2008), marks the
// given ones and returns what is marked; no chosen period is refused with 16012.
// While the analysis is shown, insert, the closed years and the period commands are greyed and
// do nothing when sent; other commands are not the list's.
TEST_F(AnalyzViewTest, InsertAndThePeriodCommandsAreGreyedHere)
{
    const qint32 a = ulozit(12, QStringLiteral("101"), QStringLiteral("Nováková"),
                            {{analyzDen(2010, 1, 1), analyzDen(2010, 1, 31)}});
    auto seznam = otevrit();
    seznam->Analyzovat(CAoObdobi(4, 2010), 0, prvniPomer);
    ASSERT_EQ(radky(*seznam), QList<qint32>{a});
    for (const int prikaz : {44023, 44054, 44063, 44222, 44308, 44332, 44441, 44442}) {
        SCOPED_TRACE(prikaz);
        EXPECT_EQ(seznam->GetCommandState(prikaz), 0);
        EXPECT_TRUE(seznam->OnCommand(prikaz));
    }
    EXPECT_EQ(radky(*seznam), QList<qint32>{a});
    for (const int prikaz : {44022, 44053, 44064, 44333})
        EXPECT_EQ(seznam->GetCommandState(prikaz), -1) << prikaz;
}

TEST_F(AnalyzViewTest, TheSelectionDialogListsTheKindsInCodeOrder)
{
    CUiVyberAnalyzList dialog(2008);
    dialog.m_obdobi = {CAoObdobi(1, 2008), CAoObdobi(2, 2008)};
    dialog.m_predvybrane = CAoObdobi(2, 2008);
    dialog.m_druhy = {3, 40};
    dialog.Naplnit();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* druhy = qobject_cast<QTreeWidget*>(GetDlgItem(&dialog, CUiVyberAnalyzList::kIdDruhy));
    ASSERT_EQ(druhy->topLevelItemCount(), 24);
    EXPECT_EQ(druhy->topLevelItem(22)->text(0), platform::tr(11731));
    EXPECT_EQ(druhy->topLevelItem(23)->text(0), platform::tr(11749));
    EXPECT_EQ(druhy->topLevelItem(3)->checkState(0), Qt::Checked);
    EXPECT_EQ(druhy->topLevelItem(23)->checkState(0), Qt::Checked);
    auto* obdobi = qobject_cast<QComboBox*>(GetDlgItem(&dialog, CUiVyberAnalyzList::kIdObdobi));
    EXPECT_EQ(obdobi->currentIndex(), 1);
    EXPECT_EQ(obdobi->itemText(0),
              QStringLiteral("2008 ") + CAoObdobi(1, 2008).FormatNazevMesice(0));

    QTest::mouseClick(
        qobject_cast<QPushButton*>(GetDlgItem(&dialog, CUiVyberAnalyzList::kIdZrusVyber)),
        Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dialog, 1)), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.m_druhy.empty());
    EXPECT_EQ(dialog.m_vybrane, CAoObdobi(2, 2008));

    CUiVyberAnalyzList bezObdobi(2010);
    bezObdobi.Naplnit();
    bezObdobi.show();
    {
        AnalyzOdpovedi ok(QMessageBox::Ok);
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&bezObdobi, 1)), Qt::LeftButton);
        EXPECT_EQ(ok.texty, QStringList{platform::tr(16012)});
    }
    EXPECT_TRUE(bezObdobi.isVisible());
}
