// A second login in the same program run: the head has an employee open and logs in again,
// through the login form the program opens, as a payroll clerk kept to a unit without
// employees, or to another firm of the data set.

#include "TriPracovniciFixture.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/defaults/InitNovaFirma.h"
#include "views/CUiVPracovView.h"

#include <QCoreApplication>
#include <QTest>

namespace {

class PrihlaseniJinehoTest : public TriPracovniciTest
{
protected:
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        qint32 ucetni = 0;
        ASSERT_NO_FATAL_FAILURE(zalozitUzivatele(data, stav, QStringLiteral("Účetní"),
                                                 QStringLiteral("heslo"), ucetni));
        qint32 utvar = 0;
        ASSERT_NO_FATAL_FAILURE(ulozitUtvar(utvar, QStringLiteral("Útvar2"), ucetni));
    }

    CZulpas40Main* okno() { return m_instance->GetMainWindow(); }

    // Absolon opened from the selection list with Enter, as the head opens him; the view of
    // his items.
    int otevritPrvniho()
    {
        EXPECT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
        auto* seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
        if (!seznam)
            return 0;
        doc().GetVyber().SetCurrent(0);
        seznam->OnUpdate();
        seznam->setFocus();
        QTest::keyClick(seznam, Qt::Key_Return);
        EXPECT_TRUE(stroj().IsOtevren());
        EXPECT_EQ(stroj().GetPracovnikId(), m_pracovnici[0]);
        return GetAppStav().GetActiveView();
    }

    // The login form the program shows again (after a change of the processed period, for
    // one), answered by `urednik`.
    void prihlasitZnovu(const LoginFormClerk& urednik)
    {
        doc().PrihlasitZnovu();
        for (int i = 0; i < 20 && urednik.formulare == 0; ++i)
            QCoreApplication::processEvents();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(PrihlaseniJinehoTest, TheClerkLoggedInAfterTheHeadSeesNoneOfTheHeadsEmployees)
{
    const int pohledHlavy = otevritPrvniho();
    ASSERT_TRUE(stroj().IsOtevren());

    LoginFormClerk urednik(QStringLiteral("heslo"), QStringLiteral("Účetní"));
    prihlasitZnovu(urednik);
    ASSERT_EQ(urednik.formulare, 1) << urednik.zpravy.join(u'\n').toStdString();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno(), QStringLiteral("Účetní"));
    // The clerk keeps only "Útvar2", where nobody works: Absolon of "Útvar1" is neither in his
    // list nor open for him, and no view of Absolon's items is in front of him.
    EXPECT_EQ(doc().GetVyber().GetCount(), 0u);
    EXPECT_FALSE(stroj().IsOtevren()) << stroj().GetPracovnikId();
    EXPECT_NE(GetAppStav().GetActiveView(), pohledHlavy);
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kView);
}

TEST_F(PrihlaseniJinehoTest, TheHeadLoggedInToAnotherFirmHasNoneOfTheFirstFirmsEmployeesOpen)
{
    // The second firm "Hora" of the data set with its own head, made by the new-firm set-up;
    // then the head of "Pila" back in his firm.
    doc().CloseFirma();
    InitNovaFirma(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()), QStringLiteral("87654321"),
                  QStringLiteral("Hora"), QStringLiteral("Jihlava"), QStringLiteral("C 4321"), 0, 1,
                  1, m_rok, 1, m_rok);
    const qint32 hora = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    ASSERT_NE(hora, m_firma);
    qint32 vedouciHory = 0;
    ASSERT_NO_FATAL_FAILURE(
        NastavitHesloVedouciho(doc().GetData<CDaoZulpasDataPrihlaseni>(), hora, vedouciHory));
    ASSERT_EQ(doc().LoginFirma(m_firma, QStringLiteral("Vedoucí"), QStringLiteral("tajne")), 0);
    ASSERT_TRUE(doc().NacistVyber());
    otevritPrvniho();
    ASSERT_TRUE(stroj().IsOtevren());

    LoginFormClerk urednik(QStringLiteral("tajne"), QStringLiteral("Vedoucí"),
                           QStringLiteral("Hora"));
    prihlasitZnovu(urednik);
    ASSERT_EQ(urednik.formulare, 1) << urednik.zpravy.join(u'\n').toStdString();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), hora);
    // Hora has no employees; Absolon of Pila is not open over Hora's data, where his save
    // would go.
    EXPECT_EQ(doc().GetVyber().GetCount(), 0u);
    EXPECT_FALSE(stroj().IsOtevren()) << stroj().GetPracovnikId();
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kView);
}
