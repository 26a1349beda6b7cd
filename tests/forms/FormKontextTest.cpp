// The form context handed to a window reaches its validation map, its controller and the
// controller's children, and the output folders start at the data set of the context, whichever
// period state the program holds.

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoParamDDX.h"
#include "db/CDaoZulpasDataCasti.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"
#include "platform/SettingsStore.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "ui/SlozkaVystupu.h"

#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A block of a form, as an address block is.
class KontextBlokWiz : public CAoKontrolaData
{
public:
    KontextBlokWiz(CAoKontrolaData* vlastnik, const CAoParamDDX& param)
        : CAoKontrolaData(vlastnik, 0, param)
    {
    }
    void SetDefaults() override {}
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }
};

class KontextWiz : public CAoKontrolaData
{
public:
    KontextWiz(void*, qint32 id, const CAoParamDDX& param)
        : CAoKontrolaData(nullptr, id, param), m_blok(this, param)
    {
        AddChild(&m_blok);
        // As a controller's defaults read the firm and the period while it is built.
        m_stavPriVzniku = GetKontext().GetCasovyStav();
    }
    void SetDefaults() override {}
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    KontextBlokWiz m_blok;
    const CBoCasovyStav* m_stavPriVzniku = nullptr;
};

using KontextMapa = CBoKontrolaMapa<KontextWiz>;

// A validating dialog that its opener hands a context.
class KontextDlg : public CUiXKontrolaDlg
{
public:
    explicit KontextDlg(const CBoFormKontext& kontext)
        : CUiXKontrolaDlg(1, nullptr, kontext), m_mapa(GetOkno(), nullptr, 0, CAoParamDDX())
    {
    }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }

    KontextMapa m_mapa;
};

// The firm's period state over its data set, and a second period state without a data set that
// the program holds.
class FormKontextTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_kontext = CBoFormKontext(*m_stav);
        m_jiny = std::make_unique<StavProgramu>(nullptr);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), m_jiny.get());
    }
    void TearDown() override
    {
        m_jiny.reset();
        PeriodStateTest::TearDown();
    }

    CBoFormKontext m_kontext;
    std::unique_ptr<CBoCasovyStav> m_jiny;
};

} // namespace

TEST_F(FormKontextTest, TheMapHandsItsControllerTheContextOfItsControls)
{
    CAoKontrolaOkno okno;
    okno.SetKontext(&m_kontext);
    KontextMapa mapa(&okno, nullptr, 0, CAoParamDDX());
    EXPECT_EQ(mapa.GetKontext().GetCasovyStav(), m_stav.get());
    EXPECT_EQ(mapa.GetData().GetKontext().GetCasovyStav(), m_stav.get());
    EXPECT_EQ(mapa.GetData().m_blok.GetKontext().GetData(), &DataCelek(m_data));

    // Controls that carry none are a programming error: the map does not fall back on the
    // program's period state. A build with assertions stops at it; one without them (the
    // program the clerk runs) refuses the map with an exception.
    CAoKontrolaOkno bezKontextu;
#ifndef NDEBUG
    EXPECT_DEATH(KontextMapa(&bezKontextu, nullptr, 0, CAoParamDDX()), "carry no context");
#else
    EXPECT_THROW(KontextMapa(&bezKontextu, nullptr, 0, CAoParamDDX()), std::logic_error);
#endif
}

TEST_F(FormKontextTest, AWindowHandsItsContextToItsMapAndController)
{
    KontextDlg dlg(m_kontext);
    EXPECT_EQ(dlg.Kontext().GetCasovyStav(), m_stav.get());
    EXPECT_EQ(dlg.m_mapa.GetKontext().GetCasovyStav(), m_stav.get());
    EXPECT_EQ(dlg.m_mapa.GetData().GetKontext().GetFirmaId(), 1);
    EXPECT_EQ(dlg.m_mapa.GetData().m_blok.GetKontext().GetCasovyStav(), m_stav.get());
    // The controller works in the window's data set while it is built, not in the program's.
    EXPECT_EQ(dlg.m_mapa.GetData().m_stavPriVzniku, m_stav.get());

    // A controller built on its own with the context it works in has it from the start.
    KontextWiz sKontextem(nullptr, 0, CAoParamKontextDDX(CAoParamDDX(), m_kontext));
    EXPECT_EQ(sKontextem.m_stavPriVzniku, m_stav.get());
    EXPECT_EQ(sKontextem.m_blok.GetKontext().GetFirmaId(), 1);

    // A controller without a map works in what it was handed, and in what it is handed later.
    KontextWiz samostatny(nullptr, 0, ParamKontextu(*m_jiny));
    EXPECT_EQ(samostatny.GetKontext().GetCasovyStav(), m_jiny.get());
    samostatny.SetKontext(m_kontext);
    EXPECT_EQ(samostatny.GetKontext().GetCasovyStav(), m_stav.get());
    EXPECT_EQ(samostatny.m_blok.GetKontext().GetCasovyStav(), m_stav.get());

    // One handed none has none, whatever state the program holds: asking is a programming
    // error, which stops a build with assertions and throws in one without them.
    const KontextBlokWiz bezKontextu(nullptr, CAoParamDDX());
#ifndef NDEBUG
    EXPECT_DEATH(bezKontextu.GetKontext(), "handed no context");
#else
    EXPECT_THROW(bezKontextu.GetKontext(), std::logic_error);
#endif
}

TEST_F(FormKontextTest, ABlockThatIsNoChildWorksInTheContextOfItsController)
{
    KontextWiz kontroler(nullptr, 0, ParamKontextu(*m_jiny));
    KontextBlokWiz blok(nullptr, CAoParamDDX());
    blok.SetKontextZdroj(&kontroler);
    EXPECT_EQ(blok.GetKontext().GetCasovyStav(), m_jiny.get());
    // The controller is handed its context after the block was made: the block follows.
    kontroler.SetKontext(m_kontext);
    EXPECT_EQ(blok.GetKontext().GetCasovyStav(), m_stav.get());
    EXPECT_FALSE(kontroler.IsModified());
    blok.MarkModified();
    EXPECT_FALSE(kontroler.IsModified()) << "the block takes its context, not part in the form";
}

TEST_F(FormKontextTest, ADeductionsItemIsEditedInTheContextOfItsFormOrOfItsImport)
{
    // The item a sheet edits works in the sheet's context.
    const CAoKSrazkaSData listu(m_kontext);
    EXPECT_EQ(listu.GetKontext().GetCasovyStav(), m_stav.get());
    // The item an import's controller holds follows the context the controller is handed.
    CBoKSrazkaWiz importu(nullptr, 0, ParamKontextu(*m_jiny));
    EXPECT_EQ(importu.GetData().GetKontext().GetCasovyStav(), m_jiny.get());
    importu.SetKontext(m_kontext);
    EXPECT_EQ(importu.GetData().GetKontext().GetCasovyStav(), m_stav.get());
    EXPECT_EQ(importu.GetData().GetKontext().GetFirmaId(), 1);
}

TEST_F(FormKontextTest, AnOutputFolderStartsAtTheDataSetOfTheContext)
{
    TempFolder nastaveni;
    platform::SettingsStore store(platform::SettingsScope::User, nastaveni.path());
    // Nothing typed and nothing remembered: the folder of the context's database, although
    // the program's period state has no data set.
    const CSlozkaVystupu slozky(store, QStringLiteral("PlatebniMedium"), m_kontext);
    EXPECT_EQ(QDir(slozky.Start(QString())), QDir(m_folder.path()));
    EXPECT_EQ(QDir(CSlozkaVystupu::SlozkaDataSetu(m_kontext)), QDir(m_folder.path()));
    // Without a data set the user's home folder.
    EXPECT_TRUE(CSlozkaVystupu::SlozkaDataSetu(CBoFormKontext(*m_jiny)).isEmpty());
    const CSlozkaVystupu bezDat(store, QStringLiteral("PlatebniMedium"), CBoFormKontext());
    EXPECT_EQ(bezDat.Start(QString()), QDir::homePath());
}
