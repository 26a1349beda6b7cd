#pragma once

#include "forms/CUiRpBaseVyberDlg.h"

// The loan picker (dialog 18017): records of kind 51. It has no image list: its rows show no
// icons.
class CUiRpHypoVyberDlg : public CUiRpBaseVyberDlg
{
    Q_OBJECT
public:
    static constexpr int kIdd = 18017;
    static constexpr int kIdSeznam = 8122;
    static constexpr int kIdSmlouva = 8123;
    static constexpr int kIdBanka = 8120;
    static constexpr int kIdAdresa = 8119;
    static constexpr int kIdSmazat = 8121;

    CUiRpHypoVyberDlg(CBoMzdyStroj& stroj, std::list<CAoRodinaS>& kandidati,
                      QWidget* parent = nullptr);

protected:
    bool IsDruh(quint8 pomer) const override { return pomer == CAoRodinaS::kVeritel; }
    QStringList GetRadek(const CAoRodinaS& zaznam) const override;
    void ZobrazitDetail(const CAoRodinaS& zaznam) override;
};
