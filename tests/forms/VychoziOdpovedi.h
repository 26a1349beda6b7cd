#pragma once

// Answers every message box shown while it lives with its default button (else its first),
// keeping the texts in the order they came.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class VychoziOdpovedi
{
public:
    VychoziOdpovedi()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty.append(box->text());
            QAbstractButton* tlacitko = box->defaultButton();
            if (!tlacitko && !box->buttons().isEmpty())
                tlacitko = box->buttons().first();
            if (tlacitko)
                tlacitko->click();
        });
        m_casovac.start();
    }

    QStringList texty;

private:
    QTimer m_casovac;
};
