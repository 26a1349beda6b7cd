#pragma once

#include "forms/CUiXDialogEx.h"

#include <QString>
#include <QtGlobal>

class CAoUzivCiselnik;
class QCheckBox;
class QLineEdit;

// The dialog of one user code-list item: its text, statistical code, text code and cancelled
// flag. The text is required; the caller reads the four values after IDOK.
class CUiUzivCisPolDlg : public CUiXDialogEx
{
public:
    static constexpr int kIdd = 12036;
    static constexpr int kIdText = 2397;
    static constexpr int kIdStat = 2398;
    static constexpr int kIdVkod = 2399;
    static constexpr int kIdZruseno = 2400;
    static constexpr int kIdOk = 1;
    static constexpr int kIdStorno = 2;
    static constexpr int kMaxText = 255;
    static constexpr int kMaxKod = 20;
    // "Text položky musí být zadán!"
    static constexpr int kChybaText = 15493;
    // The list whose items keep their texts and are never cancelled by the user.
    static constexpr quint8 kDruhPevnyText = 22;

    // A new item: all empty, not cancelled.
    explicit CUiUzivCisPolDlg(QWidget* parent);
    // An existing item with its values.
    CUiUzivCisPolDlg(const CAoUzivCiselnik& polozka, QWidget* parent);

    QString GetText() const;
    QString GetStat() const;
    QString GetVkod() const;
    quint8 GetZruseno() const;

private:
    QLineEdit* m_text = nullptr;
    QLineEdit* m_stat = nullptr;
    QLineEdit* m_vkod = nullptr;
    QCheckBox* m_zruseno = nullptr;
};
