#include "LoginFormTestSupport.h"
#include "ZalozeniDataSetu.h"
#include "app/CUiAppStav.h"
#include "app/CUiKPpredDlg.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "common/CAoIdPracPomer.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CUiKZppomDlg.h"
#include "forms/CUiKZpracDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/SettingsStore.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the clerk does in the dialogs of a command: each dialog met is handed to `dialog` (which
// fills it and names the button to press), each message box is read and answered Yes (or OK).
// Presses are queued, so that what they open runs its own loop while this one goes on.
class ZruseniUrednik : public QObject
{
public:
    explicit ZruseniUrednik(std::function<int(QWidget*)> dialog) : m_dialog(std::move(dialog))
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [this] { tick(); });
        m_casovac.start();
    }

    QStringList zpravy;
    QList<QWidget*> dialogy;

private:
    void tick()
    {
        if (m_ceka)
            return;
        QWidget* okno = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy.append(box->text());
            QAbstractButton* tlacitko = box->button(QMessageBox::Yes);
            if (!tlacitko)
                tlacitko = box->button(QMessageBox::Ok);
            stisknout(tlacitko);
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(okno);
        if (!dialog || dialogy.contains(dialog))
            return;
        dialogy.append(dialog);
        stisknout(qobject_cast<QAbstractButton*>(GetDlgItem(dialog, m_dialog(dialog))));
    }

    void stisknout(QAbstractButton* tlacitko)
    {
        m_ceka = true;
        QMetaObject::invokeMethod(
            this,
            [this, tlacitko = QPointer<QAbstractButton>(tlacitko)] {
                m_ceka = false;
                if (tlacitko)
                    tlacitko->click();
            },
            Qt::QueuedConnection);
    }

    std::function<int(QWidget*)> m_dialog;
    QTimer m_casovac;
    bool m_ceka = false;
};

// The program started on the firm "Pila" (January 2010) made by the new-firm set-up, with the
// employee "Jana Nováková" of "Útvar1" and two relations from January 2010. The clerk "Eva"
// (rights 0x02, password "eva") owns "Útvar1", "Marie" (0x02, "Heslo-2") owns "Útvar2";
// `uzivatel` chooses who logs in ("Vedoucí", the head, with the password "tajne").
class DocZruseniTest : public ::testing::Test
{
protected:
    void spustit(const QString& uzivatel, const QString& heslo)
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), uzivatel, QStringLiteral("/data"),
                              QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        m_clerk = std::make_unique<LoginFormClerk>(heslo);
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        m_clerk.reset();
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    }

    void TearDown() override
    {
        m_instance.reset();
        m_clerk.reset();
        for (const CDaoErrorReport& chyba : m_handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    void zalozitFirmu()
    {
        ZalozitDataSet([this](CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) {
            ASSERT_NO_FATAL_FAILURE(ZalozitPilu(m_firma));
            qint32 vedouci = 0;
            ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_firma, vedouci));
            const qint32 eva = uzivatel(data, QStringLiteral("Eva"), QStringLiteral("eva"));
            const qint32 marie = uzivatel(data, QStringLiteral("Marie"), QStringLiteral("Heslo-2"));
            m_utvar1 = utvar(stav, QStringLiteral("Útvar1"), eva);
            m_utvar2 = utvar(stav, QStringLiteral("Útvar2"), marie);
            ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(stav));
        });
    }

    qint32 uzivatel(CDaoZulpasDataPrihlaseni& data, const QString& jmeno, const QString& heslo)
    {
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.bezSestav = true;
        novy.firma = m_firma;
        novy.jmeno = jmeno;
        novy.funkce = 0x02;
        novy.heslo = CBoHesloUzivatele::Vytvorit(heslo);
        const qint32 id = data.InsertUzivatel(novy);
        EXPECT_NE(id, 0);
        return id;
    }

    // "Útvar1" made by the set-up gets its clerk; another department is made.
    qint32 utvar(CBoCasovyStav& stav, const QString& nazev, qint32 spravce)
    {
        CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(stav));
        const qint32 existujici =
            CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>()->FindUtvarId(
                nazev);
        if (existujici != 0)
            wiz.LoadUtvar(existujici);
        wiz.m_nazev = nazev;
        wiz.m_uzivatel = spravce;
        wiz.m_zeme = 1;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_id;
    }

    void ulozitPracovnika(CBoCasovyStav& stav)
    {
        CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
        stroj.NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(stav));
        w.ClearForNew();
        w.m_rodneCislo = QStringLiteral("8555120002");
        w.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
        w.m_pohlavi = 2;
        w.m_osobniCislo = QStringLiteral("101");
        w.m_rodnePrijmeni = QStringLiteral("Nováková");
        w.m_prijmeni = QStringLiteral("Nováková");
        w.m_jmeno = QStringLiteral("Jana");
        w.m_utvar = m_utvar1;
        // The master record form asks for the municipality of the permanent address.
        w.GetAdresa().obec = QStringLiteral("Brno");
        w.GetAdresa().cisdom_hod = 12;
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        for (int i = 0; i < 2; ++i) {
            CBoKXPomerWiz p(nullptr, 0, ParamKontextu(stav));
            p.NovyPomer(stroj);
            p.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
            p.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
            p.m_cinnostPoj = 1;
            p.m_cinnostPoj09 = 1;
            ASSERT_EQ(p.Validate(0), 0);
            ASSERT_EQ(p.Save(0), 0);
            stroj.GetVarovani().clear();
        }
        stroj.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj.SavePracovnik());
        m_pracovnik = stroj.GetPracovnikId();
        stroj.ClosePracovnik();
    }

    CZulpas40Doc& doc() { return *m_instance->GetDocument(); }
    CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    QString dotaz(const QString& sql)
    {
        QSqlQuery q(doc().GetData<CDaoZulpasDataPrihlaseni>().GetDatabase().connection());
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0).toString();
    }

    // The place of the selection's entry of the relation; -1 when it has none.
    qsizetype misto(quint16 pomer)
    {
        const auto& poradi = doc().GetVyber().GetPoradi();
        for (qsizetype i = 0; i < qsizetype(poradi.size()); ++i)
            if (std::abs(poradi[size_t(i)].GetPracId()) == m_pracovnik &&
                poradi[size_t(i)].GetPomer() == pomer)
                return i;
        return -1;
    }

    // The selection's entry of the relation made current, as a click on its row does.
    void vybrat(quint16 pomer)
    {
        QString chyba;
        ASSERT_TRUE(doc().NacistVyber(&chyba)) << chyba.toStdString();
        const qsizetype radek = misto(pomer);
        ASSERT_GE(radek, 0) << pomer;
        doc().GetVyber().SetCurrent(radek);
    }

    bool maZaznam(quint16 pomer) { return misto(pomer) >= 0; }

    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    std::unique_ptr<LoginFormClerk> m_clerk;
    std::unique_ptr<CZulpas40Instance> m_instance;
    qint32 m_firma = 0;
    qint32 m_utvar1 = 0;
    qint32 m_utvar2 = 0;
    qint32 m_pracovnik = 0;
    QStringList m_zpravy;
};

} // namespace

// Eva, the clerk of the employee's department, works with the selection.
// "Zrušení prac. poměru" on the second relation's entry: the dialog asks its question, the
// relation is removed and stored, its entry leaves the selection, the other stays.
TEST_F(DocZruseniTest, TheRelationOfTheSelectedEntryIsRemoved)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Eva"), QStringLiteral("eva")));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_NO_FATAL_FAILURE(vybrat(2));
    okno->UpdateCommandStates();
    ASSERT_TRUE(okno->FindAction(44282)->isEnabled());
    ZruseniUrednik urednik([this](QWidget* dialog) {
        EXPECT_NE(dynamic_cast<CUiKZppomDlg*>(dialog), nullptr);
        snimek(dialog, QStringLiteral("zulpas-prikaz-zruseni-pomeru.png"));
        return CUiXKontrolaDlg::kIdOk;
    });
    okno->FindAction(44282)->trigger();
    EXPECT_EQ(urednik.dialogy.size(), 1);
    EXPECT_EQ(urednik.zpravy,
              QStringList{QStringLiteral("Požadujete skutečně zrušit pracovní poměr?")});
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_FALSE(stroj().IsOtevren()) << "the employee is closed and written";
    EXPECT_EQ(dotaz(QStringLiteral("SELECT group_concat(cislo_pp) FROM PPOMER WHERE "
                                   "pracovnik_id = %1")
                        .arg(m_pracovnik)),
              QStringLiteral("1"));
    EXPECT_FALSE(maZaznam(2));
    EXPECT_TRUE(maZaznam(1));
}

// "Zrušení pracovníka": after both questions the employee and all his entries are gone.
TEST_F(DocZruseniTest, TheEmployeeOfTheSelectedEntryIsRemoved)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Eva"), QStringLiteral("eva")));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_NO_FATAL_FAILURE(vybrat(1));
    okno->UpdateCommandStates();
    ASSERT_TRUE(okno->FindAction(44249)->isEnabled());
    ZruseniUrednik urednik([](QWidget* dialog) {
        EXPECT_NE(dynamic_cast<CUiKZpracDlg*>(dialog), nullptr);
        return CUiXKontrolaDlg::kIdOk;
    });
    okno->FindAction(44249)->trigger();
    EXPECT_EQ(urednik.zpravy,
              (QStringList{QStringLiteral("Požadujete skutečně zrušit pracovní poměr?"),
                           QStringLiteral("Požadujete skutečně zrušit pracovníka?")}));
    EXPECT_EQ(
        dotaz(
            QStringLiteral("SELECT count(*) FROM PRAC WHERE ppracovnik_id = %1").arg(m_pracovnik)),
        QStringLiteral("0"));
    EXPECT_FALSE(maZaznam(1));
    EXPECT_FALSE(maZaznam(2));
}

// "Storno" removes nothing, closes the employee and keeps the entries.
TEST_F(DocZruseniTest, CancelKeepsEverything)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Eva"), QStringLiteral("eva")));
    ASSERT_NO_FATAL_FAILURE(vybrat(2));
    ZruseniUrednik urednik([](QWidget*) { return CUiXKontrolaDlg::kIdCancel; });
    m_instance->GetMainWindow()->RunCommand(44249);
    EXPECT_EQ(urednik.dialogy.size(), 1);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_TRUE(maZaznam(1));
    EXPECT_TRUE(maZaznam(2));
    EXPECT_EQ(
        dotaz(
            QStringLiteral("SELECT count(*) FROM PPOMER WHERE pracovnik_id = %1").arg(m_pracovnik)),
        QStringLiteral("2"));
}

// With the employee's master record form shown, the removal first leaves the form for the
// selection view, so that no form stays over the removed employee.
TEST_F(DocZruseniTest, TheEmployeeFormMakesWayForTheRemoval)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Eva"), QStringLiteral("eva")));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnik), 0);
    ASSERT_TRUE(okno->RunCommand(CZulpas40Doc::kPohledPracovnik));
    ASSERT_NO_FATAL_FAILURE(vybrat(1));
    int pohledDialogu = 0;
    ZruseniUrednik urednik([&pohledDialogu](QWidget*) {
        pohledDialogu = GetAppStav().GetActiveView();
        return CUiXKontrolaDlg::kIdOk;
    });
    ASSERT_TRUE(okno->RunCommand(44249));
    EXPECT_EQ(urednik.dialogy.size(), 1);
    EXPECT_EQ(pohledDialogu, 44132);
    EXPECT_EQ(GetAppStav().GetActiveView(), 44132);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(
        dotaz(
            QStringLiteral("SELECT count(*) FROM PRAC WHERE ppracovnik_id = %1").arg(m_pracovnik)),
        QStringLiteral("0"));
}

// Eva hands the employee of her master record form to Marie: "Předání..." is offered, Marie and
// her department are chosen and her password typed; the employee is stored in "Útvar2", leaves
// the engine and Eva's selection, and the selection view follows.
TEST_F(DocZruseniTest, TheClerkHandsTheEmployeeOver)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Eva"), QStringLiteral("eva")));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_TRUE(doc().NacistVyber());
    ASSERT_TRUE(maZaznam(1)) << "Eva sees the employee of her department";
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnik), 0);
    ASSERT_TRUE(okno->RunCommand(CZulpas40Doc::kPohledPracovnik));
    ASSERT_EQ(GetAppStav().GetActiveView(), CZulpas40Doc::kPohledPracovnik);
    okno->UpdateCommandStates();
    ASSERT_TRUE(okno->FindAction(44281)->isEnabled());
    ZruseniUrednik urednik([this](QWidget* dialog) {
        EXPECT_NE(dynamic_cast<CUiKPpredDlg*>(dialog), nullptr);
        auto* prebirajici =
            qobject_cast<QComboBox*>(GetDlgItem(dialog, CUiKPpredDlg::kIdPrebirajici));
        prebirajici->setFocus();
        while (prebirajici->currentText() != QStringLiteral("Marie") &&
               prebirajici->currentIndex() < prebirajici->count() - 1)
            QTest::keyClick(prebirajici, Qt::Key_Down);
        auto* heslo = qobject_cast<QLineEdit*>(GetDlgItem(dialog, CUiKPpredDlg::kIdHeslo));
        QTest::mouseClick(heslo, Qt::LeftButton);
        QTest::keyClicks(heslo, QStringLiteral("Heslo-2"));
        snimek(dialog, QStringLiteral("zulpas-prikaz-predani.png"));
        return CUiXKontrolaDlg::kIdOk;
    });
    okno->FindAction(44281)->trigger();
    EXPECT_EQ(urednik.dialogy.size(), 1);
    EXPECT_TRUE(urednik.zpravy.isEmpty()) << urednik.zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(GetAppStav().GetActiveView(), 44132);
    EXPECT_FALSE(maZaznam(1)) << "Eva no longer sees the employee";
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnik, true), 0);
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), m_utvar2);
}

// The head is an administrator: "Předání..." is not offered, and asked for anyway the command
// refuses without a dialog.
TEST_F(DocZruseniTest, TheHandOverChecksTheRightsAgain)
{
    ASSERT_NO_FATAL_FAILURE(spustit(QStringLiteral("Vedoucí"), QStringLiteral("tajne")));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnik), 0);
    ASSERT_TRUE(okno->RunCommand(CZulpas40Doc::kPohledPracovnik));
    okno->UpdateCommandStates();
    EXPECT_FALSE(okno->FindAction(44281)->isEnabled());
    ZruseniUrednik urednik([](QWidget*) { return CUiXKontrolaDlg::kIdCancel; });
    doc().PredatPracovnika(okno);
    EXPECT_TRUE(urednik.dialogy.isEmpty());
    EXPECT_EQ(m_zpravy.size(), 1);
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), m_utvar1);
}
