// What the imports of employees do once the records are in: the recomputation settles the
// import marks of every employee's personal number, and problems are said in the window of the
// log file, which offers to open it.

#include "TriPracovniciFixture.h"

#include <QDir>
#include <utility>

namespace {

class ImportDokonceniTest : public TriPracovniciTest
{
protected:
    QString osobniCislo(qint32 pracovnik)
    {
        EXPECT_EQ(stroj().OpenPracovnik(pracovnik, true), 0);
        const QString cislo = stroj().m_pracovnik.osobni_cislo;
        stroj().ClosePracovnik();
        return cislo;
    }
};

} // namespace

// Cyril's number keeps the mark "#X" of an import whose recomputation was declined (typed here
// in his master-record form); the next import that changes master data, its recomputation
// accepted, settles it although the file has nothing of his.
TEST_F(ImportDokonceniTest, TheRecomputationSettlesTheMarksOfEveryEmployee)
{
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[2], false), 0);
    {
        CBoKPracovWiz w(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        w.LoadFromStroj(stroj());
        w.m_osobniCislo = QStringLiteral("#X103");
        ASSERT_EQ(w.Save(0), 0);
    }
    stroj().GetVarovani().clear();
    ASSERT_TRUE(stroj().SavePracovnik());
    stroj().ClosePracovnik();
    ASSERT_EQ(osobniCislo(m_pracovnici[2]), QStringLiteral("#X103"));

    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[0], true), 0);
    const QStringList veta1 = exportovaneVety(1);
    stroj().ClosePracovnik();
    ASSERT_EQ(veta1.size(), 1);
    const QString cesta = m_folder.file("kmen.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, veta1));
    ModalAnswers odpovedi;
    odpovedi.then([](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    ASSERT_TRUE(doc().ImportDatFile(cesta));
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(osobniCislo(m_pracovnici[2]), QStringLiteral("103"));
    EXPECT_EQ(osobniCislo(m_pracovnici[0]), QStringLiteral("101"));
}

// An import with a refused record names its log in the file window (exclamation icon), not in
// a plain message.
TEST_F(ImportDokonceniTest, ProblemsAreSaidInTheWindowOfTheLogFile)
{
    QList<std::pair<int, QString>> okna;
    m_instance->SetFileMessageHook([&okna](int id, const QString& cesta) {
        okna.append({id, cesta});
    });
    const QString cesta = m_folder.file("chyba.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, {QStringLiteral("@29||101|x|")}));
    m_zpravy.clear();
    ASSERT_TRUE(importovatBezPrepoctu(cesta, false));
    EXPECT_EQ(okna, (QList<std::pair<int, QString>>{{15476, m_folder.file("chyba.log")}}));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}
