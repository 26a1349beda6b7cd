#pragma once

#include <QWidget>
#include <QtGlobal>

class CBoPracPredvyber;

// "Obrácený výběr": which criteria select the employees that do not meet them.
class CUiPracNegaceSel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIdd = 15030;
    // The page's title has its own text: the number of the page is also the message that
    // refuses an employee in a past month before his relation began.
    static constexpr int kNazev = 15930;

    CUiPracNegaceSel(CBoPracPredvyber& model, QWidget* parent = nullptr);

    void Nacist();
    void Ulozit();
    // The negation word of the check boxes.
    quint32 GetNegace() const;

private:
    CBoPracPredvyber& m_model;
};
