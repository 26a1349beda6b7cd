#pragma once

#include "forms/ArchivaceSady.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QWizardPage>
#include <QtGlobal>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWizard;

// The set-up every sheet of the archive, restore, import and pay-out wizards shares: caption
// "Průvodce", the caption's help button, right-clicks ignored.
void NastavitPruvodce(QWizard& sheet);

// The archive page of the wizards: where the current data are archived (a folder, a removable
// medium's folder, or not at all) before the operation the sheet leads to. While the page shows,
// the data set is closed; leaving it (Next, Finish, Cancel, also without an archive) archives
// as chosen and opens the data set again, so that the pages after it work on open data.
class CUiArchivVyplat1Ppg : public QWizardPage
{
public:
    // Control ids.
    static constexpr int kIdText = 2393;
    static constexpr int kIdNaDisk = 2001;
    static constexpr int kIdNaDisketu = 2002;
    static constexpr int kIdNearchivovat = 2003;
    static constexpr int kIdSlozka = 2004;
    static constexpr int kIdRozdelit = 2005;
    static constexpr int kIdProchazet = 2006;

    // The archive targets, in the order of the radios.
    static constexpr int kCilDisk = 0;
    static constexpr int kCilDisketa = 1;
    static constexpr int kCilZadny = 2;

    // The data set's close, archive and reopen; a page without them archives nothing.
    using Archivace = ArchivaceSady;

    // `textId` the explanation (with 5935, the archive command's, "Nearchivovat" is not
    // offered); `slozka` the data set's archive folder.
    CUiArchivVyplat1Ppg(int textId, bool posledni, const QString& slozka,
                        const CBoFormKontext& kontext, Archivace archivace = {},
                        QWidget* parent = nullptr);

    // Adds the page to `sheet` when the data set is of a kind this program archives (the
    // desktop or server kind, connected) and gives it; null when it is not added.
    static CUiArchivVyplat1Ppg* PridatDoPruvodce(QWizard& sheet, int textId, qint32 druhDatabaze,
                                                 bool pripojeno, const QString& slozka,
                                                 const CBoFormKontext& kontext,
                                                 Archivace archivace);

    int GetCil() const;
    QString GetSlozka() const;
    // Whether an archive onto the removable medium is split over several media.
    bool GetRozdelit() const;
    // 0 not archived, 1 archived, -1 the archive failed.
    int GetVysledek() const { return m_vysledek; }

    void initializePage() override;
    bool validatePage() override;

private:
    void zvolitCil();
    void prochazet();
    // The data set closed while the page shows, once per showing.
    void zavritSadu();
    // Opened again once per way out of the page; false when it could not be.
    bool otevritSadu(int konec);
    // A sheet that cannot open the data set again goes on to nothing: it ends.
    void ukoncitBezSady();

    bool m_posledni;
    bool m_zavreno = false;
    bool m_odchazi = false;
    bool m_sledovano = false;
    Archivace m_archivace;
    CBoFormKontext m_kontext;
    int m_vysledek = 0;
    QRadioButton* m_naDisk = nullptr;
    QRadioButton* m_naDisketu = nullptr;
    QRadioButton* m_nearchivovat = nullptr;
    QLineEdit* m_slozka = nullptr;
    QPushButton* m_prochazet = nullptr;
    QCheckBox* m_rozdelit = nullptr;
};
