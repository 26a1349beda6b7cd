#pragma once

#include "app/CBoKRegdataWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CZulpasDoc;
class QLineEdit;

// The data-set registration form: the data set's name, database kind, database file or ODBC
// data source and server, the user and owner accounts with their passwords (hidden; stored
// ciphered), the exclusive flag and whether a launcher is to be created. Opened for a new
// registration (mode 0 a new connection, 1 a desktop database) or for a registered data set;
// the opener commits after IDOK.
class CUiKRegdataDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 11008;
    static constexpr int kIdNazev = 1001;
    static constexpr int kIdDruh = 1002;
    static constexpr int kIdSoubor = 1003;
    static constexpr int kIdDsn = 1004;
    static constexpr int kIdServer = 1005;
    static constexpr int kIdUzivatel = 1006;
    static constexpr int kIdHeslo = 1007;
    static constexpr int kIdVlastnik = 1008;
    static constexpr int kIdHesloVlastnika = 1009;
    static constexpr int kIdExclusive = 1010;
    static constexpr int kIdZastupce = 1011;
    // The "..." button that picks the database file.
    static constexpr int kIdSouborVyber = 1012;
    // The rebuild of the report work tables of a data set of 9.00.
    static constexpr int kIdKonvertovat900 = 1094;

    // A new registration.
    CUiKRegdataDlg(const CZulpasDoc& doc, const QString& skupina, int mode,
                   const CBoFormKontext& kontext, QWidget* parent);
    // A registered data set.
    CUiKRegdataDlg(const CZulpasDoc& doc, const QString& skupina, const QString& nazev,
                   const CBoFormKontext& kontext, QWidget* parent);

    CBoKRegdataWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CUiKRegdataDlg(const CZulpasDoc& doc, const QString& skupina, const CBoFormKontext& kontext,
                   QWidget* parent);
    void VybratSoubor(QLineEdit* soubor);
    void Konvertovat900();

    CBoKontrolaMapa<CBoKRegdataWiz> m_mapa;
};
