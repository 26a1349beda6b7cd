// The older record sheets' data file DATA.DEL from the work table that the source filled from
// the computed February 2008 (figures of Eldp04Fixture.h), compared with bytes written by hand
// from the file's layout: Windows-1250, TAB between the 95 fields, CR LF.

#include "export/text/CBoExportELDP.h"

#include "../reports/Eldp04Fixture.h"
#include "common/DatumInline.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class CBoExportELDPTest : public Eldp04Fixture
{
protected:
    void SetUp() override
    {
        Eldp04Fixture::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
    }

    std::unique_ptr<CBoExport> zapisovac(CBoExportTxtInfo& info, const QString& text = {})
    {
        CAoSestParam param;
        param.kod_data = CBoZdrojELDP04::kKodData;
        param.vytvor_txt = text;
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::ELDP, kLstEldp04, param, m_sestavy, info);
    }

    static QByteArray obsah(const QString& cesta)
    {
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly)) << cesta.toStdString();
        return soubor.readAll();
    }

    TempFolder m_slozka;
};

CBoExportTxtInfo eldpNastaveni()
{
    return CBoExportTxtInfo(kLstEldp04, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

// The 95 field names as the file's layout lists them.
QByteArray eldpNazvy()
{
    QByteArrayList n{"pgnum",
                     "pgcnt",
                     "b12c96nfRok",
                     "TypELDP",
                     "b12c96nfELDPzeDne",
                     "b12c96nfPrijmeni",
                     "b12c96nfJmeno",
                     "b12c96nfTitul",
                     "b12c96nfDatNar",
                     "b12c96nfRC1",
                     "b12c96nfUlice",
                     "b12c96nfCPCo",
                     "b12c96nfPrijmeniR",
                     "b12c96nfObec",
                     "b12c96nfPosta",
                     "b12c96nfPSC",
                     "b12c96nfMisNar"};
    for (const QByteArray pripona : {"", "_2", "_3"}) {
        QByteArrayList obdobi{"b12c96nfKodVC", "b12c96nfVCod", "b12c96nfVCdo", "b12c96nfZapDny"};
        for (int i = 0; i < 10; ++i)
            obdobi << "b12c96nfVylMes_1" + QByteArray::number(i);
        obdobi << "b12c96nfVylMes_110"
               << "b12c96nfVylMes_111"
               << "b12c96nfVylMes_112"
               << "b12c96nfVylDob"
               << "b12c96nfVymZak"
               << "b12c96nfDobOde";
        for (const QByteArray& o : obdobi)
            n << o + pripona;
    }
    n << "Druh1"
      << "b12c96nfVDod"
      << "b12c96nfVDdo"
      << "Druh2"
      << "b12c96nfVDod_2"
      << "b12c96nfVDdo_2"
      << "b12c96nfVylDob_C"
      << "b12c96nfVymZak_C"
      << "b12c96nfDobOde_C"
      << "b12c96nfNazOrg"
      << "b12c96nfICOorg"
      << "b12c96nfVarSymOrg"
      << "b12c96nfUliOrg"
      << "b12c96nfCpCoOrg"
      << "b12c96nfDatZamOd"
      << "b12c96nfObeOrg"
      << "b12c96nfPSCorg"
      << "b12c96nfDatVyhELDP";
    EXPECT_EQ(n.size(), 95);
    return n.join('\t');
}

QByteArray prazdna(int n)
{
    return QByteArray(n, '\t');
}

} // namespace

TEST_F(CBoExportELDPTest, EverySheetPageIsALineOfItsValues)
{
    zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1), InitDatum(2008, 2, 15),
                 InitDatum(2008, 2, 11)});
    spustit();
    CBoExportTxtInfo info = eldpNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(info.m_soubor, QStringLiteral("DATA.DEL"));
    EXPECT_EQ(zapis->m_titul, QStringLiteral("Export <Evidenčních listů> do souboru"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("DATA.DEL")));

    COleDateTime dnes;
    SetDnes(dnes);
    const QByteArray vyhotoveno = FormatDatum(dnes).toLatin1();
    // Sheet 1 of 2, Celý: the person (born 1.1.1980, no address), one period "0++" 1.2.-29.2.,
    // 29 days, no month mark, base 20 000; two empty periods (40 fields); no service period
    // (6 fields); the sums; the employer: no name, number, symbol or address, employed since
    // 1.1.2005 and the sheet made today.
    const QByteArray osobaCely =
        "2008\t01\t\tCel\xfd\tJan\t\t 1. 1.1980\t800 101 1234\t\t\t\t\t\t\t";
    const QByteArray cely = "1\t2\t" + osobaCely + "\t0++\t1.2.\t29.2.\t29" + prazdna(13) +
                            "\t\t20000\t\t" + prazdna(40) + prazdna(6) + "\t20000\t\t" +
                            "\t\t\t\t\t 1. 1.2005\t\t\t" + vyhotoveno;
    // Sheet 2, Konečný: type 02; the ordinary line 1.2.-15.2. (15 days, 5 excluded, 5 714) and
    // the excluded line "0N+" 16.2.-29.2. (14 days, all excluded); the sums 19 and 5 714.
    const QByteArray osobaKonecny =
        "2008\t02\t\tKone\xe8n\xfd\tJan\t\t 1. 1.1980\t751 231 0019\t\t\t\t\t\t\t";
    const QByteArray konecny = "2\t2\t" + osobaKonecny + "\t0++\t1.2.\t15.2.\t15" + prazdna(13) +
                               "\t5\t5714\t\t" + "0N+\t16.2.\t29.2.\t14" + prazdna(13) +
                               "\t14\t\t\t" + prazdna(20) + prazdna(6) + "19\t5714\t\t" +
                               "\t\t\t\t\t 1. 1.2005\t\t\t" + vyhotoveno;
    const QByteArray soubor = obsah(zapis->m_cesta);
    EXPECT_EQ(soubor, eldpNazvy() + "\r\n" + cely + "\r\n" + konecny + "\r\n");
    EXPECT_EQ(soubor.split('\n').at(1).count('\t'), 94);
}

TEST_F(CBoExportELDPTest, WithoutSheetsTheFileHoldsTheNamesAloneAndTheTextNamesTheFile)
{
    CBoExportTxtInfo info = eldpNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info, QStringLiteral("1; 2004 - A/B"));
    EXPECT_EQ(info.m_soubor, QStringLiteral("DATA-1-2004_A_B.DEL"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(obsah(zapis->m_cesta), eldpNazvy() + "\r\n");
}
