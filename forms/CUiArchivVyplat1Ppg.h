#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QWizardPage>
#include <QtGlobal>
#include <functional>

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
// medium's folder, or not at all) before the operation the sheet leads to. On the sheet's last
// page the command that opened the sheet archives after Finish; on a page that others follow,
// the page archives through its archive step when the clerk moves on.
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

    // The archive step of a page others follow: archives into the folder (closing and
    // opening the data set again, the result said to the clerk), split into volumes of the
    // medium when `rozdelit`, and gives 1, or -1 when the archive failed.
    using Archivace = std::function<int(const QString& slozka, bool rozdelit)>;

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

    bool m_posledni;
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
