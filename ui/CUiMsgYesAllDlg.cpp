/*
 * Asks a yes or no question about one item, with two further answers that cover the remaining
 * items. The constructor joins the two texts into a read-only field and gives the four buttons
 * their result codes; pressing one ends the dialog with its code, which exec returns to
 * ShowYesAllQuestion. Closing the dialog takes the path through reject and counts as "Ne".
 */
#include "ui/CUiMsgYesAllDlg.h"

#include "ui/DlgItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The mask 0x70 drops other bits of the flags before the comparison, so 0x41 still gives the
// information icon.
QIcon yesAllDlgIcon(const QWidget* dialog, unsigned flags)
{
    // 0x40 is the information icon and 0x30 the warning icon of the message box styles.
    if ((flags & 0x70) == CUiMsgYesAllDlg::kIconInformation)
        return dialog->style()->standardIcon(QStyle::SP_MessageBoxInformation);
    if ((flags & 0x70) == CUiMsgYesAllDlg::kIconWarning)
        return dialog->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return QIcon();
}

} // namespace

CUiMsgYesAllDlg::CUiMsgYesAllDlg(bool topmost, const QString& text, const QString& text2,
                                 unsigned iconFlags, QWidget* parent)
    : QDialog(parent)
{
    SetDlgCtrlID(this, kIdd);
    if (topmost)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);

    auto* icon = new QLabel(this);
    const QIcon image = yesAllDlgIcon(this, iconFlags);
    if (!image.isNull())
        icon->setPixmap(image.pixmap(32, 32));
    m_pText = new QPlainTextEdit(this);
    m_pText->setReadOnly(true);
    SetDlgCtrlID(m_pText, kIdcText);
    m_pText->setPlainText(text + QLatin1Char('\n') + text2);
    // Blocks are paragraphs, not wrapped lines: two texts of two lines each make 4 blocks and turn
    // the bar on, while exactly 3 leave it off.
    m_pText->setVerticalScrollBarPolicy(
        m_pText->document()->blockCount() > 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct
    {
        int code;
        const char16_t* text;
    } answers[] = {{kAno, u"Ano"}, {kAnoVsem, u"Ano všem"}, {kNe, u"Ne"}, {kNeVsem, u"Ne všem"}};
    for (const auto& answer : answers) {
        auto* button = new QPushButton(QString::fromUtf16(answer.text), this);
        SetDlgCtrlID(button, answer.code);
        const int code = answer.code;
        connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(m_pText, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(420, sizeHint().height());
}

QString CUiMsgYesAllDlg::GetText() const
{
    return m_pText->toPlainText();
}

bool CUiMsgYesAllDlg::HasVerticalScrollBar() const
{
    return m_pText->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

// Escape and the window's close button both end here. The base class would return 0, which is none
// of the four answers.
void CUiMsgYesAllDlg::reject()
{
    done(kNe);
}

int ShowYesAllQuestion(bool topmost, const QString& text, const QString& text2, unsigned iconFlags,
                       QWidget* parent)
{
    CUiMsgYesAllDlg dialog(topmost, text, text2, iconFlags, parent);
    return dialog.exec();
}
