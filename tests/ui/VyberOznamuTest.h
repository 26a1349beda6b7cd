#pragma once

// What the tests of the notice selection dialogs share: an employee's relations, the dialog
// shown over one offered month, the action chosen with the keyboard and boxes clicked with the
// mouse, and the answer to a message box.

#include "common/CAoIntervalPomer.h"
#include "common/CAoParamDDX.h"
#include "common/CAoPomeryVyber.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "ui/CUiVyberOznamuCSSZ.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Answers the next message box once it is open and records its text.
inline void VyberOznamuOdpovedet(QString* text)
{
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            VyberOznamuOdpovedet(text);
            return;
        }
        *text = box->text();
        box->accept();
    });
}

// A relation of kind 1 from `od`, open-ended, as the relation list keys it.
inline CAoIntervalPomer VyberOznamuPomer(quint8 cislo, const COleDateTime& od)
{
    CAoIntervalPomer p;
    p.cisloPp = cislo;
    p.druh = 1;
    p.datumOd = od;
    p.datumDo = InitDatumNull();
    return p;
}

// The employee's relations 1 (from 2005) and 2 (from `odDruheho`, after `obdobi`), with their
// list texts; `obdobi` is the month proposed and by default the one offered.
class VyberOznamuTest : public ::testing::Test
{
protected:
    VyberOznamuTest(const CAoObdobi& obdobi, const QString& prvni, const COleDateTime& odDruheho,
                    const QString& druhy)
        : m_obdobi(obdobi)
    {
        m_pomery.Insert(VyberOznamuPomer(1, InitDatum(2005, 1, 1)), prvni);
        m_pomery.Insert(VyberOznamuPomer(2, odDruheho), druhy);
    }

    void ukazat(CUiVyberOznamuCSSZ& dlg) { ukazat(dlg, m_obdobi); }
    void ukazat(CUiVyberOznamuCSSZ& dlg, const CAoObdobi& nabidka)
    {
        dlg.SetObdobi({nabidka}, m_obdobi, m_obdobi);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    // Moves the action combo down by `kroku` entries with the keyboard and lets the queued
    // refresh run.
    static void akce(CUiVyberOznamuCSSZ& dlg, int kroku)
    {
        dlg.AkceCombo()->setFocus();
        for (int i = 0; i < kroku; ++i)
            QTest::keyClick(dlg.AkceCombo(), Qt::Key_Down);
        QApplication::processEvents();
    }

    static void kliknout(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QApplication::processEvents();
    }

    CAoParamDDX m_param;
    CAoPomeryVyber m_pomery;

private:
    CAoObdobi m_obdobi;
};
