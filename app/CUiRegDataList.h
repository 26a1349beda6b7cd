#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class CZulpasDoc;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The data sets registered for the program: one row each with its name, the kind of its
// database and the database file or data source. Registrations are added and edited in the
// registration form (only with a document, whose cipher keeps their passwords) and removed
// here. The placement of the launchers that new registrations make is chosen here too, and
// stored as soon as it is chosen.
class CUiRegDataList : public QDialog
{
public:
    static constexpr int kIdd = 11009;
    static constexpr int kIdSeznam = 1075;
    static constexpr int kIdPridat = 1010;
    static constexpr int kIdPridatDesktop = 1024;
    static constexpr int kIdOpravit = 1008;
    static constexpr int kIdZrusit = 1009;
    static constexpr int kIdZavrit = 1;
    static constexpr int kIdExport = 1007;
    static constexpr int kIdImport = 1011;
    static constexpr int kIdNaPlose = 1073;
    static constexpr int kIdVAdresari = 1074;
    static constexpr int kIdSlozkaZastupcu = 1071;
    static constexpr int kIdVybratSlozku = 1072;
    // The program-wide folders: each read-only path with its "..." button.
    static constexpr int kIdSpolecny = 1063;
    static constexpr int kIdVybratSpolecny = 1064;
    static constexpr int kIdData = 1069;
    static constexpr int kIdVybratData = 1070;
    static constexpr int kIdArchiv = 1065;
    static constexpr int kIdVybratArchiv = 1066;
    static constexpr int kIdTisky = 1067;
    static constexpr int kIdVybratTisky = 1068;

    // `skupina` is the application key whose data sets are listed; `kontext` is the one the
    // registration form opens in.
    CUiRegDataList(const CZulpasDoc* doc, const QString& skupina, const CBoFormKontext& kontext,
                   QWidget* parent);

    // Empties the list and fills it from the settings; the number of rows.
    int NaplnitSeznam();
    int GetPocetRadku() const { return m_pocet; }
    // Chooses a folder of the dialog (the launchers' or a program-wide one), starting at the
    // folder given; the folder picker without.
    void SetVyberSlozky(std::function<bool(QString& slozka)> vyber)
    {
        m_vyberSlozky = std::move(vyber);
    }
    // A program-wide folder's value as the dialog reads it: the stored one, else the folder the
    // program keeps its data sets in.
    static QString SlozkaProgramu(const QString& skupina, const char* hodnota);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // The launchers on the desktop (0) or in a folder (1), and that folder.
    void NacistZastupce();
    // The program-wide folders into their fields.
    void NacistSlozky();
    // A folder picked with a "..." button, stored under `hodnota` at once and shown in `pole`.
    void OnVybratSlozkuProgramu(QLineEdit* pole, const char* hodnota);
    bool VybratSlozku(QString& slozka);
    void OnUmisteni(quint32 vAdresari);
    void OnVybratSlozku();
    void OnPridat(int mode);
    void OnOpravit();
    void OnZrusit();
    void OnVyber();
    // The program's whole settings key to a file and back (our own settings file format).
    void OnExport();
    void OnImport();

    const CZulpasDoc* m_pDoc = nullptr;
    CBoFormKontext m_kontext;
    QString m_skupina;
    QTreeWidget* m_pSeznam = nullptr;
    QPushButton* m_pPridat = nullptr;
    QPushButton* m_pPridatDesktop = nullptr;
    QPushButton* m_pOpravit = nullptr;
    QPushButton* m_pZrusit = nullptr;
    QRadioButton* m_pNaPlose = nullptr;
    QRadioButton* m_pVAdresari = nullptr;
    QLineEdit* m_pSlozka = nullptr;
    QPushButton* m_pVybratSlozku = nullptr;
    struct SlozkaProgramuPole
    {
        const char* hodnota;
        QLineEdit* pole;
        QPushButton* vybrat;
    };
    std::vector<SlozkaProgramuPole> m_slozky;
    std::function<bool(QString&)> m_vyberSlozky;
    bool m_bZapisovat = false;
    int m_pocet = 0;
};
