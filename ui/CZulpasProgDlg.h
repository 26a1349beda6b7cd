#pragma once

#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The modeless progress window of every long run (dialog 11004): a message line, the bar, the
// percent done and the estimated remaining time, and a "Storno" button shown only when asked
// for before the window is created. Constructing the object shows nothing; Create shows the
// window and disables its owner until the object is destroyed. The run stays in the
// user-interface thread: its steps drain the pending events, so the window repaints and its
// Cancel button can be pressed; the run polls the press with CheckCancel. A run steps far more
// often than a window can show (an exchange file steps once per record), so a step drains them
// only when kPumpIntervalMs have passed since they were last drained; the poll and StepToEnd
// drain them every time. The message, bar and texts are counted at once but put into the window
// just before the events are drained (the window is drawn then), and when a step reaches the end
// of the range, so that the window's last state is the run's. A message set lazily is made then,
// or when it is read, and only the last one set is made.
class CZulpasProgDlg : public CBoPrubehSeZrusenim
{
public:
    static constexpr int kIdd = 11004;
    static constexpr int kIdcBar = 1027;
    static constexpr int kIdcPercent = 1028;
    static constexpr int kIdcMessage = 1029;
    static constexpr int kIdcRemaining = 1030;
    static constexpr int kIdcCancel = 2;
    // The caption when none is given: "Okamžik probíhá zpracování ...".
    static constexpr int kDefaultCaption = 6564;
    static constexpr int kImportTridy = 5163;
    // The shortest time between two steps that drain the pending events.
    static constexpr qint64 kPumpIntervalMs = 50;

    // Caption string id (0: the default caption) formatted with the text for its "%s", or the
    // plain string when the text is empty. The Cancel button is shown when `showCancel` is set
    // here or through SetShowCancel before the window is created.
    explicit CZulpasProgDlg(int captionId = 0, const QString& text = QString(),
                            QWidget* parent = nullptr, bool showCancel = false);
    ~CZulpasProgDlg() override;
    CZulpasProgDlg(const CZulpasProgDlg&) = delete;
    CZulpasProgDlg& operator=(const CZulpasProgDlg&) = delete;

    void SetShowCancel(bool show) { m_bShowCancel = show; }

    // Shows the window over the top-level owner of `parent` (the constructor's parent, else the
    // main window when none) and disables the owner when it is enabled. 1, or 0 when there is
    // no application to show the window in.
    int Create(QWidget* parent = nullptr);
    // The data layer's entry: caption, step 1 (its runs step once per item of the range),
    // then the window over the main window.
    void Create(int titleId, const QString& titleText) override;

    void SetCaption(int captionId, const QString& text);
    // The caption as it stands (made by the caller).
    void SetCaptionText(const QString& caption);
    QString GetCaption() const { return m_sCaption; }

    void SetMessage(const QString& text) override;
    void SetMessageLazy(std::function<QString()> text) override;
    // Nothing for id 0 or a string the table lacks.
    void SetMessageId(int id);
    QString GetMessage() const { return zprava(); }

    // Sets the range and starts the clock of the remaining-time estimate.
    void SetRange(int low, int high) override;
    void SetStep(int step) override;
    int GetStep() const { return m_nStep; }
    // Raises the upper bound by n (the counting pass of the two-pass runs).
    void ExtendRange(int n);
    void SetPos(int pos) override;
    int GetPos() const { return m_nPos; }
    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }

    // Advances the bar by one step; then shows it and drains the pending events when
    // kPumpIntervalMs have passed since they were last drained.
    void StepIt() override;
    // The same up to the end of the range.
    void StepToEnd();
    // With 5163 and 0: the message "Import tarifní třídy (T nn)" for the class; then one step.
    void StepTrida(int id, int trida, int value);

    // Drains the pending events, then returns whether Cancel was pressed since the last call.
    bool CheckCancel() override;

    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // The window while it is shown, else null.
    QDialog* GetWindow() const;
    QString GetPercentText() const;
    QString GetRemainingText() const;

private:
    // Shows the current state in the window, then drains the pending events.
    void pump();
    // The pump of the steps: only when the interval has passed since the last drain; at the end
    // of the range the state is shown all the same.
    void pumpDue();
    void showTexts();
    // The message, made first when it was set lazily.
    const QString& zprava() const;

    int m_nCaptionId;
    QString m_sText;
    QString m_sCaption;
    // The message made, and the maker of the one set lazily since, which the first read makes.
    mutable QString m_sMessage;
    mutable std::function<QString()> m_zpravaPozdeji;
    QPointer<QWidget> m_pParent;
    bool m_bShowCancel;
    bool m_bCancel = false;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    int m_nPos = 0;
    int m_nWaitCursors = 0;
    QElapsedTimer m_clock;
    // Since the pending events were last drained; invalid before the first time.
    QElapsedTimer m_pumpClock;
    QPointer<QWidget> m_pOwner;
    bool m_bOwnerDisabled = false;
    std::unique_ptr<QDialog> m_pWindow;
    QLabel* m_pMessage = nullptr;
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pPercent = nullptr;
    QLabel* m_pRemaining = nullptr;
};
