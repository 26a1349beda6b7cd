#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;

// Asks for the personal number of the open employee when an operation needs it and the
// employee's master record has none. Shows who the employee is (read-only) and lets the user
// type the number; "Pokračovat" confirms it, "Storno" abandons the operation.
class CUiOsobniCisloDlg : public QDialog
{
public:
    static constexpr int IDD = 15018;
    static constexpr int kDelkaOsobnihoCisla = 12;

    // What the dialog shows of the open employee: from its master record, and the department
    // of its employee month (0 when the month has no department assignment).
    struct Udaje
    {
        QString titulPred;
        QString titulZa;
        QString jmeno;
        QString prijmeni;
        QString rodneCislo;
        QString osobniCislo;
        qint32 pracovnikId = 0;
        qint32 utvarId = 0;
    };
    // Fills the department combo box with the firm's departments valid in the current period
    // and the selected one, each with its id as item data.
    using NaplnitUtvary = std::function<void(QComboBox* combo, qint32 vybrany)>;

    explicit CUiOsobniCisloDlg(QWidget* parent = nullptr);

    void SetUdaje(const Udaje& udaje) { m_udaje = udaje; }
    void SetNaplnitUtvary(NaplnitUtvary naplnit) { m_naplnitUtvary = std::move(naplnit); }

    // Loads the controls from the employee's data, then runs the dialog.
    int exec() override;
    void accept() override;

    // The personal number after confirmation; before it, the one the dialog was given.
    QString GetOsobniCislo() const { return m_udaje.osobniCislo; }
    qint32 GetPracovnikId() const { return m_udaje.pracovnikId; }

private:
    void nactiOvladace();

    Udaje m_udaje;
    NaplnitUtvary m_naplnitUtvary;
    QLineEdit* m_titulPred = nullptr;
    QLineEdit* m_prijmeni = nullptr;
    QLineEdit* m_jmeno = nullptr;
    QLineEdit* m_titulZa = nullptr;
    QLineEdit* m_rodneCislo = nullptr;
    QComboBox* m_utvar = nullptr;
    QLineEdit* m_osobniCislo = nullptr;
};
