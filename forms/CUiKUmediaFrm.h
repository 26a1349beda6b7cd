#pragma once

#include "forms/CBoKUmediaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CUiListCtrlEx;
class QMenu;
class QTabBar;
class QWidget;

// The accounting medium page of the main window: the accounting system, the record format, the
// folder and file name, the document numbering, the current and connecting accounts, the
// fallback cost objects, the turnover and sign texts, and the items of the introductory and the
// regular record on two tabs. Everything stays in the controller until the page is saved.
class CUiKUmediaFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15026;
    static constexpr int kCmd = 44099;
    static constexpr int kIdCesta = 5624;
    static constexpr int kIdZaporneObracene = 5608;
    static constexpr int kIdStranaDalZaporne = 5635;
    static constexpr int kIdSoubTxt1 = 5628;
    static constexpr int kIdPripona = 5625;
    static constexpr int kIdDokladTxt1 = 5604;
    static constexpr int kIdDokladTxt2 = 5606;
    static constexpr int kIdDokladTxt3 = 5607;
    static constexpr int kIdKlicMd = 5626;
    static constexpr int kIdKlicDal = 5627;
    static constexpr int kIdZnamPlus = 5609;
    static constexpr int kIdZnamMinus = 5610;
    static constexpr int kIdZachovat = 5634;
    static constexpr int kIdMena = 5603;
    static constexpr int kIdDruhDokladu = 5605;
    static constexpr int kIdPridat = 5618;
    static constexpr int kIdOpravit = 5619;
    static constexpr int kIdZrusit = 5620;
    static constexpr int kIdUvodni = 5614;
    static constexpr int kIdBezne = 5622;
    static constexpr int kIdZalozky = 5621;
    static constexpr int kIdImport = 5595;
    static constexpr int kIdExport = 5594;
    static constexpr int kIdAdresar = 5623;
    static constexpr int kCmdKopirovatVse = 44002;

    explicit CUiKUmediaFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKUmediaWiz& GetKontroler() { return m_mapa.GetData(); }
    // The list of the group shown.
    CUiListCtrlEx* GetSeznam() const { return m_skupina == 1 ? m_uvodni : m_bezne; }

    void OtevritNovy(quint16 system);
    void OtevritMedium(qint32 umediumId);

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void OnInitialUpdate() override;
    bool ValidateAndSave() override;
    bool OnCommand(int prikaz) override;
    void SetPoUlozeni(std::function<void(qint32 umediumId, bool novy)> poUlozeni)
    {
        m_poUlozeni = std::move(poUlozeni);
    }

    void OnZalozka(int zalozka);
    int FillPolozky();
    void OnPridat();
    void OnOpravit();
    void OnZrusit();
    void OnRClickPolozky();
    void OnAdresar();
    void OnExportStruktury();
    void OnImportStruktury();

    // Replaceable windows, for tests: the layout item dialog (the item, new or not, the next
    // number; true when confirmed and changed), the folder and file pickers, the menu.
    using PolozkaDialog = std::function<bool(CAoVetnaPolozka& polozka, bool nova, qint32 dalsi)>;
    void SetPolozkaDialog(PolozkaDialog dialog) { m_dialog = std::move(dialog); }
    void SetVyberAdresare(std::function<QString(const QString&)> vyber)
    {
        m_vyberAdresare = std::move(vyber);
    }
    void SetVyberSouboru(std::function<QString()> vyber) { m_vyberSouboru = std::move(vyber); }
    void SetSpustitMenu(std::function<void(QMenu&)> spustit) { m_spustitMenu = std::move(spustit); }
    void SetArchivSlozka(const QString& slozka) { m_archiv = slozka; }

private:
    CBoKontrolaMapa<CBoKUmediaWiz> m_mapa;
    QTabBar* m_zalozky = nullptr;
    CUiListCtrlEx* m_uvodni = nullptr;
    CUiListCtrlEx* m_bezne = nullptr;
    quint8 m_skupina = 1;
    PolozkaDialog m_dialog;
    std::function<QString(const QString&)> m_vyberAdresare;
    std::function<QString()> m_vyberSouboru;
    std::function<void(QMenu&)> m_spustitMenu;
    std::function<void(qint32, bool)> m_poUlozeni;
    QString m_archiv;
    bool m_novy = false;
    quint16 m_system = 0;
    qint32 m_umediumId = 0;
};
