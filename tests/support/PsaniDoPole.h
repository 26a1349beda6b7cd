#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Keys a text in character by character; letters outside ASCII (Czech names) come as key events
// carrying their text.
inline void PsatZnaky(QWidget* pole, const QString& text)
{
    for (const QChar znak : text) {
        if (znak.unicode() < 128)
            QTest::keyClick(pole, znak.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}

namespace psani_do_pole {

inline void Psat(QLineEdit* pole, const QString& text, int id, bool znaky)
{
    ASSERT_NE(pole, nullptr) << id;
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    if (znaky)
        PsatZnaky(pole, text);
    else
        QTest::keyClicks(pole, text);
    QTest::keyClick(pole, Qt::Key_Tab);
}

} // namespace psani_do_pole

// Types a text into a line edit as the user does: a click into the field, its old text selected
// and deleted, the new text keyed in, then Tab to leave the field (which runs its checks).
// `id` names the field in the failure where there is none.
inline void PsatDoPole(QLineEdit* pole, const QString& text, int id = 0)
{
    psani_do_pole::Psat(pole, text, id, false);
}

// The same with the text keyed in by PsatZnaky, for texts with Czech letters.
inline void PsatDoPoleZnaky(QLineEdit* pole, const QString& text, int id = 0)
{
    psani_do_pole::Psat(pole, text, id, true);
}
