/*
 * Shows a failure report and offers to mail it. The constructors that take an exception or a
 * handle turn it into a CDaoErrorReport and delegate to the one that stores the report and calls
 * build. The widgets made there are also the source of the mail: ComposeMailBody reads the
 * dialog's children back as text, so their creation order sets the order of the mail. OnSendMail
 * gathers subject and body, and SendMapiMail hands them to the replaceable opener as a mailto URL.
 */
#include "ui/CUiDaoErrorDlg.h"

#include "db/DaoErrorReport.h"
#include "platform/StringTable.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

constexpr int kStringAddCircumstances = 6266;
constexpr int kStringMailBody = 6267;
constexpr int kStringMailNotLoaded = 61840;

// The object name is the decimal id, so IdModule gives "1080".
QString controlName(int id)
{
    return QString::number(id);
}

QFrame* horizontalLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPlainTextEdit* readOnlyEdit(int id, const QString& text, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(text, parent);
    edit->setObjectName(controlName(id));
    edit->setReadOnly(true);
    return edit;
}

QLabel* valueLabel(int id, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(controlName(id));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CUiDaoErrorDlg::CUiDaoErrorDlg(const CDaoException& exception, const char* function,
                               const char* module, int line, const QString& statement,
                               QWidget* parent)
    : CUiDaoErrorDlg(MakeErrorReport(exception, function, module, line, statement), parent)
{
}

CUiDaoErrorDlg::CUiDaoErrorDlg(const std::exception& exception, const char* function,
                               const char* module, int line, QWidget* parent)
    : CUiDaoErrorDlg(MakeErrorReport(exception, function, module, line), parent)
{
}

// The unnamed third parameter, the return code, is ignored; the report is made from the handle and
// the other arguments.
CUiDaoErrorDlg::CUiDaoErrorDlg(int handleType, void* handle, int, const char* function,
                               const char* module, int line, const QString& context,
                               QWidget* parent)
    : CUiDaoErrorDlg(MakeOdbcErrorReport(handleType, handle, function, module, line, context),
                     parent)
{
}

CUiDaoErrorDlg::CUiDaoErrorDlg(const CDaoErrorReport& report, QWidget* parent)
    : QDialog(parent), m_report(report)
{
    // The result of openUrl is passed on because SendMapiMail decides between success and failure
    // by it.
    m_mailOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    build();
}

// Labels, lines and edits get the dialog itself as parent, since ComposeMailBody looks at direct
// children only. Adding, nesting or reordering them here changes the mailed text too.
void CUiDaoErrorDlg::build()
{
    setWindowTitle(QStringLiteral("Fatální chyba"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("V programu Zulpas došlo k fatální chybě, program bude ukončen!"), this));

    auto* place = new QGridLayout;
    place->addWidget(new QLabel(QStringLiteral("Při plnění funkce:"), this), 0, 0);
    place->addWidget(valueLabel(IdFunction, m_report.function, this), 0, 1);
    place->addWidget(new QLabel(QStringLiteral("V modulu:"), this), 1, 0);
    place->addWidget(valueLabel(IdModule, m_report.module, this), 1, 1);
    place->addWidget(new QLabel(QStringLiteral("na řádce:"), this), 2, 0);
    // A line of 0 is shown as an empty value, not as "0".
    place->addWidget(
        valueLabel(IdLine, m_report.line ? QString::number(m_report.line) : QString(), this), 2, 1);
    place->setColumnStretch(1, 1);
    layout->addLayout(place);

    layout->addWidget(horizontalLine(this));
    layout->addWidget(new QLabel(QStringLiteral("Popis fatální chyby:"), this));
    layout->addWidget(readOnlyEdit(IdErrorText, m_report.errorText, this));
    layout->addWidget(horizontalLine(this));

    m_statementLabel = new QLabel(QStringLiteral("DAO SQL příkaz:"), this);
    m_statementLabel->setObjectName(controlName(IdStatementLabel));
    layout->addWidget(m_statementLabel);
    m_statementEdit = readOnlyEdit(IdStatement, m_report.statement, this);
    layout->addWidget(m_statementEdit);
    // Hiding leaves both widgets among the dialog's children, so ComposeMailBody still includes
    // their text.
    m_statementLabel->setVisible(m_report.statementShown);
    m_statementEdit->setVisible(m_report.statementShown);

    auto* buttons = new QHBoxLayout;
    auto* sendMail = new QPushButton(QStringLiteral("Odeslat e-mailem"), this);
    sendMail->setObjectName(controlName(IdSendMail));
    auto* confirm = new QPushButton(QStringLiteral("OK"), this);
    confirm->setObjectName(controlName(1));
    confirm->setDefault(true);
    buttons->addWidget(sendMail);
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(sendMail, &QPushButton::clicked, this, &CUiDaoErrorDlg::OnSendMail);
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    resize(610, 520);
}

void CUiDaoErrorDlg::showMessage(const QString& text)
{
    // An empty shower selects the message box, so the default needs no setup in the constructor.
    if (m_messageShower)
        m_messageShower(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

QString CUiDaoErrorDlg::ComposeMailBody() const
{
    QString body = platform::tr(kStringMailBody);
    // Every label and edit in the order of the dialog's children; the lines add an empty line.
    const QObjectList& children = this->children();
    // Buttons and layouts are children too, but match none of the tests and are left out. A
    // caption and its value come out as two lines, "V modulu:" and then the module.
    for (const QObject* child : children) {
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(child))
            body += edit->toPlainText() + u'\n';
        else if (const auto* label = qobject_cast<const QLabel*>(child))
            body += label->text() + u'\n';
        else if (const auto* frame = qobject_cast<const QFrame*>(child);
                 frame && frame->frameShape() == QFrame::HLine)
            body += u'\n';
    }
    return body;
}

void CUiDaoErrorDlg::OnSendMail()
{
    // The default message box blocks here, so the user has dismissed this text before the mail
    // client opens.
    showMessage(platform::tr(kStringAddCircumstances));
    // The subject ends with the title of the parent's top-level window, or of the application's
    // main window when the dialog has no parent. A window titled "Sklad" gives "Fatální chyba:
    // Sklad"; with no window at all the part after the colon stays empty.
    const QWidget* main = parentWidget() ? parentWidget()->window() : GetAppMainWnd();
    const QString subject =
        windowTitle() + QStringLiteral(": ") + (main ? main->windowTitle() : QString());
    QString failure;
    if (!SendMapiMail(this, m_recipient, subject, ComposeMailBody(), failure))
        showMessage(failure);
}

// The parent argument is not used. The failure text is written only when the result is 0.
int CUiDaoErrorDlg::SendMapiMail(QWidget*, const QString& recipient, const QString& subject,
                                 const QString& body, QString& failure)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    QUrlQuery query;
    // addQueryItem expects percent-encoded text, so a literal % in a statement must not reach it
    // raw: "a b%" is passed as "a%20b%25". The encoded form is pure ASCII, which is why fromLatin1
    // loses nothing, even with Czech letters.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    url.setQuery(query);
    // An empty opener is treated like one that refused the URL.
    if (!m_mailOpener || !m_mailOpener(url)) {
        failure = platform::tr(kStringMailNotLoaded);
        return 0;
    }
    // Success means that the opener accepted the URL, not that a mail was sent.
    return 1;
}
