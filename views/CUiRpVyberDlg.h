#pragma once

#include "views/CUiRpBaseVyberDlg.h"

class QComboBox;

// The pickers of the declaration's own form are the classes of these names without a
// namespace; these over a list of family records keep theirs apart, so that the program holds
// one class of each name.
namespace rodina_vyber {

// The children picker (dialog 18015): family members of the kinds 1, 2, 11 and 12.
class CUiRpDetiVyberDlg : public CUiRpBaseVyberDlg
{
    Q_OBJECT
public:
    static constexpr int kIdSeznam = 8117;
    static constexpr int kIdRodneCislo = 8116;
    static constexpr int kIdNarozen = 8113;
    static constexpr int kIdPohlavi = 8114;
    static constexpr int kIdZtpp = 8118;
    static constexpr int kIdJmeno = 8115;
    static constexpr int kIdSmazat = 8112;

    CUiRpDetiVyberDlg(std::list<CAoRodinaS>& kandidati, QWidget* parent = nullptr);

    void ResetDetail() override;

protected:
    bool IsDruh(quint8 pomer) const override;
    QStringList GetRadek(const CAoRodinaS& zaznam) const override;
    void ZobrazitDetail(const CAoRodinaS& zaznam) override;

private:
    QComboBox* m_pPohlavi;
    QComboBox* m_pZtpp;
};

// The school picker (dialog 18016): records of kind 50.
class CUiRpStudVyberDlg : public CUiRpBaseVyberDlg
{
    Q_OBJECT
public:
    static constexpr int kIdSeznam = 8128;
    static constexpr int kIdIco = 8126;
    static constexpr int kIdNazev = 8127;
    static constexpr int kIdAdresa = 8124;
    static constexpr int kIdSmazat = 8125;

    CUiRpStudVyberDlg(std::list<CAoRodinaS>& kandidati, QWidget* parent = nullptr);

protected:
    bool IsDruh(quint8 pomer) const override { return pomer == CAoRodinaS::kSkola; }
    QStringList GetRadek(const CAoRodinaS& zaznam) const override;
    void ZobrazitDetail(const CAoRodinaS& zaznam) override;
};

// The loan picker (dialog 18017): records of kind 51.
class CUiRpHypoVyberDlg : public CUiRpBaseVyberDlg
{
    Q_OBJECT
public:
    static constexpr int kIdSeznam = 8122;
    static constexpr int kIdSmlouva = 8123;
    static constexpr int kIdBanka = 8120;
    static constexpr int kIdAdresa = 8119;
    static constexpr int kIdSmazat = 8121;

    CUiRpHypoVyberDlg(std::list<CAoRodinaS>& kandidati, QWidget* parent = nullptr);

protected:
    bool IsDruh(quint8 pomer) const override { return pomer == CAoRodinaS::kVeritel; }
    QStringList GetRadek(const CAoRodinaS& zaznam) const override;
    void ZobrazitDetail(const CAoRodinaS& zaznam) override;
};

} // namespace rodina_vyber
