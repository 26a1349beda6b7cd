#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>

class CAoZulRegData;
class CBoLoginZpravy;
class CZulpasDoc;

// The controller of the data-set registration form: a new or a registered data set with its
// database kind, database file or ODBC data source and server, the accounts and the exclusive
// flag. Typed passwords are stored only in the document's ciphered form; an empty password
// field keeps the stored one. A new desktop data set whose file does not exist yet gets an
// empty database made by the program; a launcher that opens the data set can be created.
class CBoKRegdataWiz : public CAoKontrolaData
{
public:
    // Result when the launcher could not be created (the registration is stored).
    static constexpr int kZastupceSelhal = 15527;
    // Database kinds.
    static constexpr qint32 kDesktop = 1;
    static constexpr qint32 kOracle = 6;
    static constexpr qint32 kSqlServer = 10;

    CBoKRegdataWiz(void*, qint32 id, const CAoParamDDX& param);

    // The document (its string cipher), the application key the data set belongs to and
    // whether the settings may be written.
    void Init(const CZulpasDoc& doc, const QString& skupina, bool zapisovat);
    // A new registration: mode 0 a new connection (ODBC), 1 a desktop database.
    void SetNova(int mode);
    // A registered data set; false when it is not registered.
    bool LoadDataSada(const QString& nazev);
    bool IsNova() const { return m_nova; }
    // The folder the launcher goes to instead of the settings' choice (tests, empty = theirs).
    void SetSlozkaZastupce(const QString& slozka) { m_slozkaZastupce = slozka; }

    // The rebuild of the report work tables of 9.00 on the registered desktop data set as its
    // settings are stored, opened under the owner account for it alone and closed after;
    // false when it could not be opened (told) or the rebuild did not run.
    bool Konvertovat900(CBoLoginZpravy& zpravy);
    // The registered data set is held exclusively by another run (its name).
    static constexpr int kSadaDrzena = 15574;

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    QString m_nazev;
    qint32 m_druh = kDesktop;
    QString m_soubor;
    QString m_dsn;
    QString m_server;
    QString m_uzivatel;
    QString m_heslo;
    QString m_vlastnik;
    QString m_hesloVlastnika;
    quint8 m_exclusive = 1;
    quint8 m_zastupce = 0;

private:
    int chyba(const QString& text);
    // The workgroup file's account of a registered desktop data set follows its changed user
    // name or password (the stored registration before this save); 0, or the code of a
    // refusal already shown.
    int zmenitUcetSkupiny(const CAoZulRegData& stara);
    int vytvoritZastupce();

    const CZulpasDoc* m_pDoc = nullptr;
    QString m_skupina;
    bool m_zapisovat = false;
    bool m_nova = true;
    QString m_slozkaZastupce;
};
