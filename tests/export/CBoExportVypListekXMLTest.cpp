// The pay slips as XML in the program's own layout ("LISTKYW"): from the lines the pay-slip
// report stores, those of a slip written through the store line by line where the sections'
// rules need every kind of line, and those of March 2010 as the program computed the month.
//
// The computed month (VyplatniceFixture): Adámková 20 000 and Dvořák 20 000 net 15 850 each,
// Bartoš 30 000 net 22 740; Dvořák had an advance of 2 000, so 13 850 is paid to him.

#include "export/xml/CBoExportVypListekXML.h"

#include "../reports/ExportZaznam.h"
#include "../reports/VyplatniceFixture.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "platform/PrivateFolder.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CZulpasExportXML.h"
#include "reports/stores/CDBSestavyVyplListky.h"
#include "support/FileBytes.h"
#include "support/NemennySoubor.h"
#include "support/PrivateFileChecks.h"
#include "support/TempFolder.h"
#include "support/ZabitiPresunu.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr quint16 kLstListky = 12;

// The parts of a document by hand, in the forms of the pay-slip XML.
class StromVL
{
public:
    StromVL& otevrit(const QString& tag)
    {
        m_d << tag << QStringLiteral("#n");
        return *this;
    }
    StromVL& zavrit(const char* nazev, bool zalomeni = false)
    {
        if (zalomeni)
            m_d << QStringLiteral("#n");
        m_d << QStringLiteral("</%1>").arg(QLatin1String(nazev));
        return *this;
    }
    StromVL& zalomeni()
    {
        m_d << QStringLiteral("#n");
        return *this;
    }
    // An item of a line with its columns.
    StromVL& polozka(int radek, const char* pozice, const char* typ, const QStringList& sloupce,
                     const char* popis = nullptr)
    {
        QString tag = QStringLiteral("<item index=%1 position=%2 type=%3")
                          .arg(radek)
                          .arg(QLatin1String(pozice), QLatin1String(typ));
        if (popis)
            tag += QStringLiteral(" label=") + QString::fromUtf8(popis);
        otevrit(tag + QLatin1Char('>')).otevrit(QStringLiteral("<columns>"));
        for (qsizetype i = 0; i < sloupce.size(); ++i)
            otevrit(QStringLiteral("<column index=%1 text=%2>").arg(i + 1).arg(sloupce[i]))
                .zavrit("column");
        return zavrit("columns", true).zavrit("item");
    }
    // The two labelled items of a line: parts 0 and 1, then 2 and 3.
    StromVL& dvojice(int radek, const char* pozice, const char* typ, const char* popis1,
                     const char* popis2, const QStringList& casti)
    {
        return polozka(radek, pozice, typ, casti.mid(0, 2), popis1)
            .polozka(radek, pozice, typ, casti.mid(2, 2), popis2);
    }
    // An employment of one data line (row `radekDat`) and one payment (row `radekPlatby`),
    // closed (its ends on lines of their own) or left open.
    StromVL& zamestnani(const QString& zacatek, int radekDat, const QStringList& data,
                        int radekPlatby, const QStringList& platba, bool uzavrene = true)
    {
        const char* d = "DETAIL";
        return otevrit(zacatek)
            .otevrit(QStringLiteral("<Empl-Details>"))
            .dvojice(radekDat, d, "CONTRACT_DATA", "Period", "Summary", data)
            .zavrit("Empl-Details")
            .otevrit(QStringLiteral("<Empl-Payments>"))
            .polozka(radekPlatby, d, "CONTRACT_DETAIL", platba)
            .zavrit("Empl-Payments", uzavrene)
            .zavrit("empl-item", uzavrene);
    }
    StromVL& text(int index, const QString& text)
    {
        return otevrit(QStringLiteral("<item index=%1 text=%2>").arg(index).arg(text))
            .zavrit("item");
    }
    StromVL& sekce(const char* nazev)
    {
        return otevrit(QStringLiteral("<%1>").arg(QLatin1String(nazev)));
    }
    StromVL& items(const char* nazev) { return sekce(nazev).otevrit(QStringLiteral("<items>")); }
    StromVL& konecItems(const char* nazev) { return zavrit("items").zalomeni().zavrit(nazev); }
    const QStringList& casti() const { return m_d; }

private:
    QStringList m_d;
};

QStringList u8(std::initializer_list<const char*> texty)
{
    QStringList v;
    for (const char* t : texty)
        v << QString::fromUtf8(t);
    return v;
}

class CBoExportVypListekXMLTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        druhyUtvar();
    }

    // The firm's organisation with its IČO and seat, once the employees' months are computed
    // (the firm is opened again).
    void firma()
    {
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QStringLiteral("Brno"),
                                  QStringLiteral("123456"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 12, QLatin1Char('a'),
                              QStringLiteral("602 00"), QString(), false, 1);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // The run's parameters: March 2010, the signature in field 17, a message of two lines.
    CAoSestParam param(quint8 tridit = 1) const
    {
        CAoSestParam p;
        p.kod_data = 8;
        p.tridit = tridit;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        QStringList lst(20, QStringLiteral("0"));
        lst[17] = m_podpis;
        p.lst_param = lst.join(QLatin1Char('\n'));
        p.txt_param = m_zprava;
        return p;
    }
    // The run's signature and message.
    QString m_podpis = QStringLiteral("Jana Veselá   ");
    QString m_zprava = QStringLiteral("Děkujeme\r\nza práci");

    // A run as the driver makes it, the split chosen in the settings dialog (1 per employee,
    // 2 per group), and the file name the clerk typed there over the offered one, if any.
    ZapisXml exportovat(int rozdeleni = 0, quint8 tridit = 1, const QString& nazev = {})
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        CBoExportTxtInfo info(kLstListky, 0, 1, {}, [rozdeleni, nazev](CBoExportTxtInfo& i) {
            // What the dialog's confirmation does with the fields as they stand.
            if (!nazev.isEmpty()) {
                CBoExportTxtInfo nove(i.KodLst(), i.TypLst(), 0);
                EXPECT_EQ(nove.SetSettings(i.m_cil, nazev, i.GetFolder(), i.m_tiskarna, i.m_hustota,
                                           {}, {}, {}, {}),
                          0);
                i.PrevzitNastaveni(nove);
            }
            i.m_rozdeleni = rozdeleni;
            return true;
        });
        const std::unique_ptr<CBoExport> w = zapisovace.Vytvor(
            CBoExportDruh::VypListekXML, kLstListky, param(tridit), m_sestavy, info);
        ZapisXml z;
        EXPECT_TRUE(w);
        if (!w)
            return z;
        z.vysledek = w->ExportXml(false, nullptr);
        z.cesta = w->m_cesta;
        z.chyba = w->m_chyba;
        return z;
    }

    // A run as exportovat makes it while nobody may change the file at `cesta` (the file
    // system's immutable flag, which root feels too); none where no file can be made so.
    std::optional<ZapisXml> exportovatNemenny(const QString& cesta, int rozdeleni)
    {
        const NemennySoubor nemenny(cesta);
        if (!nemenny.IsValid())
            return std::nullopt;
        return exportovat(rozdeleni);
    }

    // A run refused for the file at `nemenny`, naming it and why, that left the folder holding
    // only the files `zustane` names (below it), each as it was.
    void odmitnuto(const ZapisXml& z, const QString& nemenny,
                   const std::map<QString, QByteArray>& zustane) const
    {
        EXPECT_EQ(z.vysledek, 0);
        EXPECT_TRUE(z.chyba.contains(QStringLiteral("Soubor ") + nemenny +
                                     QStringLiteral(" nelze přepsat (chyba: ")))
            << z.chyba.toStdString();
        QStringList nazvy;
        for (const auto& [nazev, obsah] : zustane) {
            nazvy << nazev;
            EXPECT_EQ(readFile(m_slozka.file(nazev)), obsah) << nazev.toStdString();
        }
        EXPECT_EQ(
            QDir(m_slozka.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            nazvy);
    }

    QStringList soubory() const
    {
        return QDir(m_slozka.path()).entryList({QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
    }
    QStringList casti(const QString& soubor) const
    {
        return castiDokumentu(obsahXml(QDir(m_slozka.path()).filePath(soubor)));
    }
    // The Paycheck start tags of a document in order.
    static QStringList vyplatnice(const QStringList& c)
    {
        return c.filter(QStringLiteral("<Paycheck "));
    }

    TempFolder m_slozka;
};

} // namespace

// One employee's slip stored line by line: two employments, the summaries and rulings, the
// sections' selections and the element forms of each line.
TEST_F(CBoExportVypListekXMLTest, EveryKindOfLineGoesToItsSection)
{
    struct Radek
    {
        quint8 radek;
        quint8 typ;
        const char* text;
    };
    const Radek radky[] = {
        {1, 0x01, "Firma s.r.o.\nVýroba\nSklad\n\nStřed 7"},
        {2, 0x02, "Novák Jan\n123\nBřezen 2010\nTarif A"},
        {3, 0x07, ""},
        {4, 0x44, "PP 1\nHlavní\nOdprac. dny\n22"},
        {5, 0x44, "Úvazek\n40,00\nHodiny\n176"},
        {6, 0x45, "Mzda\tměsíční\na\tb\n22\n20 000   "},
        {7, 0x45, "Prémie\n\n\n2 000"},
        {8, 0x46, ""},
        {9, 0x44, "DPP 2\nVedlejší\nHodiny\n10"},
        {10, 0x45, "Odměna\n\n10\n1 500"},
        {11, 0x48, "Hrubá mzda\n23 500\nZáklad daně\n31 500"},
        {12, 0x47, ""},
        {13, 0x49, "Zdravotní\tpojištění\n1 058\n\n"},
        {14, 0x84, "Pojistné\n3 290\nSrážky\n500"},
        {15, 0x89, "K výplatě\n\n\n19 710"},
        {16, 0x47, ""},
        {17, 0x4C, "Daň\n1 950\nBonus\n0"},
        {18, 0x4C, "Jiné\n1\n2\n3"},
        {19, 0x03, "neznámý\nřádek"},
        {20, 0xC4, "Zůstatek\n0\nZáloha\n2 000"},
    };
    firma();
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (const Radek& r : radky)
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1234, r.radek, r.typ,
                                                         QString::fromUtf8(r.text));
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(z.cesta, m_slozka.path());
    ASSERT_EQ(soubory(), QStringList{QStringLiteral("LISTKYW.XML")});

    QString firma;
    m_data.GetFirmaOrganizaceText(firma);
    const char* d = "DETAIL";
    StromVL s;
    s.otevrit(QStringLiteral("<LISTKYW id=00123456 nam=Firma s.r.o. cit=Brno str=Nádražní "
                             "num=5/12a pnu=60200>"))
        .otevrit(QStringLiteral("<Paycheck pid=1234 mes=Březen 2010>"))
        // The employer's line with the slip's title, the firm and the title line's designation
        // (parts 1 and 2), the employee's number before the name.
        .items("Header")
        .polozka(1, "HEADER", "EMPLOYER",
                 QStringList{QStringLiteral("Výplatní lístek"), firma,
                             QStringLiteral("Výroba/Sklad"), QStringLiteral("Střed 7")})
        .polozka(2, "HEADER", "EMPLOYEE", u8({"123", "Novák Jan", "Březen 2010", "Tarif A"}))
        .konecItems("Header")
        // Employment 1: lines 4 and 5, its payments 6 and 7 (tabs of parts 1 to 3 made blanks,
        // trailing blanks gone), closed by line 8; employment 2: line 9 and item 10, closed by
        // line 12; the summary line 11 does not close it.
        .sekce("Employments")
        .otevrit(QStringLiteral("<empl-item index=1 label=PP 1>"))
        .otevrit(QStringLiteral("<Empl-Details>"))
        .dvojice(4, d, "CONTRACT_DATA", "Period", "Summary",
                 u8({"PP 1", "Hlavní", "Odprac. dny", "22"}))
        .dvojice(5, d, "CONTRACT_DATA", "Period", "Summary",
                 u8({"Úvazek", "40,00", "Hodiny", "176"}))
        .zavrit("Empl-Details")
        .otevrit(QStringLiteral("<Empl-Payments>"))
        .polozka(6, d, "CONTRACT_DETAIL", u8({"Mzda\tměsíční", "a b", "22", "20 000"}))
        .polozka(7, d, "CONTRACT_DETAIL", u8({"Prémie", "", "", "2 000"}))
        .zavrit("Empl-Payments", true)
        .zavrit("empl-item", true)
        .zamestnani(QStringLiteral("<empl-item index=2 label=DPP 2>"), 9,
                    u8({"DPP 2", "Vedlejší", "Hodiny", "10"}), 10,
                    u8({"Odměna", "", "10", "1 500"}))
        .zavrit("Employments", true)
        // The summary line, and of the two right rulings only the one after a full ruling.
        .items("Summary-Tax")
        .dvojice(11, d, "SUMMARY_DATA", "Taxes", "Summary",
                 u8({"Hrubá mzda", "23 500", "Základ daně", "31 500"}))
        .dvojice(17, d, "UNDERLINE_RIGHT", "Taxes", "Summary", u8({"Daň", "1 950", "Bonus", "0"}))
        .konecItems("Summary-Tax")
        // A deduction keeps the tab of its name.
        .items("Deductions")
        .polozka(13, d, "SUMMARY_DETAIL", u8({"Zdravotní\tpojištění", "1 058", "", ""}))
        .konecItems("Deductions")
        .items("Summary-Deduction")
        .dvojice(14, "FOOTER", "CONTRACT_DATA", "Contribution", "Deduction",
                 u8({"Pojistné", "3 290", "Srážky", "500"}))
        .dvojice(20, "END_LINE", "CONTRACT_DATA", "Contribution", "Deduction",
                 u8({"Zůstatek", "0", "Záloha", "2 000"}))
        .konecItems("Summary-Deduction")
        .items("Summary-Payroll")
        .polozka(15, "FOOTER", "SUMMARY_DETAIL", u8({"K výplatě", "", "", "19 710"}))
        .konecItems("Summary-Payroll")
        // The message without its carriage return, the signature without its trailing blanks.
        .sekce("Message")
        .text(1, QStringLiteral("Děkujeme"))
        .text(2, QStringLiteral("za práci"))
        .zavrit("Message", true)
        .sekce("Signature")
        .text(1, QStringLiteral("Jana Veselá"))
        .zavrit("Signature", true)
        .zavrit("Paycheck", true)
        .zavrit("LISTKYW");
    QStringList ocekavano{QStringLiteral("<?xml 1.0|?>")};
    ocekavano << s.casti();
    EXPECT_EQ(casti(QStringLiteral("LISTKYW.XML")), ocekavano);
}

// The file is written as it is built, yet an employment's data line that comes after its
// payments began (line 6) still joins its details, before the payments 5 and 7; an item line
// outside any employment (9) is left out; an employment without payments (line 10) stays open
// to the section's end, without the line breaks that close one. The next slip, with fewer
// employments and payments, shows its own alone.
TEST_F(CBoExportVypListekXMLTest, ADataLineAfterThePaymentsBeganJoinsItsEmploymentsDetails)
{
    const std::pair<quint8, const char*> radky[] = {{4, "PP 1\nHlavní\nOdprac. dny\n22"},
                                                    {5, "Mzda\n\n22\n20 000"},
                                                    {6, "Úvazek\n40,00\nHodiny\n176"},
                                                    {7, "Prémie\n\n\n2 000"},
                                                    {9, "Odměna\n\n\n100"},
                                                    {10, "DPP 2\nVedlejší\nHodiny\n10"}};
    const quint8 typy[] = {0x44, 0x45, 0x44, 0x45, 0x45, 0x44};
    firma();
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (std::size_t i = 0; i < std::size(radky); ++i)
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1234, radky[i].first, typy[i],
                                                         QString::fromUtf8(radky[i].second));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1234, 8, 0x46, QString());
    // The slip's heading lines, by which the run orders its slips.
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1234, 1, 0x01,
                                                     QStringLiteral("Firma s.r.o.\n\n\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1234, 2, 0x02,
                                                     QStringLiteral("Novák Jan\n123\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1235, 1, 0x01,
                                                     QStringLiteral("Firma s.r.o.\n\n\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1235, 2, 0x02,
                                                     QStringLiteral("Svoboda Petr\n124\n\n"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
        1235, 4, 0x44, QString::fromUtf8("PP 7\nHlavní\nOdprac. dny\n5"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(1235, 5, 0x45,
                                                     QStringLiteral("Mzda\n\n5\n5 000"));
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();

    const char* d = "DETAIL";
    StromVL s;
    s.sekce("Employments")
        .otevrit(QStringLiteral("<empl-item index=1 label=PP 1>"))
        .otevrit(QStringLiteral("<Empl-Details>"))
        .dvojice(4, d, "CONTRACT_DATA", "Period", "Summary",
                 u8({"PP 1", "Hlavní", "Odprac. dny", "22"}))
        .dvojice(6, d, "CONTRACT_DATA", "Period", "Summary",
                 u8({"Úvazek", "40,00", "Hodiny", "176"}))
        .zavrit("Empl-Details")
        .otevrit(QStringLiteral("<Empl-Payments>"))
        .polozka(5, d, "CONTRACT_DETAIL", u8({"Mzda", "", "22", "20 000"}))
        .polozka(7, d, "CONTRACT_DETAIL", u8({"Prémie", "", "", "2 000"}))
        .zavrit("Empl-Payments", true)
        .zavrit("empl-item", true)
        .otevrit(QStringLiteral("<empl-item index=2 label=DPP 2>"))
        .otevrit(QStringLiteral("<Empl-Details>"))
        .dvojice(10, d, "CONTRACT_DATA", "Period", "Summary",
                 u8({"DPP 2", "Vedlejší", "Hodiny", "10"}))
        .zavrit("Empl-Details")
        .zavrit("empl-item")
        .zavrit("Employments", true);
    StromVL druhy;
    druhy.sekce("Employments")
        .zamestnani(QStringLiteral("<empl-item index=1 label=PP 7>"), 4,
                    u8({"PP 7", "Hlavní", "Odprac. dny", "5"}), 5, u8({"Mzda", "", "5", "5 000"}))
        .zavrit("Employments", true);
    const QStringList vse = casti(QStringLiteral("LISTKYW.XML"));
    qsizetype po = -1;
    for (const StromVL* sekce : {&s, &druhy}) {
        const qsizetype od = vse.indexOf(QStringLiteral("<Employments>"), po + 1);
        po = vse.indexOf(QStringLiteral("</Employments>"), od + 1);
        ASSERT_TRUE(od >= 0 && po > od) << vse.join(u'|').toStdString();
        EXPECT_EQ(vse.mid(od, po - od + 1), sekce->casti());
    }

    // The lines of the signature or the message come after the slip's own and end its last
    // employment as an underline would; a run with neither leaves it open. Each text is
    // written in its own section alone.
    StromVL otevrene;
    otevrene.sekce("Employments")
        .zamestnani(QStringLiteral("<empl-item index=1 label=PP 7>"), 4,
                    u8({"PP 7", "Hlavní", "Odprac. dny", "5"}), 5, u8({"Mzda", "", "5", "5 000"}),
                    false)
        .zavrit("Employments", true);
    const QString podpis = m_podpis;
    const QString zprava = m_zprava;
    for (const auto& [p, zp, ocekavane] :
         {std::tuple{podpis, QString(), &druhy}, std::tuple{QString(), zprava, &druhy},
          std::tuple{QString(), QString(), &otevrene}}) {
        SCOPED_TRACE(QString(p + u'|' + zp).toStdString());
        m_podpis = p;
        m_zprava = zp;
        ASSERT_EQ(exportovat().vysledek, 1);
        const QStringList jen = casti(QStringLiteral("LISTKYW.XML"));
        const qsizetype od = jen.indexOf(QStringLiteral("<Employments>"),
                                         jen.indexOf(QStringLiteral("</Employments>")));
        const qsizetype konec = jen.indexOf(QStringLiteral("</Employments>"), od + 1);
        ASSERT_TRUE(od >= 0 && konec > od) << jen.join(u'|').toStdString();
        EXPECT_EQ(jen.mid(od, konec - od + 1), ocekavane->casti());
        // The texts given in their sections, the others empty, and the Paycheck ended after
        // them.
        const auto sekceTextu = [](const QString& nazev, const QStringList& radky) {
            QStringList t{u'<' + nazev + u'>'};
            if (radky.isEmpty())
                return t << QStringLiteral("#nn") << QStringLiteral("</") + nazev + u'>';
            StromVL polozky;
            for (qsizetype i = 0; i < radky.size(); ++i)
                polozky.text(int(i) + 1, radky[i]);
            return t << QStringLiteral("#n") << polozky.casti() << QStringLiteral("#n")
                     << QStringLiteral("</") + nazev + u'>';
        };
        const QStringList texty =
            sekceTextu(QStringLiteral("Message"),
                       zp.isEmpty() ? QStringList() : u8({"Děkujeme", "za práci"})) +
            sekceTextu(QStringLiteral("Signature"),
                       p.isEmpty() ? QStringList() : u8({"Jana Veselá"})) +
            QStringList{QStringLiteral("#n"), QStringLiteral("</Paycheck>")};
        const qsizetype zpravy = jen.lastIndexOf(QStringLiteral("<Message>"));
        const qsizetype konecListku = jen.indexOf(QStringLiteral("</Paycheck>"), zpravy);
        ASSERT_TRUE(zpravy >= 0 && konecListku > zpravy) << jen.join(u'|').toStdString();
        EXPECT_EQ(jen.mid(zpravy, konecListku - zpravy + 1), texty);
    }
}

// The computed month in one file: a Paycheck per employee in the slips' print order, the amount
// to pay on the slip's last line.
TEST_F(CBoExportVypListekXMLTest, TheRunsSlipsAreOneFileInPrintOrder)
{
    datumyVyplat();
    const qint32 adamkova = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    const qint32 bartos = zamestnanec({"Bartoš", "Jan", "102", 30000, 3});
    const qint32 dvorak = zamestnanec({"Dvořák", "Karel", "104", 20000, 1, true, 2000, 0});
    firma();
    definice(kLstListky, 8);
    spustit({kLstListky});

    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    const QStringList c = casti(QStringLiteral("LISTKYW.XML"));
    EXPECT_EQ(vyplatnice(c),
              (QStringList{QStringLiteral("<Paycheck pid=%1 mes=Březen 2010>").arg(adamkova),
                           QStringLiteral("<Paycheck pid=%1 mes=Březen 2010>").arg(bartos),
                           QStringLiteral("<Paycheck pid=%1 mes=Březen 2010>").arg(dvorak)}));
    // Each slip ends with its payout: the method and the amount, in the slip's summary.
    qsizetype i = -1;
    for (const auto& [metoda, castka] :
         {std::pair{"Hotovost-Osobně", "15 850"}, std::pair{"Bankovní účet", "22 740"},
          std::pair{"Na Adresu-Pošta", "13 850"}}) {
        i = c.indexOf(QRegularExpression(QStringLiteral(
                          "<item index=\\d+ position=END_LINE type=SUMMARY_DETAIL>")),
                      i + 1);
        ASSERT_GE(i, 0) << metoda;
        EXPECT_EQ(c.value(i + 4),
                  QStringLiteral("<column index=1 text=%1>").arg(QString::fromUtf8(metoda)));
        EXPECT_EQ(c.value(i + 13),
                  QStringLiteral("<column index=4 text=%1>").arg(QLatin1String(castka)));
    }
    EXPECT_EQ(c.indexOf(QRegularExpression(QStringLiteral(
                            "<item index=\\d+ position=END_LINE type=SUMMARY_DETAIL>")),
                        i + 1),
              -1);
}

// One file per employee in ascending id, named by the name the slip shows and the id. The
// computed slips' title lines name the department of item 6100 (the group of sort 1): Adámková
// and Dvořák in "Výroba" (5), Bartoš in "Výroba / sklad" (6), so the per-group mode writes a
// file per department, the one that comes first in the print order ("Výroba" begins the
// other) first.
TEST_F(CBoExportVypListekXMLTest, AFilePerEmployeeOrPerGroup)
{
    datumyVyplat();
    const qint32 adamkova = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    const qint32 bartos = zamestnanec({"Bartoš", "Jan", "102", 30000, 3, false, 0, 0, 0, 0, 0, 6});
    const qint32 dvorak = zamestnanec({"Dvořák", "Karel", "104", 20000, 1, true, 2000, 0});
    ASSERT_LT(adamkova, bartos);
    ASSERT_LT(bartos, dvorak);
    firma();
    definice(kLstListky, 8);
    spustit({kLstListky});

    // The run's one file first: each employee's file holds the same Paycheck, byte for byte,
    // whichever of the run's documents it is.
    ZapisXml z = exportovat(0);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    const auto paycheck = [](const QByteArray& xml, qint32 pracovnik) {
        const QByteArray zacatek = "<Paycheck pid=\"" + QByteArray::number(pracovnik) + '"';
        const qsizetype od = xml.indexOf(zacatek);
        const qsizetype po = xml.indexOf("</Paycheck>", od);
        return od < 0 || po < 0 ? QByteArray() : xml.mid(od, po + 11 - od);
    };
    const QString jeden = QDir(m_slozka.path()).filePath(QStringLiteral("LISTKYW.XML"));
    const QByteArray vse = obsahXml(jeden);
    QFile::remove(jeden);

    z = exportovat(1);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(z.cesta, m_slozka.path());
    const QStringList poPracovnicich{QStringLiteral("LISTKYW-Adámková_Eva.%1.XML").arg(adamkova),
                                     QStringLiteral("LISTKYW-Bartoš_Jan.%1.XML").arg(bartos),
                                     QStringLiteral("LISTKYW-Dvořák_Karel.%1.XML").arg(dvorak)};
    ASSERT_EQ(soubory(), poPracovnicich);
    EXPECT_EQ(vyplatnice(casti(poPracovnicich[1])),
              QStringList{QStringLiteral("<Paycheck pid=%1 mes=Březen 2010>").arg(bartos)});
    const qint32 pracovnici[] = {adamkova, bartos, dvorak};
    for (std::size_t i = 0; i < std::size(pracovnici); ++i) {
        const QByteArray sam = paycheck(vse, pracovnici[i]);
        EXPECT_GT(sam.size(), 1000);
        EXPECT_EQ(
            paycheck(obsahXml(QDir(m_slozka.path()).filePath(poPracovnicich[i])), pracovnici[i])
                .toStdString(),
            sam.toStdString());
    }
    for (const QString& f : poPracovnicich)
        QFile::remove(QDir(m_slozka.path()).filePath(f));

    z = exportovat(2);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    ASSERT_EQ(soubory(), (QStringList{QStringLiteral("LISTKYW-Výroba.XML"),
                                      QStringLiteral("LISTKYW-Výroba___sklad.XML")}));
    EXPECT_EQ(vyplatnice(casti(QStringLiteral("LISTKYW-Výroba.XML"))),
              (QStringList{QStringLiteral("<Paycheck pid=%1 mes=Březen 2010>").arg(adamkova),
                           QStringLiteral("<Paycheck pid=%1 mes=Březen 2010>").arg(dvorak)}));
    EXPECT_EQ(vyplatnice(casti(QStringLiteral("LISTKYW-Výroba___sklad.XML"))),
              QStringList{QStringLiteral("<Paycheck pid=%1 mes=Březen 2010>").arg(bartos)});
}

// A run of a file per employee killed while its files go in (before each move, after the
// last): the next sweep of the folder puts back the earlier run's files, byte for byte, and
// leaves nothing of the new ones. A run not killed puts in files for their owner alone.
TEST_F(CBoExportVypListekXMLTest, ARunKilledWhileItsFilesGoInLeavesTheEarlierFiles)
{
    UmaskScope umask;
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Dvořák", "Karel", "104", 20000, 1, true, 2000, 0});
    firma();
    definice(kLstListky, 8);
    spustit({kLstListky});
    ZapisXml z = exportovat(1);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    const QStringList nazvy = soubory();
    ASSERT_EQ(nazvy.size(), 2);
    std::vector<QByteArray> nove;
    for (const QString& nazev : nazvy) {
        const QString cesta = m_slozka.file(nazev);
        nove.push_back(readFile(cesta));
        ASSERT_TRUE(writeWholeFile(cesta, "earlier " + nazev.toUtf8()));
    }
    for (const int presun : {0, 1, 2}) {
        SCOPED_TRACE(presun);
        EXPECT_TRUE(ZabitPriPresunu(presun, [this] { exportovat(1); }));
        platform::PrivateFolder::RemoveLeftovers(m_slozka.path());
        EXPECT_EQ(
            QDir(m_slozka.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            nazvy);
        for (const QString& nazev : nazvy)
            EXPECT_EQ(readFile(m_slozka.file(nazev)), "earlier " + nazev.toUtf8());
    }
    z = exportovat(1);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    for (std::size_t i = 0; i < nove.size(); ++i) {
        EXPECT_EQ(readFile(m_slozka.file(nazvy[qsizetype(i)])), nove[i]);
        EXPECT_EQ(fileMode(m_slozka.file(nazvy[qsizetype(i)])), 0600);
    }
}

// A file per employee where the second employee's file stands and nobody may change it (the
// file system's immutable flag, which root feels too): the run fails naming that file and why,
// and, as for any failure of the run, none of its files goes in: the first employee's file,
// already written when the second was refused, leaves the earlier one as it was.
TEST_F(CBoExportVypListekXMLTest, AnEmployeesFileThatCannotBeReplacedStopsTheRunAndKeepsAllFiles)
{
    datumyVyplat();
    const qint32 adamkova = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    const qint32 dvorak = zamestnanec({"Dvořák", "Karel", "104", 20000, 1, true, 2000, 0});
    ASSERT_LT(adamkova, dvorak);
    firma();
    definice(kLstListky, 8);
    spustit({kLstListky});
    const QString prvni =
        m_slozka.file(QStringLiteral("LISTKYW-Adámková_Eva.%1.XML").arg(adamkova));
    const QString druhy = m_slozka.file(QStringLiteral("LISTKYW-Dvořák_Karel.%1.XML").arg(dvorak));
    ASSERT_TRUE(writeWholeFile(prvni, "<LISTKYW>únor Adámková</LISTKYW>\n"));
    ASSERT_TRUE(writeWholeFile(druhy, "<LISTKYW>únor Dvořák</LISTKYW>\n"));
    const std::optional<ZapisXml> beh = exportovatNemenny(druhy, 1);
    if (!beh)
        GTEST_SKIP() << "no file can be made immutable here";
    const ZapisXml& z = *beh;
    EXPECT_TRUE(z.chyba.startsWith(QStringLiteral("Export výplatních lístků nebyl vytvořen.")))
        << z.chyba.toStdString();
    odmitnuto(z, druhy,
              {{QFileInfo(prvni).fileName(), "<LISTKYW>únor Adámková</LISTKYW>\n"},
               {QFileInfo(druhy).fileName(), "<LISTKYW>únor Dvořák</LISTKYW>\n"}});
}

// Slips whose title lines name their departments (part 1, the group of the default sort): a
// file per group, named by the group with its blanks and "/" made "_". A label that comes back
// after another (which the print order does not give) continues its own file, so that nothing
// written is written over.
TEST_F(CBoExportVypListekXMLTest, AFilePerGroupOfThePrintOrder)
{
    firma();
    struct Listek
    {
        qint32 pracovnik;
        const char* utvar;
        const char* jmeno;
    };
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (const Listek& l :
         {Listek{21, "Výroba", "Adámková Eva"}, Listek{22, "Výroba / sklad", "Bartoš Jan"},
          Listek{23, "Výroba", "Dvořák Karel"}}) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(l.pracovnik, 1, 0x01,
                                                         QStringLiteral("Firma\n") +
                                                             QString::fromUtf8(l.utvar) +
                                                             QStringLiteral("\n\n\nBřezen 2010"));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
            l.pracovnik, 2, 0x02, QString::fromUtf8(l.jmeno) + QStringLiteral("\n1"));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    const ZapisXml z = exportovat(2);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    ASSERT_EQ(soubory(), (QStringList{QStringLiteral("LISTKYW-Výroba.XML"),
                                      QStringLiteral("LISTKYW-Výroba___sklad.XML")}));
    EXPECT_EQ(vyplatnice(casti(QStringLiteral("LISTKYW-Výroba.XML"))),
              (QStringList{QStringLiteral("<Paycheck pid=21 mes=Březen 2010>"),
                           QStringLiteral("<Paycheck pid=23 mes=Březen 2010>")}));
    EXPECT_EQ(vyplatnice(casti(QStringLiteral("LISTKYW-Výroba___sklad.XML"))),
              QStringList{QStringLiteral("<Paycheck pid=22 mes=Březen 2010>")});

    class PoSkupinach : public CBoExportVypListekXML
    {
    public:
        using CBoExportVypListekXML::CBoExportVypListekXML;
        int zapsat(const std::vector<qint32>& ids, const std::vector<QString>& skupiny)
        {
            PrepareFile(false);
            return WritePerSkupina(ids, skupiny);
        }
    };
    CBoExportTxtInfo info(kLstListky, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    PoSkupinach w(param(), m_sestavy, info, m_slozka.path());
    ASSERT_EQ(
        w.zapsat({21, 22, 23}, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}), 1);
    EXPECT_EQ(vyplatnice(casti(QStringLiteral("LISTKYW-A.XML"))),
              (QStringList{QStringLiteral("<Paycheck pid=21 mes=Březen 2010>"),
                           QStringLiteral("<Paycheck pid=23 mes=Březen 2010>")}));
    EXPECT_EQ(vyplatnice(casti(QStringLiteral("LISTKYW-B.XML"))),
              QStringList{QStringLiteral("<Paycheck pid=22 mes=Březen 2010>")});
}

// The clerk types the name over the offered LISTKYW.XML. Each group's file is the typed name
// split into name and extension, "-" and the group between them, blanks made "_": without an
// extension the group's name ends the file's name (no dot after it), and an extension typed in
// small letters stays as typed.
TEST_F(CBoExportVypListekXMLTest, AGroupsFileKeepsTheExtensionTheClerkTyped)
{
    firma();
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (const auto& [pracovnik, utvar, jmeno] :
         {std::tuple{21, "Výroba", "Adámková Eva"}, std::tuple{22, "Sklad", "Bartoš Jan"}}) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 1, 0x01,
                                                         QStringLiteral("Firma\n") +
                                                             QString::fromUtf8(utvar) +
                                                             QStringLiteral("\n\n\nBřezen 2010"));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
            pracovnik, 2, 0x02, QString::fromUtf8(jmeno) + QStringLiteral("\n1"));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    const struct
    {
        const char* nazev;
        QStringList soubory;
    } pripady[] = {
        {"Mzdy září 2010",
         {QStringLiteral("Mzdy_září_2010-Sklad"), QStringLiteral("Mzdy_září_2010-Výroba")}},
        {"listky.xml", {QStringLiteral("listky-Sklad.xml"), QStringLiteral("listky-Výroba.xml")}},
    };
    for (const auto& p : pripady) {
        const ZapisXml z = exportovat(2, 1, QString::fromUtf8(p.nazev));
        ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
        EXPECT_EQ(z.cesta, m_slozka.path());
        const QDir slozka(m_slozka.path());
        ASSERT_EQ(slozka.entryList(QDir::Files, QDir::Name), p.soubory) << p.nazev;
        EXPECT_EQ(vyplatnice(casti(p.soubory[1])),
                  QStringList{QStringLiteral("<Paycheck pid=21 mes=Březen 2010>")});
        for (const QString& f : p.soubory)
            QFile::remove(slozka.filePath(f));
    }
}

// The clerk types the name of a file that stands in the folder and that nobody may change (the
// file system's immutable flag, which root feels too): the export is refused before anything is
// written, naming the file and why, and the file stays byte for byte as it was, nothing beside it.
TEST_F(CBoExportVypListekXMLTest, AFileThatCannotBeReplacedIsRefusedAndStaysAsItWas)
{
    firma();
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
        21, 1, 0x01, QStringLiteral("Firma\nVýroba\n\n\nBřezen 2010"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(21, 2, 0x02,
                                                     QStringLiteral("Adámková Eva\n1"));
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    const QString cil = QDir(m_slozka.path()).filePath(QStringLiteral("listky.xml"));
    const QByteArray stary = "<Paychecks>únor</Paychecks>\n";
    ASSERT_TRUE(writeWholeFile(cil, stary));
    ZapisXml z;
    {
        const NemennySoubor nemenny(cil);
        if (!nemenny.IsValid())
            GTEST_SKIP() << "no file can be made immutable here";
        z = exportovat(0, 1, QStringLiteral("listky.xml"));
    }
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("Soubor ") + cil +
                                 QStringLiteral(" nelze přepsat (chyba: ")))
        << z.chyba.toStdString();
    EXPECT_EQ(readFile(cil), stary);
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("listky.xml")});

    // Once it may be changed again, the same export replaces it.
    z = exportovat(0, 1, QStringLiteral("listky.xml"));
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(vyplatnice(casti(QStringLiteral("listky.xml"))),
              QStringList{QStringLiteral("<Paycheck pid=21 mes=Březen 2010>")});
}

// A file per group where one group's file stands and nobody may change it: the run fails
// naming it, and the other group's earlier file stays as it was, whichever was written first.
TEST_F(CBoExportVypListekXMLTest, AGroupsFileThatCannotBeReplacedStopsTheRunAndKeepsAllFiles)
{
    firma();
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    const QString skupiny[] = {QStringLiteral("Výroba"), QStringLiteral("Sklad")};
    for (qint32 p = 1; p <= 2; ++p) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
            p, 1, 0x01, QStringLiteral("Firma\n%1\n\n\nBřezen 2010").arg(skupiny[p - 1]));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(p, 2, 0x02,
                                                         QStringLiteral("Novák Jan\n%1").arg(p));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    const QString vyroba = m_slozka.file(QStringLiteral("LISTKYW-Výroba.XML"));
    const QString sklad = m_slozka.file(QStringLiteral("LISTKYW-Sklad.XML"));
    ASSERT_TRUE(writeWholeFile(vyroba, "<LISTKYW>únor výroba</LISTKYW>\n"));
    ASSERT_TRUE(writeWholeFile(sklad, "<LISTKYW>únor sklad</LISTKYW>\n"));
    const std::optional<ZapisXml> beh = exportovatNemenny(sklad, 2);
    if (!beh)
        GTEST_SKIP() << "no file can be made immutable here";
    const ZapisXml& z = *beh;
    odmitnuto(z, sklad,
              {{QFileInfo(vyroba).fileName(), "<LISTKYW>únor výroba</LISTKYW>\n"},
               {QFileInfo(sklad).fileName(), "<LISTKYW>únor sklad</LISTKYW>\n"}});
}

// A group's file that cannot be written (larger than this process may write a file, 16 KiB) is
// named in the message where the clerk would look for it, LISTKYW-Výroba.XML in the folder she
// chose, not by the name the run staged it under; nothing of the run is left there.
TEST_F(CBoExportVypListekXMLTest, AGroupsFileThatCannotBeWrittenIsNamedWhereItWouldStand)
{
    firma();
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (qint32 p = 1; p <= 200; ++p) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
            p, 1, 0x01, QStringLiteral("Firma\nVýroba\n\n\nBřezen 2010"));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(p, 2, 0x02,
                                                         QStringLiteral("Novák Jan\n%1").arg(p));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    // The limit of the file size for the export alone; a write past it fails with EFBIG.
    struct MezSouboru
    {
        MezSouboru()
        {
            getrlimit(RLIMIT_FSIZE, &puvodni);
            signal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit mez = puvodni;
            mez.rlim_cur = 16 * 1024;
            nastavena = setrlimit(RLIMIT_FSIZE, &mez) == 0;
        }
        ~MezSouboru()
        {
            setrlimit(RLIMIT_FSIZE, &puvodni);
            std::signal(SIGXFSZ, signal);
        }
        rlimit puvodni{};
        void (*signal)(int) = nullptr;
        bool nastavena = false;
    };
    ZapisXml z;
    {
        const MezSouboru mez;
        ASSERT_TRUE(mez.nastavena);
        z = exportovat(2);
    }
    EXPECT_EQ(z.vysledek, 0);
    const QString cil = QDir(m_slozka.path()).filePath(QStringLiteral("LISTKYW-Výroba.XML"));
    EXPECT_TRUE(z.chyba.contains(cil + QStringLiteral(": "))) << z.chyba.toStdString();
    EXPECT_FALSE(z.chyba.contains(QStringLiteral("0-LISTKYW"))) << z.chyba.toStdString();
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList());
}

// Slips of one file whose employer lines name other departments, the first one again after
// another: each employer item shows its own slip's title parts 1 and 2.
TEST_F(CBoExportVypListekXMLTest, EachSlipsEmployerItemShowsItsOwnDepartment)
{
    firma();
    std::vector<std::pair<qint32, QString>> listky = {
        {31, QString::fromUtf8("Firma\nVýroba\nSklad\n\nBřezen 2010")},
        {32, QString::fromUtf8("Firma\nVýroba / sklad\n\n\nBřezen 2010")},
        {33, QString::fromUtf8("Firma\nVýroba\nSklad\n\nBřezen 2010")},
        {34, QString::fromUtf8("Firma\nVýroba\nExpedice\n\nBřezen 2010")},
        {35, QString::fromUtf8("Firma\nVýroba\nSklad\n\nDuben 2010")},
    };
    // Seventy departments more, more than the run keeps whole, then the first ten again.
    for (qint32 i = 0; i < 80; ++i)
        listky.emplace_back(100 + i, QString::fromUtf8("Firma\nOddělení %1\n\n\nM%1").arg(i % 70));
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (const auto& [pracovnik, titul] : listky) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 1, 0x01, titul);
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, 2, 0x02,
                                                         QStringLiteral("Novák Jan\n1"));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    const QStringList c = casti(QStringLiteral("LISTKYW.XML"));
    // By slip, whatever the print order: the four columns after each employer item.
    std::map<QString, QStringList> sloupce;
    QString pid;
    for (qsizetype i = 0; i < c.size(); ++i) {
        if (c[i].startsWith(QStringLiteral("<Paycheck ")))
            pid = c[i].section(u' ', 1, 1);
        if (c[i] == QStringLiteral("<item index=1 position=HEADER type=EMPLOYER>"))
            for (qsizetype j = i; j < c.size() && c[j] != QStringLiteral("</item>"); ++j)
                if (c[j].startsWith(QStringLiteral("<column ")))
                    sloupce[pid] << c[j];
    }
    // The slip's title and the firm's text are the run's; the title line is the department's,
    // its two parts joined by a slash; the last column the line's fifth part.
    const QStringList prvni = sloupce[QStringLiteral("pid=31")];
    ASSERT_EQ(prvni.size(), 4);
    EXPECT_EQ(prvni[0], QString::fromUtf8("<column index=1 text=Výplatní lístek>"));
    std::map<QString, QStringList> ocekavane;
    const auto listek = [&](qint32 pracovnik, const QString& titul, const QString& posledni) {
        ocekavane[QStringLiteral("pid=%1").arg(pracovnik)] = {
            prvni[0], prvni[1], QStringLiteral("<column index=3 text=%1>").arg(titul),
            QStringLiteral("<column index=4 text=%1>").arg(posledni)};
    };
    const QString brezen = QString::fromUtf8("Březen 2010");
    listek(31, QString::fromUtf8("Výroba/Sklad"), brezen);
    listek(32, QString::fromUtf8("Výroba / sklad"), brezen);
    listek(33, QString::fromUtf8("Výroba/Sklad"), brezen);
    listek(34, QString::fromUtf8("Výroba/Expedice"), brezen);
    listek(35, QString::fromUtf8("Výroba/Sklad"), QStringLiteral("Duben 2010"));
    for (qint32 i = 0; i < 80; ++i)
        listek(100 + i, QString::fromUtf8("Oddělení %1").arg(i % 70),
               QStringLiteral("M%1").arg(i % 70));
    EXPECT_EQ(sloupce, ocekavane);
}

// A line's parts are cut at its line feeds wherever they fall: lines of up to 24 characters
// with a line feed at each single place, and lines of up to 40 with one every 1 to 9
// characters (more than five parts, empty parts, a line feed first or last), and lines whose
// parts end in white space of each kind. The summary's payout lines and the deductions show
// their first four parts (a deduction only when its first part is not empty), the tax summary's
// lines theirs in two items of two, the employer lines their fifth; the parts expected are those of
// a split of the text at its line feeds, a missing one empty, without the white space they end in.
TEST_F(CBoExportVypListekXMLTest, ALinesPartsAreCutAtItsLineFeedsWhereverTheyFall)
{
    std::vector<QString> texty;
    const auto text = [](int delka, auto zalomeni) {
        QString t;
        for (int i = 0; i < delka; ++i)
            t += zalomeni(i) ? QChar(u'\n') : QChar(u'a' + i % 26);
        return t;
    };
    for (int delka = 0; delka <= 24; ++delka)
        for (int misto = 0; misto < std::max(delka, 1); ++misto)
            texty.push_back(text(delka, [misto](int i) { return i == misto; }));
    for (int delka = 0; delka <= 40; ++delka)
        for (int krok = 1; krok <= 9; ++krok)
            texty.push_back(text(delka, [krok](int i) { return i % krok == krok - 1; }));
    for (const QChar mezera : {u' ', u'\t', u'\r', u'\v', u'\f'}) {
        const QString m(mezera);
        texty.push_back(u'a' + m + u'\n' + m + u"\nb" + m + m + u"\nc" + m + u"\nd" + m);
        // A blank or a tab also before a part's text, where it stays.
        if (mezera == u' ' || mezera == u'\t')
            texty.push_back(m + u'a' + m + u'\n' + m + u'b');
    }
    // Letters beyond ASCII, and characters the writer escapes or takes by pairs, in one part
    // or another.
    for (const char16_t* t :
         {u"Dvořák\nč 1\n€ \n\U0001D11E", u"a\nb\nc\td\ne", u"a&b\n<c>\n\"d\"\ne", u"x\ny\nz\tw\n",
          u"Úvazek\n40,00\nHodiny\n176"})
        texty.push_back(QString::fromUtf16(t));
    // Up to 200 lines a slip, the payout lines on slips from 1, the employer lines on those
    // from 101, the deductions on those from 201, the tax summary's on those from 301; every
    // slip has its name line, without which the run leaves it out. From 401 each line is the
    // name line of a slip of its own.
    constexpr int kNaListek = 200;
    const auto pracovnik = [](std::size_t i, int od) { return od + int(i / kNaListek); };
    const auto radek = [](std::size_t i) { return quint8(1 + i % kNaListek); };
    firma();
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (std::size_t i = 0; i < texty.size(); ++i) {
        for (const auto& [od, typ] : {std::pair{1, quint8(0x89)}, std::pair{101, quint8(0x01)},
                                      std::pair{201, quint8(0x49)}, std::pair{301, quint8(0x48)}}) {
            CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik(i, od), radek(i), typ,
                                                             texty[i]);
            if (radek(i) == 1)
                CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik(i, od), 250, 0x02,
                                                                 QStringLiteral("Novák Jan\n1"));
        }
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(401 + int(i), 2, 0x02, texty[i]);
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();

    // The columns of each item by slip and line: the payout lines' four, the employer lines'
    // fourth, the name lines' four with the first two parts in each other's places.
    using Klic = std::pair<int, int>;
    std::map<Klic, QStringList> ocekavane;
    for (std::size_t i = 0; i < texty.size(); ++i) {
        const QStringList casti = texty[i].split(u'\n');
        const auto oriznuta = [&casti](int k) {
            QString t = casti.value(k);
            while (!t.isEmpty() && QStringView(u" \t\n\v\f\r").contains(t.back()))
                t.chop(1);
            return t;
        };
        QStringList ctyri;
        for (int k = 0; k < 4; ++k)
            ctyri << oriznuta(k);
        ocekavane[{pracovnik(i, 1), radek(i)}] = ctyri;
        ocekavane[{pracovnik(i, 101), radek(i)}] = QStringList{oriznuta(4)};
        if (!casti.value(0).isEmpty())
            ocekavane[{pracovnik(i, 201), radek(i)}] = ctyri;
        ocekavane[{pracovnik(i, 301), radek(i)}] = ctyri;
        ocekavane[{401 + int(i), 2}] = QStringList{ctyri[1], ctyri[0], ctyri[2], ctyri[3]};
        if (radek(i) == 1)
            for (const int od : {1, 101, 201, 301})
                ocekavane[{pracovnik(i, od), 250}] = u8({"1", "Novák Jan", "", ""});
    }
    const QRegularExpression polozka(QStringLiteral(
        "^<item index=(\\d+) position=(FOOTER type=SUMMARY_DETAIL|DETAIL "
        "type=SUMMARY_DETAIL|HEADER type=EMPLOYER|HEADER type=EMPLOYEE|DETAIL type=SUMMARY_DATA "
        "label=(?:Taxes|Summary))>$"));
    const QRegularExpression sloupec(QStringLiteral("^<column index=(\\d) text=(.*)>$"));
    std::map<Klic, QStringList> zapsane;
    int pid = 0;
    QStringList* sloupce = nullptr;
    bool zamestnavatel = false;
    for (const QString& c : casti(QStringLiteral("LISTKYW.XML"))) {
        if (c.startsWith(QStringLiteral("<Paycheck ")))
            pid = c.section(u' ', 1, 1).section(u'=', 1).toInt();
        else if (const QRegularExpressionMatch m = polozka.match(c); m.hasMatch()) {
            sloupce = &zapsane[{pid, m.captured(1).toInt()}];
            zamestnavatel = m.captured(2).endsWith(QStringLiteral("EMPLOYER"));
        } else if (c == QStringLiteral("</item>"))
            sloupce = nullptr;
        else if (const QRegularExpressionMatch m = sloupec.match(c); m.hasMatch() && sloupce) {
            if (!zamestnavatel || m.captured(1) == QStringLiteral("4"))
                *sloupce << m.captured(2);
        }
    }
    EXPECT_EQ(zapsane, ocekavane);
}

TEST_F(CBoExportVypListekXMLTest, WithoutSlipsNothingIsWrittenAndTheClerkIsTold)
{
    for (const int rozdeleni : {0, 1, 2}) {
        const ZapisXml z = exportovat(rozdeleni);
        EXPECT_EQ(z.vysledek, 0) << rozdeleni;
        EXPECT_EQ(z.chyba, QStringLiteral("Export výplatních lístků nebyl vytvořen."));
        EXPECT_EQ(z.cesta, m_slozka.path());
        EXPECT_TRUE(soubory().isEmpty());
    }
}

// The document goes to its file while it is built: a run that fails on its last slip (a
// character no XML document holds), after more than a megabyte was written, leaves the file
// of the last run as it was and nothing beside it, and says why.
TEST_F(CBoExportVypListekXMLTest, ARunThatFailsHalfwayLeavesTheLastFileAsItWas)
{
    firma();
    const QString cil = QDir(m_slozka.path()).filePath(QStringLiteral("LISTKYW.XML"));
    const QByteArray dosavadni("<?xml version=\"1.0\"?>\n<LISTKYW/>");
    {
        QFile soubor(cil);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(dosavadni);
    }
    constexpr int kPracovniku = 3000;
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    for (int p = 1; p <= kPracovniku; ++p) {
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
            p, 1, 0x01, QStringLiteral("Firma s.r.o.\nVýroba\nSklad\n\nBřezen 2010"));
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
            p, 2, 0x02,
            p == kPracovniku ? QStringLiteral("Novák\x01Jan\n%1").arg(p)
                             : QStringLiteral("Novák Jan\n%1").arg(p));
    }
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    const ZapisXml z = exportovat();
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_TRUE(z.chyba.startsWith(QStringLiteral("Export výplatních lístků nebyl vytvořen.")));
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("U+0001"))) << z.chyba.toStdString();
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("LISTKYW.XML")});
    EXPECT_EQ(obsahXml(cil), dosavadni);
}

// Through the XML export driver as the report view starts it: report kind 12 chooses the
// writer, and the clerk is shown the folder.
TEST_F(CBoExportVypListekXMLTest, TheXmlExportCommandWritesThePaySlips)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    firma();
    definice(kLstListky, 8);
    spustit({kLstListky});
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    CAoSestParamMap definice;
    CAoSestParam& p = definice[kLstListky];
    p = param();
    p.popis = QStringLiteral("Výplatní lístky\n\n\n\n");
    dukaz::ExportOkno okno;
    CZulpasExportXML(definice, okno, zapisovace)
        .Run(kLstListky, true, p, m_sestavy, true, true, true, 1);
    EXPECT_EQ(okno.soubory, QStringList{m_slozka.path()});
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("LISTKYW.XML")});
}

TEST(CBoExportVypListekXMLNazvy, PositionsAndBlockKinds)
{
    for (const auto& [typ, pozice, blok] : {std::tuple{quint8(0x01), "HEADER", "EMPLOYER"},
                                            std::tuple{quint8(0x42), "DETAIL", "EMPLOYEE"},
                                            std::tuple{quint8(0x8D), "FOOTER", "UNDERLINE_TEXT"},
                                            std::tuple{quint8(0xD4), "END_LINE", "EMPLOYEE_EXT"},
                                            std::tuple{quint8(0x0A), "HEADER", "UNKNOWN_DATA"},
                                            std::tuple{quint8(0x7F), "DETAIL", "UNKNOWN_DATA"}}) {
        EXPECT_EQ(CBoExportVypListekXML::GetPositionName(typ), QLatin1String(pozice)) << int(typ);
        EXPECT_EQ(CBoExportVypListekXML::GetBlockName(typ), QLatin1String(blok)) << int(typ);
    }
}
