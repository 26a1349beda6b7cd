#pragma once

#include <QWidget>

class CBoPracPredvyber;

// "Osobní čísla": the personal numbers of the pre-selection, one a line or separated by commas.
class CUiPracOsCisla : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIdd = 15029;
    static constexpr int kIdOsCisla = 5472;

    CUiPracOsCisla(CBoPracPredvyber& model, QWidget* parent = nullptr);

    // The shared list in the edit; line breaks are kept as CR LF in the list.
    void Nacist();
    void Ulozit();

private:
    CBoPracPredvyber& m_model;
};
