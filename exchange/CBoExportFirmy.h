#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QIODevice;

class CBoSlozkyStav;
class CDaoZulpasDataFirma;

// The master data of one firm as exchange records, in the order another data set's firm import
// reads them: organisations (100), units (101), cost objects (102), the chart of accounts (104,
// credit side first), then the definitions (103) and accounting assignments (105) of the wage
// components 1000 to 6199 that have texts.
class CBoExportFirmy
{
public:
    CBoExportFirmy(CDaoZulpasDataFirma& data, const CBoSlozkyStav& slozky, qint32 firma);

    // The records, each a line without its line end. `krok` is told the text of each record
    // written (an organisation's or unit's name, an account, a component's name).
    QStringList Vety(const std::function<void(const QString&)>& krok = {}) const;
    // How many records the progress counts: organisations, units, cost objects and components.
    int PocetKroku() const;

    // "<folder>/<firm>.TXT" with ".", ",", ";" and "&" left out of the firm's name, the rest
    // by the program's one file-name rule (NazevSouboru::Cisty); "FIRMA" when nothing is left.
    static QString NazevSouboru(const QString& slozka, const QString& firma);
    // Writes the lines in the Windows code page, each ended by CR LF, after the mark of the
    // program's own files (kZnackaVymeny), through a file beside `cesta` renamed over it once
    // complete: false with `cesta` as it was when it cannot.
    static bool Zapsat(const QString& cesta, const QStringList& vety);
    // The mark of the program's own files as the first line of an open file.
    static bool ZapsatZnacku(QIODevice& soubor);
    // The lines into an open file the same way; false when one cannot be written.
    static bool ZapsatRadky(QIODevice& soubor, const QStringList& vety);
    // One record: the header "@<id>", the empty validity date, then each field; every field
    // ends with the separator. In a field the separator, line breaks and the backslash are
    // escaped with a backslash, so that its text is read back whole.
    static QString Veta(int id, const QStringList& pole);

    // One record of an organisation (100), unit (101), cost object (102) or component's
    // definition (103); empty when the row or the texts are missing.
    QString VetaOrganizace(qint32 org) const { return vetaOrganizace(org); }
    QString VetaUtvaru(qint32 utvar) const { return vetaUtvaru(utvar); }
    QString VetaStredu(qint32 stred) const { return vetaStredu(stred); }
    QString VetaSlozky(quint16 kod) const { return vetaSlozky(kod); }
    // The text line the progress window shows for the record of each.
    QString NazevOrganizace(qint32 org) const;
    QString NazevUtvaru(qint32 utvar) const;
    QString NazevStredu(qint32 stred) const;

private:
    QList<qint32> ids(const char* tabulka, const char* sloupec, const char* poradi) const;
    QString vetaOrganizace(qint32 org) const;
    QString vetaUtvaru(qint32 utvar) const;
    QString vetaStredu(qint32 stred) const;
    QString vetaSlozky(quint16 kod) const;
    QString vetaUctuSlozky(quint16 kod) const;

    CDaoZulpasDataFirma& m_data;
    const CBoSlozkyStav& m_slozky;
    qint32 m_firma;
};
