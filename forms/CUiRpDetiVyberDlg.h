/*
 * Declares what sets the children picker apart from its base: the accepted kinds, the texts of a
 * list row, and a detail that mixes text lines with two combo boxes.
 */
#pragma once

#include "forms/CUiRpBaseVyberDlg.h"

class QComboBox;

// The children picker (dialog 18015): family members of the kinds 1, 2, 11 and 12.
class CUiRpDetiVyberDlg : public CUiRpBaseVyberDlg
{
    Q_OBJECT
public:
    static constexpr int kIdd = 18015;
    static constexpr int kIdSeznam = 8117;
    static constexpr int kIdRodneCislo = 8116;
    static constexpr int kIdNarozen = 8113;
    static constexpr int kIdPohlavi = 8114;
    static constexpr int kIdZtpp = 8118;
    static constexpr int kIdJmeno = 8115;
    static constexpr int kIdSmazat = 8112;

    CUiRpDetiVyberDlg(CBoMzdyStroj& stroj, std::list<CAoRodinaS>& kandidati,
                      QWidget* parent = nullptr);

    // The combos are not detail lines of the base, so clearing them needs this override.
    void ResetDetail() override;

protected:
    bool IsDruh(quint8 pomer) const override;
    QStringList GetRadek(const CAoRodinaS& zaznam) const override;
    void ZobrazitDetail(const CAoRodinaS& zaznam) override;

private:
    // Both are created with the dialog as parent, which deletes them.
    QComboBox* m_pPohlavi;
    QComboBox* m_pZtpp;
};
