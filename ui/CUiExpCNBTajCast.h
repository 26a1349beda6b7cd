#pragma once

#include "platform/COleDateTime.h"

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;

// Asks for the secret part of a bank medium's key, which the bank gives the firm for the day
// the medium is handed over. The program keeps it only for the one export.
class CUiExpCNBTajCast : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16001;
    static constexpr int kIdcDatum = 6091;
    static constexpr int kIdcTajnaCast = 6265;
    static constexpr int kDelka = 6;

    explicit CUiExpCNBTajCast(const COleDateTime& predani, QWidget* parent = nullptr);

    QString GetTajCast() const;

    // The secret part for the day as typed, empty when nothing was.
    static std::optional<QString> Zadat(const COleDateTime& predani, QWidget* parent);

private:
    QLineEdit* m_datum;
    QLineEdit* m_tajnaCast;
};
