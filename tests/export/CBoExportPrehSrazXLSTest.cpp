// The deductions overview and the list of collective payment orders as spreadsheets, from a
// payment run written and numbered by the payment store.

#include "export/spreadsheet/CBoExportPrehSrazXLS.h"

#include "SestavyExportTest.h"
#include "XlsSoubor.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/spreadsheet/CBoExportKSezHpXLS.h"
#include "reports/CBoExportTxtInfo.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class CBoExportPlatbyXLSTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        m_platby.BeginPlatby();
    }

    std::unique_ptr<CBoExport> zapisovac(CBoExportDruh druh, quint16 kodLst,
                                         const QString& rozvrzeni, CBoExportTxtInfo& info)
    {
        CAoSestParam param;
        param.kod_data = 7;
        param.lst_param = rozvrzeni;
        param.vytvor_txt = QStringLiteral("Útvar 1");
        param.obdobiOd = CAoObdobi(3, 2009);
        param.obdobiDo = CAoObdobi(3, 2009);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(druh, kodLst, param, m_sestavy, info);
    }

    // A transfer to the bank account 19-2000145399/0800 from the payer's account `dUcet`.
    CAoPlatbaRadek prevod(qint32 kod, qint32 castka, const QString& jmeno, const QString& dUcet)
    {
        CAoPlatbaRadek p;
        p.kod = kod;
        p.zpusob = 3;
        p.castka = castka;
        p.uplne_jmeno = jmeno;
        p.c_zadany_ucet = QStringLiteral("19-2000145399");
        p.c_pred = QStringLiteral("19");
        p.c_ucet = QStringLiteral("2000145399");
        p.c_bankakod = QStringLiteral("800");
        p.c_var_symbol = QStringLiteral("1234567");
        p.c_konst_symbol = QStringLiteral("0308");
        p.d_zadany_ucet = dUcet;
        p.d_ucet = dUcet;
        p.d_bankakod = QStringLiteral("300");
        p.splatnost = COleDateTime(2009, 4, 15, 0, 0, 0);
        return p;
    }

    // A transfer to the collecting medium with its fee in hundredths.
    CAoPlatbaRadek medium(qint32 kod, qint32 castka, qint32 poplatky, const QString& jmeno)
    {
        CAoPlatbaRadek p;
        p.kod = kod;
        p.zpusob = 100;
        p.castka = castka;
        p.poplatky = poplatky;
        p.uplne_jmeno = jmeno;
        p.c_zadany_ucet = QStringLiteral("1234");
        p.d_zadany_ucet = QStringLiteral("2000145399");
        p.d_ucet = QStringLiteral("2000145399");
        p.d_bankakod = QStringLiteral("300");
        p.splatnost = COleDateTime(2009, 4, 15, 0, 0, 0);
        return p;
    }

    void zapsat(std::vector<CAoPlatbaRadek> platby)
    {
        for (CAoPlatbaRadek& p : platby)
            m_platby.InsertPlatba(p);
        m_platby.FinishPlatby(0, 0);
    }
};

CBoExportTxtInfo platbyXlsNastaveni(quint16 kodLst)
{
    return CBoExportTxtInfo(kodLst, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

const QString kSrazHlavicka = QStringLiteral(
    "Platba\tZpůsob\tPříjemce-Útvar\tPříjemce\tZbývá\tČástka\tMinule\tZměna Kč\tČíslo "
    "účtu\tBanka\tVar.symbol\tKonst.symbol\tSpec.symbol\tAdresa\tPoznámka");

const QString kHpHlavicka =
    QStringLiteral("Splatnost\tDeb.Banka\tDeb.Účet\tPlatba\tPříjemce\tCred.Banka\tCred."
                   "Účet\tKonst.symbol\tSpec.symbol\tVar.symbol\tČástka");

} // namespace

TEST_F(CBoExportPlatbyXLSTest, TheDeductionsOverviewListsEveryGroupUnderItsHeader)
{
    CAoPlatbaRadek banka =
        prevod(10002, 1500, QStringLiteral("Nováková Jana"), QStringLiteral("2000145399"));
    banka.minule = 1200;
    banka.zbyva = 300;
    banka.poznamka = QStringLiteral("Exekuce\nč. 5");
    CAoPlatbaRadek adresa;
    adresa.kod = 10003;
    adresa.zpusob = 1;
    adresa.castka = 700;
    adresa.uplne_jmeno = QStringLiteral("Dvořák\tPetr");
    adresa.c_nazev = QStringLiteral("Jan Novák\nNová 5\n\nPraha");
    adresa.c_psc = QStringLiteral("11000");
    CAoPlatbaRadek sber = medium(10001, 1500, 50, QStringLiteral("P1"));
    sber.minule = 1000;
    zapsat({banka, adresa, sber, medium(20000, 10, 0, QStringLiteral("P2"))});

    CBoExportTxtInfo info = platbyXlsNastaveni(9);
    const std::unique_ptr<CBoExport> zapis =
        zapisovac(CBoExportDruh::PrehSrazXLS, 9, QStringLiteral("65\n100\n60\n0\n"), info);
    // The fixed name, whatever the selection; the missing fourth layout number is the
    // default's.
    EXPECT_EQ(info.m_soubor, QStringLiteral("PREHSRAZ.XLS"));
    EXPECT_EQ(zapis->m_uspech, QStringLiteral("Export byl proveden s dodatečně nastavenými "
                                              "parametry.\r\nExport přehledu srážek byl vytvořen "
                                              "do souboru:"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("PREHSRAZ.XLS")));
    // Groups by way and code: the address (way 1), the bank account (way 2), then the
    // collecting medium's transfer and its fees. Way 100 adds the fee's hundredths to the
    // amount and the change: 1 500,50 and 1 500 - 1 000 = 500,50.
    const QStringList radky{
        kSrazHlavicka,
        QStringLiteral(
            "Sběrná média\tna adresu\t\tDvořák Petr\t0\t700,00\t0\t700,00\t\t\t\t\t\tNová "
            "5,Praha,110 00\t"),
        kSrazHlavicka,
        QStringLiteral("Sběrná média\tna bankovní účet\t\tNováková Jana\t300\t1 500,00\t1 200\t300,"
                       "00\t2000145399\t0800\t1234567\t0308\t\t\tExekuce"),
        kSrazHlavicka,
        QStringLiteral(
            "Sběrná média\tSběrné médium\t\tP1\t0\t1 500,50\t1 000\t500,50\t\t\t\t\t\t\t"),
        kSrazHlavicka,
        QStringLiteral(
            "Sběrná média - poplatky\tSběrné médium\t\tP2\t0\t10,00\t0\t10,00\t\t\t\t\t\t\t")};
    EXPECT_EQ(readFile(zapis->m_cesta), souborXls(radky));
}

TEST_F(CBoExportPlatbyXLSTest, TheOrderListHeadsEachOrderAndNamesThePayerOnItsFirstGroup)
{
    // Order 1 from 2000145399/0300: the collecting medium's item (no creditor bank) and a bank
    // transfer, two groups of one payer's side; no medium date, so a check print.
    // Order 2 from 2222222222/0300, dated by its medium run.
    CAoPlatbaRadek druhy =
        prevod(10002, 200, QStringLiteral("Novák Jan"), QStringLiteral("2222222222"));
    druhy.datum = COleDateTime(2009, 4, 10, 0, 0, 0);
    // Neither an address payment nor an item of a collecting medium's own list is an order.
    CAoPlatbaRadek adresa;
    adresa.kod = 10003;
    adresa.zpusob = 1;
    adresa.castka = 700;
    CAoPlatbaRadek naMediu = medium(10001, 900, 0, QStringLiteral("Na médiu"));
    naMediu.sbmedium = 3;
    zapsat({medium(10001, 1500, 50, QStringLiteral("P1")),
            prevod(10002, 1500, QStringLiteral("Nováková Jana"), QStringLiteral("2000145399")),
            druhy, adresa, naMediu});

    CBoExportTxtInfo info = platbyXlsNastaveni(11);
    const std::unique_ptr<CBoExport> zapis =
        zapisovac(CBoExportDruh::KSezHpXLS, 11, QString(), info);
    EXPECT_EQ(info.m_soubor, QStringLiteral("K_SEZN_HP.XLS"));
    EXPECT_EQ(zapis->m_uspech, QStringLiteral("Export hromadných příkazů byl vytvořen do souboru"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    const QStringList radky{
        kHpHlavicka,
        // The store numbers the bank transfers (way 2) of a payer before the collecting
        // medium's items (way 100): the payer's cells on the transfer's line.
        QStringLiteral("Kontrolní tisk\t0300\t2000145399\tSběrné médium\tNováková Jana\t0800\t19-"
                       "2000145399\t0308\t\t1234567\t1 500,00"),
        // 1 500 crowns and 50 hundredths of fee; an empty creditor bank stays empty.
        QStringLiteral("\t\t\tSběrné médium\tP1\t\t1234\t\t\t\t1 500,50"), kHpHlavicka,
        QStringLiteral("15. 4.2009\t0300\t2222222222\tSběrné médium\tNovák Jan\t0800\t19-"
                       "2000145399\t0308\t\t1234567\t200,00")};
    const QByteArray soubor = readFile(zapis->m_cesta);
    EXPECT_EQ(soubor, souborXls(radky)) << QString::fromLatin1(soubor).toStdString();
}

TEST_F(CBoExportPlatbyXLSTest, WithoutOrdersTheListHoldsItsHeaderAlone)
{
    CBoExportTxtInfo info = platbyXlsNastaveni(11);
    const std::unique_ptr<CBoExport> zapis =
        zapisovac(CBoExportDruh::KSezHpXLS, 11, QString(), info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(readFile(zapis->m_cesta), souborXls({kHpHlavicka}));
}

TEST(CBoExportPlatbyXLSBanka, BankCodesInFourPlacesAndEmptyStaysEmpty)
{
    EXPECT_EQ(FormatBankaXls(QStringLiteral("300")), QStringLiteral("0300"));
    EXPECT_EQ(FormatBankaXls(QStringLiteral("0800")), QStringLiteral("0800"));
    EXPECT_EQ(FormatBankaXls(QString()), QString());
}
