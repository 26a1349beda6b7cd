#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>

class CBoExportTxtInfo;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The export settings every export shows before it writes: the target (a file, the diskette
// folder, a printer port, an XML or PDF file), the file name and folder, the pages, for direct
// printing the printer kind, its density and control bytes, and for PDF files whether each
// employee or group gets a file of its own. It edits a copy of the settings and hands them
// back only when they are complete.
class CUiExportTiskDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16003;
    static constexpr int kIdcCil = 6122;
    static constexpr int kIdcVsechny = 6137;
    static constexpr int kIdcVyber = 6138;
    static constexpr int kIdcStranky = 6121;
    static constexpr int kIdcSoubor = 6131;
    static constexpr int kIdcAdresar = 6132;
    static constexpr int kIdcProchazet = 6133;
    static constexpr int kIdcEpson = 6123;
    static constexpr int kIdcLaser = 6124;
    static constexpr int kIdcHustota80 = 6125;
    static constexpr int kIdcHustota100 = 6126;
    static constexpr int kIdcHustota120 = 6127;
    static constexpr int kIdcEscFormat = 6128;
    static constexpr int kIdcEscCast1 = 6129;
    static constexpr int kIdcEscCast2 = 6130;
    static constexpr int kIdcUlozit = 6134;
    static constexpr int kIdcZobrazit = 6135;
    static constexpr int kIdcJedenSoubor = 6112;
    static constexpr int kIdcPoPracovnicich = 6113;
    static constexpr int kIdcPoSkupinach = 6120;
    static constexpr int kIdcExport = 1;
    static constexpr int kIdcCancel = 2;

    // `ulozeny`: the report's saved printer line ("report target kind density "), empty
    // without one; `ulozit` stores a new one. `disketa`: the folder that stands for the
    // diskette. `vyberAdresare` asks for a folder starting at the one given (empty: none
    // chosen). The context gives the open data set, whose folder the folder picker starts in.
    CUiExportTiskDlg(CBoExportTxtInfo& info, QString ulozeny,
                     std::function<void(const QString&)> ulozit, QString disketa,
                     const CBoFormKontext& kontext, QWidget* parent = nullptr);
    ~CUiExportTiskDlg() override;

    void SetVyberAdresare(std::function<QString(const QString&)> vyber)
    {
        m_vyberAdresare = std::move(vyber);
    }
    // The folder of the diskette as the dialog left it.
    const QString& DisketaAdresar() const { return m_adresarDisketa; }

public Q_SLOTS:
    void accept() override;

private:
    void nactiOvladace();
    void zapisOvladace();
    void ApplyTarget();
    void UpdateControls();
    void onVolbaStranek();
    void onStrankyEdited();
    void onProchazet();
    void onUlozit();
    void onZobrazit();
    void chyba(int id, QWidget* pole);
    void aktualizujBarvy();
    int navrhHustoty() const;

    CBoExportTxtInfo& m_info;
    QString m_ulozeny;
    std::function<void(const QString&)> m_ulozit;
    std::function<QString(const QString&)> m_vyberAdresare;
    CBoFormKontext m_kontext;

    int m_cil = 0;
    QString m_soubor;
    QString m_adresarPole;
    QString m_adresarSoubor;
    QString m_adresarDisketa;
    int m_tiskarna = 0;
    int m_hustota = 0;
    QString m_escFormat;
    QString m_escCast1;
    QString m_escCast2;
    int m_volbaStranek = 0;
    QString m_stranky;
    int m_rozdeleni = 0;

    QComboBox* m_cilList;
    QRadioButton* m_vsechny;
    QRadioButton* m_vyber;
    QLineEdit* m_strankyEdit;
    QLineEdit* m_souborEdit;
    QLineEdit* m_adresarEdit;
    QPushButton* m_prochazet;
    QGroupBox* m_tiskarnaSkupina;
    QButtonGroup* m_tiskarnaTlacitka;
    QButtonGroup* m_hustotaTlacitka;
    QLineEdit* m_escEdit[3];
    QPushButton* m_ulozitTlacitko;
    QPushButton* m_zobrazitTlacitko;
    QGroupBox* m_pdfSkupina;
    QButtonGroup* m_rozdeleniTlacitka;
};
