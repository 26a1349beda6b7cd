// The record sheets of the form valid to 2008 (tests/reports/Eldp04Fixture.h, February 2008)
// kept in a batch by another user of the firm, listed among the open employee's sheets in
// batches and exported from there into a PDF file per employee, as the clerk does it.

#include "../reports/Eldp04Fixture.h"
#include "../reports/ExportZaznam.h"
#include "../reports/PrvkyStrany.h"
#include "SestavHost.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "views/CUiVSestavEldpView.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Eldp04DavkyPdfTest : public Eldp04Fixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Eldp04Fixture::SetUp());
        // A second clerk of the firm, as the base fixture adds the first.
        sql(QStringLiteral("INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], "
                           "[uzivfunkce]) VALUES (1, %1, 'svoboda', 4)")
                .arg(kJiny));
        // The stored batches print as report 45, for this user and the other one.
        CDaoVestavenaSestava davky;
        davky.kod_data = 29;
        davky.druh = 1;
        davky.skupina = 3;
        CDaoVestavenaSestava listy;
        listy.kod_data = CBoZdrojELDP04::kKodData;
        listy.druh = 1;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7, kJiny}, CUiVSestavEldpView::kSestavaDavky, davky);
        m_data.RegisterSestava(1, {kJiny}, kLstEldp04, listy);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }

    // Logs the user in, with the report rights, as the login does.
    void prihlasit(qint32 id)
    {
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = id;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        m_sestavy.RefreshFiltry();
    }

    // The employees' sheets made, printed and kept as a batch by the user logged in.
    qint32 ulozitDavku()
    {
        spustit();
        CAoSestParam p;
        p.druh = 1;
        p.kod_data = CBoZdrojELDP04::kKodData;
        CBoSestEldp04 tisk(CBoSestEldp04::kDruhPrace, &m_sestavy, p);
        const int strany = tisk.PreparePages(1);
        for (int i = 1; i <= strany; ++i)
            prvky::Nakreslit(tisk, i);
        return CDBSestavyEldp04(m_sestavy).UlozitDavkuReldp04(CDBSestavyReldp09::kDavkaTisk,
                                                              tisk.GetVykresleneListy());
    }

    static constexpr qint32 kJiny = 8;
};

// Celý's and Konečný's sheets kept in a batch by user 8. User 7, the open employee Celý, sees
// the batch among Celý's sheets in batches and exports it into a file per employee: Celý's file,
// holding his sheet alone, though the batch is not of the user's own work table; Konečný, whom
// the list does not open, gets none.
TEST_F(Eldp04DavkyPdfTest, AnotherUsersBatchGivesTheOpenEmployeesFile)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1), InitDatum(2008, 2, 15),
                 InitDatum(2008, 2, 11)});
    prihlasit(kJiny);
    const qint32 davka = ulozitDavku();
    ASSERT_NE(davka, 0);
    prihlasit(7);

    SestavHost host;
    host.viewId = CUiVSestavEldpView::kViewListky;
    CUiVSestavEldpView view(&host, CBoFormKontext(*m_stav));
    host.view = &view;
    CBoSestavyTovarna tisky = CBoSestavyTovarna::Vychozi();
    RegisterSestavyEldp04(tisky, &m_sestavy);
    ExportOkno okno;
    okno.rozdeleni = 1;
    TempFolder slozka;
    CBoExportZapisovaceZakladni zapisovace(slozka.path());
    CUiVSestavView::Sluzby sluzby;
    sluzby.tovarna = [&](quint16 kod, const CAoSestParam& param) {
        return tisky.CreateSestava(kod, param);
    };
    sluzby.data = &m_sestavy;
    sluzby.exportOkno = &okno;
    sluzby.zapisovace = &zapisovace;
    sluzby.aktualniPracovnik = [cely] { return cely; };
    view.SetSluzby(std::move(sluzby));
    view.resize(700, 250);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnUpdate();

    const int radek = view.FindRowByData(davka);
    ASSERT_GE(radek, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualItemRect(view.topLevelItem(radek)).center());
    ASSERT_EQ(view.GetCommandState(CUiVSestavView::kCmdExportPdf), 1);
    ASSERT_TRUE(view.OnCommand(CUiVSestavView::kCmdExportPdf));
    const QStringList soubory = QDir(slozka.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(soubory.size(), 1) << okno.zpravy.join(u'|').toStdString();
    EXPECT_TRUE(soubory.front().contains(QStringLiteral("-Celý.%1").arg(cely)))
        << soubory.front().toStdString();
    const QString cesta = slozka.file(soubory.front());
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Cely"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Konecny"))) << text.toStdString();
}

} // namespace
