#pragma once

#include "common/CAoImpDavka.h"
#include "forms/CUiArchivVyplat1Ppg.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QWizard>
#include <QWizardPage>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class SettingsStore;
}

// The file page of the import and restore sheet: the input file (the archive for a restore)
// and the options the opening command offers under its own captions. Finish is offered once a
// file is named.
class CUiArchivImport2Ppg : public QWizardPage
{
public:
    // Control ids.
    static constexpr int kIdPopis = 2159;
    static constexpr int kIdSoubor = 2158;
    static constexpr int kIdProchazet = 2153;
    static constexpr int kIdVymazat = 2154;
    static constexpr int kIdVolba1 = 2155;
    static constexpr int kIdVolba2 = 2157;
    static constexpr int kIdVolba3 = 2156;
    static constexpr int kIdSkupina = 2511;
    // The batch import's second file, its log, the UTF-8 option and the choice of a waiting
    // batch.
    static constexpr int kIdHlavniPopis = 2163;
    static constexpr int kIdDruhyPopis = 2161;
    static constexpr int kIdDruhySoubor = 2594;
    static constexpr int kIdDruhyProchazet = 2596;
    static constexpr int kIdLog = 2593;
    static constexpr int kIdLogVyber = 2589;
    static constexpr int kIdUtf8 = 2597;
    static constexpr int kIdDavka = 2592;
    // "Parametry...": the clerk's import switches (the exchange file and the batch import).
    static constexpr int kIdParametry = 2588;
    // The validity range of the records of the rate lists' imports, either date may be empty.
    static constexpr int kIdPlatnost = 2509;
    static constexpr int kIdPlatiOdPopis = 2512;
    static constexpr int kIdPlatiDoPopis = 2523;
    static constexpr int kIdPlatiOd = 8014;
    static constexpr int kIdPlatiDo = 8015;

    // The import kinds of the callers.
    static constexpr int kDruhVymena = 0;
    static constexpr int kDruhDavka = 1;
    static constexpr int kDruhFirma = 2;
    static constexpr int kDruhDbf = 3;
    static constexpr int kDruhObnova = 4;
    static constexpr int kDruhText = 5;
    static constexpr int kDruhKurzy = 6;

    // `archivSlozka` the data set's archive folder, where a restore looks for its archive.
    CUiArchivImport2Ppg(int druh, const QString& archivSlozka, QWidget* parent = nullptr);

    int GetDruh() const { return m_druh; }
    QString GetSoubor() const;
    void SetSoubor(const QString& soubor);
    // The log the import names after its input file when the file is chosen.
    QString GetLogSoubor() const;
    // The caller's captions show the options (1 one relation only, 2 no relation dialog, 3
    // combine relation data) before the sheet runs; their states are read after Finish.
    void SetVolbaPopis(int volba, const QString& popis);
    bool GetVolba(int volba) const;
    void SetVolba(int volba, bool zapnuto);
    // "Vymazat platná data (budou doplněna importem)": never shown, for any kind; the caller's
    // value (clear by default) comes back unchanged.
    bool GetVymazat() const;
    void SetVymazat(bool vymazat);
    // The batch import of a firm that takes its data from the SAP personnel system (the
    // firm's setting "Importovat data ze systému Sap HR"): the page asks for the master file
    // and, once a file is named, offers the salary file; relation data are combined and the
    // options 1 and 3 are fixed. Without the setting the page asks for one file.
    void SetSapHr(bool sapHr);

    // The user's profile key whose "Settings" keep the last input file ("Recent Import") of
    // the imports that read one; it is written after Finish only when `zapisovat`. The
    // settings are the user's own unless `store` names others.
    void SetProfil(const QString& klic, bool zapisovat, platform::SettingsStore* store = nullptr);

    // The batch import (kind 1): the second file, the UTF-8 option, the log file typed or
    // proposed, and the waiting batch chosen with "Dávka..." (none: id 0).
    QString GetDruhySoubor() const;
    bool IsUtf8() const;
    const CAoImpDavka& GetDavka() const { return m_davka; }
    // The validity range typed on the page of the DBF and rate-list imports (kinds 3 and 6);
    // the empty date for a blank field and on the other kinds' pages.
    COleDateTime GetPlatiOd() const;
    COleDateTime GetPlatiDo() const;
    // Opens the batch list; the batch chosen, none when cancelled or nothing was chosen.
    using VyberDavky = std::function<std::optional<CAoImpDavka>()>;
    void SetVyberDavky(VyberDavky vyber) { m_vyberDavky = std::move(vyber); }

    // Chooses an existing file: start folder, name filters joined by ";;", title; empty when
    // cancelled. Without one the page shows the file picker.
    using VyberSouboru =
        std::function<QString(const QString& slozka, const QString& filtr, const QString& titulek)>;
    void SetVyberSouboru(VyberSouboru vyber) { m_vyber = std::move(vyber); }
    // Chooses where the batch import's log goes, a file that need not exist yet: the proposed
    // file, name filters joined by ";;", title; empty when cancelled. Without one the page
    // shows the file picker.
    void SetVyberLogu(VyberSouboru vyber) { m_vyberLogu = std::move(vyber); }

    void initializePage() override;
    bool isComplete() const override;
    bool validatePage() override;

private:
    bool pamatujeSoubor() const;
    void prochazet();
    // The input file the clerk picks, the picker starting in the folder of `soucasny` (the
    // archive folder for a restore); empty when cancelled.
    QString vybratVstup(const QString& soucasny);
    QCheckBox* volba(int volba) const;
    void pridatDavku(class QVBoxLayout* obsah);
    void pridatPlatnost(class QVBoxLayout* obsah);
    // False, the clerk told and the field in focus, when a typed date is no date.
    bool kontrolaPlatnosti();
    // The salary file's row: shown for a SAP firm once the master or the salary file is named.
    void ukazatDruhySoubor();
    void nastavitParametry();
    void zvolitDavku();
    void zvolitLog();
    QString profilText(const QString& nazev) const;
    // The settings handed to the page, else the user's own, opened in `uzivatel`.
    platform::SettingsStore& otevritProfil(std::optional<platform::SettingsStore>& uzivatel) const;

    int m_druh;
    QString m_archivSlozka;
    QString m_log;
    QString m_profil;
    bool m_zapisovatProfil = false;
    platform::SettingsStore* m_store = nullptr;
    VyberSouboru m_vyber;
    VyberSouboru m_vyberLogu;
    bool m_vymazat = false;
    QLabel* m_popis = nullptr;
    QLineEdit* m_soubor = nullptr;
    QPushButton* m_prochazet = nullptr;
    QCheckBox* m_volby[3] = {};
    QLineEdit* m_druhy = nullptr;
    QLabel* m_hlavniPopis = nullptr;
    QWidget* m_druhyRadek = nullptr;
    bool m_sapHr = false;
    QLineEdit* m_logEdit = nullptr;
    QCheckBox* m_utf8 = nullptr;
    QCheckBox* m_vymazatBox = nullptr;
    QLabel* m_davkaText = nullptr;
    QLineEdit* m_platiOd = nullptr;
    QLineEdit* m_platiDo = nullptr;
    VyberDavky m_vyberDavky;
    CAoImpDavka m_davka;
};

// The sheet of the file imports and of the restore from an archive: the archive page first
// when asked for and the data set is of a kind this program archives, then the file page. The
// command runs it modally and reads the pages when it returns kDokonceno.
class CUiArchivImportPsh : public QWizard
{
public:
    // The modal result after Finish.
    static constexpr int kDokonceno = 12325;

    // `druhDatabaze` the data set's kind and `pripojeno` whether it is connected decide the
    // archive page; `archivace` is its archive step.
    CUiArchivImportPsh(int druh, bool archivStranka, qint32 druhDatabaze, bool pripojeno,
                       const QString& archivSlozka, CUiArchivVyplat1Ppg::Archivace archivace,
                       const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // Null when the sheet has no archive page.
    CUiArchivVyplat1Ppg* GetArchivPage() const { return m_archiv; }
    CUiArchivImport2Ppg* GetImportPage() const { return m_import; }

    // kDokonceno when the clerk finished the sheet, QDialog::Rejected otherwise.
    int exec() override;

private:
    CUiArchivVyplat1Ppg* m_archiv = nullptr;
    CUiArchivImport2Ppg* m_import = nullptr;
};
