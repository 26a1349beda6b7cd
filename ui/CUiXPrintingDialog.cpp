/*
 * Shows the progress of a print job and carries the user's cancellation to the print loop through
 * one static flag. The loop calls PrintAbortProc(), which dispatches events; a click on the button
 * then runs reject(), which sets the flag. The value labels are found again by control ID when
 * their texts change.
 */
#include "ui/CUiXPrintingDialog.h"

#include "ui/DlgItem.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

bool s_printingPreruseno = false;

} // namespace

CUiXPrintingDialog::CUiXPrintingDialog(QWidget* parent) : QDialog(parent)
{
    s_printingPreruseno = false;
    setModal(false);
    setWindowTitle(QCoreApplication::applicationName());
    auto* mrizka = new QGridLayout(this);
    const auto text = [this, mrizka](int radek, const QString& popis, int id) {
        // Rows without a caption leave column 0 empty, so the values still line up in column 1.
        if (!popis.isEmpty())
            mrizka->addWidget(new QLabel(popis, this), radek, 0);
        auto* hodnota = new QLabel(this);
        SetDlgCtrlID(hodnota, id);
        mrizka->addWidget(hodnota, radek, 1);
    };
    text(0, QStringLiteral("Tiskne se"), kIdDokument);
    text(1, QStringLiteral("na"), kIdTiskarna);
    text(2, {}, kIdVystup);
    text(3, {}, kIdStrana);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    SetDlgCtrlID(storno, 2);
    connect(storno, &QPushButton::clicked, this, &CUiXPrintingDialog::reject);
    mrizka->addWidget(storno, 4, 0, 1, 2, Qt::AlignHCenter);
    // Centred only now that the grid is filled, because sizeHint() depends on its contents.
    if (parent)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, sizeHint(),
                                        parent->window()->geometry()));
}

void CUiXPrintingDialog::SetTexty(const QString& dokument, const QString& tiskarna,
                                  const QString& vystup)
{
    for (const auto& [id, text] :
         {std::pair{kIdDokument, dokument}, {kIdTiskarna, tiskarna}, {kIdVystup, vystup}})
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(this, id)))
            label->setText(text);
}

void CUiXPrintingDialog::SetStrana(const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(this, kIdStrana)))
        label->setText(text);
}

bool CUiXPrintingDialog::IsUserAbort()
{
    return s_printingPreruseno;
}

void CUiXPrintingDialog::SetUserAbort(bool preruseno)
{
    s_printingPreruseno = preruseno;
}

void CUiXPrintingDialog::reject()
{
    // QDialog also calls reject() for Escape and for closing the visible window, so these cancel
    // the job just like the button.
    s_printingPreruseno = true;
    QDialog::reject();
}

bool PrintAbortProc()
{
    // The flag is read again after the events, so a click handled in this very call already
    // returns false.
    if (!s_printingPreruseno)
        QCoreApplication::processEvents();
    return !s_printingPreruseno;
}
