// The pay-outs of a month in the running program make the reports marked for them: the clerk
// pays Adam Absolon's advance through "Výplata zálohy..." and the month through "Výplata
// vyúčtování...", each time choosing "Provést" on the pay-out sheet and finishing it; the
// reports the pay-outs made are then previewed and exported to PDF from "Výběr sestav" without
// being created again, and read back.
//
// January 2010 by hand: the salary 20 000 Kč; social insurance 6.5 % = 1 300, health insurance
// 4.5 % = 900; the tax base 20 000 + 25 % + 9 % = 26 800, the advance 15 % = 4 020 less the
// taxpayer's relief 2 070 = 1 950; net 20 000 - 1 300 - 900 - 1 950 = 15 850. The advance of
// 7 850 paid in cash before leaves 15 850 - 7 850 = 8 000 for the settlement.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "common/Transliterace.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiKSrazkaPsh.h"
#include "views/CUiVSestavView.h"

#include <QApplication>
#include <QByteArray>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// Names of their own: the unity build puts this file beside the other documents' tests.
namespace vyplata_sestavy {

using namespace urednik;

constexpr int kFormulareSestavy = 44145;
constexpr quint16 kVyplatniListky = 12;
constexpr quint16 kVyplatniListina = 16;
constexpr quint16 kListinaZaloh = 20;
// The amount field of the advance's sheet.
constexpr int kIdZaloha = 4175;

class VyplataSestavyOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // "Výplata zálohy..." from the menu: "Provést" clicked on the sheet, then Finish; the
    // date the sheet offered in `datum`. The number of sheets answered.
    int vyplatitZalohy(COleDateTime& datum)
    {
        int listu = 0;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
            if (!sheet || listu > 0 || !sheet->isVisible())
                return false;
            ++listu;
            datum = sheet->GetDatum();
            auto* provest = qobject_cast<QRadioButton*>(
                GetDlgItem(sheet->GetVyplataPage(), CUiArchivVyplat2Ppg::kIdProvest));
            QTest::mouseClick(provest, Qt::LeftButton, {}, QPoint(6, provest->height() / 2));
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        };
        zvolit(44041);
        vyckat([&] { return listu == 1 && !QApplication::activeModalWidget(); }, 20000);
        QTest::qWait(50);
        m_ruce->odpoved = nullptr;
        return listu;
    }

    QVariant sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz);
    }

    // The report's data state for the clerk: "vytvoreno" and its months, or "rozpracovano".
    QString stavDat(quint16 kodData)
    {
        return sql(QStringLiteral(
                       "SELECT CASE WHEN vytvor_dat IS NULL THEN 'rozpracovano' ELSE "
                       "'vytvoreno ' || mesic_od || '-' || mesic_do || ' ' || rok END FROM "
                       "SESTAVY_UDATA WHERE firma_id=%1 AND kod_data=%2")
                       .arg(m_firma)
                       .arg(kodData))
            .toString();
    }

    // The report the pay-out made, previewed (Enter on its row) and exported to PDF, not
    // created again: the texts of its pages; the preview has as many pages as the file.
    QStringList nahlednoutAExportovat(quint16 kod)
    {
        CUiVSestavView* view = vyberSestav(okno(), kFormulareSestavy);
        if (!view)
            return {};
        QString pocitadlo;
        const int nahled = nahlednoutSestavu(view, kod, &pocitadlo);
        const QStringList strany = exportovatSestavu(
            view, kod, m_folder.file(QStringLiteral("vyplata-%1.PDF").arg(kod)), m_zpravy);
        EXPECT_EQ(nahled, strany.size()) << kod;
        EXPECT_EQ(pocitadlo, QStringLiteral(" z %1").arg(strany.size())) << kod;
        return strany;
    }

    // The date as the lists print it after its label ("25. 1.2010").
    static QByteArray datumListiny(const char* popis, const COleDateTime& datum)
    {
        return (QString::fromUtf8(popis) + QStringLiteral("%1.%2.%3")
                                               .arg(datum.GetDay())
                                               .arg(datum.GetMonth(), 2)
                                               .arg(datum.GetYear()))
            .toUtf8();
    }

    static void obsahuje(const QString& text, const char* hledany)
    {
        EXPECT_TRUE(text.contains(RemoveDiakritika(QString::fromUtf8(hledany))))
            << hledany << "\n"
            << text.toStdString();
    }
};

TEST_F(VyplataSestavyOknoTest, TheAdvancesAndTheSettlementPayOutMakeTheirListsAndSlips)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
    ASSERT_NE(srazky, nullptr);
    ASSERT_TRUE(vlozitKodem(srazky, QStringLiteral("4000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKSrazkaPsh*>(w))
            return false;
        psat(w, kIdZaloha, QStringLiteral("7850"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    m_ruce->zpravy.clear();

    // The advances' pay-out keeps January and makes its list (data code 16) over it.
    const CAoObdobi leden = CBoCasovyStav::GetAktualniObdobi();
    COleDateTime vyplaceno;
    ASSERT_EQ(vyplatitZalohy(vyplaceno), 1);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(CBoCasovyStav::GetAktualniObdobi(), leden);
    EXPECT_EQ(stavDat(16), QStringLiteral("vytvoreno 1001-1001 2010"));

    // The advance of 7 850 in cash: from the largest banknote down 5 000, 2 000, then 500,
    // 200, 100 and 50 once each, no 1 000 (pieces, denomination, amount); the department's
    // count and that of all departments on a page of its own.
    const QStringList zalohy = nahlednoutAExportovat(kListinaZaloh);
    ASSERT_EQ(zalohy.size(), 2) << m_zpravy.join(u'|').toStdString();
    obsahuje(zalohy[0], "Výplatní listina záloh s výčetkou Za období:Leden 2010");
    // The date offered on the sheet stands as the payout's.
    obsahuje(zalohy[0], datumListiny("Vyplaceno: ", vyplaceno).constData());
    obsahuje(zalohy[0], "101 Absolon Adam Utvar1 7 850");
    const char* const zbytekZaloh =
        "1 2 000 2 000 0 1 000 0 1 500 500 1 200 200 1 100 100 1 50 50 0 20 0";
    obsahuje(zalohy[0], QByteArray("1 5 000 5 000 ").append(zbytekZaloh).constData());
    obsahuje(zalohy[0], "Souhrn za útvar Utvar1 7 850");
    // The page's header stands between the first denomination's figures there.
    obsahuje(zalohy[1], "1 5 000 5 000");
    obsahuje(zalohy[1], zbytekZaloh);
    obsahuje(zalohy[1], "Souhrn za všechny útvary 7 850");
    for (const char* nikdo : {"Bily", "Cerny"})
        EXPECT_FALSE(zalohy[0].contains(QString::fromLatin1(nikdo))) << zalohy[0].toStdString();

    // The settlement closes January and makes the pay slips (data code 8) and the payout
    // list (12) over it; the period moves on to February.
    COleDateTime vyuctovano;
    ASSERT_EQ(vyuctovat(*m_ruce, okno(),
                        [&](QWidget* sheet) {
                            vyuctovano = static_cast<CUiArchivVyplatPsh*>(sheet)->GetDatum();
                        }),
              1);
    EXPECT_EQ(CBoCasovyStav::GetAktualniObdobi(), leden.GetNext());
    for (const quint16 kodData : {8, 12})
        EXPECT_EQ(stavDat(kodData), QStringLiteral("vytvoreno 1001-1001 2010")) << kodData;

    // Absolon's slip: gross 20 000, net 15 850, the advance 7 850 among the advances and
    // 8 000 paid in cash; two slips to a page in the order of the personal numbers.
    const QStringList listky = nahlednoutAExportovat(kVyplatniListky);
    ASSERT_EQ(listky.size(), 2) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(listky[0].count(QStringLiteral("Vyplatni listek Leden 2010")), 2);
    EXPECT_EQ(listky[1].count(QStringLiteral("Vyplatni listek Leden 2010")), 1);
    for (const QString& strana : listky)
        obsahuje(strana, datumListiny("Vyúčtováno: ", vyuctovano).constData());
    const qsizetype bily = listky[0].indexOf(QStringLiteral("102 Bily Bedrich"));
    ASSERT_GT(bily, 0) << listky[0].toStdString();
    const QString absolon = listky[0].left(bily);
    obsahuje(absolon, "101 Absolon Adam");
    obsahuje(absolon, "Hrubá mzda 20 000 Čistá mzda 15 850");
    obsahuje(absolon, "Sociální pojištění 20 000 1 300 Zdravotní pojištění 20 000 900");
    obsahuje(absolon, "Řádná záloha (nekrátit) 7 850 Zálohy+Penz.př. 7 850 Srážky Hotovost-Osobně 8 000");
    obsahuje(absolon, "Celkem k výplatě 8 000");
    // The settlement computed Bílý's and Černý's months too, which have no wage: the health
    // insurance of the minimum base of 2010, the minimum wage of 8 000, at 13.5 % = 1 080 is
    // all the employee's, his net -1 080, nothing paid out.
    for (const QString& listek : {listky[0].mid(bily), listky[1]}) {
        obsahuje(listek, "Čistá mzda -1 080");
        obsahuje(listek, "Zdravotní pojištění 8 000 1 080");
        obsahuje(listek, "Zálohy+Penz.př. Srážky Hotovost-Osobně 0");
    }
    obsahuje(listky[1], "103 Černý Cyril");

    // The payout list: 8 000 in cash is one banknote of 5 000, one of 2 000 and one of 1 000.
    const QStringList listina = nahlednoutAExportovat(kVyplatniListina);
    ASSERT_EQ(listina.size(), 2) << m_zpravy.join(u'|').toStdString();
    obsahuje(listina[0], "Výplatní listina s výčetkou Za období:Leden 2010");
    obsahuje(listina[0], "101 Absolon Adam Utvar1 8 000");
    const char* const vycetka = "1 5 000 5 000 1 2 000 2 000 1 1 000 1 000 0 500 0";
    obsahuje(listina[0], vycetka);
    obsahuje(listina[0], "Souhrn za útvar Utvar1 8 000");
    obsahuje(listina[1], "Souhrn za všechny útvary 8 000");
    for (const char* nikdo : {"Bily", "Cerny"})
        EXPECT_FALSE(listina[0].contains(QString::fromLatin1(nikdo))) << listina[0].toStdString();
}

} // namespace vyplata_sestavy
