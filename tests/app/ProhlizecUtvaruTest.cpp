// A viewer kept to his own units (rights 0x48: browsing with the units' columns reversed)
// works on the employees of the units whose "Prohlížení" names him, and on no others: being
// named as a unit's clerk makes none of its employees his. The firm "Pila" has "Útvar1",
// whose clerk is the head and whose viewer is "Prohlížeč útvaru", with Bílý (102) and Černý
// (103), and "Dílna", whose clerk the same user was named while he was a clerk of own units,
// with Absolon (101); the head then made him a viewer kept to his units. The users and units
// are made by the user administration and the unit form's controller; the viewer logs in
// through the login form.

#include "TriPracovniciFixture.h"
#include "VyberSestav.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoUzivatel.h"
#include "views/CUiVPracovView.h"
#include "views/CUiVSestavView.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr char kProhlizec[] = "Prohlížeč útvaru";
constexpr quint8 kProhlizecVlastnich = 0x48;
constexpr char kBezPrav[] = "Na tuto operaci nemáte přístupová práva.";
constexpr int kListkyFormulare = 44145;
constexpr quint16 kVyplatniListky = 12;
constexpr int kVyplatniListek = 44135;

class ProhlizecUtvaruTest : public TriPracovniciTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            spustitJako(QString::fromUtf8(kProhlizec), QStringLiteral("heslo")));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava(), kProhlizecVlastnich);
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        CBoZulSprava sprava(data, stav);
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.firma = m_firma;
        novy.jmeno = QString::fromUtf8(kProhlizec);
        novy.funkce = 0x02;
        qint32 prohlizec = 0;
        ASSERT_EQ(sprava.NovyUzivatel(novy, prohlizec), CBoZulSprava::kPristupPlny);
        data.SetUzivatelHeslo(m_firma, prohlizec,
                              CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));

        CBoKUtvarWiz utvar1(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        utvar1.LoadUtvar(m_utvar);
        utvar1.m_prohlizet = prohlizec;
        ASSERT_EQ(utvar1.Validate(0), 0);
        ASSERT_EQ(utvar1.Save(0), 0);
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_dilna, QStringLiteral("Dílna"), prohlizec));
        ASSERT_NO_FATAL_FAILURE(presunout(stav.GetMzdyStrojRef(), m_pracovnici[0], m_dilna));

        ASSERT_EQ(sprava.UlozitPrava(prohlizec, kProhlizecVlastnich, 0, 0, 0, 0),
                  CBoZulSprava::kPristupPlny);
    }

    CZulpas40Main* okno() { return m_instance->GetMainWindow(); }

    QStringList vyber()
    {
        QStringList cisla;
        for (qsizetype i = 0; i < doc().GetVyber().GetCount(); ++i)
            cisla << doc().GetVyber().GetRow(i)->m_strOsobniCislo;
        return cisla;
    }

    // Enter pressed on the selection list's row `radek`.
    void otevritZeSeznamu(CUiVPracovView* seznam, int radek)
    {
        doc().GetVyber().SetCurrent(radek);
        seznam->OnUpdate();
        seznam->setFocus();
        m_zpravy.clear();
        QTest::keyClick(seznam, Qt::Key_Return);
    }

    qint32 m_dilna = 0;
};

} // namespace

// The selection lists Bílý and Černý, and "Výplatní lístky" created for it hold their slips,
// not Absolon's. Enter on Bílý opens him and "Výplatní lístek" shows his slip. Another run
// moves Černý into "Dílna" after the list was read: the list still shows him, but Enter on his
// row is refused with the message and opens nobody, and the slips hold Bílý's alone.
TEST_F(ProhlizecUtvaruTest, TheViewerOpensAndPrintsTheSlipsOfTheUnitsHeViewsAlone)
{
    const auto listky = [&](const char* nazev) {
        CUiVSestavView* view = urednik::vyberSestav(okno(), kListkyFormulare);
        if (!view)
            return QString();
        EXPECT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kVyplatniListky));
        EXPECT_TRUE(okno()->RunCommand(CUiVSestavView::kCmdVytvoritVyber));
        return urednik::exportovatSestavu(view, kVyplatniListky, m_folder.file(nazev), m_zpravy)
            .join(u'\n');
    };
    ASSERT_EQ(vyber(), (QStringList{QStringLiteral("102"), QStringLiteral("103")}));
    QString text = listky("listky.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Bily"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cerny"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Absolon"))) << text.toStdString();

    ASSERT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
    auto* seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    otevritZeSeznamu(seznam, 0);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    ASSERT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(stroj().GetPracovnikId(), m_pracovnici[1]);
    ASSERT_TRUE(okno()->RunCommand(kVyplatniListek));
    EXPECT_EQ(GetAppStav().GetActiveView(), kVyplatniListek);
    EXPECT_EQ(stroj().GetPracovnikId(), m_pracovnici[1]);

    ASSERT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
    seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ASSERT_NO_FATAL_FAILURE(presunout(stroj(), m_pracovnici[2], m_dilna));
    ASSERT_EQ(vyber(), (QStringList{QStringLiteral("102"), QStringLiteral("103")}));
    otevritZeSeznamu(seznam, 1);
    EXPECT_EQ(m_zpravy, QStringList{QString::fromUtf8(kBezPrav)});
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kView);

    text = listky("listky2.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Bily"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cerny"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Absolon"))) << text.toStdString();
}
