#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "ui/CUiKontextOkna.h"

#include <QDialog>
#include <QtGlobal>
#include <functional>
#include <map>

class CUiListCtrlEx;
class QLineEdit;
class QMenu;
class QPushButton;

// The picker of one organisation of the open firm: lists the firm's organisations of a kind
// (0: every kind) with the icon of each row's own kind, shows the name, address and bank
// connection of the selected one, creates a new one or corrects the selected one in the
// organisation form, and hands the chosen organisation's id back. An empty list opens the
// new-organisation form at once; cancelling that form then closes the picker.
class CUiOrganVyberDlg : public QDialog, public CUiKontextOkna
{
public:
    static constexpr int kIdd = 17024;
    // What exec() returns: a record chosen, or the picker left without one.
    static constexpr int kVybrano = 6;
    static constexpr int kStorno = 2;
    // Controls.
    static constexpr int kIdVybrat = 6;
    static constexpr int kIdNovy = 7;
    static constexpr int kIdNazev = 7032;
    static constexpr int kIdUlice = 7033;
    static constexpr int kIdOprava = 7034;
    static constexpr int kIdObec = 7035;
    static constexpr int kIdSeznam = 7036;
    static constexpr int kIdSymboly = 7037;
    static constexpr int kIdUcet = 7038;
    // The recipients menu of "Nový..." for the list of every kind: command and the kind of the
    // new organisation.
    static constexpr int kCmdPojistovny = 44456;
    static constexpr int kCmdPenzijniFondy = 44457;
    static constexpr int kCmdFirmy = 44458;
    static constexpr int kCmdOsoby = 44459;
    static constexpr int kCmdZivotniPojistovny = 44460;
    // Message for a firm or person without a bank connection where one is required.
    static constexpr int kChybiBanka = 15425;

    // The image index of an icon resource in the program's image lists.
    using ObrazekZdroje = std::function<int(int resourceId)>;

    // `bankaPovinna` 1: a chosen firm or person (kinds 8 and 9) must have a bank connection.
    CUiOrganVyberDlg(quint8 druh, qint32 bankaPovinna, const CBoFormKontext& kontext,
                     QWidget* parent = nullptr, ObrazekZdroje obrazky = {});
    ~CUiOrganVyberDlg() override;

    // The organisation loaded for the selected row; 0 when none.
    qint32 GetOrganizace() const { return m_organizace.org_id; }
    qint32 GetPocet() const { return m_pocet; }
    // The icon resource of an organisation kind (the list of every kind's for kinds it does
    // not know).
    static int GetIkonaDruhu(quint8 druh);
    // The image of every organisation kind's icon, by the kind (-1 each without images).
    static std::map<quint8, int> GetIkonyDruhu(const ObrazekZdroje& obrazky);

    void OnVybrat();
    void OnNovy();
    void OnNovyDruh(quint8 druh);
    void OnOprava();
    // The context menu of the list, built for the current selection.
    QMenu* CreateKontextMenu();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Vytvorit();
    void NastavitSloupce();
    void NaplnitSeznam();
    void OnSelChanged();
    void NacistOrganizaci(qint32 org);
    void VyprazdnitOrganizaci();
    void ObnovitTexty();
    void NastavitTlacitka(bool vybrano);

    quint8 m_druh;
    qint32 m_bBankaPovinna;
    qint32 m_pocet = 0;
    ObrazekZdroje m_obrazky;
    std::map<quint8, int> m_ikony;
    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    CUiListCtrlEx* m_seznam = nullptr;
    QPushButton* m_vybrat = nullptr;
    QPushButton* m_novy = nullptr;
    QPushButton* m_oprava = nullptr;
    QLineEdit* m_nazev = nullptr;
    QLineEdit* m_ulice = nullptr;
    QLineEdit* m_obec = nullptr;
    QLineEdit* m_symboly = nullptr;
    QLineEdit* m_ucet = nullptr;
    bool m_bNovyPoZobrazeni = false;
};
