#pragma once

// "Nastavení importu": the switches telling which fields of an existing employee an import
// may overwrite, each the profile value of its own name.

#include <QDialog>
#include <QMap>
#include <QString>

class QCheckBox;

class CUiImportSetupDlg : public QDialog
{
public:
    // The groups' buttons: every switch of the group on, or off.
    static constexpr int kIdOsobniVse = 2517;
    static constexpr int kIdOsobniNic = 2518;
    static constexpr int kIdAdresaVse = 2519;
    static constexpr int kIdAdresaNic = 2520;
    static constexpr int kIdVyplataVse = 2521;
    static constexpr int kIdVyplataNic = 2522;
    static constexpr int kIdPomerVse = 2524;
    static constexpr int kIdPomerNic = 2525;
    static constexpr int kIdVse = 2514;
    static constexpr int kIdNic = 2515;
    // The two switches of the payment data that carry their fields with them.
    static constexpr int kIdAdresaVyplaty = 2563;
    static constexpr int kIdSpojeniVyplaty = 2564;

    explicit CUiImportSetupDlg(QWidget* parent = nullptr);

    // The profile names of the switches, in the dialog's order: the 61 of its check boxes and
    // "Param0128", which it carries unseen.
    static QStringList GetKlice();
    // The check box of a switch, null for one without.
    QCheckBox* GetPrepinac(const QString& klic) const;
    // The values by profile name; a name the map lacks counts as on.
    void SetHodnoty(const QMap<QString, bool>& hodnoty);
    QMap<QString, bool> GetHodnoty() const;

private:
    void nastavit(int skupina, bool zapnuto);
    void povolitVyplatu();

    QMap<QString, QCheckBox*> m_prepinace;
    bool m_skryty = true; // "Param0128"
};
