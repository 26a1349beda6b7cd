#pragma once

#include "app/CZulpasItem.h"
#include "app/CZulpasStringCipher.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class CAoImportLog;
class CAoKontrolaData;
class CAoObdobi;
class COleDateTime;
class IKontrolaZpravy;

// The base document of an open data set: the services it gives without a window (record ids of
// the exchange format, the import date check, the import log, the warnings collected while
// records are validated without a window, the string cipher, the image indexes of the lists).
class CZulpasDoc
{
public:
    using CZulpasItem = ::CZulpasItem;
    using CZulpasLookForItem = ::CZulpasLookForItem;

    struct Varovani
    {
        int kod = 0;
        QString argument;
    };

    explicit CZulpasDoc(const QByteArray& cipherPassPhrase);
    CZulpasDoc(const CZulpasDoc&) = delete;
    CZulpasDoc& operator=(const CZulpasDoc&) = delete;
    virtual ~CZulpasDoc();

    // The number after a leading "@" ("@17" is 17); 0 for an empty text or one without "@".
    static qint32 ParseRecordId(QStringView text);
    // Whether an imported date belongs to the import: not before a valid "from", not after a
    // valid "to"; without a valid "from" not in a period before the current one, without a
    // valid "to" not in a period after it.
    static bool IsImportDatumOk(const COleDateTime& datum, const CAoObdobi& aktualni,
                                const COleDateTime& od, const COleDateTime& doDatum);
    // The code when it is an error (15000 on), else 0.
    static int IsImportError(int kod);

    // The import state the log messages read.
    void SetFirmaNazev(const QString& nazev) { m_firmaNazev = nazev; }
    void SetStavKod(const QString& stavKod) { m_stavKod = stavKod; }
    void SetPosledniKlic(const QString& klic) { m_posledniKlic = klic; }
    // The payroll engine's list of queued warning codes (1 to 254 in a result mean "read it").
    void SetZpravyStroje(std::vector<qint32>* zpravy) { m_pZpravyStroje = zpravy; }

    // The message of a code for the import log: 15017 takes the firm's name, 15018 and 15069
    // the saved state code, 15485 and 15546 the last key not found, others the argument (up to
    // five values separated by line breaks).
    void FormatLogMessage(QString& text, int kod, const QString& argument) const;
    // Writes one result to the import log (see the .cpp); returns the code of an error, else 0.
    int WriteImportLog(int kod, const QString& radek, CAoImportLog& log,
                       const QString& argument = {});
    // Shows a result: errors, then warnings as questions, then the engine's queued warnings and
    // the pending warnings; the first that stands is returned, else 0.
    int ReportResult(int kod, IKontrolaZpravy& zpravy, const QString& argument = {});

    // Warnings collected while records were validated without a window.
    void AddPendingWarning(int kod, const QString& argument = {});
    const QList<Varovani>& GetPendingWarnings() const { return m_varovani; }
    bool HasPendingWarnings() const { return !m_varovani.isEmpty(); }
    void ClearPendingWarnings() { m_varovani.clear(); }
    // Takes over a controller's collected warnings (with its children's); true when none of its
    // results is an error.
    bool CollectWarnings(const CAoKontrolaData& kontroler);
    // The mark the import's driver reads when the import met problems.
    void MarkImportProblem() { m_bImportProblem = true; }
    bool IsImportProblem() const { return m_bImportProblem; }
    void ClearImportProblem() { m_bImportProblem = false; }

    // Passwords of the data sets are stored ciphered.
    QString EncryptString(const QString& text) const { return m_cipher.EncryptString(text); }
    std::optional<QString> DecryptString(const QString& hex) const
    {
        return m_cipher.DecryptString(hex);
    }
    bool IsEncryptedEqual(const QString& text, const QString& hex) const
    {
        return m_cipher.IsEncryptedEqual(text, hex);
    }

    // The list images by resource id: registered in order, index 0 for an unknown id.
    int RegisterImage(int resourceId);
    int GetImageIndex(int resourceId) const;

private:
    QString MessageText(int kod, const QString& argument) const;

    CZulpasStringCipher m_cipher;
    QString m_firmaNazev;
    QString m_stavKod;
    QString m_posledniKlic;
    std::vector<qint32>* m_pZpravyStroje = nullptr;
    QList<Varovani> m_varovani;
    bool m_bImportProblem = false;
    QHash<int, int> m_obrazky;
};
