// The accounting medium controller and its settings file on a data set of their own.

#include "forms/CBoKUmediaWiz.h"

#include "MediaFixture.h"
#include "db/TestProgress.h"
#include "forms/CBoUmediaNastaveni.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class UmediaWizTest : public MediaFirmaTest
{
protected:
    static void platny(CBoKUmediaWiz& wiz, quint16 system)
    {
        wiz.SetTypMedia(system);
        CAoUcetniMedium& m = wiz.m_medium;
        m.exp_cesta = "/tmp/ucto";
        m.soub_txt1 = "UCTO";
        m.soubor = "TXT";
        m.korekce_zdr = 1;
        m.korekce_str = 2;
        m.korekce_cin = 3;
        m.korekce_zak = 4;
    }
};

TEST_F(UmediaWizTest, ValidationReportsTheFirstFailingCheckInOrder)
{
    struct Pripad
    {
        const char* popis;
        std::function<void(CAoUcetniMedium&)> zmena;
        int kod;
    };
    const Pripad pripady[] = {
        {"valid", [](CAoUcetniMedium&) {}, 0},
        {"no folder", [](CAoUcetniMedium& m) { m.exp_cesta.clear(); }, 15422},
        // No text and both parts "<. . .>": the pattern ".TXT" begins with the dot.
        {"pattern begins with the dot", [](CAoUcetniMedium& m) { m.soub_txt1.clear(); }, 15403},
        {"no extension", [](CAoUcetniMedium& m) { m.soubor.clear(); }, 15411},
        {"no source", [](CAoUcetniMedium& m) { m.korekce_zdr = 0; }, 15558},
        {"no centre", [](CAoUcetniMedium& m) { m.korekce_str = 0; }, 15451},
        {"no activity", [](CAoUcetniMedium& m) { m.korekce_cin = 0; }, 15452},
        {"no job", [](CAoUcetniMedium& m) { m.korekce_zak = 0; }, 15453},
    };
    for (const Pripad& p : pripady) {
        CBoKUmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        platny(wiz, 1);
        p.zmena(wiz.m_medium);
        EXPECT_EQ(wiz.Validate(0), p.kod) << p.popis;
    }
}

TEST_F(UmediaWizTest, SavedMediaKeepTheirFormatSeparatorAndAccountMode)
{
    // SAP R/3 without a chosen record format: neither bit 4 nor bit 6, that is format 1.
    CBoKUmediaWiz sap(nullptr, 0, ParamKontextu(casovyStav));
    platny(sap, 1);
    EXPECT_EQ(sap.m_formatVety, 0);
    sap.m_oddelovac = 8;
    sap.m_beznyUcet = 1;
    ASSERT_EQ(sap.Save(0), 0);
    ASSERT_NE(sap.m_medium.umedium_id, 0);
    const qint32 info = value(QStringLiteral("SELECT info_medium FROM UCETNI_MEDIUM")).toInt();
    EXPECT_EQ(info & 0x50, 0);
    CBoKUmediaWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.LoadMedium(sap.m_medium.umedium_id);
    EXPECT_EQ(nacteny.m_formatVety, 1);
    // Separator "~" (8) comes back without touching the current-account mode.
    EXPECT_EQ(nacteny.m_oddelovac, 8);
    EXPECT_EQ(nacteny.m_beznyUcet, 1);

    // TWIST Inspire: its defaults and default layout, written with the new medium's id.
    CBoKUmediaWiz twist(nullptr, 0, ParamKontextu(casovyStav));
    twist.SetTypMedia(3);
    EXPECT_EQ(twist.m_medium.GetMaskaSouboru(), "TWISTMMRRRR.TXT");
    EXPECT_EQ(twist.m_oddelovac, 4);
    EXPECT_EQ(twist.m_medium.doklad_druh, "MZDY");
    ASSERT_GT(twist.m_uvodni.GetSize() + twist.m_bezne.GetSize(), 0u);
    twist.m_medium.korekce_zdr = twist.m_medium.korekce_str = 1;
    twist.m_medium.korekce_cin = twist.m_medium.korekce_zak = 1;
    ASSERT_EQ(twist.Validate(0), 0);
    ASSERT_EQ(twist.Save(0), 0);
    EXPECT_EQ(
        count("DETAIL_MEDIA", QStringLiteral("umedium_id = %1").arg(twist.m_medium.umedium_id)),
        qint32(twist.m_uvodni.GetSize() + twist.m_bezne.GetSize()));
}

TEST_F(UmediaWizTest, TheSettingsFileTravelsAndShortRecordsAreRefused)
{
    TempFolder archiv;
    CBoKUmediaWiz zdroj(nullptr, 0, ParamKontextu(casovyStav));
    platny(zdroj, 2);
    CAoVetnaPolozka p;
    p.Set(0, 2, 1, 100, 0, 10, 10, 1, QStringLiteral(" X "), QStringLiteral("Castka"),
          CAoVetnaPolozka::kUcetniMedium);
    zdroj.m_bezne.Clear();
    zdroj.m_uvodni.Clear();
    zdroj.m_bezne.Add(p);
    const QString cesta = CBoUmediaNastaveni::CestaSouboru(archiv.path(), zdroj);
    EXPECT_EQ(cesta, QDir(archiv.path()).filePath("UCTO.TXT.TXT"));
    TestProgress prubeh;
    ASSERT_TRUE(CBoUmediaNastaveni::Export(zdroj, cesta, &prubeh));
    // The medium's line is shown by its file-name pattern, an item's by its heading.
    EXPECT_EQ(prubeh.zaznam, QStringList({"range 0-2", "UCTO.TXT", "step", "Castka", "step"}));

    CBoKUmediaWiz cil(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(CBoUmediaNastaveni::Import(cesta, cil, archiv.path()), 0);
    EXPECT_EQ(cil.m_system, 2);
    EXPECT_EQ(cil.m_formatVety, 2);
    ASSERT_EQ(cil.m_bezne.GetSize(), 1u);
    // Blanks around a format string are lost by the reader.
    EXPECT_EQ(cil.m_bezne[0].m_sText, "X");
    // The folder of the file is put inside the archive folder.
    EXPECT_EQ(cil.m_medium.exp_cesta, QDir(archiv.path()).filePath("tmp/ucto"));

    struct Pripad
    {
        int pocet;
        int kod;
        int rozdil;
    };
    // 28 fields (the key counted) are enough; 27 are one short.
    for (const Pripad& pr : {Pripad{28, 0, 0}, Pripad{27, 15474, -1}}) {
        // The key, the empty field and the folder, then empty fields up to the count.
        QString radek = QStringLiteral("@210||/x|");
        for (int pole = 3; pole < pr.pocet; ++pole)
            radek += u'|';
        CBoKUmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_spojovaciUcet = 1;
        int rozdil = 0;
        EXPECT_EQ(CBoUmediaNastaveni::CtiRadek(radek, wiz, rozdil), pr.kod) << pr.pocet;
        EXPECT_EQ(rozdil, pr.rozdil);
        if (pr.kod == 0) {
            EXPECT_EQ(wiz.m_spojovaciUcet, 0);
        }
    }
}

} // namespace

// Handed the form context of its data set while the program holds another period state, one
// without a data set, the controller stores the medium with its default layout and reads both
// back through the context.
TEST_F(UmediaWizTest, TheControllerWorksInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);

    CBoKUmediaWiz twist(nullptr, 0, ParamKontextu(casovyStav));
    twist.SetKontext(kontext);
    twist.SetTypMedia(3);
    twist.m_medium.korekce_zdr = twist.m_medium.korekce_str = 1;
    twist.m_medium.korekce_cin = twist.m_medium.korekce_zak = 1;
    const qint32 polozek = qint32(twist.m_uvodni.GetSize() + twist.m_bezne.GetSize());
    ASSERT_GT(polozek, 0);
    ASSERT_EQ(twist.Save(0), 0);
    ASSERT_NE(twist.m_medium.umedium_id, 0);
    EXPECT_EQ(
        count("DETAIL_MEDIA", QStringLiteral("umedium_id = %1").arg(twist.m_medium.umedium_id)),
        polozek);

    CBoKUmediaWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.SetKontext(kontext);
    nacteny.LoadMedium(twist.m_medium.umedium_id);
    EXPECT_EQ(nacteny.m_medium.doklad_druh, "MZDY");
    EXPECT_EQ(qint32(nacteny.m_uvodni.GetSize() + nacteny.m_bezne.GetSize()), polozek);
}
