#pragma once

#include <QDialog>
#include <QHash>

// The base of the dialogs without a controller: the dialog is read-only when the user's access
// to the active view is not full; its required controls are drawn in red on yellow, and
// confirming with a required control empty shows the control's own message (or 5073
// "Údaj je nutné zadat"), focuses it and keeps the dialog open.
class CUiXDialogEx : public QDialog
{
public:
    explicit CUiXDialogEx(QWidget* parent = nullptr);
    ~CUiXDialogEx() override;

    bool IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool flag) { m_bReadOnly = flag; }
    // Marks a control (by id) required; `zprava` is the string id of its own message (0: 5073).
    void SetRequired(int controlId, bool flag, int zprava = 0);

    // Records, for every control that takes the focus except Cancel, whether it is read-only
    // and whether it is required, and draws the required ones; runs when the dialog first shows.
    virtual bool OnInitDialog();
    // The first required control that is empty (0 when none); its message is shown and it gets
    // the focus.
    int CheckRequired();
    bool IsControlReadOnly(int controlId) const;
    bool IsRequiredColoured(int controlId) const;

    // Opening the window first initialises it (OnInitDialog), before anything is shown.
    void setVisible(bool visible) override;
    void accept() override;

private:
    struct Stav
    {
        bool readOnly = false;
        bool required = false;
    };

    QHash<int, int> m_povinne;
    QHash<int, Stav> m_stavy;
    bool m_bReadOnly = false;
    bool m_bInitialised = false;
};
