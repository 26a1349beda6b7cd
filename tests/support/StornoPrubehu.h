#pragma once

#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The clerk's click on the "Storno" of the program's progress window once its bar stands at
// `odHodnoty` or beyond: the look runs whenever the job lets the window take its events, as
// a clerk's press would reach it. `stisknuto` tells whether the button was there to click.
class StornoPrubehu
{
public:
    explicit StornoPrubehu(int odHodnoty)
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this, odHodnoty] {
            for (QWidget* okno : QApplication::topLevelWidgets()) {
                auto* storno =
                    qobject_cast<QPushButton*>(GetDlgItem(okno, CZulpasProgDlg::kIdcCancel));
                auto* bar = qobject_cast<QProgressBar*>(GetDlgItem(okno, CZulpasProgDlg::kIdcBar));
                if (!storno || !bar || !okno->isVisible() || !storno->isVisible() ||
                    bar->value() < odHodnoty)
                    continue;
                QTest::mouseClick(storno, Qt::LeftButton);
                stisknuto = true;
                m_casovac.stop();
                return;
            }
        });
        m_casovac.start(0);
    }

    bool stisknuto = false;

private:
    QTimer m_casovac;
};
