// The reports and the employee export keep a user whose rights keep him to his own units to
// the employees of those units, however the run is asked for; the same users given the right
// to administer the firm (0x04, which the data export needs) work on every unit, as the head
// does. The firm "Pila" has two units:
// "Útvar1" of the clerk of own units "Účetní" (rights 0x02), whose personnel clerk is
// "Personalista" (0x41), with Bílý (102) and Černý (103); "Útvar2" of the head with Absolon
// (101). Both users are made by the user administration; the reports are created from the
// report list through the main window as the menu sends its commands, exported as a sheet and
// read back.

#include "TriPracovniciFixture.h"
#include "VyberSestav.h"
#include "app/CBoZulSprava.h"
#include "app/CZulpas40Main.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr int kMesicniSestavy = 44146;
// The recapitulation by employees: a column headed by each employee's personal number.
constexpr quint16 kRekapitulacePracovnici = 54;

// The data-export right, which "Export pracovníků" needs besides the rights of the units.
constexpr quint8 kPravoExport = 0x04;

struct Role
{
    const char* jmeno;
    quint8 prava;
    // Both users are given the data-export right as well, which makes them administer the
    // firm: they are kept to no units then.
    bool export_ = false;

    quint8 PravaUzivatele(quint8 prava) const { return export_ ? prava | kPravoExport : prava; }
};

constexpr Role kRole[] = {{"Účetní", 0x02}, {"Personalista", 0x41}};
constexpr Role kRoleSExportem[] = {{"Účetní", 0x02, true}, {"Personalista", 0x41, true}};

// The role by its rights byte, so that the test's names stay the same from run to run.
void PrintTo(const Role& role, std::ostream* os)
{
    *os << int(role.PravaUzivatele(role.prava));
}

class SestavyVlastnichUtvaruTest : public TriPracovniciTest,
                                   public ::testing::WithParamInterface<Role>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            spustitJako(QString::fromUtf8(GetParam().jmeno), QStringLiteral("heslo")));
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        CBoZulSprava sprava(data, stav);
        qint32 ids[2] = {};
        for (int i = 0; i < 2; ++i) {
            CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
            novy.bezSestav = true;
            novy.firma = m_firma;
            novy.jmeno = QString::fromUtf8(kRole[i].jmeno);
            novy.funkce = GetParam().PravaUzivatele(kRole[i].prava);
            ASSERT_EQ(sprava.NovyUzivatel(novy, ids[i]), CBoZulSprava::kPristupPlny);
            data.SetUzivatelHeslo(m_firma, ids[i],
                                  CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));
        }
        // The head lets both use the recapitulation by employees.
        ASSERT_EQ(sprava.UlozitPristupSestavy(kRekapitulacePracovnici, 0, {ids[0], ids[1]}, {}),
                  CBoZulSprava::kPristupPlny);
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvar, QStringLiteral("Útvar1"), ids[0], ids[1]));
        QString vedouci = QStringLiteral("Vedoucí");
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvar2, QStringLiteral("Útvar2"),
                                            data.FindUzivatelIdByName(m_firma, vedouci), 0));
        ASSERT_NO_FATAL_FAILURE(presunout(stav.GetMzdyStrojRef(), m_pracovnici[0], m_utvar2));
    }

    CZulpas40Main* okno() { return m_instance->GetMainWindow(); }

    // The personal numbers the user's runs hold of those his units hold: all the firm's for a
    // user of every unit.
    static QStringList dosah(const QStringList& utvaru)
    {
        return GetParam().export_ ? QStringList{QStringLiteral("101"), QStringLiteral("102"),
                                                QStringLiteral("103")}
                                  : utvaru;
    }

    // The recapitulation by employees created by the command on its row, exported as a sheet
    // and read back: the personal numbers its header row names (none when the report holds
    // nobody: no sheet is written then).
    QStringList vytvorit(int prikaz)
    {
        return urednik::vytvoritRekapitulaci(
            okno(), kMesicniSestavy, kRekapitulacePracovnici, prikaz,
            m_folder.file(QStringLiteral("rekap-%1.XLS").arg(prikaz)), m_zpravy);
    }

    qint32 m_utvar2 = 0;
};

std::string JmenoRole(const ::testing::TestParamInfo<Role>& info)
{
    return std::to_string(info.param.PravaUzivatele(info.param.prava));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Role, SestavyVlastnichUtvaruTest, ::testing::ValuesIn(kRole), JmenoRole);
INSTANTIATE_TEST_SUITE_P(RoleSExportem, SestavyVlastnichUtvaruTest,
                         ::testing::ValuesIn(kRoleSExportem), JmenoRole);

// The selection shows the user Bílý and Černý; "Vytvoření sestavy pro výběr" gives the same
// two, not Absolon of the head's unit. "Vytvoření sestavy za celou firmu" (44276) is not
// offered to a user kept to his units; one who administers the firm gets all three with both.
TEST_P(SestavyVlastnichUtvaruTest, TheWholeFirmIsTheUsersUnits)
{
    const QStringList utvaru{QStringLiteral("102"), QStringLiteral("103")};
    ASSERT_EQ(vyber(), dosah(utvaru));
    if (GetParam().export_) {
        EXPECT_EQ(vytvorit(CUiVSestavView::kCmdVytvoritFirma), dosah(utvaru));
    } else {
        ASSERT_NE(urednik::vyberSestav(okno(), kMesicniSestavy), nullptr);
        okno()->UpdateCommandStates();
        EXPECT_FALSE(okno()->FindAction(CUiVSestavView::kCmdVytvoritFirma)->isEnabled());
        EXPECT_FALSE(okno()->FindAction(CUiVSestavView::kCmdVytvoritFirmaObdobi)->isEnabled());
    }
    EXPECT_EQ(vytvorit(CUiVSestavView::kCmdVytvoritVyber), dosah(utvaru));
}

// Another run moves Bílý into the head's unit after the user's list was read: the list still
// shows him, but the run for the listed employees and the run for him alone (the list's
// current row) leave him out; Černý stays, and the run for Bílý alone holds nobody. Who
// administers the firm keeps all three, also in the run for the whole firm.
TEST_P(SestavyVlastnichUtvaruTest, AnEmployeeMovedAwayAfterTheListWasReadIsLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(presunout(stroj(), m_pracovnici[1], m_utvar2));
    ASSERT_EQ(vyber(), dosah({QStringLiteral("102"), QStringLiteral("103")}));
    EXPECT_EQ(vytvorit(CUiVSestavView::kCmdVytvoritVyber), dosah({QStringLiteral("103")}));
    if (GetParam().export_) {
        EXPECT_EQ(vytvorit(CUiVSestavView::kCmdVytvoritFirma), dosah({QStringLiteral("103")}));
        return;
    }
    doc().GetVyber().SetCurrent(0);
    ASSERT_EQ(doc().GetAktualniPracovnik()->GetPracId(), m_pracovnici[1]);
    EXPECT_EQ(vytvorit(CUiVSestavView::kCmdVytvoritPracovnik), QStringList{});
}

// "Export pracovníků" (44469) from the same stale list: without the data-export right it
// writes nothing; with it the user administers the firm, and every unit's employees are in
// the file (their birth numbers).
TEST_P(SestavyVlastnichUtvaruTest, TheEmployeeExportKeepsToTheUsersUnits)
{
    ASSERT_NO_FATAL_FAILURE(presunout(stroj(), m_pracovnici[1], m_utvar2));
    ASSERT_EQ(vyber(), dosah({QStringLiteral("102"), QStringLiteral("103")}));
    const bool provedeno = okno()->RunCommand(CZulpas40Doc::kPrikazExportPracovniku);
    const QDir archiv(doc().GetArchivSlozka());
    if (!GetParam().export_) {
        EXPECT_FALSE(provedeno);
        EXPECT_EQ(archiv.entryList({QStringLiteral("EXP*")}, QDir::Files), QStringList{});
        return;
    }
    ASSERT_TRUE(provedeno);
    const QStringList soubory = archiv.entryList({QStringLiteral("EXP02_*_PRAC.TXT")}, QDir::Files);
    ASSERT_EQ(soubory.size(), 1) << m_zpravy.join(u'|').toStdString();
    QFile f(archiv.filePath(soubory.front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    // Who may export administers the firm: every unit's employees are his.
    EXPECT_TRUE(obsah.contains("820303")) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("810202")) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("800101")) << obsah.toStdString();
}
