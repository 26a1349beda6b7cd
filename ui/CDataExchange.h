#pragma once

#include <QString>
#include <functional>

class QWidget;

// Thrown by CDataExchange::Fail to abort the rest of an exchange; UpdateData catches it.
struct CDataExchangeFailure
{
};

// One exchange of values between a form's controls and its variables: the direction (save =
// control to variable with validation, load = variable to control), the form whose controls
// are found by id, and the control last prepared, which gets the focus back when the exchange
// fails. A refused text is told to the user through the message display, which a caller (or a
// test) can replace; by default it is a warning box owned by the form's window.
class CDataExchange
{
public:
    using ShowMessageFn = std::function<void(QWidget* parent, const QString& text)>;

    CDataExchange(QWidget* dialog, bool saveAndValidate, ShowMessageFn showMessage = {});

    // The control with the id, remembered as the one to focus on failure. A form without that
    // control is a programming fault: it is logged and the exchange fails.
    QWidget* PrepareCtrl(int nIDC);
    // The same for a control whose text is exchanged: on failure its text is also selected.
    QWidget* PrepareEditCtrl(int nIDC);

    // Shows the string-table text of the id (or the text) with one confirming button.
    void MessageBox(int stringId) const;
    void MessageBox(const QString& text) const;
    // The same for a refused value of the last prepared control: the text names the control
    // by its label on a line of its own, where the form gives it one.
    void MessageBoxPole(int stringId) const;

    // Aborts the exchange: in the save direction the last prepared control gets the focus
    // (an edit with its text selected). Throws CDataExchangeFailure.
    [[noreturn]] void Fail();

    const bool m_bSaveAndValidate;
    QWidget* const m_pDlgWnd;

private:
    QWidget* m_pLastControl = nullptr;
    bool m_bEditLastControl = false;
    ShowMessageFn m_showMessage;
};

// Runs one exchange over the form; false when a value was refused (the rest of the exchange
// did not run, and the variables set before the refusal keep their new values).
bool UpdateData(QWidget* dialog, bool saveAndValidate,
                const std::function<void(CDataExchange* pDX)>& doDataExchange,
                CDataExchange::ShowMessageFn showMessage = {});
