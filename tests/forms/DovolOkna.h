#pragma once

#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// What the holiday window tests share: typing into a field as a clerk does, answering the
// message boxes from a script, and the screenshot.

inline QLineEdit* dovolEdit(const QWidget* okno, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
}

// Clicks into the edit, replaces its text by typing and leaves it with Tab.
inline void dovolPsat(QWidget* okno, int id, const QString& text)
{
    PsatDoPole(dovolEdit(okno, id), text, id);
}

inline void dovolKlik(QWidget* okno, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

// Ticks the check box by a click on its box and unticks it again: the value the box edits
// follows each click, and the box's font is bold exactly while it is ticked.
template <class Hodnota> void dovolTucnePriZaskrtnuti(QWidget* okno, int id, const Hodnota& hodnota)
{
    QWidget* policko = GetDlgItem(okno, id);
    ASSERT_NE(policko, nullptr) << id;
    EXPECT_FALSE(policko->font().bold());
    for (const bool zaskrtnuto : {true, false}) {
        QTest::mouseClick(policko, Qt::LeftButton, {}, QPoint(6, policko->height() / 2));
        ASSERT_EQ(hodnota != 0, zaskrtnuto);
        EXPECT_EQ(policko->font().bold(), zaskrtnuto);
    }
}

inline void dovolSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

// Answers the message boxes as they come: Yes or No from the script (No once it is used up;
// a box without Yes gets its default button), keeping their texts.
class DovolOdpovedi
{
public:
    explicit DovolOdpovedi(QList<bool> odpovedi = {}) : m_odpovedi(std::move(odpovedi))
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texty.append(box->text());
            QAbstractButton* tlacitko = nullptr;
            if (box->button(QMessageBox::Yes)) {
                const bool ano = !m_odpovedi.isEmpty() && m_odpovedi.takeFirst();
                tlacitko = box->button(ano ? QMessageBox::Yes : QMessageBox::No);
            }
            if (!tlacitko)
                tlacitko = box->defaultButton();
            if (!tlacitko && !box->buttons().isEmpty())
                tlacitko = box->buttons().first();
            if (tlacitko)
                tlacitko->click();
        });
        m_casovac.start();
    }

    QStringList texty;

private:
    QList<bool> m_odpovedi;
    QTimer m_casovac;
};
