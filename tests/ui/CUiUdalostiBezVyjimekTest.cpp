#include "common/CZulpasException.h"
#include "support/ModalAnswers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string>
#include <gtest/gtest.h>

namespace {

// A window whose paint fails while `vadne` holds, as a window showing a stored value it cannot
// compute with did.
class VadneOkno : public QWidget
{
public:
    bool vadne = true;
    int malovani = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++malovani;
        if (vadne)
            throw CZulpasException(true, CZulpasException::kMessageId);
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

ModalAnswers::Answer zapsatAZavrit(QStringList& texty)
{
    return [&texty](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        texty << box->text();
        box->accept();
    };
}

} // namespace

// The application's dispatch keeps a failing paint from ending the program: the window stays,
// the clerk is told once the paint is over (one box for the failures until he answers it, a
// new one for a failure after), and the window paints again once it can.
TEST(UdalostiBezVyjimekTest, AFailingPaintIsReportedOnceAndTheWindowStays)
{
    const QString zprava = QStringLiteral(
        "V okně nastala chyba: Chyba aplikace Zulpas <bad constructor>!\n"
        "Okno zůstává otevřené a program pokračuje.");
    QStringList texty;
    VadneOkno okno;
    okno.resize(200, 100);
    {
        ModalAnswers odpovedi;
        odpovedi.then(zapsatAZavrit(texty));
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        // Two more paints fail before the report is shown: still one report.
        okno.repaint();
        okno.repaint();
        QTRY_COMPARE_WITH_TIMEOUT(texty.size(), 1, 5000);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(texty.join(u'|').toStdString(), zprava.toStdString());
    EXPECT_GE(okno.malovani, 3);
    EXPECT_TRUE(okno.isVisible());

    // Answered, a later failure is reported again.
    {
        ModalAnswers odpovedi;
        odpovedi.then(zapsatAZavrit(texty));
        okno.repaint();
        QTRY_COMPARE_WITH_TIMEOUT(texty.size(), 2, 5000);
    }
    EXPECT_EQ(texty.last().toStdString(), zprava.toStdString());

    okno.vadne = false;
    const int predtim = okno.malovani;
    okno.repaint();
    EXPECT_EQ(okno.malovani, predtim + 1);
    EXPECT_TRUE(okno.isVisible());
}
