/*
 * Declares the school picker, which adds to its base only the accepted kind, the texts of a row
 * and a detail made of text lines.
 */
#pragma once

#include "forms/CUiRpBaseVyberDlg.h"

// The school picker (dialog 18016): records of kind 50.
class CUiRpStudVyberDlg : public CUiRpBaseVyberDlg
{
    Q_OBJECT
public:
    static constexpr int kIdd = 18016;
    static constexpr int kIdSeznam = 8128;
    static constexpr int kIdIco = 8126;
    static constexpr int kIdNazev = 8127;
    static constexpr int kIdAdresa = 8124;
    static constexpr int kIdSmazat = 8125;

    CUiRpStudVyberDlg(CBoMzdyStroj& stroj, std::list<CAoRodinaS>& kandidati,
                      QWidget* parent = nullptr);

protected:
    // One kind passes, so the caller may hand over a list that mixes schools with other records.
    bool IsDruh(quint8 pomer) const override { return pomer == CAoRodinaS::kSkola; }
    QStringList GetRadek(const CAoRodinaS& zaznam) const override;
    void ZobrazitDetail(const CAoRodinaS& zaznam) override;
};
