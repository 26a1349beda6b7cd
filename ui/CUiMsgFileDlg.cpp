/*
 * Reports a file to the user in a message box that also offers actions on that file. The
 * constructor builds the text from the message, the path and the size, and fills a menu whose
 * entries call run with their Program value. run hands the work to the desktop's own handlers and
 * leaves the dialog open, so several actions can be used before OK. The two free functions build
 * the dialog on the stack and run it modally; one of them first makes the message from a string
 * id.
 */
#include "ui/CUiMsgFileDlg.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

QIcon msgFileDlgIcon(const QWidget* dialog, unsigned flags)
{
    // The masked bits are compared as a whole: 0x41 gives 0x40 and the information icon, 0x34
    // gives 0x30 and the warning icon. Other values, such as 0x10, give a null icon, and the icon
    // label then stays empty.
    if ((flags & 0x70) == 0x40)
        return dialog->style()->standardIcon(QStyle::SP_MessageBoxInformation);
    if ((flags & 0x70) == 0x30)
        return dialog->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return QIcon();
}

} // namespace

CUiMsgFileDlg::CUiMsgFileDlg(bool topmost, const QString& message, const QString& path,
                             unsigned iconFlags, QWidget* parent, bool programs)
    : QDialog(parent ? parent : GetAppMainWnd()), m_sPath(path)
{
    SetDlgCtrlID(this, kIdd);
    setWindowTitle(QApplication::applicationName());
    if (topmost)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);

    QString text = message + QLatin1Char('\n') + QDir::toNativeSeparators(path);
    const QFileInfo file(path);
    // A folder or a path that does not exist gets no size line; a file of 1500 bytes gets "1500
    // B".
    if (file.isFile())
        text += QLatin1Char('\n') + QString::number(file.size()) + QStringLiteral(" B");

    auto* icon = new QLabel(this);
    const QIcon image = msgFileDlgIcon(this, iconFlags);
    if (!image.isNull())
        icon->setPixmap(image.pixmap(32, 32));
    m_pText = new QLabel(text, this);
    // Characters such as < or & in a path or message are shown as they are, not read as markup.
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SetDlgCtrlID(m_pText, kIdcText);

    m_pMenu = new QMenu(this);
    const auto add = [this](const QString& label, Program program) {
        QAction* action = m_pMenu->addAction(label);
        action->setData(int(program));
        // The program is captured by value because the parameter is gone by the time the entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, program] { run(program); });
    };
    add(QStringLiteral("Otevřít složku"), OpenFolder);
    add(QStringLiteral("Odeslat e-mailem"), SendMail);
    if (programs)
        add(QStringLiteral("Otevřít soubor"), OpenFile);
    auto* programsButton = new QPushButton(QStringLiteral("Programy"), this);
    SetDlgCtrlID(programsButton, kIdcPrograms);
    programsButton->setMenu(m_pMenu);
    // Enter confirms the message: the menu button takes no default role, even with the focus.
    programsButton->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(ok, 1);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(m_pText, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(programsButton);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

QString CUiMsgFileDlg::GetText() const
{
    return m_pText->text();
}

void CUiMsgFileDlg::run(Program program)
{
    // A relative path is resolved here, when the entry is chosen, against the working directory of
    // that moment.
    const QFileInfo file(m_sPath);
    switch (program) {
    case OpenFolder:
        // For a file this is the folder that holds it: /data/a.pdf opens /data.
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
        break;
    case SendMail: {
        // The mail program gets the file as an attachment where it understands the field.
        QUrl mail(QStringLiteral("mailto:"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), file.fileName());
        query.addQueryItem(QStringLiteral("attach"), file.absoluteFilePath());
        mail.setQuery(query);
        QDesktopServices::openUrl(mail);
        break;
    }
    case OpenFile:
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        break;
    }
}

int ShowMsgFileDlg(bool topmost, const QString& message, const QString& path, unsigned iconFlags,
                   QWidget* parent, bool programs)
{
    CUiMsgFileDlg dialog(topmost, message, path, iconFlags, parent, programs);
    // OK returns QDialog::Accepted; Escape or closing the window returns QDialog::Rejected. The
    // menu actions do not affect the result.
    return dialog.exec();
}

int ShowMsgFileDlgId(bool topmost, const QString& path, int formatId, unsigned iconFlags,
                     QWidget* parent, bool programs)
{
    const QString message =
        platform::formatPrintf(platform::tr(formatId), {QDir::toNativeSeparators(path)});
    // The path is passed on in its original form as well: the dialog adds its own path line under
    // the message and needs the path for the size and the menu actions.
    return ShowMsgFileDlg(topmost, message, path, iconFlags, parent, programs);
}
