#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QMenu;
class QPushButton;

// The message about a file the program wrote (dialog 11002): the message, the file's path on
// the next line and its size when the path names a file. Its "Programy" menu opens the folder
// or sends the file by e-mail, and, with the programs flag, opens the file itself.
class CUiMsgFileDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 11002;
    static constexpr int kIdcText = 1000;
    static constexpr int kIdcPrograms = 1001;
    // Menu entries (the action's data).
    enum Program
    {
        OpenFolder = 1,
        SendMail = 2,
        OpenFile = 3
    };

    CUiMsgFileDlg(bool topmost, const QString& message, const QString& path, unsigned iconFlags,
                  QWidget* parent = nullptr, bool programs = false);

    QString GetText() const;
    QMenu* GetProgramsMenu() const { return m_pMenu; }

private:
    void run(Program program);

    QString m_sPath;
    QLabel* m_pText = nullptr;
    QMenu* m_pMenu = nullptr;
};

// Runs the dialog modally and returns its result. `topmost` 0 places it over its parent.
// Icon flags: 0x40 information, 0x30 warning.
int ShowMsgFileDlg(bool topmost, const QString& message, const QString& path, unsigned iconFlags,
                   QWidget* parent = nullptr, bool programs = false);
// The same with the message from a string-table format whose "%s" takes the path.
int ShowMsgFileDlgId(bool topmost, const QString& path, int formatId, unsigned iconFlags,
                     QWidget* parent = nullptr, bool programs = false);
