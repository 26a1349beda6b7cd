#pragma once

#include "ui/CUiKontextOkna.h"

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

// The dialog "Převodový můstek pro Českou spořitelnu": the parameters of the file in which the
// savings bank receives the account links of a collecting medium (the collecting account, the
// way the bank returns its answer, the orderer, and the file's name and folder). It only
// collects them; the caller reads them after the clerk confirms.
class CUiKonverzeCSASDlg : public QDialog, public CUiKontextOkna
{
public:
    static constexpr int kIdd = 12019;
    static constexpr int kIdUcet = 2164;
    static constexpr int kIdForma = 2165;
    static constexpr int kIdObjednatel = 2166;
    static constexpr int kIdSoubor = 2167;
    static constexpr int kIdSlozka = 2168;
    static constexpr int kIdProchazet = 2169;
    static constexpr int kDelkaObjednatele = 30;

    explicit CUiKonverzeCSASDlg(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // Presets before the dialog is shown: the collecting account and the print-files folder.
    void SetCisloUctu(const QString& ucet);
    void SetSlozka(const QString& slozka);
    // The orderer: the firm's name, "," when there is one, and its address on one line, cut
    // to 30 characters.
    static QString TextObjednatele(const QString& nazevFirmy, const QString& adresa);

    // The account as typed, or ten zeros when it is empty.
    QString GetCisloUctu() const;
    QString GetObjednatel() const { return m_objednatel; }
    // "C" (on CD) or "D" (on a diskette).
    QChar GetForma() const { return m_forma; }
    QString GetSoubor() const { return m_soubor; }
    QString GetSlozka() const { return m_slozka; }
    // The folder and the file name joined.
    QString GetCesta() const;

    void SetVyberAdresare(std::function<QString(const QString&)> vyber)
    {
        m_vyberAdresare = std::move(vyber);
    }
    // An empty orderer, file name or folder keeps the dialog open.
    void accept() override;

private:
    QLineEdit* m_ucetEdit = nullptr;
    QComboBox* m_formaCombo = nullptr;
    QLineEdit* m_objednatelEdit = nullptr;
    QLineEdit* m_souborEdit = nullptr;
    QLineEdit* m_slozkaEdit = nullptr;
    std::function<QString(const QString&)> m_vyberAdresare;
    QString m_objednatel;
    QChar m_forma = u'D';
    QString m_soubor;
    QString m_slozka;
};
