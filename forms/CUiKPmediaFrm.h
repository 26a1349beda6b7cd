#pragma once

#include "forms/CBoKPmediaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>
#include <functional>

class CUiListCtrlEx;
class QComboBox;
class QGroupBox;
class QMenu;
class QPoint;
class QWidget;

// The payment medium page of the main window: the medium's bank, client data, file naming and
// numbering, hand-over day and separator, and the list of its record layout with the buttons
// that add, edit and remove layout items. Everything stays in the controller until the page
// is saved.
class CUiKPmediaFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15019;
    static constexpr int kCmd = 44098;
    static constexpr int kIdSkupinovyRamec = 5592;
    static constexpr int kIdNazev = 5191;
    static constexpr int kIdUstav = 5223;
    static constexpr int kIdExpCesta = 5199;
    static constexpr int kIdPripona = 5189;
    static constexpr int kIdMena = 5196;
    static constexpr int kIdNazevKlienta = 5187;
    static constexpr int kIdCisloPobocky = 5190;
    static constexpr int kIdPridelenyKod = 5188;
    static constexpr int kIdSouborStart = 5216;
    static constexpr int kIdSouborStop = 5217;
    static constexpr int kIdSouborNext = 5218;
    static constexpr int kIdPocetDnu = 5215;
    static constexpr int kIdPolTxt1 = 5202;
    static constexpr int kIdPolTxt2 = 5203;
    static constexpr int kIdPolTxt3 = 5204;
    static constexpr int kIdSoubTxt1 = 5208;
    static constexpr int kIdSoubTxt2 = 5210;
    static constexpr int kIdSoubTxt3 = 5212;
    static constexpr int kIdKmen = 5222;
    static constexpr int kIdHlavicka = 5193;
    static constexpr int kIdDetail = 5200;
    static constexpr int kIdPata = 5201;
    static constexpr int kIdOpravit = 5194;
    static constexpr int kIdZrusit = 5195;
    static constexpr int kIdPolozky = 5192;
    static constexpr int kIdImport = 5220;
    static constexpr int kIdExport = 5221;
    static constexpr int kIdAdresar = 5197;

    explicit CUiKPmediaFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKPmediaWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiListCtrlEx* GetSeznam() const { return m_seznam; }

    // What the page opens: a new medium of the format, or the stored medium of the id. Set by
    // the opener before the page is first shown.
    void OtevritNovy(quint16 format);
    void OtevritMedium(qint32 pmediumId);

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void OnInitialUpdate() override;
    // Leaving the page saves it; after a save the opener learns the medium's id, so that it
    // can switch a new medium to editing and select it in the list it came from.
    bool ValidateAndSave() override;
    void SetPoUlozeni(std::function<void(qint32 pmediumId, bool novy)> poUlozeni)
    {
        m_poUlozeni = std::move(poUlozeni);
    }

    // The layout item dialog, run modally: (the item to edit or none for a new one, group,
    // next number) → the confirmed item, or none when cancelled. Replaceable for tests.
    using PolozkaDialog = std::function<bool(CAoVetnaPolozka& polozka, bool nova, qint32 dalsi)>;
    void SetPolozkaDialog(PolozkaDialog dialog) { m_dialog = std::move(dialog); }
    // The folder picker: the chosen folder, or an empty text when cancelled.
    void SetVyberAdresare(std::function<QString(const QString&)> vyber)
    {
        m_vyberAdresare = std::move(vyber);
    }

    void OnHlavicka() { NovaPolozka(CAoVetnaPolozka::kHlavicka); }
    void OnDetail() { NovaPolozka(CAoVetnaPolozka::kDetail); }
    void OnPata() { NovaPolozka(CAoVetnaPolozka::kPata); }
    void OnOpravit();
    void OnZrusit();
    void OnAdresar();
    // The settings file of the medium in the archive folder, and its reading from a file the
    // clerk chooses.
    void OnExportStruktury();
    void OnImportStruktury();
    void SetArchivSlozka(const QString& slozka) { m_archiv = slozka; }
    void SetVyberSouboru(std::function<QString()> vyber) { m_vyberSouboru = std::move(vyber); }
    // Fills the layout list: header, body and trailer items in order. The last row's index.
    int FillPolozky();

    static constexpr int kCmdKopirovatVse = 44002;
    static constexpr int kCmdFiltry = 44243;
    bool OnCommand(int prikaz) override;
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;
    // Copies every row of the layout list when the list has the focus.
    void OnKopirovatVse();
    // The medium's filters in their list; a medium not saved yet has none to show, so the
    // clerk is told to save it first. The opener switches to the list (the medium's id).
    void OnFiltry();
    void SetOtevritFiltry(std::function<void(qint32 pmediumId)> otevrit)
    {
        m_otevritFiltry = std::move(otevrit);
    }
    // The layout list's context menu at a point of the list, run modally; replaceable
    // for tests (the menu is handed over before it runs).
    void OnRClickPolozky(const QPoint& bod);
    void SetSpustitMenu(std::function<void(QMenu&)> spustit) { m_spustitMenu = std::move(spustit); }

protected:
    // A required entry left empty (the client, the branch, the code the bank gave the firm) is
    // named when the form is left: the question alone would not say why it cannot be stored.
    bool IsPrazdneOznamovano() const override { return true; }

private:
    void NovaPolozka(quint8 skupina);
    QString NazevTypu() const;

    CBoKontrolaMapa<CBoKPmediaWiz> m_mapa;
    QGroupBox* m_ramec = nullptr;
    CUiListCtrlEx* m_seznam = nullptr;
    PolozkaDialog m_dialog;
    std::function<QString(const QString&)> m_vyberAdresare;
    std::function<void(qint32, bool)> m_poUlozeni;
    std::function<QString()> m_vyberSouboru;
    std::function<void(qint32)> m_otevritFiltry;
    std::function<void(QMenu&)> m_spustitMenu;
    QString m_archiv;
    bool m_novy = false;
    quint16 m_format = 0;
    qint32 m_pmediumId = 0;
};
