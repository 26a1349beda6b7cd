// A second login in the same program run: the head has an employee open and logs in again,
// through the login form the menu opens, as a payroll clerk kept to a unit without employees.

#include "TriPracovniciFixture.h"
#include "app/CUiAppStav.h"
#include "app/CUiKLoginDlg.h"
#include "app/CZulpas40Main.h"
#include "views/CUiVPracovView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Logs in at the login form as `jmeno` with `heslo`; message boxes are read and closed.
class PrihlaseniJinehoUrednika : public QObject
{
public:
    PrihlaseniJinehoUrednika(QString jmeno, QString heslo)
        : m_jmeno(std::move(jmeno)), m_heslo(std::move(heslo))
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    QStringList zpravy;
    int formulare = 0;

private:
    void tick()
    {
        QWidget* okno = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy.append(box->text());
            QAbstractButton* tlacitko = box->button(QMessageBox::Ok);
            if (!tlacitko)
                tlacitko = box->buttons().value(0);
            if (tlacitko)
                QMetaObject::invokeMethod(tlacitko, &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
        auto* login = dynamic_cast<CUiKLoginDlg*>(okno);
        if (!login || login->property("vyplneno").toBool())
            return;
        login->setProperty("vyplneno", true);
        ++formulare;
        auto* jmeno = qobject_cast<QLineEdit*>(GetDlgItem(login, CUiKLoginDlg::kIdJmeno));
        auto* heslo = qobject_cast<QLineEdit*>(GetDlgItem(login, CUiKLoginDlg::kIdHeslo));
        if (!jmeno || !heslo)
            return;
        jmeno->setText(m_jmeno);
        QTest::keyClicks(heslo, m_heslo);
        auto* ok = qobject_cast<QPushButton*>(GetDlgItem(login, CUiKLoginDlg::kIdOk));
        QMetaObject::invokeMethod(ok, &QAbstractButton::click, Qt::QueuedConnection);
    }

    QString m_jmeno;
    QString m_heslo;
    QTimer m_casovac;
};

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
};

} // namespace

TEST_F(PrihlaseniJinehoTest, TheClerkLoggedInAfterTheHeadSeesNoneOfTheHeadsEmployees)
{
    ASSERT_TRUE(okno()->RunCommand(CUiVPracovView::kView));
    auto* seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    doc().GetVyber().SetCurrent(0);
    seznam->OnUpdate();
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Return);
    ASSERT_TRUE(stroj().IsOtevren());
    ASSERT_EQ(stroj().GetPracovnikId(), m_pracovnici[0]);
    const int pohledHlavy = GetAppStav().GetActiveView();

    PrihlaseniJinehoUrednika urednik(QStringLiteral("Účetní"), QStringLiteral("heslo"));
    // As the firm's data form asks once the processed period is changed.
    doc().PrihlasitZnovu();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(urednik.formulare, 1) << urednik.zpravy.join(u'\n').toStdString();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno(), QStringLiteral("Účetní"));
    // The clerk keeps only "Útvar2", where nobody works: Absolon of "Útvar1" is neither in his
    // list nor open for him, and no view of Absolon's items is in front of him.
    EXPECT_EQ(doc().GetVyber().GetCount(), 0u);
    EXPECT_FALSE(stroj().IsOtevren()) << stroj().GetPracovnikId();
    EXPECT_NE(GetAppStav().GetActiveView(), pohledHlavy);
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kView);
}
