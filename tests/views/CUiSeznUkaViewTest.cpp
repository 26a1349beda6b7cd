// The user indicator lists on a firm of March 2009: the definitions of reports 41 and 42 as
// the holder's sources load them, and the open employee's values of the month.

#include "views/CUiSeznUkaView.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "../reports/UkazateleFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CBoUUKodHodnota.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/CodePage.h"
#include "support/DatabazeVBehu.h"
#include "support/TempFolder.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CZulpasListHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace ukazatele;

namespace {

constexpr quint16 k41 = CBoUzivUkazatele::kSestavaPracovniku;
constexpr quint16 k42 = CBoUzivUkazatele::kSestavaPomeru;
constexpr quint32 kBit11 = CBoUzivUkazatele::kNeukladat;
// Switch 17 with column 1 as the tested column: the column refers to column 1.
constexpr quint32 kOdkazNa1 = (1u << 17) | (1u << 20);

class Lokator : public CZulpasListLocator
{
public:
    qint32 GetLookForId() const override { return id; }
    qint32 id = 0;
};

// The UI state and the document of the lists: access answers set by the test, commands and
// refreshes recorded or carried out on the list.
class Dokument : public CZulpasListHost, public IUkazateleDokument
{
public:
    int GetActiveView() const override { return viewId; }
    const CZulpasListLocator* GetLookForItem(int) const override { return &lokator; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        if (seznam && !seznam->OnCommand(prikaz))
            dokumentu.push_back(prikaz);
    }

    CBoUzivUkazatele& GetUkazatele() override { return *ukazatele; }
    bool IsHromadne() const override { return hromadne; }
    int GetInsertAccess(quint16, bool) const override { return vlozeni; }
    int GetEditAccess(bool) const override { return oprava; }
    int GetDeleteAccess(bool) const override { return zruseni; }
    bool IsReturnMode() const override { return navratovy; }
    void SetLokator(int, const QString&, qint32 id) override { lokator.id = id; }
    void UlozNastaveni() override {}
    void ResetAcceptedWarnings() override { ++resety; }
    void UpdateAllViews() override
    {
        if (seznam)
            seznam->OnUpdate();
    }
    void PostCommand(int prikaz) override { poslane.push_back(prikaz); }
    void Navrat() override { dokumentu.push_back(CUiSeznUkaView::kCmdNavrat); }
    void PrepocetUkazatelu() override { ++prepocty; }

    int viewId = CUiSeznUkaView::kViewDefinice;
    Lokator lokator;
    CBoUzivUkazatele* ukazatele = nullptr;
    CUiSeznUkaView* seznam = nullptr;
    bool hromadne = false;
    bool navratovy = false;
    int vlozeni = 0;
    int oprava = 0;
    int zruseni = 0;
    int resety = 0;
    int prepocty = 0;
    std::vector<int> poslane;
    std::vector<int> dokumentu;
};

// Firm 1 in March 2009 with user 7; report 41: 1 "Hrubá" stored, 2 "Čistá" shown only, 3
// "Daň" stored and referring to column 1; report 42: 1 "Úvazek", 2 "Dny".
class SeznUkaTest : public CelyMesicFixture
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        sql("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) "
            "VALUES (1, 7, 'novak', 4)");
        m_stav->SetFirma(1, 7);
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        m_sada.Init(*m_stav, m_data);
        m_sada.ulozit(k41, {Sloupec(1, "Hrubá", 0, 1), Sloupec(2, "Čistá", kBit11, 4),
                            Sloupec(3, "Daň", kOdkazNa1, 5)});
        m_sada.ulozit(k42, {Sloupec(1, "Úvazek", 0, 1), Sloupec(2, "Dny", 0, 4)});
        m_sada.ukazatele.InitZdroje();
        ASSERT_TRUE(m_sada.ukazatele.HasZdroje());
        m_dokument.ukazatele = &m_sada.ukazatele;
    }

    void TearDown() override
    {
        m_seznam.reset();
        m_sada.ukazatele.ReleaseZdroje();
        CelyMesicFixture::TearDown();
    }

    CUiSeznUkaView& otevrit(int viewId, bool pane = false)
    {
        m_dokument.viewId = viewId;
        m_seznam =
            std::make_unique<CUiSeznUkaView>(&m_dokument, m_dokument, CBoFormKontext(*m_stav));
        m_seznam->SetPane(pane);
        m_dokument.seznam = m_seznam.get();
        // The sheet of the test commits as the column sheet does: a new column by its order
        // number, a stored one in its place.
        m_seznam->SetVlastnosti(
            [this](const CUiSeznUkaView::Zadani& zadani, CBoVector<CAoUSestSloupec>& sada) {
                m_zadani.push_back(zadani);
                CUiSeznUkaView::Vysledek vysledek{m_vysledek, zadani.klic, m_strana, m_idListu};
                if (m_vysledek == kZruseno)
                    return vysledek;
                if (zadani.klic == 0) {
                    vysledek.poradi = quint8(zadani.pozice);
                    sada.InsertByPoradi(Sloupec(vysledek.poradi, m_nadpis));
                }
                for (CAoUSestSloupec& sloupec : sada)
                    if (sloupec.poradi == vysledek.poradi)
                        sloupec.text_nadpisu = m_nadpis;
                return vysledek;
            });
        m_seznam->resize(900, 260);
        m_seznam->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_seznam.get()));
        m_seznam->OnInitialUpdate();
        return *m_seznam;
    }

    void snimek(const char* nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(m_seznam->grab().save(slozka + QLatin1Char('/') + QLatin1String(nazev)));
    }

    void klik(int radek)
    {
        QTest::mouseClick(m_seznam->viewport(), Qt::LeftButton, {},
                          m_seznam->visualItemRect(m_seznam->topLevelItem(radek)).center());
    }

    // The next message boxes are answered with the buttons in turn; their texts are kept. The
    // dialog about a written file is closed; its message is kept without the path and size
    // lines the dialog adds under it.
    void odpovedet(std::vector<QMessageBox::StandardButton> tlacitka)
    {
        if (tlacitka.empty())
            return;
        QTimer::singleShot(0, [this, tlacitka] {
            if (auto* soubor = dynamic_cast<CUiMsgFileDlg*>(QApplication::activeModalWidget())) {
                m_zpravy << soubor->GetText().section(u'\n', 0, -3);
                odpovedet({tlacitka.begin() + 1, tlacitka.end()});
                soubor->accept();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            m_zpravy << box->text();
            odpovedet({tlacitka.begin() + 1, tlacitka.end()});
            box->button(tlacitka.front())->click();
        });
    }

    // A text per row: the cells joined by "|".
    QStringList radky() const
    {
        QStringList vysledek;
        for (int r = 0; r < m_seznam->topLevelItemCount(); ++r) {
            QStringList bunky;
            for (int c = 0; c < m_seznam->columnCount(); ++c)
                bunky << m_seznam->topLevelItem(r)->text(c);
            vysledek << bunky.join(QLatin1Char('|'));
        }
        return vysledek;
    }

    QStringList nadpisy() const
    {
        QStringList vysledek;
        for (int c = 0; c < m_seznam->columnCount(); ++c)
            vysledek << m_seznam->headerItem()->text(c);
        return vysledek;
    }

    UkazateleSada m_sada;
    Dokument m_dokument;
    std::unique_ptr<CUiSeznUkaView> m_seznam;
    std::vector<CUiSeznUkaView::Zadani> m_zadani;
    QString m_nadpis = QStringLiteral("Netto");
    qint32 m_idListu = 0;
    int m_vysledek = CUiSeznUkaView::kIdOk;
    int m_strana = 0;
    static constexpr int kZruseno = 2;
    QStringList m_zpravy;
};

const QString kPopis1 = QStringLiteral("IČ - identifikační číslo organizace");      // label 1
const QString kPopis4 = QStringLiteral("Rodné číslo - prvních 6 číslic");           // label 4
const QString kPopis5 = QStringLiteral("Rodné číslo - poslední 4 čísla (utajeno)"); // label 5

} // namespace

// The per-employee set: one row per column. Enter on "Čistá" opens the sheet for column 2 of
// kind 1 with caption 6808 at position 4; the new heading is shown. Leaving the view writes
// it at once, without the recomputation question: only a shown-only column changed.
TEST_F(SeznUkaTest, DefinitionsAreListedEditedAndWrittenWhenTheViewIsLeft)
{
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
    EXPECT_EQ(nadpisy(),
              (QStringList{"Pořadí", "Popis návěští", "Formát", "Text nadpisu", "Neukládat"}));
    EXPECT_EQ(radky(),
              (QStringList{"1|" + kPopis1 + "|1/0|Hrubá|0", "2|" + kPopis4 + "|1/0|Čistá|1",
                           "3|" + kPopis5 + "|1/0|Daň|0"}));
    snimek("zulpas-uzivatelske-ukazatele.png");

    klik(1);
    QTest::keyClick(&seznam, Qt::Key_Return);
    ASSERT_EQ(m_zadani.size(), 1u);
    EXPECT_EQ(m_zadani[0].druh, 1);
    EXPECT_EQ(m_zadani[0].nadpis, 6808);
    EXPECT_EQ(m_zadani[0].klic, 2);
    EXPECT_EQ(m_zadani[0].pozice, 4);
    EXPECT_EQ(seznam.topLevelItem(1)->text(3), "Netto");
    EXPECT_EQ(seznam.GetSelectedRow(), 1);

    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_TRUE(m_zpravy.isEmpty());
    EXPECT_EQ(m_sada.ulozene(k41), (QStringList{"1:Hrubá:0", "2:Netto:1", "3:Daň:0"}));
    EXPECT_EQ(m_dokument.prepocty, 0);
    EXPECT_FALSE(m_sada.ukazatele.IsPripraveno());
}

// Insert (the Insert key) on the per-relation set opens the sheet for a new column of kind 2
// with caption 6809 at position 3, on page 0, in caller mode 7, and keeps the sheet's id.
// "Next" on row 1 selects row 2 and posts the edit again with the id kept; an edit starts on the
// page the last sheet ended on; "Next" on the last row ends the walk and clears the id. A
// cancelled sheet changes nothing.
TEST_F(SeznUkaTest, TheColumnSheetWalksTheRows)
{
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice, true);
    ASSERT_EQ(seznam.topLevelItemCount(), 2);
    m_nadpis = QStringLiteral("Svátky");
    m_idListu = 77;
    QTest::keyClick(&seznam, Qt::Key_Insert);
    ASSERT_EQ(m_zadani.size(), 1u);
    EXPECT_EQ(m_zadani[0].druh, 2);
    EXPECT_EQ(m_zadani[0].nadpis, 6809);
    EXPECT_EQ(m_zadani[0].klic, 0);
    EXPECT_EQ(m_zadani[0].pozice, 3);
    EXPECT_EQ(m_zadani[0].strana, 0);
    EXPECT_EQ(m_zadani[0].rezim, 7);
    EXPECT_EQ(m_zadani[0].parametr, -1);
    EXPECT_EQ(seznam.GetIdVlastnosti(), 77);
    ASSERT_EQ(seznam.topLevelItemCount(), 3);
    EXPECT_EQ(seznam.topLevelItem(2)->text(0), "3");
    EXPECT_EQ(seznam.topLevelItem(2)->text(3), "Svátky");

    m_vysledek = CUiSeznUkaView::kIdDalsi;
    m_nadpis = QStringLiteral("Hodiny");
    m_strana = 1;
    klik(0);
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(m_zadani.back().id, 77);
    EXPECT_EQ(m_zadani.back().strana, 0);
    EXPECT_EQ(seznam.topLevelItem(0)->text(3), "Hodiny");
    EXPECT_EQ(seznam.GetSelectedRow(), 1);
    EXPECT_EQ(m_dokument.poslane, (std::vector<int>{CZulpasList::kCmdEdit}));
    EXPECT_EQ(seznam.GetIdVlastnosti(), 77);

    klik(2);
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(m_zadani.back().strana, 1);
    EXPECT_EQ(m_dokument.poslane.size(), 1u);
    EXPECT_EQ(seznam.GetIdVlastnosti(), 0);
    EXPECT_EQ(seznam.GetSelectedRow(), 2);

    // A cancelled sheet changes nothing.
    m_vysledek = kZruseno;
    m_nadpis = QStringLiteral("Zrušeno");
    klik(1);
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(seznam.topLevelItem(1)->text(3), "Dny");
    EXPECT_EQ(m_sada.ukazatele.GetUpravene(true)[1].text_nadpisu, "Dny");
}

// A column's order number is one byte. The per-relation set filled up to 255 columns takes no
// further one: Insert is refused with a message before the sheet opens, and the set keeps its
// columns 1 to 255.
TEST_F(SeznUkaTest, TheColumnAfterTheLastOrderNumberIsRefused)
{
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice, true);
    for (int i = 3; i <= 255; ++i) {
        m_nadpis = QStringLiteral("S%1").arg(i);
        QTest::keyClick(&seznam, Qt::Key_Insert);
    }
    ASSERT_EQ(seznam.topLevelItemCount(), 255);
    m_zadani.clear();
    odpovedet({QMessageBox::Ok});
    QTest::keyClick(&seznam, Qt::Key_Insert);
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Sloupec nelze přidat: sloupců je již 255.")});
    EXPECT_TRUE(m_zadani.empty());
    const CBoVector<CAoUSestSloupec>& sada = m_sada.ukazatele.GetUpravene(true);
    ASSERT_EQ(sada.GetSize(), 255u);
    for (std::size_t i = 0; i < sada.GetSize(); ++i)
        EXPECT_EQ(sada[i].poradi, i + 1);
    EXPECT_EQ(seznam.topLevelItem(254)->text(0), "255");
}

// "Hrubá" is referred to by "Daň" (column 3): its delete is refused with 16033. "Čistá" goes
// after a Yes, "Daň" moves up to place 2 and still refers to column 1. The stored columns
// changed: leaving asks 6810; No keeps the stored definitions. Done again and answered Yes,
// the columns are written, the firm's stored values deleted and the recomputation asked for.
TEST_F(SeznUkaTest, ADeleteAsksAndAChangeOfStoredColumnsAsksBeforeItIsWritten)
{
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        m_data.InsertUzivDataPomer(1, 5, 0, MakeObdobiKod(3, 2009), 1, 100);
        scope.Commit();
    }
    const auto smazatCistou = [this]() -> CUiSeznUkaView& {
        CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
        klik(1);
        odpovedet({QMessageBox::Yes});
        QTest::keyClick(&seznam, Qt::Key_Delete);
        return seznam;
    };

    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
    klik(0);
    odpovedet({QMessageBox::Yes, QMessageBox::Ok});
    QTest::keyClick(&seznam, Qt::Key_Delete);
    ASSERT_EQ(m_zpravy.size(), 2);
    EXPECT_EQ(m_zpravy[0], "Opravdu si přejete záznam/položku smazat?");
    EXPECT_EQ(m_zpravy[1], "Sloupec nelze smazat!\nV 3. sloupci je na něho reference.");
    EXPECT_EQ(seznam.topLevelItemCount(), 3);
    klik(1);
    odpovedet({QMessageBox::No});
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(seznam.topLevelItemCount(), 3);
    EXPECT_EQ(m_dokument.resety, 4);

    smazatCistou();
    EXPECT_EQ(radky(),
              (QStringList{"1|" + kPopis1 + "|1/0|Hrubá|0", "2|" + kPopis5 + "|1/0|Daň|0"}));
    EXPECT_EQ(m_sada.ukazatele.GetUpravene(false)[1].GetInfoPole20(), 1);
    m_zpravy.clear();
    odpovedet({QMessageBox::No});
    EXPECT_TRUE(m_seznam->SaveChanges());
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy[0].startsWith("Došlo ke změně konfigurace uživatelských ukazatelů"));
    EXPECT_EQ(m_sada.ulozene(k41), (QStringList{"1:Hrubá:0", "2:Čistá:1", "3:Daň:0"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM UZIV_DATA_PPOMER").toInt(), 1);

    smazatCistou();
    odpovedet({QMessageBox::Yes});
    EXPECT_TRUE(m_seznam->SaveChanges());
    EXPECT_EQ(m_sada.ulozene(k41), (QStringList{"1:Hrubá:0", "2:Daň:0"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM UZIV_DATA_PPOMER").toInt(), 0);
    EXPECT_EQ(m_dokument.prepocty, 1);
    // The rebuilt sources load what was written.
    ASSERT_NE(m_sada.ukazatele.GetSloupceZdroje(false), nullptr);
    EXPECT_EQ(m_sada.ukazatele.GetSloupceZdroje(false)->GetSize(), 2u);
}

// "Přepočet uživatelských ukazatelů" of the definitions, offered only while the firm keeps user
// indicators: it asks 6807 first (No changes nothing); on Yes the column deleted meanwhile is
// stored without the question of leaving the list, the firm's stored values are deleted and
// computed again.
TEST_F(SeznUkaTest, TheRecalculationCommandStoresTheDefinitionsAndRecomputesTheValues)
{
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        m_data.InsertUzivDataPomer(1, 5, 0, MakeObdobiKod(3, 2009), 1, 100);
        scope.Commit();
    }
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = 0;
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdPrepocet), 0);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = CUiSeznUkaView::kKonfigUkazatele;
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdPrepocet), 1);
    klik(1);
    odpovedet({QMessageBox::Yes});
    QTest::keyClick(&seznam, Qt::Key_Delete);
    m_zpravy.clear();

    odpovedet({QMessageBox::No});
    EXPECT_TRUE(seznam.OnCommand(CUiSeznUkaView::kCmdPrepocet));
    EXPECT_EQ(m_zpravy, QStringList{"Chcete provést přepočet uživatelských ukazatelů?"});
    EXPECT_EQ(m_sada.ulozene(k41), (QStringList{"1:Hrubá:0", "2:Čistá:1", "3:Daň:0"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM UZIV_DATA_PPOMER").toInt(), 1);
    EXPECT_EQ(m_dokument.prepocty, 0);

    m_zpravy.clear();
    odpovedet({QMessageBox::Yes});
    EXPECT_TRUE(seznam.OnCommand(CUiSeznUkaView::kCmdPrepocet));
    EXPECT_EQ(m_zpravy, QStringList{"Chcete provést přepočet uživatelských ukazatelů?"});
    EXPECT_EQ(m_sada.ulozene(k41), (QStringList{"1:Hrubá:0", "2:Daň:0"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM UZIV_DATA_PPOMER").toInt(), 0);
    EXPECT_EQ(m_dokument.prepocty, 1);
    EXPECT_EQ(seznam.topLevelItemCount(), 2);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = 0;

    // The values' list has no such command.
    CUiSeznUkaView& hodnoty = otevrit(CUiSeznUkaView::kViewHodnoty);
    EXPECT_EQ(hodnoty.GetCommandState(CUiSeznUkaView::kCmdPrepocet), -1);
}

// The update rules of the commands, with a row selected unless said otherwise.
TEST_F(SeznUkaTest, CommandsFollowTheModeTheRowAndTheAccess)
{
    struct Pripad
    {
        const char* popis;
        bool hromadne;
        int vlozeni, oprava, zruseni;
        bool radek;
        int insert, edit, del;
    };
    const Pripad pripady[] = {
        {"full access", false, 0, 0, 0, true, 1, 1, 1},
        {"bulk processing", true, 0, 0, 0, true, 0, 0, 0},
        {"no row", false, 0, 0, 0, false, 1, 0, 0},
        {"edit read-only (1), delete denied", false, 3, 1, 3, true, 0, 1, 0},
        {"edit denied", false, 0, 3, 1, true, 1, 0, 0},
    };
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
    for (const Pripad& p : pripady) {
        m_dokument.hromadne = p.hromadne;
        m_dokument.vlozeni = p.vlozeni;
        m_dokument.oprava = p.oprava;
        m_dokument.zruseni = p.zruseni;
        seznam.clearSelection();
        seznam.setCurrentItem(nullptr);
        if (p.radek)
            klik(0);
        EXPECT_EQ(seznam.GetCommandState(CZulpasList::kCmdInsert), p.insert) << p.popis;
        EXPECT_EQ(seznam.GetCommandState(CZulpasList::kCmdEdit), p.edit) << p.popis;
        EXPECT_EQ(seznam.GetCommandState(CZulpasList::kCmdDelete), p.del) << p.popis;
    }
    // A denied insert opens nothing, also from the key.
    m_dokument.vlozeni = 3;
    QTest::keyClick(&seznam, Qt::Key_Insert);
    EXPECT_TRUE(m_zadani.empty());
    for (const auto& [prikaz, stav] : std::vector<std::pair<int, int>>{
             {57643, 0}, {44362, 1}, {44363, 1}, {44245, 1}, {44250, 0}, {44252, 0}, {44000, -1}})
        EXPECT_EQ(seznam.GetCommandState(prikaz), stav) << prikaz;
    // Without the reports' sources nothing could be written when the list is left, so the
    // definitions cannot be changed.
    m_dokument.vlozeni = m_dokument.oprava = m_dokument.zruseni = 0;
    klik(0);
    ASSERT_EQ(seznam.GetCommandState(CZulpasList::kCmdDelete), 1);
    m_sada.ukazatele.ReleaseZdroje();
    for (const int prikaz :
         {CZulpasList::kCmdInsert, CZulpasList::kCmdEdit, CZulpasList::kCmdDelete})
        EXPECT_EQ(seznam.GetCommandState(prikaz), 0) << prikaz;
}

// Opened to pick a record on indicator 3, the view hands 3 back with the return command even
// after the user moved the locator.
TEST_F(SeznUkaTest, TheReturnCommandHandsBackTheRecordTheViewWasOpenedOn)
{
    m_dokument.navratovy = true;
    m_dokument.lokator.id = 3;
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
    EXPECT_EQ(seznam.GetZapamatovaneId(), 3);
    EXPECT_EQ(seznam.GetSelectedRow(), 2);
    klik(0);
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(m_dokument.lokator.id, 1);
    EXPECT_TRUE(seznam.OnCommand(CUiSeznUkaView::kCmdNavrat));
    EXPECT_EQ(m_dokument.lokator.id, 3);
    EXPECT_EQ(m_dokument.dokumentu, (std::vector<int>{CUiSeznUkaView::kCmdNavrat}));
}

// Relations 1, 2 and 3 of Ing. Eva Nováková; relation 2 begins in May 2009, after March: it
// has no column, and relation 3's values stand under "(3) Pracovní poměr". A value missing
// from a record is empty. Without the pane flag the employee's own values are listed under
// the employee's name.
TEST_F(SeznUkaTest, TheValuesOfTheOpenEmployeeStandUnderTheirRelations)
{
    CelyMesicFixture::Pomer p1, p2, p3;
    p2.cislo = 2;
    p3.cislo = 3;
    CBoMzdyStroj& stroj = spocitej(3, 2009, {p1, p2, p3});
    stroj.GetPomer(2)->praczac = InitDatum(2009, 5, 1);
    stroj.m_pracovnik.jmeno = QStringLiteral("Eva");
    stroj.m_pracovnik.titul_pred = QStringLiteral("Ing.");
    const quint16 brezen = MakeObdobiKod(3, 2009);
    CAoUUMesData* mesic = stroj.GetUUMesData(brezen);
    ASSERT_NE(mesic, nullptr);
    mesic->pracovnik.texty = {{1, "20 000"}, {2, "15 000"}, {3, "3 000"}};
    mesic->pomery[1].texty = {{1, "1,0"}, {2, "22"}};
    mesic->pomery[2].texty = {{1, "0,5"}, {2, "11"}};
    mesic->pomery[3].texty = {{1, "0,2"}};

    m_dokument.viewId = CUiSeznUkaView::kViewHodnoty;
    otevrit(CUiSeznUkaView::kViewHodnoty, true);
    EXPECT_EQ(nadpisy(), (QStringList{"Ukazatel", "(1) Pracovní poměr", "(3) Pracovní poměr"}));
    EXPECT_EQ(radky(), (QStringList{kPopis1 + "|1,0|0,2", kPopis4 + "|22|"}));
    EXPECT_EQ(m_seznam->GetRowData(1), 2);
    snimek("zulpas-uzivatelske-ukazatele-hodnoty.png");

    otevrit(CUiSeznUkaView::kViewHodnoty, false);
    EXPECT_EQ(nadpisy(), (QStringList{"Ukazatel", "Ing. Eva Nováková"}));
    EXPECT_EQ(radky(), (QStringList{kPopis1 + "|20 000", kPopis4 + "|15 000", kPopis5 + "|3 000"}));

    // Without the month's record of relation 3 its column stays empty; without the month's
    // record the employee's list stays empty.
    mesic->pomery.erase(3);
    otevrit(CUiSeznUkaView::kViewHodnoty, true);
    EXPECT_EQ(radky(), (QStringList{kPopis1 + "|1,0|", kPopis4 + "|22|"}));
    stroj.m_uuData.erase(brezen);
    otevrit(CUiSeznUkaView::kViewHodnoty, false);
    EXPECT_EQ(m_seznam->topLevelItemCount(), 0);

    // Insert belongs to the document in the value list.
    m_seznam->OnInsert();
    EXPECT_TRUE(m_zadani.empty());
    EXPECT_EQ(m_dokument.dokumentu, (std::vector<int>{CZulpasList::kCmdInsert}));
}

// The archive holds a data set's database under the name the per-employee set's file takes
// (report 41's, "Uživatelský ukazatel - za pracovníka.TXT"), open in a run: the export writes
// nothing over it and warns which file is the open data set's database.
TEST_F(SeznUkaTest, TheSetsExportDoesNotReplaceTheDatabaseOfAnOpenDataSet)
{
    TempFolder archiv;
    const DatabazeVBehu sada(
        archiv.filePath(QStringLiteral("Uživatelský ukazatel - za pracovníka.TXT")));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = CUiSeznUkaView::kKonfigUkazatele;
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
    seznam.SetArchivSlozka(archiv.path());
    odpovedet({QMessageBox::Ok});
    EXPECT_TRUE(seznam.OnCommand(CUiSeznUkaView::kCmdExport));
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_EQ(m_zpravy[0], sada.Odmitnuti());
    EXPECT_TRUE(sada.JeDatabaze());
}

// With the firm's indicator switch on, the per-employee set is written to the archive as the
// file of report 41 (named after it) and told with 5858. The per-relation list refuses that
// file with 16047 and keeps its two columns; the per-employee list takes it in place of its
// edited columns, each marked "Neukládat". Without the switch both commands are off, and
// export is off for an empty set.
TEST_F(SeznUkaTest, TheSetIsWrittenToADefinitionFileAndReadBackOnlyIntoItsOwnKind)
{
    TempFolder archiv;
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = 0;
    CUiSeznUkaView& seznam = otevrit(CUiSeznUkaView::kViewDefinice);
    seznam.SetArchivSlozka(archiv.path());
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdImport), 0);
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdExport), 0);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = CUiSeznUkaView::kKonfigUkazatele;
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdImport), 1);
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdExport), 1);
    // Who may only read the configuration exports the set but imports none.
    m_dokument.vlozeni = 1;
    int volby = 0;
    seznam.SetVyberSouboru([&volby](const QString&) { return ++volby, QString(); });
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdImport), 0);
    EXPECT_FALSE(seznam.OnCommand(CUiSeznUkaView::kCmdImport));
    EXPECT_EQ(volby, 0);
    EXPECT_EQ(seznam.GetCommandState(CUiSeznUkaView::kCmdExport), 1);
    m_dokument.vlozeni = 0;

    odpovedet({QMessageBox::Ok});
    EXPECT_TRUE(seznam.OnCommand(CUiSeznUkaView::kCmdExport));
    // Report 41 is registered under string 6808.
    const QString soubor =
        archiv.filePath(QStringLiteral("Uživatelský ukazatel - za pracovníka.TXT"));
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_EQ(m_zpravy[0], "Struktura uživatelské sestavy byla exportována do souboru:\n" + soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList radkySouboru = platform::decode(f.readAll(), platform::CodePage::Windows1250)
                                         .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Header and three columns. Report 41 as registered: period kind 1, no separator and no
    // switches; the type is the set's, 1 (per employee).
    ASSERT_EQ(radkySouboru.size(), 4);
    EXPECT_EQ(radkySouboru[0], "@200||Uživatelský ukazatel - za pracovníka|1|1|0|0|0|0|");
    // Column 2 "Čistá": format 44, shown only (2048), label 4, width 10, the rest empty.
    EXPECT_EQ(radkySouboru[2], "@201||Čistá||2|4|0|44|2048|10|0|0|0|0|||");

    // The per-relation list: the file is of the other kind.
    CUiSeznUkaView& pomery = otevrit(CUiSeznUkaView::kViewDefinice, true);
    pomery.SetVyberSouboru([&](const QString& slozka) {
        EXPECT_EQ(slozka, QString());
        return soubor;
    });
    m_zpravy.clear();
    odpovedet({QMessageBox::Ok});
    EXPECT_TRUE(pomery.OnCommand(CUiSeznUkaView::kCmdImport));
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_EQ(m_zpravy[0], "Definice sestavy \"Uživatelské ukazatele - za pracovní poměr\" musí "
                           "mít typ \"Detailní údaj pracovního poměru\"");
    EXPECT_EQ(radky().size(), 2);
    EXPECT_EQ(m_sada.ukazatele.GetUpravene(true)[1].text_nadpisu, "Dny");

    // The per-employee list, its set emptied first: export is off, the import fills it.
    CUiSeznUkaView& zamestnanci = otevrit(CUiSeznUkaView::kViewDefinice);
    zamestnanci.SetArchivSlozka(archiv.path());
    zamestnanci.SetVyberSouboru([&](const QString& slozka) {
        EXPECT_EQ(slozka, archiv.path());
        return soubor;
    });
    m_sada.ukazatele.GetUpravene(false).Clear();
    zamestnanci.OnUpdate();
    EXPECT_EQ(zamestnanci.GetCommandState(CUiSeznUkaView::kCmdExport), 0);
    m_zpravy.clear();
    EXPECT_TRUE(zamestnanci.OnCommand(CUiSeznUkaView::kCmdImport));
    EXPECT_TRUE(m_zpravy.isEmpty());
    EXPECT_EQ(radky(),
              (QStringList{"1|" + kPopis1 + "|1/0|Hrubá|1", "2|" + kPopis4 + "|1/0|Čistá|1",
                           "3|" + kPopis5 + "|1/0|Daň|1"}));
    snimek("zulpas-uzivatelske-ukazatele-import.png");
    // Column 3 keeps its reference to column 1 beside the new mark.
    EXPECT_EQ(m_sada.ukazatele.GetUpravene(false)[2].info,
              kOdkazNa1 | CBoUzivUkazatele::kNeukladat);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = 0;
}
