#pragma once

#include <QWidget>

class CBoPracPredvyber;

// "Třídění seznamu pracovníků": the sort of the employee list and its direction.
class CUiPracTrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIdd = 15028;
    // The six sort kinds, 0 to 5, from this id on.
    static constexpr int kIdPrvniTrideni = 5636;
    static constexpr int kIdSestupne = 5683;

    CUiPracTrid(CBoPracPredvyber& model, QWidget* parent = nullptr);

    void Nacist();
    void Ulozit();

private:
    CBoPracPredvyber& m_model;
};
