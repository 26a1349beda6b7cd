#pragma once

#include <QPointer>
#include <QString>
#include <memory>

class QDialog;
class QLabel;
class QWidget;

// The modeless information window of a long step (dialog 16005): a title and one centred
// message line. Constructing it shows nothing; Create shows it and disables its owner until
// the object is destroyed. Each new message drains the pending events so the line repaints.
class CUiInfoDlg
{
public:
    static constexpr int kIdd = 16005;
    static constexpr int kIdcMessage = 6258;

    // The title is the string of `titleId`, else `title`, else the application's name.
    explicit CUiInfoDlg(int titleId = 0, const QString& title = QString(),
                        QWidget* parent = nullptr);
    ~CUiInfoDlg();
    CUiInfoDlg(const CUiInfoDlg&) = delete;
    CUiInfoDlg& operator=(const CUiInfoDlg&) = delete;

    // Owner: the top-level window of the parent (the constructor's, else the main window).
    bool Create(QWidget* parent = nullptr);
    // The message: the string of `id`, or the text when the id is 0.
    void SetMessage(int id, const QString& text = QString());
    void SetMessage(const QString& text) { SetMessage(0, text); }
    // The line shows the message, " - " and the detail; the message itself stays.
    void SetMessageDetail(int id, const QString& text = QString());
    void SetMessageDetail(const QString& text) { SetMessageDetail(0, text); }

    QString GetTitle() const { return m_sTitle; }
    QString GetLine() const;
    QDialog* GetWindow() const;

private:
    void show(const QString& line);
    void waitCursor();

    QString m_sTitle;
    QString m_sMessage;
    QString m_sLine;
    QPointer<QWidget> m_pParent;
    QPointer<QWidget> m_pOwner;
    bool m_bOwnerDisabled = false;
    bool m_bWaitCursor = false;
    std::unique_ptr<QDialog> m_pWindow;
    QLabel* m_pLine = nullptr;
};
