#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// The question with the answers for this item and for all further ones (dialog 11012): an
// icon, the read-only text and the buttons "Ano", "Ano všem", "Ne", "Ne všem". The dialog's
// result is the code of the button pressed; closing the dialog answers "Ne".
class CUiMsgYesAllDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 11012;
    static constexpr int kIdcText = 1000;
    static constexpr int kAno = 1;
    static constexpr int kNe = 2;
    static constexpr int kAnoVsem = 6;
    static constexpr int kNeVsem = 7;
    // Icon flags of the message box styles.
    static constexpr unsigned kIconWarning = 0x30;
    static constexpr unsigned kIconInformation = 0x40;

    // The text shows as "%s\r\n%s" of the two texts; a vertical scroll bar appears when it has
    // more than 3 lines. Topmost keeps the dialog above other windows.
    CUiMsgYesAllDlg(bool topmost, const QString& text, const QString& text2, unsigned iconFlags,
                    QWidget* parent = nullptr);

    QString GetText() const;
    bool HasVerticalScrollBar() const;

public Q_SLOTS:
    void reject() override;

private:
    QPlainTextEdit* m_pText = nullptr;
};

// Runs the question modally: 1 "Ano", 6 "Ano všem", 2 "Ne" (also when closed), 7 "Ne všem".
int ShowYesAllQuestion(bool topmost, const QString& text, const QString& text2, unsigned iconFlags,
                       QWidget* parent = nullptr);
