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

#include "SrazkaVstup.h"
#include "UrednikTest.h"
#include "VyberSestav.h"
#include "ZalozeniDataSetu.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/Transliterace.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKSocpojWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "forms/CUiKZpvyplFrm.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"
#include "support/KontextTestu.h"
#include "support/UsazeniUdalosti.h"
#include "support/ZaznamZruseni.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiVPraxeView.h"
#include "views/CUiVSestavView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <span>
#include <vector>

// Names of their own: the unity build puts this file beside the other documents' tests.
namespace vyplata_sestavy {

using namespace urednik;

constexpr int kFormulareSestavy = 44145;
constexpr quint16 kVyplatniListky = 12;
constexpr quint16 kVyplatniListina = 16;
constexpr quint16 kListinaZaloh = 20;
constexpr int kMesicniPrehledy = 44146;
constexpr int kRocniSestavy = 44147;
// The amount field of the advance's sheet.
constexpr int kIdZaloha = 4175;
// The check box "Srážet jen v plné výši" of the deduction's amount page.
constexpr int kIdJenPlna = 4128;
// The rate of a deduction by percent on the same page.
constexpr int kIdSazbaSrazky = 4222;

// One document of the month: where it is listed, its pages and what they read (without
// diacritics, as pdftotext gives them; the working of each figure above the class).
struct DokladMesice
{
    int pohled;
    quint16 kod;
    int stran;
    std::vector<const char*> texty;
    // What it reads before the settlement and what after (the period, or the order's due
    // date, the settlement's: before it the order is a control print).
    const char* predVyuctovanim = "Leden 2010";
    const char* poVyuctovani = "Leden 2010";
};

// The firm by the units nobody entered: no employee has a cost centre, job order, activity,
// division or funding source, so each recapitulation by one of them puts the whole firm into one
// column, "<nezadáno>" (the caption cut to the column's width), and by country into that of the
// Czech Republic, beside the totals: its rows are those of the recapitulation by department,
// figure for figure, the monthly ones and their yearly twins alike.
struct JednotkaRekapitulace
{
    quint16 mesicni;
    quint16 rocni;
    const char* nazev;    // the end of the title (pdftotext loses the ligature of "fi")
    const char* hlavicka; // the unit's caption over its column
};

const JednotkaRekapitulace kJednotky[] = {
    {6, 52, "účtárnu - střediska", "Název střediska <nezadan"},
    {7, 59, "účtárnu - zakázky", "Název zakázky <nezadan"},
    {8, 58, "účtárnu - činnosti", "Název činnosti <nezadan"},
    {51, 53, "účtárnu - divize", "Název divize <nezadan"},
    // By default the job order and then the cost centre, a header row each.
    {56, 57, "účtárnu - účetní jednotky", "Název zakázky <nezadan"},
    {60, 61, "účtárnu - zdroje", "Název zdroje <nezadan"},
    {62, 63, "účtárnu - země", "Název země Česká rep"},
};

// The recapitulation by department of `doklady` (5, or 50 for the yearly one) again by each
// unit of the table.
std::vector<DokladMesice> poJednotkach(std::span<const DokladMesice> doklady, bool rocni)
{
    const auto utvary = std::find_if(doklady.begin(), doklady.end(), [&](const DokladMesice& d) {
        return d.kod == (rocni ? 50 : 5);
    });
    std::vector<DokladMesice> vysledek;
    if (utvary == doklady.end())
        return vysledek;
    for (const JednotkaRekapitulace& j : kJednotky) {
        DokladMesice d = *utvary;
        d.kod = rocni ? j.rocni : j.mesicni;
        d.texty.insert(d.texty.begin(), {j.nazev, j.hlavicka});
        vysledek.push_back(std::move(d));
    }
    return vysledek;
}

class VyplataSestavyOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // An advance paid in cash typed into the open employee's list of deductions: the regular
    // one (code 4000), or the extraordinary one (4002) with its own payout date.
    void vlozitZalohu(const QString& castka, const QString& kod = QStringLiteral("4000"),
                      const QString& vyplatit = {})
    {
        CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
        ASSERT_NE(srazky, nullptr);
        ASSERT_TRUE(vlozitKodem(srazky, kod, [&](QWidget* w) {
            if (!dynamic_cast<CUiKSrazkaPsh*>(w))
                return false;
            psat(w, kIdZaloha, castka);
            if (!vyplatit.isEmpty())
                psat(w, CUiKSrazkaSrPpg::kIdDatumVyplaty, vyplatit);
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        m_ruce->zpravy.clear();
    }

    // "Výplata zálohy..." from the menu: "Provést" clicked on the sheet, then Finish; the
    // date the sheet offered in `datum`. The number of sheets answered.
    int vyplatitZalohy(COleDateTime& datum)
    {
        int listu = 0;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
            if (!sheet || listu > 0 || !sheet->isVisible())
                return false;
            if (minoutArchiv(*m_ruce, sheet))
                return true;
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
        UsaditUdalosti();
        m_ruce->odpoved = nullptr;
        return listu;
    }

    QVariant sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz);
    }

    // Every row of the reports' data and of their states, sorted.
    QStringList radkySestav()
    {
        SideConnection spojeni(doc().GetRegData()->GetDatabaseName());
        QSqlQuery tabulky(spojeni.db());
        EXPECT_TRUE(tabulky.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND (name LIKE 'ZSEST%' OR "
            "name='SESTAVY_UDATA') ORDER BY name")));
        QStringList radky;
        while (tabulky.next()) {
            const QString tabulka = tabulky.value(0).toString();
            QSqlQuery q(spojeni.db());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM [%1]").arg(tabulka)));
            while (q.next()) {
                QStringList pole{tabulka};
                for (int i = 0; i < q.record().count(); ++i)
                    pole.append(q.value(i).toString());
                radky.append(pole.join(u'|'));
            }
        }
        radky.sort();
        return radky;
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
    QStringList nahlednoutAExportovat(quint16 kod, int pohled = kFormulareSestavy)
    {
        CUiVSestavView* view = vyberSestav(okno(), pohled);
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

    // Each document of the table, created first from its row for the whole firm when asked
    // (else the one the pay-out made), previewed and exported: its pages and texts.
    void zkontrolovatDoklady(std::span<const DokladMesice> doklady, bool vytvorit)
    {
        for (const DokladMesice& doklad : doklady) {
            SCOPED_TRACE(::testing::Message() << doklad.kod << (vytvorit ? " created" : " paid"));
            if (vytvorit) {
                CUiVSestavView* view = vyberSestav(okno(), doklad.pohled);
                ASSERT_NE(view, nullptr);
                ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, doklad.kod));
            }
            const QStringList strany = nahlednoutAExportovat(doklad.kod, doklad.pohled);
            EXPECT_EQ(strany.size(), doklad.stran) << m_zpravy.join(u'|').toStdString();
            const QString text = strany.join(u' ');
            for (const QString& strana : strany)
                obsahuje(strana, vytvorit ? doklad.predVyuctovanim : doklad.poVyuctovani);
            for (const char* hledany : doklad.texty)
                obsahuje(text, hledany);
        }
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
    ASSERT_NO_FATAL_FAILURE(vlozitZalohu(QStringLiteral("7850")));

    // The advances' pay-out keeps January and makes its list (data code 16) over it.
    const CAoObdobi leden = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    COleDateTime vyplaceno;
    ASSERT_EQ(vyplatitZalohy(vyplaceno), 1);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), leden);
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
    // The count of all departments below the page's header, its figures together.
    obsahuje(zalohy[1], QByteArray("1 5 000 5 000 ").append(zbytekZaloh).constData());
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
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), leden.GetNext());
    for (const quint16 kodData : {8, 12})
        EXPECT_EQ(stavDat(kodData), QStringLiteral("vytvoreno 1001-1001 2010")) << kodData;

    // Absolon's slip: gross 20 000, net 15 850, the advance 7 850 among the advances and
    // 8 000 paid in cash; two slips to a page in the order of the personal numbers.
    const QStringList listky = nahlednoutAExportovat(kVyplatniListky);
    ASSERT_EQ(listky.size(), 2) << m_zpravy.join(u'|').toStdString();
    // Each slip's title names the employees' department (no cost centre is assigned).
    EXPECT_EQ(listky[0].count(QStringLiteral("Vyplatni listek Utvar1 Leden 2010")), 2);
    EXPECT_EQ(listky[1].count(QStringLiteral("Vyplatni listek Utvar1 Leden 2010")), 1);
    for (const QString& strana : listky)
        obsahuje(strana, datumListiny("Vyúčtováno: ", vyuctovano).constData());
    const qsizetype bily = listky[0].indexOf(QStringLiteral("102 Bily Bedrich"));
    ASSERT_GT(bily, 0) << listky[0].toStdString();
    const QString absolon = listky[0].left(bily);
    obsahuje(absolon, "101 Absolon Adam");
    obsahuje(absolon, "Hrubá mzda 20 000 Čistá mzda 15 850");
    obsahuje(absolon, "Sociální pojištění 20 000 1 300 Zdravotní pojištění 20 000 900");
    obsahuje(absolon,
             "Řádná záloha (nekrátit) 7 850 Zálohy+Penz.př. 7 850 Srážky Hotovost-Osobně 8 000");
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

// The firm's month with every kind of pay-out: Absolon paid in cash after an advance, Bílý on
// 30 000 paid to his bank account less a deduction sent to another address of his, Černý on
// 10 000 insured with a second health insurer and registered with a second social security
// office (Blansko; the others with Brno-město). January 2010 by hand (see the head of this
// file for Absolon):
// - Bílý: social 6.5 % of 30 000 = 1 950, health 4.5 % = 1 350; the tax base 30 000 x 1.34 =
//   40 200, 15 % = 6 030 less 2 070 = 3 960; net 30 000 - 1 950 - 1 350 - 3 960 = 22 740; less
//   the deduction of 1 000: 21 740 to the account;
// - Černý: social 650, health 450; the tax base 13 400, 15 % = 2 010, which the relief of
//   2 070 takes whole (no bonus without children): tax 0; net 10 000 - 650 - 450 = 8 900 in
//   cash.
// The firm: gross 60 000; social 3 900 of the employees and 25 % = 15 000 of the firm, to
// Brno 6.5 % + 25 % of 50 000 = 3 250 + 12 500 = 15 750, to Blansko 650 + 2 500 = 3 150;
// health 2 700 and 9 % = 5 400; with the general insurer 13.5 % of 50 000 = 6 750, with the second
// 13.5 % of 10 000 = 1 350; tax advances 1 950 + 3 960 = 5 910; cash 8 000 + 8 900 = 16 900.
class VyplataFirmyOknoTest : public VyplataSestavyOknoTest
{
protected:
    // Each employee's insurer and office, as the health-insurance and assignment forms store
    // them; the organisations are made with the first employee.
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        tydenCtyricetHodin(s);
        auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
        if (m_vzp == 0) {
            m_vzp = ZalozitVzp(data, CBoCasovyStav::ProgramovyStav()->GetFirmaId());
            CAoOrganizace o;
            o.druh = 2;
            o.ico_kod = QStringLiteral("207");
            o.nazev = QStringLiteral("Oborová zdravotní pojišťovna");
            o.zkratka = QStringLiteral("OZP");
            o.misto = QStringLiteral("Praha");
            CAoAdresa a;
            a.obec = QStringLiteral("Praha");
            a.cisdom_hod = 2;
            // 1234567899 passes the bank's weight check: 1x6 + 2x3 + 3x7 + 4x9 + 5x10 + 6x5 +
            // 7x8 + 8x4 + 9x2 + 9x1 = 264 = 24 x 11.
            CAoBankSpojeni b;
            b.ucet = QStringLiteral("1234567899");
            b.ustav = QStringLiteral("0300");
            CDaoTransScopeGuard zapis(data.GetTransScope());
            m_oborova = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                              true, o, 0, a, b);
            zapis.Commit();
        }
        if (m_brno == 0) {
            m_brno = zalozitOssz(data, QStringLiteral("713"), QStringLiteral("Brno-město"),
                                 QStringLiteral("1234567899"));
            m_blansko = zalozitOssz(data, QStringLiteral("711"), QStringLiteral("Blansko"),
                                    QStringLiteral("2000145399"));
        }
        const bool druha = s.m_pracovnik.prijmeni == QStringLiteral("Černý");
        ASSERT_TRUE(
            s.SetZdravPoj(druha ? m_oborova : m_vzp, s.m_pracovnik.rodne_cislo, false, false));
        ASSERT_TRUE(s.SetZarazeniUcet(s.m_pracovnik.rodne_cislo, druha ? m_blansko : m_brno));
    }

    // The deduction of 1 000 (code 5002) sent to another address of the open employee.
    void vlozitSrazkuNaAdresu()
    {
        CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
        ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5002"),
                                       [&](QWidget* w) { return srazkaNaAdresu(*m_ruce, w); }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The open employee's pay-out sent to his bank account on the page "Způsob výplaty" of
    // his menu; leaving the page stores it.
    void vyplacetNaUcet()
    {
        ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiKZpvyplFrm::kCmd));
        QWidget* stranka = okno()->GetViewWidget();
        ASSERT_NO_FATAL_FAILURE(
            vybrat(stranka, CUiKZpvyplFrm::kIdZpusob, QStringLiteral("Na bankovní účet")));
        psat(stranka, CUiKZpvyplFrm::kIdUcet, QStringLiteral("2000145399"));
        psat(stranka, CUiKZpvyplFrm::kIdUstav, QStringLiteral("0800"));
        m_ruce->zpravy.clear();
        ASSERT_NE(ukazat(CUiSeznamyView::kSrazky), nullptr);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // A district social security office with its account at the national bank: the prefix 123
    // passes the weight check (1 x 4 + 2 x 2 + 3 x 1 = 11), and so do both base numbers
    // (1234567899 as the second insurer's; 2000145399: 2 x 6 + 1 x 10 + 4 x 5 + 5 x 8 + 3 x 4 +
    // 9 x 2 + 9 x 1 = 121 = 11 x 11).
    static qint32 zalozitOssz(CDaoZulpasDataPrihlaseni& data, const QString& kod,
                              const QString& misto, const QString& ucet)
    {
        CAoOrganizace o;
        o.druh = CBoKSocpojWiz::kDruhSprava;
        o.ico_kod = kod;
        o.nazev = QStringLiteral("OSSZ ") + misto;
        o.misto = misto;
        CAoAdresa a;
        a.obec = misto;
        a.cisdom_hod = 5;
        CAoBankSpojeni b;
        b.ucet = QStringLiteral("123-") + ucet;
        b.ustav = QStringLiteral("0710");
        CDaoTransScopeGuard zapis(data.GetTransScope());
        const qint32 id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                                true, o, 0, a, b);
        zapis.Commit();
        return id;
    }

    qint32 m_vzp = 0;
    qint32 m_oborova = 0;
    qint32 m_brno = 0;
    qint32 m_blansko = 0;
};

const DokladMesice kDokladyLedna[] = {
    // The slips, two to a page: Absolon's advance and cash, Bílý's deduction and account,
    // Černý's relief cut to his tax.
    {kFormulareSestavy,
     kVyplatniListky,
     2,
     {"101 Absolon Adam", "Hruba mzda 20 000 Cista mzda 15 850",
      "Radna zaloha (nekratit) 7 850 Zalohy+Penz.pr. 7 850 Srazky Hotovost-Osobne 8 000",
      "102 Bily Bedrich", "Hruba mzda 30 000 Cista mzda 22 740",
      "Dan zalohova 40 200 6 030 Mesicni sleva na dani (ze snizeni) -2 070 Dan po sl.( 35ba) 3 960",
      "Socialni pojisteni 30 000 1 950 Zdravotni pojisteni 30 000 1 350",
      "Vyzivne 1 000 Zalohy+Penz.pr. Srazky 1 000 Bankovni ucet 21 740", "103 Cerny Cyril",
      "Hruba mzda 10 000 Cista mzda 8 900",
      "Dan zalohova 13 400 2 010 Mesicni sleva na dani (ze snizeni) -2 010 Dan po sl.( 35ba) 0",
      "Socialni pojisteni 10 000 650 Zdravotni pojisteni 10 000 450",
      "Zalohy+Penz.pr. Srazky Hotovost-Osobne 8 900"}},
    // The cash of the month: 8 000 = 5 000 + 2 000 + 1 000 and 8 900 = 5 000 + 2 000 + 1 000
    // + 500 + 2 x 200; Bílý is paid to his account.
    {kFormulareSestavy,
     kVyplatniListina,
     2,
     {"101 Absolon Adam Utvar1 8 000 103 Cerny Cyril Utvar1 8 900",
      "2 2 000 4 000 2 1 000 2 000 1 500 500 2 200 400 0 100 0 0 50 0",
      "Souhrn za utvar Utvar1 16 900", "Souhrn za vsechny utvary 16 900"}},
    {kFormulareSestavy,
     kListinaZaloh,
     2,
     {"101 Absolon Adam Utvar1 7 850", "Souhrn za utvar Utvar1 7 850",
      "Souhrn za vsechny utvary 7 850"}},
    {kFormulareSestavy,
     33,
     1,
     {"Potvrzeni o prevzeti vyplatniho listku",
      "101 Absolon Adam Utvar1 102 Bily Bedrich Utvar1 103 Cerny Cyril Utvar1"}},
    // The collective order: each office's and each insurer's premiums to its account (15 750
    // and 3 150; 13.5 % of 10 000 = 1 350 and of 50 000 = 6 750) and Bílý's pay to his,
    // 18 900 + 1 350 + 6 750 + 21 740 = 48 740.
    {kFormulareSestavy,
     10,
     1,
     {"HROMADNY PRIKAZ K UHRADE", "123-2000145399 0710 3 150,00", "123-1234567899 0710 15 750,00",
      "1234567899 0300 1 350,00", "19-2000145399 0800 6 750,00", "2000145399 0800 21 740,00"},
     "48 740,00 KONTR. TISK",
     "48 740,00 10. 2.2010"},
    // The deductions overview, a page per way of payment: the cash, the deduction sent to the
    // address, the transfers.
    {kMesicniPrehledy,
     9,
     3,
     {"Castka k vyplate - nezadan zpusob prevodu",
      "Utvar1 Absolon Adam 101 8 000,00 Utvar1 Cerny Cyril 103 8 900,00 Castka k vyplate "
      "16 900,00",
      "Vyzivne - na adresu", "Utvar1 Bily Bedrich 102 1 000,00 Nova 7,Jihlava",
      "Socialni pojisteni - na bankovni ucet",
      "OSSZ Blansko 3 150,00 123-2000145399 0710 OSSZ Brno-mesto 15 750,00 123-1234567899 0710 "
      "Socialni pojisteni 18 900,00",
      "Zdravotni pojisteni - na bankovni ucet",
      "Oborova zdravotni pojistovna 1 350,00 1234567899 0300 Vseobecna zdravotni pojistovna "
      "6 750,00 19-2000145399 0800 Zdravotni pojisteni 8 100,00",
      "Utvar1 Bily Bedrich 102 21 740,00 2000145399 0800", "Polozky celkem: 5 48 740,00"}},
    {kMesicniPrehledy,
     11,
     1,
     {"Kontrolni seznam prikazu k uhrade",
      "48 740,00 Socialni pojisteni 18 900,00 OSSZ Blansko 0710 123-2000145399 3 150,00 "
      "OSSZ Brno-mesto 0710 123-1234567899 15 750,00 Zdravotni pojisteni 8 100,00",
      "0300 1234567899 1 350,00", "0800 19-2000145399 6 750,00",
      "Castka k vyplate 21 740,00 Bily Bedrich 0800 2000145399 21 740,00"}},
    // The recapitulation by department: the one department and the totals.
    {kMesicniPrehledy,
     5,
     3,
     {"Zakladni plat 60 000 60 000", "Dan zalohova 12 060 12 060",
      "Mes.sleva na dani(sniz.) -6 150 -6 150", "Zal. dane odvod 5 910 5 910",
      "711, OSSZ Blansko, Blansko Zapocitat.prijem nem.poj. 10 000 10 000 Vymerovaci zaklad "
      "nem.poj. 10 000 10 000 Nemoc.poj.za pracovniky 650 650 Nemoc.poj.za zam./tele 2 500 "
      "2 500 Nemoc.poj.celkem 3 150 3 150",
      "713, OSSZ Brno-mesto, Brno-mesto Zapocitat.prijem nem.poj. 50 000 50 000 Vymerovaci "
      "zaklad nem.poj. 50 000 50 000 Nemoc.poj.za pracovniky 3 250 3 250 Nemoc.poj.za "
      "zam./tele 12 500 12 500 Nemoc.poj.celkem 15 750 15 750",
      "Nem.poj. za pracovnika 3 900 3 900 Nem.poj. za zamestnav. 15 000 15 000 Nem.poj. za "
      "organizaci 18 900 18 900",
      "111, Vseobecna zdravotni pojistovna, Praha Zapocitat.prijem pojisteni 50 000 50 000 "
      "Vymerovaci zaklad pojisteni 50 000 50 000 Pojistne za pracovniky 2 250 2 250 "
      "Pojistne za zam/tele 4 500 4 500 Pojistne celkem 6 750 6 750",
      "207, Oborova zdravotni pojistovna, Praha Zapocitat.prijem pojisteni 10 000 10 000 "
      "Vymerovaci zaklad pojisteni 10 000 10 000 Pojistne za pracovniky 450 450 "
      "Pojistne za zam/tele 900 900 Pojistne celkem 1 350 1 350",
      "Zdrav.poj. za organizaci 8 100 8 100", "Vyzivne 1 000 1 000 Srazky na adresu 1 000 1 000",
      "Castka k vyplate 38 640 38 640 Vyplata na ucet 21 740 21 740 Vyplaty v hotovosti "
      "16 900 16 900",
      "Radna zaloha (nekratit) 7 850 7 850 Zalohy v hotovosti 7 850 7 850"}},
    // The recapitulation by employees: each insurer's column figures with his employees.
    {kMesicniPrehledy,
     54,
     3,
     {"Osobni cislo 101 102 103 Celkem", "Zal. dane odvod 1 950 3 960 0 5 910",
      "Nem.poj. za zamestnav. 5 000 7 500 2 500 15 000",
      "Zapocitat.prijem pojisteni 20 000 30 000 0 50 000", "Pojistne za pracovniky 0 0 450 450",
      "Castka k vyplate 8 000 21 740 8 900 38 640", "Vyplata na ucet 0 21 740 0 21 740",
      "Vyplaty v hotovosti 8 000 0 8 900 16 900"}},
    // The overview of the settlement of financial means, the firm's one cost centre (none
    // entered) and the totals, two pages each: the wage costs 60 000; each office's and each
    // insurer's premiums as on the order (see the head of the class); the tax advances; the
    // advance, the deduction and the pay-outs as in the recapitulation.
    {kMesicniPrehledy,
     99,
     4,
     {"Strediska <nezadano> Mzdove naklady Zakladni plat 60 000 Mesicni mzda celkem v mes. "
      "60 000 Mzdove naklady celkem v mes. 60 000",
      "Strediska Celkem Mzdove naklady Zakladni plat 60 000",
      "Nemocenske poj. - 711, OSSZ Blansko, Blansko Zapocitatelny prijem 10 000 Vymerovaci "
      "zaklad 10 000 Pojistne za pracovniky 650 Pojistne zamest; celkem 2 500 Nemocenske poj.; "
      "celkem 3 150",
      "Nemocenske poj. - 713, OSSZ Brno-mesto, Brno-mesto Zapocitatelny prijem 50 000 "
      "Vymerovaci zaklad 50 000 Pojistne za pracovniky 3 250 Pojistne zamest; celkem 12 500 "
      "Nemocenske poj.; celkem 15 750",
      "Zdravotni poj. - 111, Vseobecna zdravotni pojistovna, Praha Zapocitatelny prijem 50 000 "
      "Vymerovaci zaklad 50 000 Pojistne za pracovniky 2 250 Pojistne za zamest/tele 4 500 "
      "Zdravotni pojistne 6 750",
      "Zdravotni poj. - 207, Oborova zdravotni pojistovna, Praha Zapocitatelny prijem 10 000 "
      "Vymerovaci zaklad 10 000 Pojistne za pracovniky 450 Pojistne za zamest/tele 900 "
      "Zdravotni pojistne 1 350",
      "Dan zalohova 12 060 Mes.sleva na dani(sniz.) -6 150 Zal.dane/po sleve(sniz.) 5 910",
      "Zal. dane odvod 5 910", "Radna zaloha (nekratit) 7 850 Zalohy na mzdu v hotovosti 7 850",
      "Vyzivne 1 000 Srazky na adresu 1 000",
      "Castka k vyplate 38 640 Vyplaty v hotovosti 16 900 Vyplaty na bank.ucet 21 740 Vyplaty "
      "celkem 38 640"}},
};

// February: the month as January (without the advance) and Bílý's bonus of 2 000 for January
// paid as its correction: social 6.5 % = 130, health 4.5 % = 90; January's tax base becomes
// 32 000 x 1.34 = 42 880, rounded up to 42 900, 15 % = 6 435, 405 more than the 6 030 withheld;
// the bonus nets 2 000 - 130 - 90 - 405 = 1 375, so his account gets 22 740 + 1 375 - 1 000 =
// 23 115. Cash 15 850 + 8 900 = 24 750. The firm: tax advances 5 910 + 405 = 6 315; social
// 6.5 % and 25 % of 62 000 = 4 030 and 15 500, 19 530 in all, to Brno 31.5 % of 52 000 =
// 16 380 (3 380 + 13 000), to Blansko 3 150; health with the general insurer
// 13.5 % of 52 000 = 7 020 (2 340 + 4 680, the correction's 90 + 180 among them), with the
// second 1 350, 8 370 in all.
const DokladMesice kDokladyUnora[] = {
    {kFormulareSestavy,
     kVyplatniListky,
     2,
     {"Hruba mzda 20 000 Cista mzda 15 850", "Zalohy+Penz.pr. Srazky Hotovost-Osobne 15 850",
      "102 Bily Bedrich", "Hruba mzda 30 000 Cista mzda 22 740", "Minul. Mzda+Nahr. 2 000 / 0",
      "Min.dan/poj. 625", "Celkem k vyplate 23 115", "Premie v Kc Opr:1/10 2 000",
      "Dan zalohova Oprava 1/2010 405 Dan po sl.( 35ba) 4 365",
      "Socialni pojisteni Oprava 1/2010 130", "Zdravotni pojisteni Oprava 1/2010 90",
      "Vyzivne 1 000 Zalohy+Penz.pr. Srazky 1 000 Bankovni ucet 23 115",
      "Zalohy+Penz.pr. Srazky Hotovost-Osobne 8 900"},
     "",
     "Unor 2010"},
    // 15 850 = 3 x 5 000 + 500 + 200 + 100 + 50 and 8 900 as in January.
    {kFormulareSestavy,
     kVyplatniListina,
     2,
     {"101 Absolon Adam Utvar1 15 850 103 Cerny Cyril Utvar1 8 900",
      "1 2 000 2 000 1 1 000 1 000 2 500 1 000 3 200 600 1 100 100 1 50 50 0 20 0",
      "Souhrn za vsechny utvary 24 750"},
     "",
     "Unor 2010"},
    {kFormulareSestavy,
     10,
     1,
     {"123-2000145399 0710 3 150,00", "123-1234567899 0710 16 380,00", "1234567899 0300 1 350,00",
      "19-2000145399 0800 7 020,00", "2000145399 0800 23 115,00"},
     "",
     "51 015,00 10. 3.2010"},
    {kMesicniPrehledy,
     9,
     3,
     {"Utvar1 Absolon Adam 101 15 850,00 Utvar1 Cerny Cyril 103 8 900,00 Castka k vyplate "
      "24 750,00",
      "Utvar1 Bily Bedrich 102 1 000,00 Nova 7,Jihlava",
      "OSSZ Blansko 3 150,00 123-2000145399 0710 OSSZ Brno-mesto 16 380,00 123-1234567899 0710 "
      "Socialni pojisteni 19 530,00",
      "Oborova zdravotni pojistovna 1 350,00 1234567899 0300 Vseobecna zdravotni pojistovna "
      "7 020,00 19-2000145399 0800 Zdravotni pojisteni 8 370,00",
      "Utvar1 Bily Bedrich 102 23 115,00 2000145399 0800", "Polozky celkem: 5 51 015,00"},
     "",
     "Unor 2010"},
    // The correction's rows of the past beside the month's: the base of the correction 2 000
    // and its premiums, not the month's base again.
    {kMesicniPrehledy,
     5,
     3,
     {"Premie,odmeny celkem z min. mes. 2 000 2 000", "Mzdove prostredky celkem 62 000 62 000",
      "Dan zalohova 12 465 12 465", "Zal.dane/po sleve z min. mes. 405 405",
      "Zal. dane odvod 6 315 6 315",
      // (The recapitulation by accounting units, a header row more, breaks its page here.)
      "713, OSSZ Brno-mesto, Brno-mesto Zapocitat.prijem nem.poj. 52 000 52 000 Vymerovaci "
      "zaklad nem.poj. 50 000 50 000 Vymerovaci zaklad;minulost 2 000 2 000",
      "Vymerovaci zaklad;celkem 52 000 52 000",
      "Nemoc.poj.za zam./tele 13 000 13 000 Nemoc.poj.celkem 16 380 16 380",
      "Nem.poj. vymer.zaklad 60 000 60 000 Vymerovaci zaklad;minulost 2 000 2 000 Vymerovaci "
      "zaklad;celkem 62 000 62 000 Nem.poj. za pracovnika 3 900 3 900 Nemoc.poj.prac;minulost "
      "130 130 Nemoc.poj.prac;celkem 4 030 4 030 Nem.poj. za zamestnav. 15 500 15 500 "
      "Nem.poj. za organizaci 19 530 19 530",
      "Vymerovaci zaklad pojisteni 50 000 50 000", "Vymerovaci zaklad;minulost 2 000",
      "Pojistne za pracovniky 2 250 2 250 Pojistne prac;minulost 90 90 Pojistne prac;celkem "
      "2 340 2 340 Pojistne za zam/tele 4 500 4 500 Pojistne zam/t;minulost 180 180 "
      "Pojistne zam/t;celkem 4 680 4 680 Pojistne celkem 7 020 7 020",
      "Zdrav.poj. za organizaci 8 370 8 370",
      "Castka k vyplate 47 865 47 865 Vyplata na ucet 23 115 23 115 Vyplaty v hotovosti "
      "24 750 24 750"},
     "",
     "Unor 2010"},
    {kMesicniPrehledy,
     54,
     3,
     {"Zal. dane odvod 1 950 4 365 0 6 315",
      "Vymerovaci zaklad;minulost 0 2 000 0 2 000 Vymerovaci zaklad;celkem 20 000 32 000 "
      "10 000 62 000",
      "Nem.poj. za zamestnav. 5 000 8 000 2 500 15 500",
      "Pojistne zam/t;minulost 0 180 0 180 Pojistne zam/t;celkem 1 800 2 880 0 4 680 "
      "Pojistne celkem 2 700 4 320 0 7 020",
      "Castka k vyplate 15 850 23 115 8 900 47 865"},
     "",
     "Unor 2010"},
};

// January and February together: paid out 38 640 + 47 865 = 86 505, of it to the account
// 21 740 + 23 115 = 44 855 and in cash 16 900 + 24 750 = 41 650; Černý's office and insurer
// twice his month. Bílý's corrected January is checked on the monthly documents above; his
// personal wage record shows January as paid over, 6 030 - 2 070 = 3 960 in each month, and
// the correction's 405 once, in February's row of corrections of 2010/01.
const DokladMesice kDokladyRoku[] = {
    {kRocniSestavy,
     18,
     10,
     {"101 Absolon Adam", "Zakladni plat 20 000 20 000 40 000", "Radna zaloha (nekr... 7 850 7 850",
      "Castka k vyplate 8 000 15 850 23 850", "Cista mzda 15 850 15 850 31 700", "102 Bily Bedrich",
      "Vyzivne 1 000 1 000 2 000", "Socialni pojisteni op... 2010/01 130 130",
      "Zdravotni pojisteni ... 2010/01 90 90", "Odvedena zaloha 3 960 3 960 7 920",
      "Odvedena zaloha o... 2010/01 405 405", "Castka k vyplate 21 740 23 115 44 855",
      "103 Cerny Cyril", "Dan 2 010 2 010 4 020 Sleva na dani ( 35ba) -2 010 -2 010 -4 020",
      "Castka k vyplate 8 900 8 900 17 800",
      // Each month's health insurer by its short name and identification code.
      "Zdravotni pojistovna VZP-111 VZP-111", "Zdravotni pojistovna OZP-207 OZP-207"},
     "Leden - Unor 2010"},
    {kRocniSestavy,
     50,
     3,
     {"711, OSSZ Blansko, Blansko Zapocitat.prijem nem.poj. 20 000 20 000 Vymerovaci zaklad "
      "nem.poj. 20 000 20 000 Nemoc.poj.za pracovniky 1 300 1 300 Nemoc.poj.za zam./tele "
      "5 000 5 000 Nemoc.poj.celkem 6 300 6 300",
      "207, Oborova zdravotni pojistovna, Praha Zapocitat.prijem pojisteni 20 000 20 000 "
      "Vymerovaci zaklad pojisteni 20 000 20 000 Pojistne za pracovniky 900 900 Pojistne za "
      "zam/tele 1 800 1 800 Pojistne celkem 2 700 2 700",
      "Vyzivne 2 000 2 000",
      "Castka k vyplate 86 505 86 505 Vyplata na ucet 44 855 44 855 Vyplaty v hotovosti "
      "41 650 41 650",
      "Radna zaloha (nekratit) 7 850 7 850",
      // The yearly run sums each month as its monthly twin does: January as it now stands
      // (20 000 + 32 000 with the bonus + 10 000) and February's own 60 000 are the months'
      // rows, 122 000; February's correction of January (2 000) the row of earlier months; the
      // row without a suffix holds both, 124 000, so it counts the bonus in January and again
      // as February's correction.
      "Mzdove prostredky celkem v mes. 122 000 122 000",
      "Mzdove prostredky celkem z min. mes. 2 000 2 000",
      "Mzdove prostredky celkem 124 000 124 000"},
     "Leden - Unor 2010"},
    // By employees, a column each over the same months, counted as in the rows above: Absolon
    // 20 000 twice, 8 000 + 15 850 paid out in cash; Bílý's January as it now stands 32 000 and
    // February's own 30 000 the months' rows, 62 000, February's correction of January 2 000
    // the earlier months', 64 000 both, 21 740 + 23 115 = 44 855 to his account, his deduction
    // of 1 000 twice; Černý 10 000 twice, 8 900 twice in cash, and in the sections of his office
    // (Blansko) and his insurer (207) the only figures: social 6.5 % and 25 % of 20 000 = 1 300
    // and 5 000, health 4.5 % and 9 % = 900 and 1 800.
    {kRocniSestavy,
     55,
     3,
     {"Osobni cislo 101 102 103 Celkem",
      "Mzdove prostredky celkem v mes. 40 000 62 000 20 000 122 000",
      "Mzdove prostredky celkem z min. mes. 0 2 000 0 2 000",
      "Mzdove prostredky celkem 40 000 64 000 20 000 124 000",
      "Nemoc.poj.za pracovniky 0 0 1 300 1 300 Nemoc.poj.za zam./tele 0 0 5 000 5 000 "
      "Nemoc.poj.celkem 0 0 6 300 6 300",
      "Pojistne za pracovniky 0 0 900 900 Pojistne za zam/tele 0 0 1 800 1 800 Pojistne celkem "
      "0 0 2 700 2 700",
      "Vyzivne 0 2 000 0 2 000", "Radna zaloha (nekratit) 7 850 0 0 7 850",
      "Castka k vyplate 23 850 44 855 17 800 86 505", "Vyplata na ucet 0 44 855 0 44 855",
      "Vyplaty v hotovosti 23 850 0 17 800 41 650"},
     "Leden - Unor 2010"},
};

// In March the clerk pays Černý an extraordinary advance of 900 on 15 March and types a period
// of Absolon's earlier practice, 1 July 2008 to 31 December 2009 at another firm, counted whole
// (the form's own choice): 184 + 365 = 549 days, 1 year 184 days, all counted.
const DokladMesice kDokladyBrezna[] = {
    {kFormulareSestavy,
     21,
     1,
     {"Přehled mimořádných záloh", "103 Černý Cyril 15. 3.2010 900 Celkem 900"},
     "Brezen 2010"},
    {kFormulareSestavy,
     49,
     1,
     {"Přehled výpočtu započítané praxe", "101 Adam Absolon",
      "01.07.2008- 31.12.2009 vlastní org. 549 1 184 549 1 184", "CELKEM 549 1 184 549 1 184"},
     "Brezen 2010"},
};

// Advances deleted from Absolon's list of deductions with the Delete key, the list's own
// question answered Yes. The extraordinary advance of 2 000 (code 4002, paid on 15 January)
// asks whether it is to go though it was paid out: No keeps it, Yes deletes it. The regular
// advance of 7 850 (code 4000) is refused once "Výplata zálohy..." has paid it, and stays; one
// not paid out (100, code 4001) is deleted with the list's question alone.
TEST_F(VyplataSestavyOknoTest, AnAdvancePaidOutIsDeletedOnlyAsItsPayOutAllows)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(vlozitZalohu(QStringLiteral("7850")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitZalohu(QStringLiteral("2000"), QStringLiteral("4002"), QStringLiteral("15.01.2010")));
    const QString mimoradna = QStringLiteral("Mimořádná záloha již byla vyplacena nebo "
                                             "odvedena/zaslána na účet/adresu, zrušení může "
                                             "způsobit neúplnost údajů. Přejete si tuto položku "
                                             "opravdu zrušit?");
    const QString otazka = QStringLiteral("Opravdu si přejete záznam/položku smazat?");
    // The row clicked and Delete pressed; the question about the extraordinary advance is
    // answered `ano`, every other box with its Yes or OK. The texts of the boxes met.
    const auto zrusit = [&](const QString& zacatek, bool ano) {
        CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
        EXPECT_NE(srazky, nullptr);
        if (!srazky || !kliknoutRadek(srazky, zacatek)) {
            ADD_FAILURE() << zacatek.toStdString() << "\n"
                          << (srazky ? urednik::radky(srazky).join(u'\n').toStdString() : "");
            return QStringList{};
        }
        m_ruce->zpravy.clear();
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* box = qobject_cast<QMessageBox*>(modalni);
            if (!box || box->text() != mimoradna)
                return false;
            m_ruce->zpravy.append(box->text());
            m_ruce->stisknout(box->button(ano ? QMessageBox::Yes : QMessageBox::No));
            return true;
        };
        srazky->setFocus();
        QTest::keyClick(srazky, Qt::Key_Delete);
        vyckat([&] { return m_ruce->zpravy.size() > 1 && !QApplication::activeModalWidget(); });
        UsaditUdalosti();
        m_ruce->odpoved = nullptr;
        return m_ruce->zpravy;
    };
    const auto zbyva = [&](const QString& zacatek) {
        CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
        const QStringList radky = srazky ? urednik::radky(srazky) : QStringList{};
        return std::any_of(radky.begin(), radky.end(),
                           [&](const QString& r) { return r.trimmed().startsWith(zacatek); });
    };

    EXPECT_EQ(zrusit(QStringLiteral("Mimořádná záloha"), false), (QStringList{otazka, mimoradna}));
    EXPECT_TRUE(zbyva(QStringLiteral("Mimořádná záloha")));
    EXPECT_EQ(zrusit(QStringLiteral("Mimořádná záloha"), true), (QStringList{otazka, mimoradna}));
    EXPECT_FALSE(zbyva(QStringLiteral("Mimořádná záloha")));
    ASSERT_NO_FATAL_FAILURE(vlozitZalohu(QStringLiteral("100"), QStringLiteral("4001")));
    ASSERT_TRUE(zbyva(QStringLiteral("Řádná záloha (krátit)")));
    ASSERT_NO_FATAL_FAILURE(
        smazat(ukazat(CUiSeznamyView::kSrazky), QStringLiteral("Řádná záloha (krátit)")));
    EXPECT_FALSE(zbyva(QStringLiteral("Řádná záloha (krátit)")));

    COleDateTime vyplaceno;
    ASSERT_EQ(vyplatitZalohy(vyplaceno), 1);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    EXPECT_EQ(zrusit(QStringLiteral("Řádná záloha"), true),
              (QStringList{otazka, QStringLiteral("Nelze zrušit, záloha již byla vyplacena !")}));
    EXPECT_TRUE(zbyva(QStringLiteral("Řádná záloha")));
}

TEST_F(VyplataFirmyOknoTest, TheMonthsDocumentsOfTheWholeFirm)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(vlozitZalohu(QStringLiteral("7850")));
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("30000")));
    ASSERT_NO_FATAL_FAILURE(vlozitSrazkuNaAdresu());
    ASSERT_NO_FATAL_FAILURE(vyplacetNaUcet());
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("10000")));
    COleDateTime vyplaceno;
    ASSERT_EQ(vyplatitZalohy(vyplaceno), 1);
    const CAoObdobi leden = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();

    // Before the settlement each document is created for the whole firm from its row, then
    // previewed and exported.
    zkontrolovatDoklady(kDokladyLedna, true);
    const std::vector<DokladMesice> jednotkyLedna = poJednotkach(kDokladyLedna, false);
    zkontrolovatDoklady(jednotkyLedna, true);

    // The settlement makes them again over January: the same documents. The order is due on
    // the day the sheet offered, which the documents print as "10. 2.2010".
    COleDateTime vyuctovano;
    ASSERT_EQ(vyuctovat(*m_ruce, okno(),
                        [&](QWidget* sheet) {
                            vyuctovano = static_cast<CUiArchivVyplatPsh*>(sheet)->GetDatum();
                        }),
              1);
    EXPECT_EQ(datumListiny("", vyuctovano), QByteArray("10. 2.2010"));
    zkontrolovatDoklady(kDokladyLedna, false);
    zkontrolovatDoklady(jednotkyLedna, false);

    // What the payments could not make: the firm has no payee for its tax advances (500:
    // 1 950 + 3 960 = 5 910); the social and the health insurance went to each employee's
    // office and insurer.
    const QStringList zmeny = nahlednoutAExportovat(17, kMesicniPrehledy);
    ASSERT_EQ(zmeny.size(), 1) << m_zpravy.join(u'|').toStdString();
    // The list is the settled month's, with its pay date, though the firm is in February.
    obsahuje(zmeny[0], "Za obdobi:Leden 2010");
    obsahuje(zmeny[0], datumListiny("Vyuctovano: ", vyuctovano).constData());
    obsahuje(zmeny[0], "s kodem 500 ve vysi 5 910 Kc nema zadaneho prijemce");
    for (const char* kod : {"3016", "3025"})
        EXPECT_FALSE(zmeny[0].contains(QString::fromLatin1(kod))) << zmeny[0].toStdString();

    // February: back in January the clerk gives Bílý a bonus of 2 000 (code 1700), which
    // February pays as a correction of January.
    ASSERT_NO_FATAL_FAILURE(zvolit(44441));
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), leden);
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("2000")));
    ASSERT_NO_FATAL_FAILURE(zvolit(44441));
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), leden.GetNext());
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1);
    zkontrolovatDoklady(kDokladyUnora, false);
    zkontrolovatDoklady(poJednotkach(kDokladyUnora, false), false);
    const QStringList zmenyUnora = nahlednoutAExportovat(17, kMesicniPrehledy);
    ASSERT_EQ(zmenyUnora.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(zmenyUnora[0], "Za obdobi:Unor 2010");
    obsahuje(zmenyUnora[0], "s kodem 500 ve vysi 6 315 Kc nema zadaneho prijemce");
    EXPECT_FALSE(zmenyUnora[0].contains(QStringLiteral("3016"))) << zmenyUnora[0].toStdString();

    // The closed months together, from the yearly list for the whole firm.
    zkontrolovatDoklady(kDokladyRoku, true);
    zkontrolovatDoklady(poJednotkach(kDokladyRoku, true), true);

    // March: the documents of what the clerk types then.
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitZalohu(QStringLiteral("900"), QStringLiteral("4002"), QStringLiteral("15.03.2010")));
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVPraxeView::kView));
    ASSERT_NO_FATAL_FAILURE(vlozitPraxi(QStringLiteral("Pila Brno"), QStringLiteral("1.7.2008"),
                                        QStringLiteral("31.12.2009"), QString()));
    zkontrolovatDoklady(kDokladyBrezna, true);
}

// The net split as the clerk splits it: Bílý's savings of 5 000 (code 5009) typed on the
// deduction sheet to his second account 1234567899/0100 with the variable symbol 7788 and the
// constant symbol 0558, the rest to his account 2000145399/0800; Černý's savings of 9 000 to
// an account of his own are more than his net, and the clerk ticks "Srážet jen v plné výši".
// January 2010 by hand (the months' figures as in the head of the class): Bílý's net 22 740 =
// 5 000 to the savings account + 17 740 to his account. Černý's net is 8 900: the deduction
// may not be cut, takes nothing, and all 8 900 is paid in cash. The order: 3 150 + 15 750 +
// 1 350 + 6 750 (the premiums) + 5 000 + 17 740 = 49 740; paid out 17 740 + 8 000 + 8 900 =
// 34 640, of it 16 900 in cash.
TEST_F(VyplataFirmyOknoTest, TheNetSplitBetweenTwoAccountsReachesEachOnce)
{
    const auto sporeni = [&](const QString& castka, const QString& ucet, const QString& ustav,
                             const QList<std::pair<int, QString>>& symboly, bool vcelku) {
        CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
        QList<std::pair<int, QString>> pole{{CUiKSrazkaCilPpg::kIdUcet, ucet},
                                            {CUiKSrazkaCilPpg::kIdUstav, ustav}};
        pole.append(symboly);
        ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5009"), [&](QWidget* w) {
            auto* plna = qobject_cast<QAbstractButton*>(GetDlgItem(w, kIdJenPlna));
            if (vcelku && plna)
                QTest::mouseClick(plna, Qt::LeftButton, {}, QPoint(6, plna->height() / 2));
            CUiKSrazkaPsh* arch =
                vyplnitSrazku(w, castka, QStringLiteral("Na bankovní účet"), pole);
            if (arch)
                m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
            return arch != nullptr;
        }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(vlozitZalohu(QStringLiteral("7850")));
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("30000")));
    ASSERT_NO_FATAL_FAILURE(sporeni(QStringLiteral("5000"), QStringLiteral("1234567899"),
                                    QStringLiteral("0100"),
                                    {{CUiKSrazkaCilPpg::kIdVarSymb, QStringLiteral("7788")},
                                     {CUiKSrazkaCilPpg::kIdKonSymb, QStringLiteral("0558")}},
                                    false));
    ASSERT_NO_FATAL_FAILURE(vyplacetNaUcet());
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(sporeni(QStringLiteral("9000"), QStringLiteral("2000145399"),
                                    QStringLiteral("0300"), {}, true));
    COleDateTime vyplaceno;
    ASSERT_EQ(vyplatitZalohy(vyplaceno), 1);
    const DokladMesice doklady[] = {
        {kFormulareSestavy,
         kVyplatniListky,
         2,
         {"102 Bily Bedrich", "Hruba mzda 30 000 Cista mzda 22 740",
          "Sporeni 5 000 Zalohy+Penz.pr. Srazky 5 000 Bankovni ucet 17 740", "103 Cerny Cyril",
          "Hruba mzda 10 000 Cista mzda 8 900", "Zalohy+Penz.pr. Srazky Hotovost-Osobne 8 900"}},
        {kFormulareSestavy,
         10,
         1,
         {"HROMADNY PRIKAZ K UHRADE", "1234567899 0100 5 000,00", "2000145399 0800 17 740,00"},
         "49 740,00 KONTR. TISK"},
        {kMesicniPrehledy,
         5,
         3,
         {"Sporeni 5 000 5 000", "Castka k vyplate 34 640 34 640 Vyplata na ucet 17 740 17 740 "
                                 "Vyplaty v hotovosti 16 900 16 900"}},
    };
    zkontrolovatDoklady(doklady, true);

    // The orders carry the symbols the clerk typed; nothing goes to Černý's account.
    const QString bily = QStringLiteral("c_ucet='1234567899' AND c_bankakod='0100'");
    EXPECT_EQ(sql(QStringLiteral("SELECT c_var_symbol || '/' || c_konst_symbol FROM "
                                 "ZSEST_PLATBY_CR WHERE %1")
                      .arg(bily))
                  .toString(),
              QStringLiteral("7788/0558"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM ZSEST_PLATBY_CR WHERE c_bankakod='0300' "
                                 "AND c_ucet='2000145399'"))
                  .toInt(),
              0);
}

// A union fee by percent of the net as the clerk types it on the deduction sheet: 1 % with a
// minimum of 300 Kč, withheld in cash. January 2010 by hand: Bílý's net 22 740 (see the head of
// the class), 1 % of it is 227.40, rounded 227, below the minimum, so the fee is 300 and his
// account gets 22 740 - 300 = 22 440; Černý's net 8 900 at 1,5 % gives 133.50, rounded half
// away from zero 134, above his minimum of 1 Kč, and 8 900 - 134 = 8 766 in cash.
TEST_F(VyplataFirmyOknoTest, AUnionFeeByPercentTakesAtLeastTheMinimumTyped)
{
    const auto odbory = [&](const QString& minimum, const QString& sazba) {
        CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
        ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5013"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKSrazkaPsh*>(w))
                return false;
            psat(w, kIdSazbaSrazky, sazba);
            CUiKSrazkaPsh* arch = vyplnitSrazku(w, minimum, QStringLiteral("Nezadán (Hotově)"), {});
            m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("30000")));
    ASSERT_NO_FATAL_FAILURE(odbory(QStringLiteral("300"), QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(vyplacetNaUcet());
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(odbory(QStringLiteral("1"), QStringLiteral("1,5")));
    const DokladMesice doklady[] = {
        {kFormulareSestavy,
         kVyplatniListky,
         2,
         {"102 Bily Bedrich", "Hruba mzda 30 000 Cista mzda 22 740",
          "Odborovy svaz v % 300 Zalohy+Penz.pr. Srazky 300 Bankovni ucet 22 440",
          "103 Cerny Cyril", "Hruba mzda 10 000 Cista mzda 8 900",
          "Odborovy svaz v % 134 Zalohy+Penz.pr. Srazky 134 Hotovost-Osobne 8 766"}},
    };
    zkontrolovatDoklady(doklady, true);
}

// A regular advance that may be cut (code 4001) of 20 000 for Černý, whose January leaves
// 10 000 - 650 - 450 = 8 900 (see the head of the class): the advances' pay-out pays him 8 900
// and no more, and the settlement has nothing left to pay him.
TEST_F(VyplataFirmyOknoTest, ARegularAdvanceThatMayBeCutPaysNoMoreThanTheMonthLeaves)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(vlozitZalohu(QStringLiteral("20000"), QStringLiteral("4001")));
    COleDateTime vyplaceno;
    ASSERT_EQ(vyplatitZalohy(vyplaceno), 1);
    const DokladMesice doklady[] = {
        {kFormulareSestavy,
         kListinaZaloh,
         2,
         {"103 Cerny Cyril Utvar1 8 900", "Souhrn za vsechny utvary 8 900"}},
        {kFormulareSestavy,
         kVyplatniListky,
         2,
         {"103 Cerny Cyril", "Hruba mzda 10 000 Cista mzda 8 900",
          "Radna zaloha (kratit) 8 900 Zalohy+Penz.pr. 8 900 Srazky Hotovost-Osobne 0"}},
    };
    zkontrolovatDoklady(doklady, true);
}

} // namespace vyplata_sestavy

namespace vyplata_sestavy {

// Two tax offices: the firm's own (Brno I) takes the advances of its first department, the
// payment configuration of a second department, "Útvar2", where Bílý works, names another
// (Brno II). Absolon 20 000 and Bílý 30 000 in January 2010: advances 1 950 and 3 960 (see
// the firm above); Černý has no wage and no tax.
class VyplataDvaUradyOknoTest : public VyplataSestavyOknoTest
{
protected:
    // The clerk starts the settlement and goes through its sheet; back when the program has
    // told her something and no window waits for her.
    void spustitVyuctovaniAzKeZprave()
    {
        m_zpravy.clear();
        int listu = 0;
        m_ruce->odpoved = urednik::odpovedVyuctovani(*m_ruce, listu);
        zvolit(44042);
        vyckat([&] { return !m_zpravy.isEmpty() && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        // The firm's own organisation, whose account pays the orders.
        CAoOrganizace firma;
        firma.druh = CAoOrganizace::kFirma;
        firma.ico_kod = QStringLiteral("12345678");
        firma.nazev = QStringLiteral("Pila Brno s.r.o.");
        firma.misto = QStringLiteral("Brno");
        CAoAdresa sidlo;
        sidlo.obec = QStringLiteral("Brno");
        sidlo.cisdom_hod = 7;
        CAoBankSpojeni ucet;
        ucet.ucet = QStringLiteral("19-2000145399");
        ucet.ustav = QStringLiteral("0100");
        {
            CDaoTransScopeGuard zapis(data.GetTransScope());
            ASSERT_NE(data.InsertOrganizace(m_firma, true, true, firma, 0, sidlo, ucet), 0);
            zapis.Commit();
        }
        const qint32 brno1 =
            zalozitUrad(data, QStringLiteral("Finanční úřad Brno I"), QStringLiteral("1234567899"));
        const qint32 brno2 = zalozitUrad(data, QStringLiteral("Finanční úřad Brno II"),
                                         QStringLiteral("2000145399"));
        // The firm's tax office, as its office card stores it.
        CDaoTransScopeGuard zapis(data.GetTransScope());
        data.SaveKonfigUrady(m_firma, {brno1, 0, 0, 0, 0, 0});
        zapis.Commit();
        CBoKUtvarWiz utvar(nullptr, 0, ParamKontextu(stav));
        utvar.m_nazev = QStringLiteral("Útvar2");
        QString vedouci = QStringLiteral("Vedoucí");
        utvar.m_uzivatel = data.FindUzivatelIdByName(m_firma, vedouci);
        utvar.m_zeme = 1;
        ASSERT_EQ(utvar.Validate(0), 0);
        ASSERT_EQ(utvar.Save(0), 0);
        CDaoTransScopeGuard platby(data.GetTransScope());
        data.UpdatePlatbaUtvar(m_firma, utvar.m_id, 3000, 100, 100, 100, 0, brno2, 0, 0, 0, 0);
        platby.Commit();
        // Bílý moves to it on his personnel card.
        CBoMzdyStroj& s = stav.GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[1]), 0);
        CBoKPracovWiz karta(nullptr, 0, ParamKontextu(stav));
        karta.LoadFromStroj(s);
        karta.m_utvar = utvar.m_id;
        ASSERT_EQ(karta.Validate(0), 0);
        ASSERT_EQ(karta.Save(0), 0);
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The firm open with the pay of January, and Bílý's salary of 30 000 typed in.
    void otevritSBilymZaTricetTisic()
    {
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
        ASSERT_NO_FATAL_FAILURE(
            vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("30000")));
    }

    static qint32 zalozitUrad(CDaoZulpasDataPrihlaseni& data, const QString& nazev,
                              const QString& ucet)
    {
        CAoOrganizace o;
        o.druh = CBoKOrgdataWiz::kDruhFinancniUrad;
        o.nazev = nazev;
        o.misto = QStringLiteral("Brno");
        CAoAdresa a;
        a.obec = QStringLiteral("Brno");
        a.cisdom_hod = 1;
        CAoBankSpojeni b;
        b.ucet = ucet;
        b.ustav = QStringLiteral("0710");
        CDaoTransScopeGuard zapis(data.GetTransScope());
        const qint32 id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true,
                                                true, o, 0, a, b);
        zapis.Commit();
        return id;
    }
};

// By hand (see the firm above): Absolon's 1 950 to Brno I, Bílý's 3 960 to Brno II, both
// paid from the firm's account, 5 910 in all; the recapitulation gives each office its
// section with its department's column.
const DokladMesice kDokladyUradu[] = {
    {kFormulareSestavy,
     10,
     1,
     {"19-2000145399 0100 5 910,00", "713-1234567899 0710 1 950,00",
      "713-2000145399 0710 3 960,00"},
     "",
     "5 910,00 10. 2.2010"},
    {kMesicniPrehledy,
     11,
     1,
     {"Zalohove dane 5 910,00 Financni urad Brno I 0710 713-1234567899 1 950,00 Financni urad "
      "Brno II 0710 713-2000145399 3 960,00"}},
    {kMesicniPrehledy,
     9,
     2,
     {"Zalohove dane - na bankovni ucet",
      "Financni urad Brno I 1 950,00 713-1234567899 0710 Financni urad Brno II 3 960,00 "
      "713-2000145399 0710 Zalohove dane 5 910,00"}},
    {kMesicniPrehledy,
     5,
     2,
     {"Nazev utvaru Utvar1 Utvar2 Celkem",
      "Financni urad Brno I, Brno Dan zalohova 4 020 0 4 020 Mes.sleva na dani(sniz.) -2 070 0 "
      "-2 070 Zal.dane/po sleve(sniz.) 1 950 0 1 950",
      "Financni urad Brno II, Brno Dan zalohova 0 6 030 6 030 Mes.sleva na dani(sniz.) 0 "
      "-2 070 -2 070 Zal.dane/po sleve(sniz.) 0 3 960 3 960"}},
};

TEST_F(VyplataDvaUradyOknoTest, EachDepartmentsTaxAdvancesGoToItsTaxOffice)
{
    ASSERT_NO_FATAL_FAILURE(otevritSBilymZaTricetTisic());
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1);
    zkontrolovatDoklady(kDokladyUradu, false);
    // No tax advance is left without its payee.
    const QStringList zmeny = nahlednoutAExportovat(17, kMesicniPrehledy);
    ASSERT_EQ(zmeny.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_FALSE(zmeny[0].contains(QStringLiteral("kodem 500"))) << zmeny[0].toStdString();
}

// The clerk's Cancel in the settlement's window stops its walk after the employee at work: the
// month stays open with the job pending, the clerk is told how many employees were settled,
// and the settlement run again goes on with the others and pays each office as an unbroken
// run does.
TEST_F(VyplataDvaUradyOknoTest, ACancelledSettlementGoesOnWithTheOthersWhenRunAgain)
{
    ASSERT_NO_FATAL_FAILURE(otevritSBilymZaTricetTisic());
    const CAoObdobi mesic = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    QStringList prubeh;
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamZruseni>(prubeh, 1); });
    spustitVyuctovaniAzKeZprave();
    doc().SetProgressFactory({});

    EXPECT_TRUE(prubeh.contains(QStringLiteral("cancel"))) << prubeh.join(u'\n').toStdString();
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral(
                            "Výplata vyúčtování za 1/2010 byla přerušena: vyúčtováno pracovníků: "
                            "1, jejich data zůstávají uložena. Spusťte výplatu vyúčtování znovu, "
                            "zpracování bude pokračovat dalším pracovníkem.")});
    EXPECT_TRUE(doc().GetCasovyStav().GetZpracovani().has_value());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), mesic);

    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1);
    EXPECT_FALSE(doc().GetCasovyStav().GetZpracovani().has_value());
    zkontrolovatDoklady(kDokladyUradu, false);
}

// The clerk presses Storno in the settlement's window while the reports of the closed month are
// being made, the firm already in February: the month stays closed, the reports' rows stay as
// they were before the settlement (nothing half-made), and the clerk is told what is left. The
// login that resumes the job can be stopped so too; the next one makes the reports, and they
// read as those of the unbroken settlement (EachDepartmentsTaxAdvancesGoToItsTaxOffice).
TEST_F(VyplataDvaUradyOknoTest, ACancelInTheClosingsReportsLeavesThemAsBeforeUntilTheNextLogin)
{
    ASSERT_NO_FATAL_FAILURE(otevritSBilymZaTricetTisic());
    urednik::zobrazit(okno(), 44132);
    const QStringList predVyplatou = radkySestav();
    ASSERT_FALSE(predVyplatou.isEmpty());

    // Storno is clicked once the window shows the reports' run past its first employee.
    const QString titulekSestav = platform::tr(6559);
    bool stisknuto = false;
    QTimer stisk;
    QObject::connect(&stisk, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* storno = qobject_cast<QPushButton*>(GetDlgItem(w, CZulpasProgDlg::kIdcCancel));
            auto* bar = qobject_cast<QProgressBar*>(GetDlgItem(w, CZulpasProgDlg::kIdcBar));
            if (!storno || !bar || !w->isVisible() || w->windowTitle() != titulekSestav ||
                bar->value() < 1)
                continue;
            ASSERT_TRUE(storno->isVisible());
            QTest::mouseClick(storno, Qt::LeftButton);
            stisknuto = true;
            stisk.stop();
        }
    });
    const QStringList preruseno{QStringLiteral(
        "Výplata vyúčtování za 1/2010 byla přerušena: sestavy (uzávěrkové) ještě nebyly "
        "vytvořeny. Dokončená část zůstává uložena, zpracování bude pokračovat od tohoto místa, "
        "až spustíte výplatu vyúčtování znovu nebo při příštím otevření firmy.")};
    stisk.start(0);
    spustitVyuctovaniAzKeZprave();
    stisk.stop();

    EXPECT_TRUE(stisknuto);
    EXPECT_EQ(m_zpravy, preruseno);
    ASSERT_TRUE(doc().GetCasovyStav().GetZpracovani().has_value());
    EXPECT_EQ(doc().GetCasovyStav().GetZpracovani()->krok, 27);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, 2010));
    // Of the reports' rows only the settlement's list of changes, which its walk wrote, is new.
    const auto bezSeznamuZmen = [](QStringList radky) {
        radky.removeIf([](const QString& r) {
            return r.startsWith(QStringLiteral("ZSEST_VYUCT_ZMENY|")) ||
                   (r.startsWith(QStringLiteral("SESTAVY_UDATA|")) &&
                    r.endsWith(QStringLiteral("|13")));
        });
        return radky;
    };
    EXPECT_EQ(bezSeznamuZmen(radkySestav()), bezSeznamuZmen(predVyplatou));
    EXPECT_NE(radkySestav(), predVyplatou);

    // The job the login resumes has the same Storno, and stops there again.
    stisknuto = false;
    m_zpravy.clear();
    stisk.start(0);
    doc().CloseFirma();
    ASSERT_EQ(doc().LoginFirma(m_firma, m_prihlaseny, m_hesloPrihlaseneho), 0);
    stisk.stop();
    EXPECT_TRUE(stisknuto);
    EXPECT_EQ(m_zpravy, preruseno);
    ASSERT_TRUE(doc().GetCasovyStav().GetZpracovani().has_value());
    EXPECT_EQ(bezSeznamuZmen(radkySestav()), bezSeznamuZmen(predVyplatou));

    doc().CloseFirma();
    ASSERT_EQ(doc().LoginFirma(m_firma, m_prihlaseny, m_hesloPrihlaseneho), 0);
    EXPECT_FALSE(doc().GetCasovyStav().GetZpracovani().has_value());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, 2010));
    EXPECT_NE(bezSeznamuZmen(radkySestav()), bezSeznamuZmen(predVyplatou));
    zkontrolovatDoklady(kDokladyUradu, false);
}

// The program ends in the middle of the settlement's walk (a database error ends it, as the
// job's walk lets it): the next login finishes the job, and the payments its report steps make
// still follow the payment configuration, Bílý's advance going to his department's office.
class VyplataPrerusenaProgress : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString&) override {}
    void SetRange(int, int) override {}
    void StepIt() override
    {
        if (++kroky == 2)
            throw CDaoProgramEnd();
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    int kroky = 0;
};

TEST_F(VyplataDvaUradyOknoTest, AResumedSettlementStillPaysEachDepartmentsTaxOffice)
{
    ASSERT_NO_FATAL_FAILURE(otevritSBilymZaTricetTisic());
    // The clerk leaves the employee for the selection list, which stores him.
    urednik::zobrazit(okno(), 44132);
    stroj().ClosePracovnik();
    CBoCasovyStav& stav = doc().GetCasovyStav();
    // The settlement paid on 10. 2.2010, the day the pay-out sheet offers, breaks off at the
    // second employee of its walk.
    VyplataPrerusenaProgress progress;
    EXPECT_THROW(
        stav.RunVyuctovani(stav.GetMzdyStrojRef(), progress, COleDateTime(2010, 2, 10, 0, 0, 0)),
        CDaoProgramEnd);
    ASSERT_EQ(progress.kroky, 2);
    doc().CloseFirma();
    ASSERT_EQ(doc().LoginFirma(m_firma, m_prihlaseny, m_hesloPrihlaseneho), 0);
    ASSERT_FALSE(doc().GetCasovyStav().GetZpracovani().has_value());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, 2010));
    zkontrolovatDoklady(kDokladyUradu, false);
}

} // namespace vyplata_sestavy
