/*
 * Shows the controller's messages as modal boxes that block until answered, and passes focus
 * requests on to the form's controls. The last focused id is kept so that a caller can return to
 * that control later.
 */
#include "forms/CUiKontrolaZpravy.h"

#include "forms/CUiKontrolaOkno.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

CUiKontrolaZpravy::CUiKontrolaZpravy(CUiKontrolaOkno& okno) : m_okno(okno) {}

void CUiKontrolaZpravy::ShowChyba(int, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok,
                    m_okno.GetForm());
    box.exec();
}

bool CUiKontrolaZpravy::AskAnoNe(int, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, m_okno.GetForm());
    // Enter pressed without choosing therefore answers No; only an explicit Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CUiKontrolaZpravy::FocusPole(int, int controlId)
{
    // Labels carry id -1 and 0 means no control, so neither replaces the remembered id.
    if (controlId <= 0)
        return;
    m_nFokus = controlId;
    m_okno.FocusControl(controlId);
}
