#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

// Asks for the sequence number of a collecting medium's file before it is written, with the
// day the medium is handed over and whether the number moves on after the export.
class CUiExpSBMPorCislo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16033;
    static constexpr int kIdcDatum = 6091;
    static constexpr int kIdcCislo = 6092;
    static constexpr int kIdcZvysit = 6149;
    // The file numbers of a collecting medium are kept in eight bits.
    static constexpr int kNejvyssiCislo = 255;

    CUiExpSBMPorCislo(const QString& datum, int cislo, bool zvysit, QWidget* parent = nullptr);

    int GetCislo() const { return m_cislo; }
    bool GetZvysit() const { return m_zvysit; }

public Q_SLOTS:
    void accept() override;

private:
    QLineEdit* m_datum;
    QLineEdit* m_cisloEdit;
    QCheckBox* m_zvysitCheck;
    int m_cislo;
    bool m_zvysit;
};
