#pragma once

#include <QString>
#include <QWizard>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace platform {
class SettingsStore;
}

// The wizard every file import and the restore from an archive go through ("Průvodce"): on its
// page "Specifikace souboru" the clerk names the input file (browsing from the last imported
// one) and ticks the options the command offers under its own captions; "Importovat"
// ("Obnovit" for the restore) finishes it. The command runs it modally and reads the file and
// the options when it returns kDokonceno. The archive page that may precede the file page and
// the batch import's batch, log and second file are not offered here.
class CUiArchivImportPsh : public QWizard
{
public:
    // The modal result after Finish.
    static constexpr int kDokonceno = 12325;
    static constexpr int kIdVyzva = 2159;
    static constexpr int kIdSoubor = 2158;
    static constexpr int kIdProchazet = 2153;
    static constexpr int kIdSkupinaVoleb = 2511;
    // The three options' check boxes, in the order of the options.
    static constexpr std::array<int, 3> kIdVolby{2155, 2157, 2156};
    // The import kinds the callers pass.
    enum Druh
    {
        kVymena = 0,
        kDavka = 1,
        kDataFirmy = 2,
        kDbf = 3,
        kObnova = 4,
        kTextovySoubor = 5,
        kSazby = 6
    };
    // Where the last imported file is kept: value "Recent Import" under `klic` of the store,
    // written only when `zapisovatelny` is set.
    struct Profil
    {
        platform::SettingsStore* store = nullptr;
        QString klic;
        bool zapisovatelny = false;
    };
    // Chooses an existing file: start folder, filter (Qt form), title; empty when cancelled.
    using VyberSouboru =
        std::function<QString(const QString& slozka, const QString& filtr, const QString& titulek)>;

    CUiArchivImportPsh(int druh, const Profil& profil, QWidget* parent = nullptr);
    ~CUiArchivImportPsh() override;

    // Shows option `i` (0-2) under the caller's caption; an option without one stays hidden.
    void SetPopisVolby(int i, const QString& popis);
    void SetVolba(int i, bool zaskrtnuto);
    bool GetVolba(int i) const;
    // The folder the restore browses in.
    void SetSlozkaArchivu(const QString& slozka) { m_archiv = slozka; }
    void SetVyberSouboru(VyberSouboru vyber) { m_vyber = std::move(vyber); }

    QString GetSoubor() const;
    int GetDruh() const { return m_druh; }

    // kDokonceno when the clerk finished the wizard, QDialog::Rejected otherwise.
    int exec() override;

    // The browse button: the file chosen becomes the input file.
    void OnProchazet();
    // The remembered file is stored (kinds that keep one).
    void UlozitProfil() const;
    // An MFC-style filter "text|pattern|...||" in Qt's form "text (pattern);;...".
    static QString PrevestFiltr(const QString& filtr);

private:
    bool pamatujeSoubor() const;

    int m_druh;
    Profil m_profil;
    QString m_archiv;
    VyberSouboru m_vyber;
    QLineEdit* m_soubor = nullptr;
    QGroupBox* m_skupina = nullptr;
    std::array<QCheckBox*, 3> m_volby{};
};
