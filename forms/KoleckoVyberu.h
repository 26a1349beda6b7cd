#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Keeps the mouse wheel off the combo boxes of a form that the clerk only scrolls past: a combo
// box takes the wheel only while it has the focus, and the wheel does not give it the focus;
// otherwise the wheel goes on to the form around it, which scrolls.
class KoleckoVyberu : public QObject
{
public:
    // Applies the rule to every combo box of the form (again for boxes made since).
    static void Pripojit(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KoleckoVyberu(QWidget* form);
};
