// The employer's annual tax statements filed electronically (documents "DPSVD1" and "DPZVD5"),
// written from the settlement rows that the settlement sources stored for a firm whose March
// 2010 the program computed (two tax offices, both settlement groups), and from rows written
// through the settlement store where a case needs more.
//
// The run's rows by hand (the rules of 2010):
//   tax withheld at the special rate, 15 % of wage + 34 %, rounded down: office A group 0
//     Malá 4 000 -> 5 360 -> 804; office B group 1 Krátký 804 and Dvořák 3 000 -> 4 020 ->
//     603, together 1 407. Column 8 = col 1 + col 4 + col 7 - col 5 = 804 (B 1 407), paid as
//     much: the difference 0.
//   advance tax, 15 % of the super-gross wage rounded up to hundreds less the relief 2 070:
//     office A group 0 Novák 20 000 -> 26 800 -> 4 020 - 2 070 = 1 950, withheld and paid on
//     12 April, two employees in March (Malá has no advance); office B group 1 Bartoš 30 000
//     -> 40 200 -> 6 030 - 2 070 = 3 960 on 31 March; office A group 1 has no header row.
//     Row 8 = 1 950 + 0 + 0 - 0 + 0 + 0 - 0 + 0 = 1 950, paid 1 950: the difference 0.

#include "../reports/DpzvFixture.h"
#include "../reports/ExportZaznam.h"
#include "XmlCastiDokumentu.h"
#include "ZapisXml.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/xml/CBoExportDpzVS2VetaOXML.h"
#include "export/xml/CBoExportDpzVd2VetaOXML.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoZdrojDpzvS2.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/CZulpasExportXML.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "support/CiziSoubory.h"
#include "support/PrivateFileChecks.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

constexpr quint16 kLstSrazkova = 70;
constexpr quint16 kLstZalohova = 65;

// The records of one filing by hand: the envelope, the document element, every record with its
// attributes, and the line breaks the layout puts after each record but "VetaD".
class StromEpo
{
public:
    explicit StromEpo(const char* dokument) : m_dokument(QString::fromLatin1(dokument))
    {
        m_casti << QStringLiteral("<?xml 1.0|windows-1250?>") << QStringLiteral("<Pisemnost>")
                << QStringLiteral("#n") << QLatin1Char('<') + m_dokument + QLatin1Char('>')
                << QStringLiteral("#n");
    }
    StromEpo& veta(const char* nazev, const QStringList& atributy)
    {
        QString tag = QLatin1Char('<') + QLatin1String(nazev);
        for (const QString& a : atributy)
            tag += QLatin1Char(' ') + a;
        m_casti << tag + QLatin1Char('>') << QStringLiteral("</%1>").arg(QLatin1String(nazev));
        if (QLatin1String(nazev) != QLatin1String("VetaD"))
            m_casti << QStringLiteral("#n");
        return *this;
    }
    QStringList casti() const
    {
        return QStringList(m_casti)
               << QStringLiteral("</%1>").arg(m_dokument) << QStringLiteral("</Pisemnost>");
    }

private:
    QString m_dokument;
    QStringList m_casti;
};

// "name=value" for each pair.
QStringList atr(std::initializer_list<std::pair<const char*, const char*>> dvojice)
{
    QStringList v;
    for (const auto& [nazev, hodnota] : dvojice)
        v << QString::fromUtf8(nazev) + QLatin1Char('=') + QString::fromUtf8(hodnota);
    return v;
}

// The subject of both statements, of 2009 and later with the representative's empty
// attributes, the account of the withholding statement after the postal code.
QStringList vetaPEpo(bool ucet, bool kodUradu2008 = false)
{
    QStringList v;
    if (kodUradu2008)
        v << QStringLiteral("c_ufo=451");
    v << atr({{"dic", "12345678"},
              {"typ_ds", "P"},
              {"zkrobchjm", "Firma s.r.o., F01"},
              {"naz_obce", "Brno"},
              {"c_obce", "Židenice"},
              {"ulice", "Nádražní"},
              {"c_pop", "5"},
              {"c_orient", "12a"},
              {"psc", "602 00"}});
    if (ucet)
        v << atr({{"pbu", "19"}, {"c_komds", "2000145399"}, {"k_bank", "0800"}});
    v << atr({{"sest_prijmeni", "Veselá"},
              {"sest_jmeno", "Jana"},
              {"sest_telef", "224 123 456 (l. 12)"},
              {"sest_email", "vesela@firma.cz"}});
    if (!kodUradu2008)
        v << atr({{"zast_kod", ""},
                  {"zast_typ", ""},
                  {"zast_prijmeni", ""},
                  {"zast_jmeno", ""},
                  {"zast_dat_nar", ""},
                  {"zast_nazev", ""},
                  {"zast_ev_cislo", ""},
                  {"zast_ic", ""}});
    return v;
}

class DpzvEpoFixture : public DpzvFixture
{
protected:
    // The firm with its IČO, tax number, seat and account, the offices with their codes (office
    // B's with a trailing blank), the clerk with her telephone and extension; each office's
    // account at its bank, office A's without a prefix.
    void firma()
    {
        FirmaDpzv f;
        f.ico = QStringLiteral("12345678");
        f.dic = QStringLiteral("CZ 123-45-678");
        f.ucetniKod = QStringLiteral("F01");
        f.sidlo = CAoAdresa(0, 512, QStringLiteral("Brno"), QStringLiteral("Židenice"), 5, 1,
                            QStringLiteral("Nádražní"), 12, QLatin1Char('a'),
                            QStringLiteral("602 00"), QString(), false, 1);
        f.ucet =
            CAoBankSpojeni(0, QStringLiteral("19-2000145399"), QStringLiteral("0800"), QString(),
                           QString(), QString(), 0, QString(), QString(), QString(), 1, 0);
        f.kodUraduA = QStringLiteral("451");
        f.kodUraduB = QStringLiteral("452 ");
        urady(f);
        sql(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, pracovnik_id, ucet, "
                           "ustav, varsymb) VALUES (1, 91, %1, 0, '123456789', '0710', ''), "
                           "(1, 92, %2, 0, '19-7725621', '0710', '')")
                .arg(m_uradA)
                .arg(m_uradB));
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
        uzivatel.prijmeni = QStringLiteral("Veselá");
        uzivatel.pjmeno = QStringLiteral("Jana");
        uzivatel.telefon = QStringLiteral("224 123 456");
        uzivatel.tel_linka = QStringLiteral("12");
        uzivatel.uzivemail = QStringLiteral("vesela@firma.cz");
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        // The file names carry the office ids in a field of two.
        ASSERT_LT(m_uradB, 10);
    }

    static CAoSestParam param(quint16 kodData, quint16 rok, const QString& nastaveni = {})
    {
        CAoSestParam p;
        p.druh = 1;
        p.kod_data = kodData;
        p.obdobiOd = CAoObdobi(1, rok);
        p.obdobiDo = CAoObdobi(3, rok);
        p.lst_param = nastaveni;
        return p;
    }

    // The settings text with the given fields set (fields counted from 0).
    static QString nastaveni(std::initializer_list<std::pair<int, const char*>> pole)
    {
        QStringList radky(50);
        for (const auto& [radek, text] : pole)
            radky[radek] = QString::fromUtf8(text);
        return radky.join(QLatin1Char('\n'));
    }

    ZapisXml exportovat(CBoExportDruh druh, quint16 kodLst, const CAoSestParam& p)
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapsatXml(zapisovace, druh, kodLst, p, m_sestavy);
    }

    QString rokSlozka(int rok) const
    {
        return QDir(m_slozka.path()).filePath(QStringLiteral("EXPORT_EPO/%1").arg(rok));
    }
    QStringList soubory(int rok) const
    {
        return QDir(rokSlozka(rok)).entryList(QDir::Files, QDir::Name);
    }
    // "<document>-12345678-<office code>. <id>-<V or P>.XML"
    static QString nazev(const char* dokument, const char* kod, qint32 urad, char skupina)
    {
        return QStringLiteral("%1-VETAO-12345678-%2. %3-%4.XML")
            .arg(QLatin1String(dokument), QLatin1String(kod))
            .arg(urad)
            .arg(QLatin1Char(skupina));
    }
    QStringList casti(int rok, const QString& soubor) const
    {
        return castiDokumentu(obsahXml(QDir(rokSlozka(rok)).filePath(soubor)));
    }

    TempFolder m_slozka;
};

class CBoExportDpzVS2VetaOXMLTest : public DpzvEpoFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(kLstSrazkova, CBoZdrojDpzvS2::kKodData);
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        zamestnanec({"Krátký", "Petr", "2", 4000, 0, true, 0, 0, 0, 0, 0, kUtvarB, false});
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Dvořák", "Ivo", "4", 3000, 0, true, 0, 0, 0, 0, 0, kUtvarB, false});
        firma();
        spustit({kLstSrazkova});
    }

    ZapisXml exportovat(const QString& text = {}, quint16 rok = 2010)
    {
        return DpzvEpoFixture::exportovat(CBoExportDruh::DpzVS2VetaOXML, kLstSrazkova,
                                          param(CBoZdrojDpzvS2::kKodData, rok, text));
    }

    // The offices' accounts: A's without a prefix takes 7720.
    static void ucty(StromEpo& s)
    {
        s.veta("VetaA",
               atr({{"fu_pbu", "7720"}, {"fu_c_komds", "123456789"}, {"fu_k_bank", "0710"}}))
            .veta("VetaA",
                  atr({{"fu_pbu", "19"}, {"fu_c_komds", "7725621"}, {"fu_k_bank", "0710"}}));
    }

    // Office A's filing up to its subject: the head with the statement's three results, the
    // offices' accounts, the subject with the employer's own account.
    static StromEpo podaniUraduA(const char* dan, const char* zaplaceno, const char* rozdil)
    {
        StromEpo a("DPSVD1");
        a.veta("VetaD", atr({{"k_uladis", "DPS"},
                             {"dokument", "VD1"},
                             {"c_drp", "772"},
                             {"c_ufo_cil", "451"},
                             {"zdobd_od", "01.01.2010"},
                             {"zdobd_do", "31.03.2010"},
                             {"kc_dpsii01", dan},
                             {"kc_dpsii02", zaplaceno},
                             {"kc_dpsii03", rozdil}}));
        ucty(a);
        a.veta("VetaP", vetaPEpo(true));
        return a;
    }

    // Columns 1 to 7, column 8 and the paid amount of a month ("kc_dpsi…") or of the totals
    // ("s_kc_dpsi…").
    static QStringList sloupceDpsvd(const char* predpona, const std::array<const char*, 9>& v)
    {
        QStringList a;
        for (int i = 0; i < 8; ++i)
            a << QStringLiteral("%1kc_dpsi0%2=%3")
                     .arg(QLatin1String(predpona))
                     .arg(i + 1)
                     .arg(QLatin1String(v[std::size_t(i)]));
        return a << QStringLiteral("%1kc_odvedeno=%2")
                        .arg(QLatin1String(predpona), QLatin1String(v[8]));
    }
};

class CBoExportDpzVd2VetaOXMLTest : public DpzvEpoFixture
{
protected:
    static QStringList mistoEpo(const CAoDpzv2VetaB& m)
    {
        QStringList v{QStringLiteral("naz_vykonu=") + m.naz_vykonu,
                      QStringLiteral("poc_zam=") + QString::number(m.poc_zam),
                      QStringLiteral("naz_obce_zuj=") + m.naz_obce_zuj};
        if (!m.c_obce_zuj.isEmpty())
            v << QStringLiteral("c_obce_zuj=") + m.c_obce_zuj;
        v << QStringLiteral("naz_zko=") + m.naz_zko;
        if (!m.c_zko.isEmpty())
            v << QStringLiteral("c_zko=") + m.c_zko;
        return v;
    }

    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(true);
        definice(kLstZalohova, CBoZdrojDpzvZ2::kKodData);
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Bartoš", "Petr", "5", 30000, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        firma();
        spustit({kLstZalohova});
    }

    ZapisXml exportovat(const QString& text = {}, quint16 rok = 2010)
    {
        CAoSestParam p = param(CBoZdrojDpzvZ2::kKodData, rok, text);
        p.obdobiDo = CAoObdobi(12, rok);
        return DpzvEpoFixture::exportovat(CBoExportDruh::DpzVd2VetaOXML, kLstZalohova, p);
    }
};

} // namespace

TEST_F(CBoExportDpzVS2VetaOXMLTest, EveryOfficeAndGroupIsAFilingInTheYearsFolder)
{
    // An earlier run's filing of a name this run writes is replaced; what else lies in the
    // folder stays, also filings of names like these (another office, the other statement, a
    // copy in a subfolder).
    ASSERT_TRUE(QDir().mkpath(rokSlozka(2010)));
    {
        QFile f(QDir(rokSlozka(2010)).filePath(nazev("DPSVD", "451", m_uradA, 'V')));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<x/>");
    }
    const QString jiny = nazev("DPSVD", "451", 7, 'V');
    const CiziSoubory cizi(
        rokSlozka(2010), {QStringLiteral("poznamky.XML"), jiny, nazev("DPZVD", "451", m_uradA, 'V'),
                          QStringLiteral("odeslane/") + nazev("DPSVD", "451", m_uradA, 'V')});

    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(z.cesta, rokSlozka(2010));
    EXPECT_EQ(cizi.Zmenene(), QStringList());
    QStringList ocekavane{nazev("DPSVD", "451", m_uradA, 'V'),
                          nazev("DPSVD", "452", m_uradB, 'P'),
                          jiny,
                          nazev("DPZVD", "451", m_uradA, 'V'),
                          QStringLiteral("poznamky.XML"),
                          QStringLiteral("poznamky.txt")};
    ocekavane.sort();
    EXPECT_EQ(soubory(2010), ocekavane);

    // Office A, group 0: Malá's 804 in March, due and paid; the period of the report.
    StromEpo a = podaniUraduA("804", "804", "0");
    a.veta("VetaO", QStringList{QStringLiteral("mesic=3")} +
                        sloupceDpsvd("", {"804", "804", "0", "0", "0", "0", "0", "804", "804"}))
        .veta("VetaS", sloupceDpsvd("s_", {"804", "804", "0", "0", "0", "0", "0", "804", "804"}));
    EXPECT_EQ(casti(2010, nazev("DPSVD", "451", m_uradA, 'V')), a.casti());

    // Office B, group 1: 804 + 603; its code without the trailing blank.
    const QStringList b = casti(2010, nazev("DPSVD", "452", m_uradB, 'P'));
    EXPECT_TRUE(b.value(5).contains(QStringLiteral(" c_ufo_cil=452 "))) << b.value(5).toStdString();
    EXPECT_TRUE(
        b.value(5).endsWith(QStringLiteral("kc_dpsii01=1407 kc_dpsii02=1407 kc_dpsii03=0>")))
        << b.value(5).toStdString();

    // The file is Windows-1250 as its declaration says.
    const QByteArray bajty =
        obsahXml(QDir(rokSlozka(2010)).filePath(nazev("DPSVD", "451", m_uradA, 'V')));
    EXPECT_TRUE(bajty.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"))
        << bajty.left(60).toStdString();
    EXPECT_TRUE(bajty.contains("c_obce=\"\x8E"
                               "idenice\""));
}

// The clerk corrects office B's code after a first export: the next run's filing for B has a
// new name, and the earlier run's filing under the old code goes, lest both be filed; what
// somebody else put in the year's folder stays.
TEST_F(CBoExportDpzVS2VetaOXMLTest, AFilingOfAnEarlierRunThatIsNotWrittenAgainGoes)
{
    ASSERT_EQ(exportovat().vysledek, 1);
    const QString stary = nazev("DPSVD", "452", m_uradB, 'P');
    ASSERT_TRUE(QFile::exists(QDir(rokSlozka(2010)).filePath(stary)));
    const CiziSoubory cizi(rokSlozka(2010),
                           {QStringLiteral("poznamky.XML"), nazev("DPSVD", "451", 7, 'V'),
                            nazev("DPZVD5", "451", m_uradA, 'V')});

    CAoOrganizace urad = m_data.GetOrganAdresa(m_uradB).organizace;
    urad.ico_kod = QStringLiteral("453");
    ASSERT_EQ(
        m_data.UpdateOrganizace(1, m_uradB, false, false, urad, 0, CAoAdresa(), CAoBankSpojeni()),
        m_uradB);
    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(cizi.Zmenene(), QStringList());
    QStringList ocekavane{nazev("DPSVD", "451", m_uradA, 'V'), nazev("DPSVD", "453", m_uradB, 'P'),
                          nazev("DPSVD", "451", 7, 'V'),       nazev("DPZVD5", "451", m_uradA, 'V'),
                          QStringLiteral("poznamky.XML"),      QStringLiteral("poznamky.txt")};
    ocekavane.sort();
    EXPECT_EQ(soubory(2010), ocekavane);
}

// A run that fails after the first office's filing: the filing done before the failure is
// in the year's folder, the earlier run's filing of the office that the run did not reach
// goes with the rest of the earlier set, and the clerk is told that the export failed and why.
TEST_F(CBoExportDpzVS2VetaOXMLTest, AFailureKeepsTheFilingsDoneBeforeIt)
{
    ASSERT_EQ(exportovat().vysledek, 1);
    const QString a = QDir(rokSlozka(2010)).filePath(nazev("DPSVD", "451", m_uradA, 'V'));
    const QString b = QDir(rokSlozka(2010)).filePath(nazev("DPSVD", "452", m_uradB, 'P'));
    ASSERT_TRUE(QFile::exists(b));
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<x/>");
    }
    // The run's window: its step after the first office meets a failure.
    class Selhani : public CDaoProgress
    {
    public:
        void Create(int, const QString&) override {}
        void SetMessage(const QString&) override {}
        void SetRange(int, int) override {}
        void StepIt() override { throw std::runtime_error("Čtení přerušeno"); }
        void BeginWaitCursor() override {}
        void EndWaitCursor() override {}
    } prubeh;
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    CBoExportTxtInfo info(kLstSrazkova, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    const std::unique_ptr<CBoExport> zapisovac =
        zapisovace.Vytvor(CBoExportDruh::DpzVS2VetaOXML, kLstSrazkova,
                          param(CBoZdrojDpzvS2::kKodData, 2010), m_sestavy, info);
    ASSERT_TRUE(zapisovac);
    EXPECT_EQ(zapisovac->ExportXml(false, &prubeh), 0);
    EXPECT_TRUE(zapisovac->m_chyba.contains(platform::tr(7069)))
        << zapisovac->m_chyba.toStdString();
    EXPECT_TRUE(zapisovac->m_chyba.contains(QStringLiteral("Čtení přerušeno")))
        << zapisovac->m_chyba.toStdString();
    EXPECT_TRUE(obsahXml(a).startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    EXPECT_FALSE(QFile::exists(b));
}

// The statements' folder is missing in the folder the clerk chose: she is asked whether to
// make it, naming it; on No nothing is made and the export fails, on Yes the filings are
// written, and a later run into the folders now there asks nothing.
TEST_F(CBoExportDpzVS2VetaOXMLTest, AMissingStatementsFolderIsMadeOnlyOnTheClerksYes)
{
    QStringList otazky;
    bool odpoved = false;
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    zapisovace.SetOtazkaPrepsat([&](const QString& otazka) {
        otazky << otazka;
        return odpoved;
    });
    const CAoSestParam p = param(CBoZdrojDpzvS2::kKodData, 2010);
    const QString epo = QDir(m_slozka.path()).filePath(QStringLiteral("EXPORT_EPO"));
    const QStringList jedna{
        QStringLiteral("Zadaný adresář pro export\n<<%1>> neexistuje, přejete si ho vytvořit?")
            .arg(QDir::toNativeSeparators(epo))};

    ZapisXml z = zapsatXml(zapisovace, CBoExportDruh::DpzVS2VetaOXML, kLstSrazkova, p, m_sestavy);
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_EQ(z.chyba, QStringLiteral("Export <Výúčtování daně z příjmů> nebyl proveden."));
    EXPECT_EQ(otazky, jedna);
    EXPECT_FALSE(QFileInfo::exists(epo));

    odpoved = true;
    z = zapsatXml(zapisovace, CBoExportDruh::DpzVS2VetaOXML, kLstSrazkova, p, m_sestavy);
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(soubory(2010), (QStringList{nazev("DPSVD", "451", m_uradA, 'V'),
                                          nazev("DPSVD", "452", m_uradB, 'P')}));
    EXPECT_EQ(otazky, jedna + jedna);
    ASSERT_EQ(
        zapsatXml(zapisovace, CBoExportDruh::DpzVS2VetaOXML, kLstSrazkova, p, m_sestavy).vysledek,
        1);
    EXPECT_EQ(otazky, jedna + jedna);
}

// A shared folder where another user planted a link in the filings' path (the statements'
// folder, the year's folder): the export refuses it and says so, and nothing of the filings
// (wages, names) reaches the folder the link leads to. Without the link the filings are their
// owner's alone, in a year's folder for him alone.
TEST_F(CBoExportDpzVS2VetaOXMLTest, ALinkPlantedInTheFilingsPathTakesNothingAway)
{
    UmaskScope umask;
    TempFolder jinde;
    const QString epo = QDir(m_slozka.path()).filePath(QStringLiteral("EXPORT_EPO"));
    for (const QString& odkaz : {epo, rokSlozka(2010)}) {
        SCOPED_TRACE(odkaz.toStdString());
        if (odkaz != epo) {
            ASSERT_TRUE(QDir().mkpath(epo));
        }
        ASSERT_TRUE(QFile::link(jinde.path(), odkaz));
        const ZapisXml z = exportovat();
        EXPECT_EQ(z.vysledek, 0);
        EXPECT_TRUE(z.chyba.contains(platform::SymLinkRefusedText(odkaz))) << z.chyba.toStdString();
        EXPECT_EQ(
            QDir(jinde.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        EXPECT_TRUE(QFile::remove(odkaz));
    }
    QDir(epo).rmdir(QStringLiteral("."));
    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    const QStringList podani{nazev("DPSVD", "451", m_uradA, 'V'),
                             nazev("DPSVD", "452", m_uradB, 'P')};
    ASSERT_EQ(soubory(2010), podani);
    for (const QString& soubor : podani)
        EXPECT_EQ(fileMode(QDir(rokSlozka(2010)).filePath(soubor)), 0600) << soubor.toStdString();
    EXPECT_EQ(fileMode(rokSlozka(2010)), 0700);
    EXPECT_EQ(QDir(m_slozka.path())
                  .entryList({QStringLiteral(".zulpas-*")}, QDir::AllEntries | QDir::Hidden),
              QStringList());
}

// The paid amounts typed into the statement's settings: March's amount (field 16) and the
// total (field 36); a negative one counts as 0. Office A's tax is 804.
TEST_F(CBoExportDpzVS2VetaOXMLTest, TypedPaymentsAndTotalsDecideThePaidAmount)
{
    struct Pripad
    {
        const char* brezen;
        const char* celkem;
        const char* odvedeno;
        const char* zaplaceno;
        const char* rozdil;
    };
    for (const Pripad& p :
         {Pripad{"", "", "804", "804", "0"}, Pripad{"-5", "", "0", "0", "-804"},
          Pripad{"1000", "", "1000", "1000", "+196"}, Pripad{"", "704", "804", "704", "-100"},
          Pripad{"", "-100", "804", "0", "-804"}}) {
        SCOPED_TRACE(std::string(p.brezen) + "/" + p.celkem);
        const ZapisXml z = exportovat(nastaveni({{16, p.brezen}, {36, p.celkem}}));
        ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
        const QStringList c = casti(2010, nazev("DPSVD", "451", m_uradA, 'V'));
        EXPECT_TRUE(
            c.value(5).endsWith(QStringLiteral("kc_dpsii01=804 kc_dpsii02=%1 kc_dpsii03=%2>")
                                    .arg(QLatin1String(p.zaplaceno), QLatin1String(p.rozdil))))
            << c.value(5).toStdString();
        const qsizetype o = c.indexOf(QStringLiteral("</VetaP>")) + 2;
        EXPECT_TRUE(c.value(o).endsWith(
            QStringLiteral("kc_dpsi08=804 kc_odvedeno=%1>").arg(QLatin1String(p.odvedeno))))
            << c.value(o).toStdString();
        EXPECT_TRUE(c.value(o + 3).endsWith(
            QStringLiteral("s_kc_dpsi08=804 s_kc_odvedeno=%1>").arg(QLatin1String(p.zaplaceno))))
            << c.value(o + 3).toStdString();
    }
}

// Rows through the store: March with a negative column 4, April of the office's own row only,
// and three corrections.
//   March: col 1 1 000, col 4 -300 (counts 0), col 5 100; the office's row gives col 2 1 000,
//     col 5 100 and col 9 900: t = 1 000 + 0 + 0 - 100 = 900, paid 900.
//   April: only col 2 50 and col 9 50 of the office's row: t = 0, paid 50.
//   S01 1 000, S02 1 050, S05 100: T = 900, P = 950, paid 50 more: "+50".
TEST_F(CBoExportDpzVS2VetaOXMLTest, CorrectionsAndAMonthOfTheOfficesOwnRow)
{
    const CDBSestavyDpzv::keyDpzvM brezen(1003, m_uradA, 0);
    CAoDpzvS2VetaO zam(brezen);
    zam.kc_dpzi01 = 1000;
    zam.kc_dpzi04 = -300;
    zam.kc_dpzi05 = 100;
    zam.kc_dpzi08 = 900;
    CAoDpzvS2VetaO uradBrezen(brezen);
    uradBrezen.kc_dpzi02 = 1000;
    uradBrezen.kc_dpzi05 = 100;
    uradBrezen.kc_dpzi09 = 900;
    CAoDpzvS2VetaO uradDuben(CDBSestavyDpzv::keyDpzvM(1004, m_uradA, 0));
    uradDuben.kc_dpzi02 = 50;
    uradDuben.kc_dpzi09 = 50;
    const auto oprava = [&](qint16 nespr, qint16 opr, quint8 druh, const COleDateTime& dodatecne,
                            qint32 castka) {
        CAoDpzvS2VetaE e(CDBSestavyDpzv::keyDpzvE(nespr, opr, druh, m_uradA, 0));
        e.d_puvsraz = InitDatum(2010, 2, 20);
        e.d_dodsraz = dodatecne;
        e.kc_castka = castka;
        return CDBSestavyDpzv::DpzvZapis<CAoDpzvS2VetaE>{11, e};
    };
    CDBSestavyDpzv(m_sestavy).WriteDpzvS2({{11, zam}, {0, uradBrezen}, {0, uradDuben}},
                                          {oprava(1002, 1003, 1, InitDatum(2010, 3, 12), 200),
                                           oprava(1001, 1003, 2, InitDatum(2010, 3, 15), -150),
                                           oprava(1001, 1002, 1, InitDatum(2010, 2, 10), 0)});

    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    EXPECT_EQ(soubory(2010), QStringList{nazev("DPSVD", "451", m_uradA, 'V')});
    StromEpo a = podaniUraduA("900", "950", "+50");
    a.veta("VetaO",
           QStringList{QStringLiteral("mesic=3")} +
               sloupceDpsvd("", {"1000", "1000", "0", "-300", "100", "0", "0", "900", "900"}))
        .veta("VetaO", QStringList{QStringLiteral("mesic=4")} +
                           sloupceDpsvd("", {"0", "50", "0", "0", "0", "0", "0", "0", "50"}))
        .veta("VetaS",
              sloupceDpsvd("s_", {"1000", "1050", "0", "0", "100", "0", "0", "900", "950"}))
        // In the order of their months and kinds: an amount of 0 without a date, a refund with
        // the date of the return, an additional withholding with its date.
        .veta("VetaB", atr({{"mesic_nespr", "1"},
                            {"rok_nespr", "2010"},
                            {"mesic_opr", "2"},
                            {"kc_castka", "0"}}))
        .veta("VetaB", atr({{"mesic_nespr", "1"},
                            {"rok_nespr", "2010"},
                            {"mesic_opr", "3"},
                            {"d_vracprepl", "15.03.2010"},
                            {"kc_castka", "-150"}}))
        .veta("VetaB", atr({{"mesic_nespr", "2"},
                            {"rok_nespr", "2010"},
                            {"mesic_opr", "3"},
                            {"d_dodsraz", "12.03.2010"},
                            {"kc_castka", "200"}}));
    EXPECT_EQ(casti(2010, nazev("DPSVD", "451", m_uradA, 'V')), a.casti());
}

// A typed total that is no number would file what the clerk did not mean: the export names the
// line and writes nothing, and an earlier filing stays.
TEST_F(CBoExportDpzVS2VetaOXMLTest, ATypedAmountThatIsNoNumberWritesNothing)
{
    ASSERT_EQ(exportovat().vysledek, 1);
    const QStringList pred = soubory(2010);
    const ZapisXml z = exportovat(nastaveni({{36, "1 000,-"}}));
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_TRUE(
        z.chyba.startsWith(QStringLiteral("Export <Výúčtování daně z příjmů> nebyl proveden.")))
        << z.chyba.toStdString();
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("řádek 37: „1 000,-“"))) << z.chyba.toStdString();
    EXPECT_EQ(soubory(2010), pred);
}

// A payment date typed that is no date would be filed as it stands: the export names the line
// and writes nothing.
TEST_F(CBoExportDpzVd2VetaOXMLTest, ATypedPaymentDateThatIsNoDateWritesNothing)
{
    const ZapisXml z = exportovat(nastaveni({{17, "31.2.2010"}}));
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_TRUE(z.chyba.contains(QStringLiteral("řádek 18: „31.2.2010“ není datum")))
        << z.chyba.toStdString();
    EXPECT_FALSE(QDir(m_slozka.path()).exists(QStringLiteral("EXPORT_EPO")));
}

// A year without settlement rows: the clerk is told, no folder is made and nothing removed.
TEST_F(CBoExportDpzVd2VetaOXMLTest, WithoutAnOfficeTheClerkIsToldAndNothingIsWritten)
{
    const ZapisXml z = exportovat({}, 2011);
    EXPECT_EQ(z.vysledek, 0);
    EXPECT_EQ(z.chyba, QStringLiteral("Sestava neobsahuje nic k exportu, soubor nebyl vytvořen."));
    EXPECT_FALSE(QDir(m_slozka.path()).exists(QStringLiteral("EXPORT_EPO")));
}

TEST_F(CBoExportDpzVd2VetaOXMLTest, TheRunsSettlementIsAFilingPerOfficeWithAHeader)
{
    const ZapisXml z = exportovat();
    ASSERT_EQ(z.vysledek, 1) << z.chyba.toStdString();
    // Office A's group 1 has no header row: no filing.
    EXPECT_EQ(soubory(2010), (QStringList{nazev("DPZVD5", "451", m_uradA, 'V'),
                                          nazev("DPZVD5", "452", m_uradB, 'P')}));
    const std::vector<CAoDpzv2VetaB> mista = cist(&CDBSestavyDpzv::ReadDpzv2VetaB, m_uradA, 0);
    ASSERT_EQ(mista.size(), 1u);

    // The header's period is March; headcounts of January to March, the later ones empty; no
    // refunds, so "kc_dpzii03" is left out while both refund sums stand at 0.
    StromEpo a("DPZVD5");
    QStringList d = atr({{"k_uladis", "DPZ"},
                         {"dokument", "VD5"},
                         {"c_ufo_cil", "451"},
                         {"zdobd_od", "01.03.2010"},
                         {"zdobd_do", "31.03.2010"},
                         {"poc_zam1", "0"},
                         {"poc_zam2", "0"},
                         {"poc_zam3", "2"}});
    for (int m = 4; m <= 12; ++m)
        d << QStringLiteral("poc_zam%1=").arg(m);
    d << atr({{"uhrnprepl", "0"},
              {"uhrndopl", "0"},
              {"pbu", "713"},
              {"c_komds", "123456789"},
              {"k_bank", "0710"},
              {"pbu2", "19"},
              {"c_komds2", "7725621"},
              {"k_bank2", "0710"},
              {"kc_dpzii01", "1950"},
              {"kc_dpzii02", "0"},
              {"kc_dpzii03a", "0"},
              {"kc_dpzii04", "0"},
              {"kc_dpzii04a", "0"},
              {"kc_dpzii05", "0"},
              {"kc_dpzii06", "0"},
              {"kc_dpzii08", "1950"},
              {"kc_dpzii09", "1950"},
              {"kc_dpzii10", "0"}});
    a.veta("VetaD", d)
        .veta("VetaP", vetaPEpo(false))
        .veta("VetaO", atr({{"mesic", "3"},
                            {"d_srazeno", "12.04.2010"},
                            {"kc_dpzi02", "1950"},
                            {"kc_dpzi03", "1950"},
                            {"kc_dpzi04", "0"},
                            {"kc_dpzi05", "0"},
                            {"kc_dpzi05a", "0"},
                            {"kc_dpzi05b", "0"},
                            {"kc_dpzi06", "0"},
                            {"kc_dpzi07", "0"},
                            {"kc_dpzi08", "1950"},
                            {"d_odvedeno", "12.04.2010"},
                            {"kc_odvedeno", "1950"}}))
        .veta("VetaS", atr({{"s_kc_dpzi02", "1950"},
                            {"s_kc_dpzi03", "1950"},
                            {"s_kc_dpzi04", "0"},
                            {"s_kc_dpzi05", "0"},
                            {"s_kc_dpzi05a", "0"},
                            {"s_kc_dpzi05b", "0"},
                            {"s_kc_dpzi06", "0"},
                            {"s_kc_dpzi07", "0"},
                            {"s_kc_dpzi08", "1950"},
                            {"s_kc_odvedeno", "1950"}}))
        // The place of work of both employees, its codes where the run found them.
        .veta("VetaB", mistoEpo(mista[0]));
    EXPECT_EQ(casti(2010, nazev("DPZVD5", "451", m_uradA, 'V')), a.casti());

    // Office B: Bartoš's 3 960 on 31 March, one employee.
    const QStringList b = casti(2010, nazev("DPZVD5", "452", m_uradB, 'P'));
    EXPECT_TRUE(b.value(5).contains(QStringLiteral(" poc_zam3=1 "))) << b.value(5).toStdString();
    EXPECT_TRUE(
        b.value(5).contains(QStringLiteral(" kc_dpzii08=3960 kc_dpzii09=3960 kc_dpzii10=0>")))
        << b.value(5).toStdString();
}

// The layout of 2008 with a record of every kind, from rows through the store: office A,
// group 0, the header from March to September with column 4 100 and 4a 20.
//   March: col 2 5 000, 3 5 000, 4 200, 5 300, 5a 100, 5b 50, 7 -40 (counts 0):
//     t = 5 000 + 200 + 0 - 300 - 100 - 0 = 4 800; paid typed 4 700 on "14.4.2008".
//   September, the office's own row only: remitted 1 000 on 15 October.
//   Refunds in May: -1 200 of tax, -300 of the employer's own; Rs = -1 200.
//   S02 5 000, S03 5 000, S04 200, S05 300, S05a 100, S05b 50, S06 0, S07 0.
//   Row 8 = 5 000 + 200 + (-1 200) - 50 + 100 + 20 - 0 + 0 = 4 070; the typed total -100 stands
//     as typed, so the difference is -100 - 4 070: "-4170".
//   The totals' column 8 = 5 000 + 200 + 0 - 300 - 100 - 0 = 4 800.
//   July's headcount typed -2 counts 0.
TEST_F(CBoExportDpzVd2VetaOXMLTest, The2008LayoutWithARecordOfEveryKind)
{
    const CDBSestavyDpzv::keyDpzvG klic(m_uradA, 0);
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2008;
    CAoDpzv2VetaD h(klic);
    h.zdobd_od = InitDatum(2008, 3, 1);
    h.zdobd_do = InitDatum(2008, 9, 30);
    h.poc_zam = {0, 0, 3, 3, 3, 3, 4, 4, 4, 0, 0, 0};
    h.kc_dpzi04 = 100;
    h.kc_dpzi4a = 20;
    z.vetyD.push_back(h);
    CAoDpzv2VetaO brezen(CDBSestavyDpzv::keyDpzvM(803, m_uradA, 0));
    brezen.d_srazeno = InitDatum(2008, 4, 10);
    brezen.kc_dpzi02 = 5000;
    brezen.kc_dpzi03 = 5000;
    brezen.kc_dpzi04 = 200;
    brezen.kc_dpzi05 = 300;
    brezen.kc_dpzi05a = 100;
    brezen.kc_dpzi05b = 50;
    brezen.kc_dpzi07 = -40;
    brezen.kc_dpzi08 = 4800;
    brezen.d_odvedeno = InitDatum(2008, 4, 12);
    brezen.kc_odvedeno = 4800;
    CAoDpzv2VetaO zari(CDBSestavyDpzv::keyDpzvM(809, m_uradA, 0));
    zari.d_srazeno = InitDatum(2008, 10, 10);
    zari.d_odvedeno = InitDatum(2008, 10, 15);
    zari.kc_odvedeno = 1000;
    z.vetyO = {{11, brezen}, {0, zari}};
    CAoDpzv2VetaF bonus(CDBSestavyDpzv::keyDpzvE(803, 804, 2, m_uradA, 0));
    bonus.d_puvsraz = InitDatum(2008, 3, 15);
    bonus.d_dodsraz = InitDatum(2008, 5, 10);
    bonus.b_d_zadosti = InitDatum(2008, 5, 2);
    bonus.kc_castka = -500;
    z.vetyF.push_back({11, bonus});
    CAoDpzv2VetaE oprava(CDBSestavyDpzv::keyDpzvE(802, 804, 1, m_uradA, 0));
    oprava.d_puvsraz = InitDatum(2008, 3, 10);
    oprava.d_dodsraz = InitDatum(2008, 5, 12);
    oprava.kc_castka = 250;
    z.vetyE.push_back({11, oprava});
    CAoDpzv2VetaC cizinec(klic);
    cizinec.k_stat = QStringLiteral("SK");
    cizinec.prijmeni = QStringLiteral("Horváth");
    cizinec.jmeno = QStringLiteral("Ján");
    cizinec.naz_obce = QStringLiteral("Bratislava");
    cizinec.ulice = QStringLiteral("Hlavná");
    cizinec.c_pop_or = QStringLiteral("5/7");
    cizinec.psc = QStringLiteral("81101");
    cizinec.d_naroz = InitDatum(1980, 7, 3);
    cizinec.dic = QStringLiteral("SK123");
    cizinec.rod_c = QStringLiteral("800703/1234");
    cizinec.c_pasu = QStringLiteral("P123");
    for (int m = 3; m <= 9; ++m)
        cizinec.mes_zuct[std::size_t(m - 1)] = 1;
    cizinec.kc_prijmy = 120000;
    cizinec.kc_pojistne = 40800;
    cizinec.kc_zakldane = 1234550;
    cizinec.kc_zalohy = 18000;
    z.vetyC.push_back({11, cizinec});
    // The settlement's reader gives the place's district code, not its municipality's.
    CAoDpzv2VetaB misto(klic);
    misto.naz_vykonu = QStringLiteral("Provozovna Brno");
    misto.poc_zam = 3;
    misto.naz_obce_zuj = QStringLiteral("Brno-střed");
    misto.c_obce_zuj = QStringLiteral("582786");
    misto.naz_zko = QStringLiteral("Brno-město");
    misto.c_zko = QStringLiteral("CZ0642");
    z.vetyB.push_back({11, misto});
    CAoDpzv2VetaG kveten(CDBSestavyDpzv::keyDpzvM(805, m_uradA, 0));
    kveten.PridejPreplatky(-1200, 0);
    kveten.PridejZ(-300);
    kveten.d_zadosti_06 = InitDatum(2008, 6, 20);
    z.vetyG.push_back(kveten);
    CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);

    const ZapisXml zapis =
        exportovat(nastaveni({{16, "4700"}, {17, "14.4.2008"}, {36, "-100"}, {44, "-2"}}), 2008);
    ASSERT_EQ(zapis.vysledek, 1) << zapis.chyba.toStdString();
    ASSERT_EQ(soubory(2008), QStringList{nazev("DPZVD5", "451", m_uradA, 'V')});

    StromEpo a("DPZVD5");
    // No office code of the target before 2009.
    QStringList d = atr({{"k_uladis", "DPZ"},
                         {"dokument", "VD5"},
                         {"zdobd_od", "01.03.2008"},
                         {"zdobd_do", "30.09.2008"},
                         {"poc_zam1", "0"},
                         {"poc_zam2", "0"},
                         {"poc_zam3", "3"},
                         {"poc_zam4", "3"},
                         {"poc_zam5", "3"},
                         {"poc_zam6", "3"},
                         {"poc_zam7", "0"},
                         {"poc_zam8", "4"},
                         {"poc_zam9", "4"},
                         {"poc_zam10", ""},
                         {"poc_zam11", ""},
                         {"poc_zam12", ""},
                         {"uhrnprepl", "1200"},
                         {"uhrndopl", "0"},
                         {"pbu", "713"},
                         {"c_komds", "123456789"},
                         {"k_bank", "0710"},
                         {"pbu2", "19"},
                         {"c_komds2", "7725621"},
                         {"k_bank2", "0710"},
                         {"kc_dpzii01", "5000"},
                         {"kc_dpzii02", "200"},
                         {"kc_dpzii03", "1200"},
                         {"kc_dpzii03a", "50"},
                         {"kc_dpzii04", "100"},
                         {"kc_dpzii04a", "20"},
                         {"kc_dpzii05", "0"},
                         {"kc_dpzii06", "0"},
                         {"kc_dpzii08", "4070"},
                         {"kc_dpzii09", "-100"},
                         {"kc_dpzii10", "-4170"}});
    a.veta("VetaD", d)
        .veta("VetaP", vetaPEpo(false, true))
        .veta("VetaO", atr({{"mesic", "3"},
                            {"d_srazeno", "10.04.2008"},
                            {"kc_dpzi02", "5000"},
                            {"kc_dpzi03", "5000"},
                            {"kc_dpzi04", "200"},
                            {"kc_dpzi05", "300"},
                            {"kc_dpzi05a", "100"},
                            {"kc_dpzi05b", "50"},
                            {"kc_dpzi06", "0"},
                            {"kc_dpzi07", "-40"},
                            {"kc_dpzi08", "4800"},
                            {"d_odvedeno", "14.04.2008"},
                            {"kc_odvedeno", "4700"}}))
        .veta("VetaO", atr({{"mesic", "9"},
                            {"d_srazeno", "10.10.2008"},
                            {"kc_dpzi02", "0"},
                            {"kc_dpzi03", "0"},
                            {"kc_dpzi04", "0"},
                            {"kc_dpzi05", "0"},
                            {"kc_dpzi05a", "0"},
                            {"kc_dpzi05b", "0"},
                            {"kc_dpzi06", "0"},
                            {"kc_dpzi07", "0"},
                            {"kc_dpzi08", "0"},
                            {"d_odvedeno", "15.10.2008"},
                            {"kc_odvedeno", "1000"}}))
        .veta("VetaO", atr({{"mesic", "13"},
                            {"kc_dpzi02", "5000"},
                            {"kc_dpzi03", "5000"},
                            {"kc_dpzi04", "200"},
                            {"kc_dpzi05", "300"},
                            {"kc_dpzi05a", "100"},
                            {"kc_dpzi05b", "50"},
                            {"kc_dpzi06", "0"},
                            {"kc_dpzi07", "0"},
                            {"kc_dpzi08", "4800"},
                            {"kc_odvedeno", "-100"}}))
        // A bonus correction of the annual settlement names the year before the wrong one.
        .veta("VetaF", atr({{"b_pr_opr", "D"},
                            {"b_rok_nespr", "2007"},
                            {"b_d_puvsraz", "15.03.2008"},
                            {"b_mesic_opr", "4"},
                            {"b_d_dodsraz", "10.05.2008"},
                            {"b_d_zadosti", "02.05.2008"},
                            {"b_kc_castka", "-500"}}))
        .veta("VetaE", atr({{"pr_opr", "Z"},
                            {"mesic_nespr", "2"},
                            {"rok_nespr", "2008"},
                            {"d_puvsraz", "10.03.2008"},
                            {"mesic_opr", "4"},
                            {"d_dodsraz", "12.05.2008"},
                            {"kc_castka", "250"}}))
        // The base in hundredths: 12 345.50 rounds to 12 346.
        .veta("VetaC", atr({{"m_k_stat", "SK"},         {"m_prijmeni", "Horváth"},
                            {"m_jmeno", "Ján"},         {"m_naz_obce", "Bratislava"},
                            {"m_ulice", "Hlavná"},      {"m_c_pop_or", "5/7"},
                            {"m_psc", "81101"},         {"m_d_naroz", "03.07.1980"},
                            {"m_dic", "SK123"},         {"m_rod_c", "800703/1234"},
                            {"m_c_pasu", "P123"},       {"m_kc_prijmy", "120000"},
                            {"m_mes_zuct1", "N"},       {"m_mes_zuct2", "N"},
                            {"m_mes_zuct3", "A"},       {"m_mes_zuct4", "A"},
                            {"m_mes_zuct5", "A"},       {"m_mes_zuct6", "A"},
                            {"m_mes_zuct7", "A"},       {"m_mes_zuct8", "A"},
                            {"m_mes_zuct9", "A"},       {"m_mes_zuct10", "N"},
                            {"m_mes_zuct11", "N"},      {"m_mes_zuct12", "N"},
                            {"m_kc_pojistne", "40800"}, {"m_kc_zakldane", "12346"},
                            {"m_kc_zalohy", "18000"}}))
        .veta("VetaB", atr({{"naz_vykonu", "Provozovna Brno"},
                            {"poc_zam", "3"},
                            {"naz_obce_zuj", "Brno-střed"},
                            {"naz_zko", "Brno-město"},
                            {"c_zko", "CZ0642"}}))
        .veta("VetaG", atr({{"mesic_06", "5"},
                            {"uhrnprepl_c", "1200"},
                            {"uhrnprepl_z", "300"},
                            {"d_zadosti_06", "20.06.2008"}}));
    EXPECT_EQ(casti(2008, nazev("DPZVD5", "451", m_uradA, 'V')), a.casti());
}

// Through the XML export driver as the report view starts it: report kind 65 chooses the
// writer, and the clerk is shown the year's folder.
TEST_F(CBoExportDpzVd2VetaOXMLTest, TheXmlExportCommandWritesTheStatements)
{
    // The statements are files of the year's folder also when the clerk chose a printer port;
    // the texts follow the choice.
    dukaz::ExportOkno soubor;
    dukaz::PortOkno port(CBoExportTxtInfo::kLpt1);
    const dukaz::PripadOkna pripady[] = {
        {&soubor, "Export <Vyúčtování daně> byl vytvořen do souboru"},
        {&port, "Export <Vyúčtování daně> byl proveden na tiskárnu"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.zprava);
        ASSERT_TRUE(QDir(rokSlozka(2010)).removeRecursively());
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        CAoSestParamMap definice;
        CAoSestParam& p = definice[kLstZalohova];
        p = param(CBoZdrojDpzvZ2::kKodData, 2010);
        p.obdobiDo = CAoObdobi(12, 2010);
        p.popis = QStringLiteral("Vyúčtování daně\n\n\n\n");
        CZulpasExportXML(definice, *pripad.okno, zapisovace)
            .Run(kLstZalohova, true, p, m_sestavy, true, true, true, 1);
        EXPECT_EQ(pripad.okno->zpravy, QStringList{QString::fromUtf8(pripad.zprava)});
        EXPECT_EQ(pripad.okno->soubory, QStringList{rokSlozka(2010)});
        EXPECT_EQ(soubory(2010).size(), 2);
    }
}

// The attachment kinds of the printed statement have no document of their own: the file is
// named and the target asked for, then the export fails and nothing is written.
TEST_F(CBoExportDpzVd2VetaOXMLTest, TheAttachmentKindsNameAFileButWriteNone)
{
    struct Pripad
    {
        CBoExportDruh druh;
        quint16 kodLst;
        const char* soubor;
    };
    for (const Pripad& pripad :
         {Pripad{CBoExportDruh::DpzVd2VetaDXML, 64, "DPZVD2-VETAD-A-B.XML"},
          Pripad{CBoExportDruh::DpzVd2VetaBXML, 66, "DPZVD2-VetaB-A-B.XML"},
          Pripad{CBoExportDruh::DpzVd2VetaCXML, 67, "DPZVD2-VETAC-A-B.XML"},
          Pripad{CBoExportDruh::DpzVd2VetaEXML, 68, "DPZVD2-VETAE-A-B.XML"},
          Pripad{CBoExportDruh::DpzVd2VetaFXML, 69, "DPZVD2-VETAF-A-B.XML"}}) {
        SCOPED_TRACE(pripad.soubor);
        CAoSestParam p = param(CBoZdrojDpzvZ2::kKodData, 2010);
        p.vytvor_txt = QStringLiteral("A; B");
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        QString navrh;
        CBoExportTxtInfo info(pripad.kodLst, 0, 1, {}, [&navrh](CBoExportTxtInfo& i) {
            navrh = i.m_soubor;
            return true;
        });
        const std::unique_ptr<CBoExport> w =
            zapisovace.Vytvor(pripad.druh, pripad.kodLst, p, m_sestavy, info);
        ASSERT_TRUE(w);
        EXPECT_EQ(navrh, QString::fromLatin1(pripad.soubor));
        EXPECT_EQ(w->ExportXml(false, nullptr), 0);
        EXPECT_EQ(w->m_chyba, QStringLiteral("Export <Výúčtování daně z příjmů> nebyl proveden."));
        EXPECT_TRUE(QDir(m_slozka.path())
                        .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                        .isEmpty());
    }
}

TEST(CBoExportDpzvXMLFormat, TheTaxNumberTheDateAndTheTelephone)
{
    for (const auto& [dic, epo] :
         {std::pair{"CZ12345678", "12345678"}, std::pair{"CZ 123-45-678", "12345678"},
          std::pair{"123-45-678", "123-45-678"}, std::pair{"SK2020123456", "SK2020123456"}})
        EXPECT_EQ(CBoExportDpzvXML::FormatDicEpo(QString::fromLatin1(dic)), QLatin1String(epo))
            << dic;
    EXPECT_EQ(CBoExportDpzvXML::FormatDatumEpo(InitDatum(2009, 1, 1)),
              QStringLiteral("01.01.2009"));
    EXPECT_EQ(CBoExportDpzvXML::FormatDatumEpo(InitDatumFromDate(0.0)), QString());
    EXPECT_EQ(CBoExportDpzvXML::FormatDatumEpo(InitDatumNull()), QString());
    EXPECT_EQ(CBoExportDpzvXML::FormatTelefonEpo(QStringLiteral("224 123 456"), QString()),
              QStringLiteral("224 123 456"));
    // The extension alone keeps its leading blank: values lose trailing blanks only.
    EXPECT_EQ(CBoExportDpzvXML::FormatTelefonEpo(QString(), QStringLiteral("12")),
              QStringLiteral(" (l. 12)"));
}
