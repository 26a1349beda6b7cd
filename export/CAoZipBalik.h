#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

class QDomDocument;
class QDomElement;

// An Office Open XML package (a .docx or .xlsx file) held in memory as the parts of its zip:
// read whole, changed part by part and written back with every part it was not asked to
// change exactly as it was read.
class CAoZipBalik
{
public:
    // The most a part of a template may unpack to, and all its parts together: a package that
    // would unpack to more is refused, whatever its parts claim.
    static constexpr qint64 kCastLimit = qint64(64) << 20;
    static constexpr qint64 kCelkemLimit = qint64(256) << 20;

    // Reads the package; false with the reason in `chyba` when it is no zip, or one beyond the
    // limits.
    bool Load(const QString& cesta, QString& chyba);
    // Writes the package into a temporary file beside `cesta` and renames it into place, so
    // the old file stays when the write fails; false with the reason in `chyba`.
    bool Save(const QString& cesta, QString& chyba) const;

    bool HasPart(const QString& nazev) const;
    QByteArray GetPart(const QString& nazev) const;
    // Replaces the part, or adds it after the others.
    void SetPart(const QString& nazev, const QByteArray& obsah);
    // Takes the part out of the package; nothing when it is not there.
    void RemovePart(const QString& nazev);

    // A part as a tree read without namespace processing, so that every declaration and prefix
    // its writer chose comes back unchanged; false for a part that is missing or no XML.
    static bool ReadXml(const QByteArray& obsah, QDomDocument& dokument);
    static QByteArray WriteXml(const QDomDocument& dokument);
    // The prefix the root element declares for a namespace (the usual one when it declares
    // none).
    static QString Prefix(const QDomElement& koren, const QString& ns, const QString& obvykly);

private:
    std::vector<std::pair<QString, QByteArray>> m_casti;
};
