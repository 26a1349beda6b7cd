/*
 * Turns a message id and its values into text and shows it in a modal box over the given window.
 * All three kinds of message take their text from FormatZprava, which needs no instance and can be
 * called on its own. The window is held by a QPointer, so if it is destroyed first the box simply
 * opens without a parent.
 */
#include "app/CUiLoginZpravy.h"

#include "common/Language.h"
#include "platform/PrintfFormat.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <vector>

QString CUiLoginZpravy::FormatZprava(int id, const QStringList& hodnoty)
{
    // Id 0 carries a text made by the caller: its lines are the values.
    if (id == 0)
        return hodnoty.join(u'\n');
    QString text;
    if (!LoadStringJazyk(text, id, 1))
        return QStringLiteral("#%1").arg(id);
    // Without values the text skips the formatter, so a percent sign in it is shown as it stands.
    if (hodnoty.isEmpty())
        return text;
    // The message takes at most four values; each is a number where it reads as one.
    std::vector<platform::PrintfArg> args;
    for (const QString& hodnota : hodnoty) {
        bool cislo = false;
        // The value "12" is passed as a number and "12a" as text. An empty value does not convert
        // and stays text.
        const qint64 n = hodnota.toLongLong(&cislo);
        args.emplace_back(cislo ? platform::PrintfArg(n) : platform::PrintfArg(hodnota));
    }
    // Four entries are read below whatever the count, so missing ones are filled with empty text
    // and a fifth value is dropped.
    args.resize(4, platform::PrintfArg(QString()));
    return platform::formatPrintf(text, {args[0], args[1], args[2], args[3]});
}

namespace {

void loginZpravaBox(QMessageBox::Icon ikona, const QString& text, QWidget* okno)
{
    QMessageBox box(ikona, QApplication::applicationName(), text, QMessageBox::Ok, okno);
    box.exec();
}

} // namespace

void CUiLoginZpravy::ShowMessage(int id, const QStringList& hodnoty)
{
    loginZpravaBox(QMessageBox::Warning, FormatZprava(id, hodnoty), m_okno.data());
}

void CUiLoginZpravy::ShowInformation(int id, const QStringList& hodnoty)
{
    loginZpravaBox(QMessageBox::Information, FormatZprava(id, hodnoty), m_okno.data());
}

bool CUiLoginZpravy::AskQuestion(int id)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), FormatZprava(id, {}),
                    QMessageBox::Yes | QMessageBox::No, m_okno.data());
    // Enter answers No unless the user moves to Yes, and closing the box does not count as
    // consent.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
