#pragma once

#include "forms/CBoKSmediaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class CUiListCtrlEx;
class QGroupBox;
class QMenu;
class QStackedWidget;
class QTabBar;
class QWidget;

// The collecting medium page of the main window: the medium's name, folder, file naming, client
// data, days, the four account pages (collecting account of the payee, account for fees,
// payment account, account for the payment of fees), accounting data and the fee scale of the
// chosen validity start. Everything stays in the controller until the page is saved.
class CUiKSmediaFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15025;
    static constexpr int kCmd = 44097;
    static constexpr int kIdRamec = 5591;
    static constexpr int kIdNazev = 5525;
    static constexpr int kIdBezRc = 5532;
    static constexpr int kIdCesta = 5526;
    static constexpr int kIdPripona = 5524;
    static constexpr int kIdPriVyuctovani = 5548;
    static constexpr int kIdPri1Vyuctovani = 5549;
    static constexpr int kIdPriZalohach = 5550;
    static constexpr int kIdKlient = 5530;
    static constexpr int kIdCisloKlienta = 5527;
    static constexpr int kIdKodMd = 5529;
    static constexpr int kIdKodDal = 5528;
    static constexpr int kIdSouborStart = 5542;
    static constexpr int kIdSouborStop = 5540;
    static constexpr int kIdSouborNext = 5541;
    static constexpr int kIdDnyPredani = 5538;
    static constexpr int kIdDnyTransakce = 5545;
    static constexpr int kIdSplatnost = 5543;
    static constexpr int kIdZaPoplatky = 5531;
    static constexpr int kIdPrijemce = 5489;
    static constexpr int kIdPrijemceText = 5111;
    static constexpr int kIdDnyPrevodu = 5554;
    static constexpr int kIdDnyPrevoduPoplatku = 5557;
    static constexpr int kIdJinyPoplatky = 5566;
    static constexpr int kIdJinyUhrada = 5567;
    static constexpr int kIdJinyUhradaPoplatku = 5568;
    static constexpr int kIdSoubTxt1 = 5208;
    static constexpr int kIdSoubTxt2 = 5210;
    static constexpr int kIdSoubTxt3 = 5212;
    static constexpr int kIdSoubor2 = 5222;
    static constexpr int kIdPridat = 5534;
    static constexpr int kIdOpravit = 5536;
    static constexpr int kIdZrusit = 5533;
    static constexpr int kIdImport = 5551;
    static constexpr int kIdExport = 5552;
    static constexpr int kIdAdresar = 5547;
    static constexpr int kIdPoplatky = 5535;
    static constexpr int kIdZalozky = 5546;
    static constexpr int kCmdKopirovatVse = 44002;
    static constexpr int kCmdVetnePolozky = 44286;
    static constexpr int kCmdFiltry = 44244;
    // The drop-down that offers the two savings-bank commands below.
    static constexpr int kCmdNastrojeCS = 44297;
    // The savings bank's conversion file of the firm's accounts, for the collecting account.
    static constexpr int kCmdExportCS = 44298;
    // The bank's answer to it: the old accounts replaced by the new ones.
    static constexpr int kCmdImportCS = 44299;
    // The seven controls of each account page: number, bank code, bank, bank information,
    // variable, constant and specific symbol.
    static constexpr std::array<std::array<int, 7>, 4> kIdUctu = {{
        {5584, 5585, 5586, 5587, 5589, 5588, 5590},
        {5562, 5563, 5565, 5581, 5564, 5560, 5561},
        {5569, 5570, 5571, 5582, 5573, 5572, 5574},
        {5575, 5576, 5577, 5583, 5579, 5578, 5580},
    }};

    explicit CUiKSmediaFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKSmediaWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiListCtrlEx* GetSeznam() const { return m_seznam; }

    // A new medium of the kind, or the stored medium of the id; set before the page is shown.
    void OtevritNovy(quint16 druh);
    void OtevritMedium(qint32 smediumId);

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void OnInitialUpdate() override;
    bool ValidateAndSave() override;
    bool OnCommand(int prikaz) override;
    // The savings-bank commands serve a stored medium of the savings bank (kind 1) only.
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;
    void SetPoUlozeni(std::function<void(qint32 smediumId, bool novy)> poUlozeni)
    {
        m_poUlozeni = std::move(poUlozeni);
    }

    // The account page shown (0 to 3).
    void OnZalozka(int zalozka);
    // The fee rows of the chosen validity start; the number of rows.
    int FillPoplatky();
    void OnPridat();
    void OnOpravit();
    void OnZrusit();
    void OnRClickPoplatky();
    // The payee of an organisation kind (6, 7, 8, 9 or 11) chosen in the picker.
    void OnPrijemce(quint8 druh);
    void OnAdresar();
    void OnExportStruktury();
    void OnImportStruktury();
    void OnOtevritSeznam(int prikaz);

    // Replaceable windows, for tests: the fee row dialog (the new or the existing row; the
    // row's upper amount when it was confirmed as new or changed, nothing otherwise), the
    // organisation picker (0 when cancelled), the folder picker, the settings file picker, the
    // confirmation of an import's changes and the context menu.
    using PoplatekDialog =
        std::function<std::optional<qint32>(CBoKSmediaWiz::Poplatky::iterator radek)>;
    void SetPoplatekDialog(PoplatekDialog dialog) { m_poplatekDialog = std::move(dialog); }
    void SetVyberOrganizace(std::function<qint32(quint8 druh)> vyber)
    {
        m_vyberOrganizace = std::move(vyber);
    }
    void SetVyberAdresare(std::function<QString(const QString&)> vyber)
    {
        m_vyberAdresare = std::move(vyber);
    }
    void SetVyberSouboru(std::function<QString()> vyber) { m_vyberSouboru = std::move(vyber); }
    void SetPotvrzeniImportu(std::function<bool(const QString&)> potvrdit)
    {
        m_potvrzeni = std::move(potvrdit);
    }
    void SetSpustitMenu(std::function<void(QMenu&)> spustit) { m_spustitMenu = std::move(spustit); }
    void SetArchivSlozka(const QString& slozka) { m_archiv = slozka; }
    // Opens the view of the command with the medium's id as its pending object.
    void SetExportCS(std::function<void(const QString& sbernyUcet)> exportCS)
    {
        m_exportCS = std::move(exportCS);
    }
    void SetImportCS(std::function<void()> importCS) { m_importCS = std::move(importCS); }
    void SetOtevritSeznam(std::function<void(int prikaz, qint32 smediumId)> otevrit)
    {
        m_otevritSeznam = std::move(otevrit);
    }

private:
    QString Titulek() const;

    CBoKontrolaMapa<CBoKSmediaWiz> m_mapa;
    QGroupBox* m_ramec = nullptr;
    QTabBar* m_zalozky = nullptr;
    QStackedWidget* m_stranky = nullptr;
    CUiListCtrlEx* m_seznam = nullptr;
    PoplatekDialog m_poplatekDialog;
    std::function<qint32(quint8)> m_vyberOrganizace;
    std::function<QString(const QString&)> m_vyberAdresare;
    std::function<QString()> m_vyberSouboru;
    std::function<bool(const QString&)> m_potvrzeni;
    std::function<void(QMenu&)> m_spustitMenu;
    std::function<void(int, qint32)> m_otevritSeznam;
    std::function<void(const QString&)> m_exportCS;
    std::function<void()> m_importCS;
    std::function<void(qint32, bool)> m_poUlozeni;
    QString m_archiv;
    bool m_novy = false;
    quint16 m_druh = 0;
    qint32 m_smediumId = 0;
};
