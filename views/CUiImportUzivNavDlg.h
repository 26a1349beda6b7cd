#pragma once

#include "common/CAoNavestiUziv.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The assignment of a user label read from an import file (dialog 12017): to one of the firm's
// labels, whose name and note it then takes, or to a new label whose name and note the clerk
// may type. OK checks a new label's name; "Původní přiřazení" leaves the assignment as it was.
class CUiImportUzivNavDlg : public QDialog
{
public:
    static constexpr int kIdd = 12017;
    static constexpr int kIdNazev = 2162;
    static constexpr int kIdPoznamka = 2160;
    static constexpr int kIdNavesti = 2027;
    static constexpr int kIdPoznamkaNavesti = 2026;
    // The check of a new label's name: 0, or the code of the message that refuses it.
    using Kontrola = std::function<int(const QString& nazev)>;

    // `kod`: the firm's label preset (0 for a new label).
    CUiImportUzivNavDlg(const std::map<qint16, CAoNavestiUziv>& navesti, qint16 kod,
                        const QString& nazev, const QString& poznamka, Kontrola kontrola,
                        QWidget* parent = nullptr);

    qint16 GetKod() const { return m_kod; }
    QString GetNazev() const;
    QString GetPoznamka() const;

    void accept() override;

private:
    void UpdateAssigned();

    const std::map<qint16, CAoNavestiUziv>& m_navesti;
    QString m_nazevImportu;
    QString m_poznamkaImportu;
    Kontrola m_kontrola;
    qint16 m_kod = 0;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_nazev = nullptr;
    QPlainTextEdit* m_poznamka = nullptr;
    QPlainTextEdit* m_poznamkaNavesti = nullptr;
};
