// The absence interval dialog over an employee saved and opened again through the payroll
// engine: typed dates give the calendar days, a chosen relation shows "Tisk přílohy..." for
// component 2800, the birth date shows only for maternity, a month's unpaid-leave record keeps
// all but the excluded-period choice, and a confirmed interval reaches the stored records.

#include "forms/CUiKPracNepritDlg.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "VychoziOdpovedi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracNepritS.h"
#include "common/DatumInline.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Dlg = CUiKPracNepritDlg;

void pracNepritPsat(QWidget* dlg, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    ASSERT_NE(pole, nullptr) << id;
    QApplication::setActiveWindow(dlg);
    pole->setFocus();
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
    QTest::keyClick(pole, Qt::Key_Tab);
}

void pracNepritVybrat(QWidget* dlg, int id, int kroky)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
    ASSERT_NE(combo, nullptr) << id;
    QApplication::setActiveWindow(dlg);
    combo->setFocus();
    for (int i = 0; i < kroky; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

QString pracNepritText(QWidget* dlg, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    return pole ? pole->text().trimmed() : QStringLiteral("<none>");
}

bool pracNepritVidet(QWidget* dlg, int id)
{
    QWidget* prvek = GetDlgItem(dlg, id);
    return prvek && prvek->isVisible();
}

bool pracNepritUpravitelne(QWidget* dlg, int id)
{
    QWidget* prvek = GetDlgItem(dlg, id);
    auto* pole = qobject_cast<QLineEdit*>(prvek);
    return prvek && prvek->isVisible() && prvek->isEnabled() && !(pole && pole->isReadOnly());
}

// The label that stands before a field (its buddy), for the hidden-together check.
QWidget* pracNepritPopisek(QWidget* dlg, int id)
{
    const QWidget* prvek = GetDlgItem(dlg, id);
    for (QLabel* popisek : dlg->findChildren<QLabel*>())
        if (popisek->buddy() == prvek)
            return popisek;
    return nullptr;
}

class PracNepritDlgTest : public CelyMesicFixture
{
protected:
    static constexpr quint16 kMaterstvi = 2450;
    static constexpr quint16 kMaterstvi07 = 2410; // method 194
    static constexpr quint16 kPriloha = 2800;

    CBoMzdyStroj& leden2009()
    {
        CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}});
        definuj(kMaterstvi, 62);
        definuj(kMaterstvi07, 194);
        definuj(kPriloha, 1);
        return s;
    }

    static void otevrit(Dlg& dlg)
    {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }

    static void potvrdit(Dlg& dlg)
    {
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    }

    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

} // namespace

// A sickness from 20 January to 10 February 2009 typed in: 12 + 10 = 22 days shown at once;
// an end before the start is refused with its message and the dialog stays; confirmed and
// committed, the interval is stored as two monthly records of one series.
TEST_F(PracNepritDlgTest, ATypedIntervalIsCheckedAndStored)
{
    CBoMzdyStroj& s = leden2009();
    m_stav->GetSlozkyStav().SetText(kNemoc, QString(), QStringLiteral("Nemoc - 187/2006 Sb."),
                                    QString(), QChar());
    Dlg dlg(kNemoc, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Zadání intervalu nepřítomnosti");
    auto* typ = qobject_cast<QComboBox*>(GetDlgItem(&dlg, Dlg::kIdTyp));
    ASSERT_NE(typ, nullptr);
    EXPECT_FALSE(typ->isEnabled());
    EXPECT_EQ(typ->currentData().toInt(), kNemoc);
    // The kind reads as the component's name in the catalogue, without its number.
    EXPECT_EQ(typ->currentText(), QStringLiteral("Nemoc - 187/2006 Sb."));
    // Sickness (191) has no excluded-period choice to make, no birth date and never an amount.
    EXPECT_FALSE(GetDlgItem(&dlg, Dlg::kIdVyloucena)->isEnabled());
    EXPECT_FALSE(pracNepritVidet(&dlg, Dlg::kIdPorod));
    EXPECT_FALSE(pracNepritVidet(&dlg, Dlg::kIdNahrada));
    EXPECT_FALSE(pracNepritVidet(&dlg, CUiXKontrolaDlg::kIdPriloha));
    EXPECT_FALSE(pracNepritVidet(&dlg, CUiXKontrolaDlg::kIdSmazat));

    pracNepritPsat(&dlg, Dlg::kIdZacatek, "20.1.2009");
    pracNepritPsat(&dlg, Dlg::kIdKonec, "19.1.2009");
    {
        VychoziOdpovedi odpovedi;
        potvrdit(dlg);
        QTest::qWait(50);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_EQ(odpovedi.texty[0], "Datum do nesmí být menší nebo stejné než datum od!");
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(s.m_pracNeprit.empty());

    pracNepritPsat(&dlg, Dlg::kIdKonec, "10.2.2009");
    EXPECT_EQ(pracNepritText(&dlg, Dlg::kIdDny), "22");
    pracNepritPsat(&dlg, Dlg::kIdDoklad, "PN 7");
    pracNepritVybrat(&dlg, Dlg::kIdPomer, 1);
    snimek(&dlg, "zulpas-prac-neprit.png");
    potvrdit(dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    ASSERT_TRUE(s.SavePracovnik());
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT group_concat(r, ';') FROM (SELECT zacat || '/' || konec || '/' "
                        "|| pocet_dny || '/' || cislo_pp || '/' || cisdoklad || '/' || "
                        "(cislo_ser <> 0) AS r FROM PRAC_NEPRIT ORDER BY cislo)"))
                  .toString()
                  .remove(QStringLiteral(" 00:00:00")),
              "2009-01-20/2009-01-31/12/1/PN 7/1;2009-02-01/2009-02-10/10/1/PN 7/1");
}

// An absence typed here changes no pay of the month, a sickness as an unpaid leave: the
// dialog says so for either, names the month's item that opens with its days, and for the
// sickness that the compensation comes from that item; in full at the size it opens with.
TEST_F(PracNepritDlgTest, AnAbsenceSaysTheMonthPaysItFromItsOwnItems)
{
    leden2009();
    const std::pair<quint16, bool> pripady[] = {{kNemoc, true}, {kNeplacene, false}};
    for (const auto& [kod, nahrada] : pripady) {
        SCOPED_TRACE(kod);
        Dlg dlg(kod, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        auto* poznamka = qobject_cast<QLabel*>(GetDlgItem(&dlg, Dlg::kIdMesicPlati));
        ASSERT_NE(poznamka, nullptr);
        EXPECT_TRUE(poznamka->isVisible());
        EXPECT_TRUE(poznamka->text().contains(QStringLiteral("Měsíc → Náhrady a dávky")));
        EXPECT_TRUE(poznamka->text().contains(QStringLiteral("položka %1").arg(kod)));
        EXPECT_EQ(poznamka->text().contains(QStringLiteral("Náhradu mzdy")), nahrada);
        EXPECT_GE(poznamka->width(), poznamka->sizeHint().width());
        EXPECT_GE(poznamka->height(), poznamka->sizeHint().height());
        EXPECT_TRUE(dlg.rect().contains(poznamka->geometry()));
        EXPECT_LE(dlg.width(), 1366);
        snimek(&dlg, "zulpas-prac-neprit-mesic.png");
    }
}

// The birth date shows with its label for 2450 and for a component of method 194 only.
TEST_F(PracNepritDlgTest, TheBirthDateShowsForMaternityOnly)
{
    leden2009();
    const std::pair<quint16, bool> pripady[] = {
        {kMaterstvi, true}, {kMaterstvi07, true}, {kNemoc, false}, {kNeplacene, false}};
    for (const auto& [kod, videt] : pripady) {
        SCOPED_TRACE(kod);
        Dlg dlg(kod, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        EXPECT_EQ(pracNepritVidet(&dlg, Dlg::kIdPorod), videt);
        QWidget* popisek = pracNepritPopisek(&dlg, Dlg::kIdPorod);
        ASSERT_NE(popisek, nullptr);
        EXPECT_EQ(popisek->isVisible(), videt);
    }
}

// "Tisk přílohy..." shows for component 2800 once a relation is chosen, and ends the dialog
// with 902.
TEST_F(PracNepritDlgTest, ThePrintButtonNeedsComponent2800AndARelation)
{
    leden2009();
    Dlg dlg(kPriloha, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    EXPECT_FALSE(pracNepritVidet(&dlg, CUiXKontrolaDlg::kIdPriloha));
    pracNepritVybrat(&dlg, Dlg::kIdPomer, 1);
    ASSERT_TRUE(pracNepritVidet(&dlg, CUiXKontrolaDlg::kIdPriloha));
    auto* tisk = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdPriloha));
    // The record the attachment prints is stored first: without its dates it is refused and
    // the form stays open.
    {
        VychoziOdpovedi odpovedi;
        QTest::mouseClick(tisk, Qt::LeftButton);
        QTest::qWait(50);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty[0].contains(QStringLiteral("Datum Od/Do")))
            << odpovedi.texty[0].toStdString();
    }
    EXPECT_TRUE(dlg.isVisible());
    pracNepritPsat(&dlg, Dlg::kIdZacatek, "5.1.2009");
    pracNepritPsat(&dlg, Dlg::kIdKonec, "9.1.2009");
    QTest::mouseClick(tisk, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdPriloha);
    // The dates typed reach the record the opener stores.
    EXPECT_EQ(dlg.GetKontroler().m_pocetDny, 5);
}

// An unpaid-leave record that the month made (it carries a month) can only change its
// excluded-period choice; the same record without a month is editable throughout. Changing
// the choice and confirming stores bit 0x2 on the record.
TEST_F(PracNepritDlgTest, AMonthsUnpaidLeaveRecordKeepsAllButTheChoice)
{
    CBoMzdyStroj& s = leden2009();
    CAoPracNepritS z;
    z.kod = kNeplacene;
    z.cislo_pp = 1;
    z.zacat = InitDatum(2009, 1, 12);
    z.konec = InitDatum(2009, 1, 16);
    z.pocet_dny = 5;
    CAoPracNepritS* bezMesice = &*s.VlozPracNeprit(z);
    z.mesic = GetObdobiKod(CAoObdobi(1, 2009));
    z.zacat = InitDatum(2009, 1, 26);
    z.konec = InitDatum(2009, 1, 27);
    z.pocet_dny = 2;
    CAoPracNepritS* sMesicem = &*s.VlozPracNeprit(z);
    const int pole[] = {Dlg::kIdZacatek,       Dlg::kIdKonec, Dlg::kIdDny,  Dlg::kIdDoklad,
                        Dlg::kIdZamestnavatel, Dlg::kIdIc,    Dlg::kIdPomer};
    {
        Dlg dlg(bezMesice, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        for (const int id : pole)
            EXPECT_TRUE(pracNepritUpravitelne(&dlg, id)) << id;
        EXPECT_TRUE(pracNepritUpravitelne(&dlg, Dlg::kIdVyloucena));
    }
    {
        Dlg dlg(sMesicem, CBoFormKontext(*m_stav), nullptr);
        otevrit(dlg);
        for (const int id : pole)
            EXPECT_FALSE(pracNepritUpravitelne(&dlg, id)) << id;
        EXPECT_TRUE(pracNepritUpravitelne(&dlg, Dlg::kIdVyloucena));
        EXPECT_EQ(pracNepritText(&dlg, Dlg::kIdDny), "2");
    }
    // The choice confirmed on the record without a month. The commit recomputes the month,
    // which makes the month's own records anew (the one above, which no item of the month
    // makes, goes): the record is looked for again, never through a pointer held across it.
    Dlg dlg(bezMesice, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    // "<nezadáno>", "ANO, ...", "NEPOSUZOVAT ...": two steps down.
    pracNepritVybrat(&dlg, Dlg::kIdVyloucena, 2);
    potvrdit(dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const auto ulozeny =
        std::find_if(s.m_pracNeprit.begin(), s.m_pracNeprit.end(), [](const CAoPracNepritS& r) {
            return r.kod == kNeplacene && r.mesic == 0 && GetDatumInt(r.zacat) == 20090112;
        });
    ASSERT_NE(ulozeny, s.m_pracNeprit.end());
    // The month's refresh may mark the record (bit 0x1); the choice's two bits are the clerk's.
    EXPECT_EQ(ulozeny->informace & 0x6, CAoPracNepritS::kNeniVyloucenaDoba);
    EXPECT_EQ(ulozeny->pocet_dny, 5);
}
