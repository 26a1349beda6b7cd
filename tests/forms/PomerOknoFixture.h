#pragma once

#include "PomerFixture.h"
#include "forms/PriznakySkupiny.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

// What the windows of the relation forms are tested with: typing into a field as the clerk
// does, choosing in a combo with the keyboard, the message boxes answered and recorded, a view
// manager that records the group's parameter and the views asked for, and the screenshot.
namespace pomer_okno {

// Clicks into the edit, replaces its text by typing and leaves it with Tab.
inline void Psat(QWidget* view, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(view, id));
    ASSERT_NE(pole, nullptr) << id;
    // A message box shown before may have left the window inactive.
    QApplication::setActiveWindow(pole->window());
    pole->setFocus();
    PsatDoPoleZnaky(pole, text, id);
}

// Moves the combo's choice by `kroky` items with the arrow keys.
inline void Vybrat(QWidget* view, int id, int kroky)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(view, id));
    ASSERT_NE(combo, nullptr) << id;
    QApplication::setActiveWindow(combo->window());
    combo->setFocus();
    for (int i = 0; i < std::abs(kroky); ++i)
        QTest::keyClick(combo, kroky > 0 ? Qt::Key_Down : Qt::Key_Up);
}

inline QString Text(QWidget* view, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(view, id));
    return pole ? pole->text() : QString();
}

inline bool Viditelne(QWidget* view, int id)
{
    QWidget* prvek = GetDlgItem(view, id);
    return prvek && prvek->isVisible();
}

inline bool Povolene(QWidget* view, int id)
{
    QWidget* prvek = GetDlgItem(view, id);
    return prvek && prvek->isEnabled() &&
           !(qobject_cast<QLineEdit*>(prvek) && qobject_cast<QLineEdit*>(prvek)->isReadOnly());
}

// Answers every message box (Yes where it has one, else its default button) and keeps the
// texts.
class Odpovedi
{
public:
    Odpovedi()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty.append(box->text());
            if (priZprave)
                priZprave();
            QAbstractButton* tlacitko = box->button(QMessageBox::Yes);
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
    // Looks at the window while a message stands, before it is answered.
    std::function<void()> priZprave;

private:
    QTimer m_casovac;
};

// A view manager that keeps the groups' parameters and records the views asked for.
struct Pohledy
{
    SkupinaPohledu Get()
    {
        SkupinaPohledu s;
        s.getGroupParam = [this](int skupina, qint16& param) {
            if (!parametry.contains(skupina))
                return false;
            param = parametry.value(skupina);
            return true;
        };
        s.setGroupParam = [this](int skupina, qint16 param) { parametry.insert(skupina, param); };
        s.switchView = [this](int prikaz) {
            prikazy.append(prikaz);
            return true;
        };
        s.getViewParam = [this] { return pomer; };
        s.isBrowseMode = [] { return true; };
        return s;
    }

    QHash<int, qint16> parametry;
    QList<int> prikazy;
    qint16 pomer = 0;
};

inline void Snimek(QWidget* view, const QString& jmeno)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view->grab().save(slozka + u'/' + jmeno));
}

} // namespace pomer_okno
